#pragma once

#include "platform/core/Channel.h"
#include "platform/core/MessageQueue.h"
#include "tarvel/messages/Etats.h"
#include "tarvel/messages/GrilleTerrain.h"
#include "tarvel/messages/Messages.h"
#include "tarvel/messages/Scores.h"
#include "tarvel/messages/Tampon.h"

#include <array>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace tarvel::fiches {
struct Fiche;
}

namespace tarvel::messages {

/// All that the interface thread and the simulation thread share during one game (docs/thread-protocol.md). Each side
/// attaches its handlers to the channels that come its way, then opens its queue on its own loop.
struct Protocole {
    template <class T>
    using Canal = platform::Channel<T>;

    /// The buffers, which `TARVEL_TAMPONS` (messages/Etats.h) declares with the states, in the order of their wake-ups.
#define TARVEL_TAMPON_COMPTE(...) +1 // NOLINT(bugprone-macro-parentheses)
    static constexpr std::size_t NB_TAMPONS =
        0 TARVEL_TAMPONS(TARVEL_TAMPON_COMPTE, TARVEL_TAMPON_COMPTE, TARVEL_SANS_LIGNE);
#undef TARVEL_TAMPON_COMPTE

    Protocole();
    ~Protocole();

    /// The buffers in the order of their wake-ups.
    std::array<TamponBrut*, NB_TAMPONS> tampons();

    /// The channel of a family's field. A family without that field does not compile, and the compiler names both.
    template <FamilleScore famille, ChampScore champ>
    const Canal<MessageInfosScore>& score() const
    {
        static_assert(la_famille_a_un_canal_pour_le_champ<famille, champ>,
                      "this family of scores has no such field: CANAUX_SCORES (messages/Scores.h) has no row for it");
        constexpr std::size_t ligne = ligne_score(famille, champ);
        return scores[ligne];
    }

    /// Simulation thread: wakes the view for each buffer that holds unread records, and sends the frame's positions
    /// block, unless it is empty, right after the wake-up of the creations.
    void vidanger(platform::Bytes positions);

    platform::MessageQueue versSimulation;
    platform::MessageQueue versInterface;
    std::mutex mutex; ///< Guards every buffer, and nothing else.

    // To the simulation: the game's course and its data.
    Canal<MessageJeuDemarrer> messageJeuDemarrer{"messageJeuDemarrer", versSimulation};
    Canal<Signal> messageJeuActualiser{"messageJeuActualiser", versSimulation};
    Canal<Signal> messageJeuPause{"messageJeuPause", versSimulation};
    Canal<Signal> messageJeuReprendre{"messageJeuReprendre", versSimulation};
    Canal<Signal> messageJeuSauvegarder{"messageJeuSauvegarder", versSimulation};
    Canal<MessageEntier> messageJeuEnvoyerVague{"messageJeuEnvoyerVague", versSimulation};
    Canal<MessageJeuQuitter> messageJeuQuitter{"messageJeuQuitter", versSimulation};
    Canal<MessageDonnee<std::shared_ptr<const fiches::Fiche>>> messageDonnee{"messageDonnee", versSimulation};
    Canal<MessageDonnee<std::string>> messageDonneeLangue{"messageDonneeLangue", versSimulation};
    Canal<MessageDonnee<platform::Json>> messageDonneeTraduction{"messageDonneeTraduction", versSimulation};
    Canal<MessageDonnee<GrilleTerrain>> messageDonneeTerrain{"messageDonneeTerrain", versSimulation};

