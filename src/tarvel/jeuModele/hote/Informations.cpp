/*
 * Tells the interface about the hero, the waves, the town and the population by forwarding their
 * events on the protocol's channels. The `suivre_` methods subscribe to a source, `Relais` ties
 * one event to one channel, and the `message_de` overload for the event's type builds what is
 * sent. Scores go through a table checked at compile time, whose rows are sorted by family. A few
 * events also become text for the player, worded from the game's data in the current language.
 * Subscriptions belong to this object, so each source has to be followed once only, or its
 * messages would be sent twice.
 */
#include "tarvel/jeuModele/hote/Informations.h"

#include "platform/core/Numbers.h"
#include "platform/core/Utf8.h"
#include "tarvel/fiches/Fiche.h"
#include "tarvel/jeuModele/Donnees.h"
#include "tarvel/jeuModele/Monde.h"
#include "tarvel/jeuModele/Persos.h"
#include "tarvel/jeuModele/perso/Joueur.h"
#include "tarvel/jeuModele/perso/composants/Bestiaire.h"
#include "tarvel/jeuModele/perso/composants/CaracteristiquePrimaireArtisan.h"
#include "tarvel/jeuModele/perso/composants/CaracteristiqueSecondaire.h"
#include "tarvel/jeuModele/perso/composants/Competence.h"
#include "tarvel/jeuModele/perso/composants/Rechargement.h"
#include "tarvel/jeuModele/perso/composants/Rechargements.h"
#include "tarvel/jeuModele/perso/composants/Ressource.h"
#include "tarvel/jeuModele/perso/evenements/CibleEvent.h"
#include "tarvel/jeuModele/perso/evenements/JaugeEvent.h"
#include "tarvel/jeuModele/perso/evenements/JoueurEvent.h"
#include "tarvel/jeuModele/perso/evenements/ObjetEvent.h"
#include "tarvel/jeuModele/perso/evenements/PersosEvent.h"
#include "tarvel/jeuModele/perso/evenements/SonEvent.h"
#include "tarvel/jeuModele/registre/MessageEvent.h"
#include "tarvel/jeuModele/vagues/Vagues.h"
#include "tarvel/jeuModele/vagues/VaguesActualiserEvent.h"
#include "tarvel/jeuModele/ville/Ville.h"
#include "tarvel/messages/Protocole.h"

#include <fmt/core.h>

#include <cstddef>
#include <string_view>
#include <utility>

namespace tarvel::jeuModele {

using namespace messages;

namespace {

// The message that each kind of event becomes.

MessageInfosScore message_de(const CaracteristiquePrimaireEvent& event)
{
    // The score of this family has to be converted to a whole number; the next two families pass
    // theirs as it is.
    return {event.id, to_int(event.score)};
}

MessageInfosScore message_de(const CaracteristiqueSecondaireEvent& event)
{
    return {event.id, event.score};
}

MessageInfosScore message_de(const CompetenceEvent& event)
{
    return {event.id, event.score};
}

MessageInfosRessource message_de(const RessourceEvent& event)
{
    return {event.id, event.quantite};
}

MessageInfosRechargement message_de(const RechargementJoueurEvent& event)
{
    return {event.id, event.temps};
}

MessageInfosBestiaire message_de(const BestiaireEvent& event)
{
    return {event.id, event.nombre};
}

MessageInfosTravail message_de(const JaugeEvent& event)
{
    return {event.id, event.coef};
}

MessageObjetDonnees message_de(const ObjetEvent& event)
{
    return {event.action, event.id, event.deltaQuantite, event.donnnes};
}

MessageJoueurDonnees message_de(const JoueurEvent& event)
{
    return {event.typeInfo, event.infos};
}

MessageJoueurCible message_de(const CibleEvent& event)
{
    return {event.typeCible, static_cast<double>(event.cibleX), static_cast<double>(event.cibleY)};
}

MessageCibleQuantite message_de(const QuantiteCibleEvent& event)
{
    return {event.id, event.quantite, event.quantiteMax};
}

std::string message_de(const SonEvent& event)
{
    // This channel carries the bare path, with no record around it.
    return event.chemin;
}

MessageInfosMonde message_de(const VaguesActualiserEvent& event)
{
    return {event.nombre};
}

double message_de(const ProgressionEpoqueEvent& event)
{
    return event.progression;
}

/// Sends a source's events on their channels, for as long as the owner lives.
struct Relais {
    Object& proprietaire;
    EventDispatcher& source;