    // To the simulation: the player's orders.
    Canal<MessageJoueurDeplacer> messageJoueurDeplacer{"messageJoueurDeplacer", versSimulation};
    Canal<MessageJoueurAllerPerso> messageJoueurAllerPerso{"messageJoueurAllerPerso", versSimulation};
    Canal<MessageJoueur> messageJoueurRentrerMaison{"messageJoueurRentrerMaison", versSimulation};
    Canal<MessageJoueur> messageJoueurDemolirMaison{"messageJoueurDemolirMaison", versSimulation};
    Canal<MessageJoueurCreerPerso> messageJoueurCreerPerso{"messageJoueurCreerPerso", versSimulation};
    Canal<MessageJoueurCreerObjet> messageJoueurCreerObjet{"messageJoueurCreerObjet", versSimulation};
    Canal<MessageJoueur> messageJoueurAttaquerEnnemiProche{"messageJoueurAttaquerEnnemiProche", versSimulation};
    Canal<MessageJoueur> messageJoueurRevivre{"messageJoueurRevivre", versSimulation};
    Canal<MessageJoueurUtiliserRessource> messageJoueurUtiliserRessource{"messageJoueurUtiliserRessource",
                                                                         versSimulation};
    Canal<MessageJoueurUtiliserObjet> messageJoueurUtiliserObjet{"messageJoueurUtiliserObjet", versSimulation};
    Canal<MessageJoueurRecupererCaracteristiquePrimaire> messageJoueurRecupererCaracteristiquePrimaire{
        "messageJoueurRecupererCaracteristiquePrimaire", versSimulation};
    Canal<MessagePersoActualiser> messageJoueurActualiser{"messageJoueurActualiser", versSimulation};
    Canal<MessageJoueurVerifierEmplacement> messageJoueurVerifierEmplacement{"messageJoueurVerifierEmplacement",
                                                                             versSimulation};
    Canal<MessageJoueurValiderEmplacement> messageJoueurValiderEmplacement{"messageJoueurValiderEmplacement",
                                                                           versSimulation};
    Canal<MessageJoueurDonnerOrdre> messageJoueurDonnerOrdre{"messageJoueurDonnerOrdre", versSimulation};
    Canal<MessagePersoBooleen> messageJoueurModeAuto{"messageJoueurModeAuto", versSimulation};
    Canal<MessageJoueurVision> messageJoueurVision{"messageJoueurVision", versSimulation};

    // To the interface: the game's course.
    Canal<MessageDebug> messageDebug{"messageDebug", versInterface};
    Canal<platform::Json> messageEvenement{"messageEvenement", versInterface};
    Canal<platform::Bytes> messageSauvegarde{"messageSauvegarde", versInterface};
    Canal<MessagePersoSauvegarder> messagePersoSauvegarder{"messagePersoSauvegarder", versInterface};
    Canal<MessageJeuTerminee> messageJeuTerminee{"messageJeuTerminee", versInterface};
    Canal<MessageJeuEchec> messageJeuEchec{"messageJeuEchec", versInterface};

    // To the interface: the hero. `score<famille, champ>()` finds a channel of `scores`.
    std::array<Canal<MessageInfosScore>, CANAUX_SCORES.size()> scores =
        canaux_scores(versInterface, std::make_index_sequence<CANAUX_SCORES.size()>());
    Canal<MessageInfosRessource> messageInfosRessourceQuantite{"messageInfosRessourceQuantite", versInterface};
    Canal<MessageInfosRessource> messageInfosRessourceQuantiteMax{"messageInfosRessourceQuantiteMax", versInterface};
    Canal<MessageInfosRechargement> messageInfosRechargement{"messageInfosRechargement", versInterface};
    Canal<MessageInfosBestiaire> messageInfosBestiaireNombre{"messageInfosBestiaireNombre", versInterface};
    Canal<MessageObjetDonnees> messageInfosObjet{"messageInfosObjet", versInterface};
    Canal<MessageJoueurDonnees> messageInfosJoueur{"messageInfosJoueur", versInterface};
    Canal<MessageInfosTravail> messageJaugeTravail{"messageJaugeTravail", versInterface};
    Canal<MessageJoueurCible> messageCibleJoueur{"messageCibleJoueur", versInterface};
    Canal<MessageCibleQuantite> messageCibleQuantiteJoueur{"messageCibleQuantiteJoueur", versInterface};
    Canal<std::string> messageSonJouer{"messageSonJouer", versInterface};
    Canal<std::vector<bool>> messageEmplacementConstructionLibre{"messageEmplacementConstructionLibre", versInterface};