    template <class Event, class Message>
    void operator()(const EventType<Event>& type, const Channel<Message>& canal) const
    {
        // The handler keeps a reference to the channel and nothing of the Relais, which may
        // therefore be a temporary, as in `suivre_possessions`. The channel itself must outlive
        // the subscription. The type of the event picks the `message_de` overload, so an event
        // without one does not compile.
        source.on(type, proprietaire, [&canal](const Event& event) { canal.send(message_de(event)); });
    }
};

/// A channel's name as a template argument, for the compiler to print where the assertion below fails.
template <std::size_t N>
struct NomCanal {
    char lettres[N]{}; // NOLINT(*-avoid-c-arrays): printed as text only as an array of characters

    consteval explicit NomCanal(std::string_view nom)
    {
        // `N` counts the closing zero, so one letter fewer is copied: for a name of 3 letters, `N`
        // is 4, indexes 0 to 2 are filled and `lettres[3]` stays zero. The name must have at least
        // `N - 1` letters.
        for (std::size_t i = 0; i + 1 < N; ++i)
            lettres[i] = nom[i];
    }
};

/// Whether one of the family's events tells that field. The compiler names the event, the channel and the field
/// when it is false.
template <class Event, NomCanal canal, ChampScore champ>
constexpr bool un_evenement_dit_le_champ = Event::CHAMPS.tient(champ);

/// Sends one row of the table of scores, when it is of the family of `Event`.
template <class Event, std::size_t ligne>
void relayer_ligne(const Relais& relayer, const Protocole& protocole)
{
    // It has to be `constexpr`, because its fields are used below in a compile-time condition and
    // as template arguments.
    constexpr CanalScore canal = CANAUX_SCORES[ligne];
    // Rows of other families are discarded at compile time. With an ordinary `if`, the assertion
    // would also be checked for them, against the wrong family's fields.
    if constexpr (canal.famille == Event::FAMILLE) {
        static_assert(un_evenement_dit_le_champ<Event, NomCanal<canal.nom.size() + 1>(canal.nom), canal.champ>,
                      "a row of CANAUX_SCORES (messages/Scores.h) has a field that none of its family's events "
                      "tells: add the event to the family's CHAMPS, or take the row out");
        // The table and the channels share their index: row 5 of CANAUX_SCORES is sent on
        // `scores[5]`, so both must keep the same order. The assertion comes before the look-up in
        // CHAMPS, whose result is dereferenced here.
        relayer(*Event::CHAMPS[canal.champ], protocole.scores[ligne]);
    }
}

/// Sends the changes of a gauge, a characteristic or a skill on the channels of its family.
template <class Event>
void relayer_scores(const Relais& relayer, const Protocole& protocole)
{
    // The row must be a constant to serve as a template argument, which the variable of a loop is
    // not. The sequence runs from 0 to the size of the table minus 1, and the fold calls
    // `relayer_ligne` for each.
    [&]<std::size_t... ligne>(std::index_sequence<ligne...>)
    {
        (relayer_ligne<Event, ligne>(relayer, protocole), ...);
    }
    (std::make_index_sequence<CANAUX_SCORES.size()>());
}

} // namespace

Informations::Informations(Monde& monde, Protocole& protocole) : _monde(monde), _protocole(protocole)
{
    Persos& persos = monde.persos();
    // Made for the registry only: what concerns the hero, the waves or the town is subscribed
    // later, when the matching `suivre_` method is called.
    const Relais relayer{*this, persos};
    relayer(VaguesActualiserEvent::ACTUALISER_NB_VILLAGEOIS, protocole.messageInfosMondeVillageois);
    relayer(VaguesActualiserEvent::ACTUALISER_NB_VILLAGEOIS_MAX, protocole.messageInfosMondeVillageoisMax);
    relayer(VaguesActualiserEvent::ACTUALISER_NB_MONSTRES, protocole.messageInfosMondeMonstres);
    persos.on(MessageEvent::MESSAGE_ALERTE, *this,
              [this](const MessageEvent& event) { message_alerte(event.message); });
    persos.on(PersosEvent::FANTOME_ALLIE, *this, &Informations::fantome_perso);
}

void Informations::suivre_heros(Joueur& heros)
{
    // The life gauge may be one of the primary characteristics, in which case the loop below
    // follows it. Following it here as well would send each of its changes twice.
    if (!heros.caracteristiquesPrimaires.trouver(Vivant::CARAC_VIE)) {
        suivre_jauge(*heros.vie);
    }
    for (CaracteristiquePrimaire& jauge : heros.caracteristiquesPrimaires) {
        suivre_jauge(jauge);
    }
    for (CaracteristiqueSecondaire& carac : heros.caracteristiquesSecondaires) {
        suivre_carac(carac);
    }
    for (Competence& competence : heros.competences) {
        suivre_competence(competence);
    }
    suivre_possessions(heros);
    suivre_activite(heros);
}

void Informations::suivre_jauge(CaracteristiquePrimaire& jauge)
{
    using Event = CaracteristiquePrimaireEvent;
    // The braces build a Relais from this object, as owner, and the gauge, as source. The template
    // argument is what selects the rows of the family.
    relayer_scores<Event>({*this, jauge}, _protocole);
    // A gain of level is also told in words, apart from the figures that the table relays.
    jauge.on(Event::GAIN_NIVEAU, *this, [this](const Event& event) {
        afficher_gain_niveau("levelUpCharacteristic", event.id, to_int(event.score));
    });
}

void Informations::suivre_carac(CaracteristiqueSecondaire& carac)
{
    using Event = CaracteristiqueSecondaireEvent;
    relayer_scores<Event>({*this, carac}, _protocole);
    carac.on(Event::GAIN_NIVEAU, *this,
             [this](const Event& event) { afficher_gain_niveau("levelUpCharacteristic", event.id, event.score); });
}

void Informations::suivre_competence(Competence& competence)
{
    using Event = CompetenceEvent;
    relayer_scores<Event>({*this, competence}, _protocole);
    competence.on(Event::GAIN_NIVEAU, *this,
                  [this](const Event& event) { afficher_gain_niveau("levelUpSkill", event.id, event.score); });
}

void Informations::suivre_possessions(Joueur& heros)
{
    for (Ressource& ressource : heros.ressources) {
        // All resources share the same two channels, and the id in the message tells them apart.
        const Relais relayer{*this, ressource};
        relayer(RessourceEvent::ACTUALISER_QUANTITE, _protocole.messageInfosRessourceQuantite);
        relayer(RessourceEvent::ACTUALISER_QUANTITE_MAX, _protocole.messageInfosRessourceQuantiteMax);
    }
    Relais{*this, heros}(ObjetEvent::INFOS_OBJET, _protocole.messageInfosObjet);
    Relais{*this, *heros.rechargement}(RechargementJoueurEvent::ACTUALISER_TEMPS, _protocole.messageInfosRechargement);
    Relais{*this, *heros.bestiaire}(BestiaireEvent::ACTUALISER_NOMBRE, _protocole.messageInfosBestiaireNombre);
}

void Informations::suivre_activite(Joueur& heros)
{
    const Relais relayer{*this, heros};
    relayer(JaugeEvent::ACTUALISER_JAUGE_TRAVAIL, _protocole.messageJaugeTravail);
    relayer(JoueurEvent::ACTUALISER_INFOS, _protocole.messageInfosJoueur);
    relayer(CibleEvent::ACTUALISER_CIBLE, _protocole.messageCibleJoueur);
    relayer(QuantiteCibleEvent::ACTUALISER_QUANTITE, _protocole.messageCibleQuantiteJoueur);
    relayer(SonEvent::JOUER_SON, _protocole.messageSonJouer);
}

void Informations::suivre_vagues(Vagues& vagues)
{
    // Relais cannot serve here: for this type of event `message_de` gives a MessageInfosMonde,
    // while these channels carry a MessageInfosVague, and overloads cannot differ by their return
    // type alone.
    const auto relayer = [&](const VaguesActualiserEvent::Type& type, const Channel<MessageInfosVague>& canal) {
        vagues.on(type, *this, [&canal](const VaguesActualiserEvent& event) { canal.send({.nombre = event.nombre}); });
    };
    relayer(VaguesActualiserEvent::ACTUALISER_NO_VAGUE, _protocole.messageVagueActualiserNumero);
    relayer(VaguesActualiserEvent::ACTUALISER_NB_VAGUES, _protocole.messageVagueActualiserNombre);
    relayer(VaguesActualiserEvent::ACTUALISER_TEMPS, _protocole.messageVagueActualiserTemps);
}

void Informations::suivre_ville(Ville& ville)
{
    // The number has a method of its own because it may also bring a text, whereas the progress is
    // merely relayed.
    ville.on(EpoqueEvent::ACTUALISER_NO_EPOQUE, *this, &Informations::actualiser_noEpoque);
    Relais{*this, ville}(ProgressionEpoqueEvent::ACTUALISER_TEMPS, _protocole.messageEpoqueActualiserTemps);
}

void Informations::message_normal(std::string texte)
{
    _protocole.messageDebug.send({std::move(texte), MessageDebug::MESSAGE_NORMAL});
}

void Informations::message_important(std::string texte)
{
    _protocole.messageDebug.send({std::move(texte), MessageDebug::MESSAGE_IMPORTANT});
}

void Informations::message_alerte(std::string texte)
{
    _protocole.messageDebug.send({std::move(texte), MessageDebug::MESSAGE_ALERTE});
}

void Informations::afficher_gain_niveau(std::string_view cle, const std::string& id, int score)
{
    const Donnees& donnees = _monde.donnees();
    // The id of a characteristic or a skill is also that of its sheet. If no sheet is found, the
    // id itself stands in for the name.
    const Fiche* fiche = donnees.trouver(id);
    const std::string& nom = fiche ? fiche->name.en(donnees.langue) : id;
    message_normal(fmt::format("{} '{}' ({})", donnees.texte(cle), utf8::to_upper(nom), score));
}

void Informations::fantome_perso(const PersosEvent& event)
{
    // FANTOME_ALLIE has to come from an Artisan, since the result of the cast is dereferenced at
    // once.
    const Artisan& artisan = *event.perso->comme<Artisan>();
    if (!artisan.joueur) {
        return;
    }
    const Donnees& donnees = _monde.donnees();
    // The flag is read after the change: when set, the artisan has just become a ghost and the
    // text is an alert; when cleared, it has come back.
    if (artisan.fantome) {
        message_alerte(donnees.texte(artisan.feminin ? "deathF" : "deathM"));
    } else {
        message_important(donnees.texte(artisan.feminin ? "resurrectionF" : "resurrectionM"));
    }
}

void Informations::actualiser_noEpoque(const EpoqueEvent& event)
{
    const Donnees& donnees = _monde.donnees();
    // The number is sent whatever its value; the conditions below concern the text alone.
    _protocole.messageEpoqueActualiserNumero.send({event.noEpoque});
    // The town's first epoch is not news, and the upper bound protects the index. With a start at
    // 1 and 4 epochs, numbers 2 and 3 bring a text, while 1 and 4 do not. `std::ssize` is signed,
    // so the comparison with an `int` involves no unsigned conversion.
    if (event.noEpoque > event.ville->epoqueDepart && event.noEpoque < std::ssize(donnees.epoques)) {
        message_important(donnees.epoques[event.noEpoque]->message.en(donnees.langue));
    }
}

} // namespace tarvel::jeuModele