    // To the interface: the counters, the waves and the epoch of the hero's town.
    Canal<MessageInfosMonde> messageInfosMondeVillageois{"messageInfosMondeVillageois", versInterface};
    Canal<MessageInfosMonde> messageInfosMondeVillageoisMax{"messageInfosMondeVillageoisMax", versInterface};
    Canal<MessageInfosMonde> messageInfosMondeMonstres{"messageInfosMondeMonstres", versInterface};
    Canal<MessageInfosVague> messageVagueActualiserTemps{"messageVagueActualiserTemps", versInterface};
    Canal<MessageInfosVague> messageVagueActualiserNumero{"messageVagueActualiserNumero", versInterface};
    Canal<MessageInfosVague> messageVagueActualiserNombre{"messageVagueActualiserNombre", versInterface};
    Canal<double> messageEpoqueActualiserTemps{"messageEpoqueActualiserTemps", versInterface};
    Canal<MessageInfosEpoque> messageEpoqueActualiserNumero{"messageEpoqueActualiserNumero", versInterface};

    // To the interface: the entities. `lire_positions` reads the block that the first channel carries.
    Canal<platform::Bytes> messagePersoDeplacer{"messagePersoDeplacer", versInterface};
    Canal<MessagePersoActualiserTexte> messagePersoChoisirFabrication{"messagePersoChoisirFabrication", versInterface};
    // The buffers and the states of an entity, by their rows in messages/Etats.h;
    // `etat_perso<EtatPerso::...>()` finds a state's. NOLINTBEGIN(bugprone-macro-parentheses): the arguments are names.
#define TARVEL_TAMPON_MEMBRE(membre, Message, reveil, format)                                                          \
    Tampon<Message> membre{reveil, versInterface, mutex, formats::format};
#define TARVEL_ETAT_TAMPON(etat, ...) TARVEL_TAMPON_MEMBRE(__VA_ARGS__)
#define TARVEL_ETAT_CANAL(etat, membre, Message, nom) Canal<Message> membre{nom, versInterface};
    // NOLINTEND(bugprone-macro-parentheses)
    TARVEL_TAMPONS(TARVEL_TAMPON_MEMBRE, TARVEL_ETAT_TAMPON, TARVEL_ETAT_CANAL)
#undef TARVEL_TAMPON_MEMBRE
#undef TARVEL_ETAT_TAMPON
#undef TARVEL_ETAT_CANAL

    /// The buffer or the channel of a state.
    template <EtatPerso etat>
    auto& etat_perso();

    /// Writes a state's record into its buffer, or sends it on its channel.
    template <EtatPerso etat>
    void envoyer(const MessageEtat<etat>& message)
    {
        if constexpr (DeclarationEtat<etat>::tampon) {
            etat_perso<etat>().ecrire(message);
        } else {
            etat_perso<etat>().send(message);
        }
    }

private:
    template <std::size_t... ligne>
    static std::array<Canal<MessageInfosScore>, sizeof...(ligne)> canaux_scores(platform::MessageQueue& file,
                                                                                std::index_sequence<ligne...>)
    {
        return {{{CANAUX_SCORES[ligne].nom, file}...}};
    }
};

// NOLINTBEGIN(bugprone-macro-parentheses): a function is no expression.
#define TARVEL_ETAT_MEMBRE(etat, membre, ...)                                                                          \
    template <>                                                                                                        \
    inline auto& Protocole::etat_perso<EtatPerso::etat>()                                                              \
    {                                                                                                                  \
        return membre;                                                                                                 \
    }
// NOLINTEND(bugprone-macro-parentheses)
TARVEL_ETATS_PERSOS(TARVEL_ETAT_MEMBRE, TARVEL_ETAT_MEMBRE)
#undef TARVEL_ETAT_MEMBRE

} // namespace tarvel::messages
