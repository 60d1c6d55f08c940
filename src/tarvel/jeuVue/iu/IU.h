#pragma once

#include "platform/core/Json.h"
#include "platform/display/Container.h"
#include "tarvel/jeuVue/iu/Contexte.h"
#include "tarvel/jeuVue/iu/IUEvent.h"
#include "tarvel/messages/MessagesInfos.h"
#include "tarvel/messages/Scores.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvel::jeuVue::iu {

class Caracteristiques;
class FinPartie;
class Objectif;
class OptionsJeu;
struct ImagesIU;
struct ObjetEvent;

/// The overlay of a running game. It builds and lays out the widgets, and raises what the player asks through them:
/// `IUEvent`, `BarreEvent`, `FenetreEvent`, `ObjetEvent`, `CaracteristiqueEvent::RECUPERER`, `ChoixEmplacementEvent`
/// and `EcranEvent::OPTIONS`. It knows nothing of the simulation: the game view pushes the game's state in through
/// these operations, at any time. The widgets that need the interface's pictures make up `Chargee`, built in one go
/// once they have arrived; what comes before waits in `EnAttente`. `IU.cpp` builds and wires it; `IUMiseEnPage.cpp`
/// lays it out, `IUScores.cpp` routes the hero's and the world's state to its widgets, and `IUFenetres.cpp` holds the
/// bars, windows, messages and a mission's events.
class IU : public Container {
public:
    static constexpr int qualite = Contexte::QUALITE;

    struct Fixes;
    class Chargee;

    /// Where the hero stands on the stage: his gains float up from his head, his losses down to his feet.
    struct Silhouette {
        Vec2 tete;
        Vec2 pieds;
    };
    /// The production bar's choice, when it raises `BarreEvent::CREER_OBJET`.
    struct Fabrication {
        int cibleId;
        int choix;
        bool ameliorer;
    };

    IU(const commun::Services& services, const Json& config);
    ~IU() override;

    /// Loads the interface's files. `FINIR_CHARGEMENT` or `ECHEC_CHARGEMENT` follows on a later turn.
    void init();
    /// Takes everything off the screen and falls silent.
    void detruire();
    /// Whether the pictures have arrived and the whole interface is built.
    bool charge() const { return _chargee != nullptr; }
    /// The interface's scale on this stage.
    double echelle() const { return _echelleActuelle; }
    /// Whether the end of the game is, or has been, on show.
    bool partie_finie() const { return _finPartie != nullptr; }
    /// Whether the end of the game is on show now.
    bool fin_affichee() const;
    /// Runs `action` at once when the interface is whole, else once it is. Guard it with its owner's life.
    void apres_chargement(std::function<void()> action);

    void recadrer();
    /// What the interface shows along the top of the screen, on the stage: the gauges, the hero's figures, the
    /// counters, the goal or the epoch, the options and the wave. Nothing while it is off the screen.
    std::vector<Rect> zones_du_haut() const;
    /// The round buttons that it shows down the sides of the screen, on the stage.
    std::vector<Rect> zones_des_cotes() const;

    void afficher_ordres();
    void effacer_ordres();
    void afficher_bouton_envoyer_vague();
    /// Offers what a producer makes or, with `ameliorer`, the upgrades of the item in slot `cibleId`.
    void choisir_fabricationObjet(int cibleId, const fiches::Fiche& type, bool ameliorer = false);
    Fabrication fabrication() const;
    /// Closes the production bar if it offers what entity `id` makes.
    void oublier_producteur(int id);
    /// Lets the player place `fiche` on `carte`, starting at `point`.
    void choisir_emplacement(Container& carte, Vec2 point, const fiches::Fiche& fiche);
    void actualiser_emplacements(const std::vector<bool>& libres);
    /// What the placement tool builds, one record a piece.
    std::vector<std::string> creations_a_placer() const;

    /// One field of one of the hero's scores, to the gauges that show it and the character sheet's list of its family.
    void actualiser_score(messages::FamilleScore famille, messages::ChampScore champ, std::string_view id, int valeur);
    void init_ressources(int quantite);
    /// With `joueur`, the gain or loss also floats from the hero.
    void actualiser_ressource_quantite(const std::string& id, int quantite,
                                       std::optional<Silhouette> joueur = std::nullopt);
    void actualiser_ressource_max(const std::string& id, int quantiteMax);
    void afficher_rechargement(const std::string& id, int temps);
    void actualiser_bestiaire(const std::string& id, int nombre);
    void actualiser_villageois(int nombre);
    void actualiser_villageois_max(int nombre);
    void actualiser_monstres(int nombre);
    void actualiser_vague_temps(int secondes);
    void actualiser_vague_numero(int numero);
    void actualiser_nb_vagues(int nombre);
    void actualiser_epoque_temps(double progression);
    void actualiser_epoque(int noEpoque);
    void actualiser_vivant(bool fantome);
    void actualiser_infos_joueur(const messages::MessageJoueurDonnees& infos);
    /// Applies a change of the inventory to its window, the attack button and the upgrade bar. With `joueur`, the
    /// gain or loss also floats from the hero.
    void actualiser_objet(const messages::MessageObjetDonnees& changement,
                          std::optional<Silhouette> joueur = std::nullopt);

    void afficher_effetObjet(Vec2 point, const std::string& id, int quantite, int duree);
    void afficher_message_normal(std::string texte, Rgb couleur = WHITE);
    void afficher_message_important(std::string texte, bool alerte);
    /// A mission's goal, message and switches. What comes before the build waits for it.
    void afficher_evenements(const Json& evenement);
    void afficher_fin(bool gagne);
    /// The tooltip of an entity of `race` under `point`.
    void afficher_legende(const std::string& race, Vec2 point, int id, bool ennemi);
    void effacer_legende();

    /// `ui` is the character record's; null when it has none.
    void charger_configuration(const Json& ui);
    /// None before the build.
    std::optional<Json> sauver_configuration() const;

    /// The widgets themselves, for looking at them (see `IUWidgets.h`). `chargee` only once `charge()`.
    const Fixes& fixes() const { return *_fixes; }
    Chargee& chargee() const { return *_chargee; }

private:
    /// What reaches the interface before its pictures, in one place for `Chargee`'s constructor to apply. A mission's
    /// events queue in order; the epoch and the hero's death keep their last value; what waits for the whole interface
    /// (a mission's dialogue, for its pictures) runs in order right after `FINIR_CHARGEMENT`. The rest is left out, as
    /// the view asks the simulation for all of it again when `FINIR_CHARGEMENT` comes.
    struct EnAttente {
        int noEpoque = -1;
        bool fantome = false;
        std::vector<Json> evenements;
        std::vector<std::function<void()>> apresChargement;
    };

    static std::vector<std::string> textes_de(const Json& liste);

    void construire(const ImagesIU& images);
    std::shared_ptr<Caracteristiques> construire_compteurs();
    void recadrer_tout(const Chargee& chargee);
    void recadrer_haut(const Chargee& chargee);
    void recadrer_fenetres(const Chargee& chargee);
    void appliquer_evenement(Chargee& chargee, const Json& evenement);

    /// Raises an event of `source` again from here, unchanged.
    template <class E>
    void relayer(EventDispatcher& source, const EventType<E>& type)
    {
        source.on(type, *this, [this, &type](const E& evenement) { emit(type, evenement); });
    }

    void survoler(const TouchEvent& toucher);
    void utiliser_objet(const ObjetEvent& action);
    void changer_mode_auto(bool actif);
    void basculer_pause();
    void afficher_objectif(const std::string& texte);

    Contexte _contexte;
    double _echelle;
    double _echelleActuelle = 1;
    int _derniereEpoque;
    std::vector<std::string> _interdictions;
    std::vector<std::string> _changeIU;
    bool _feminin = false;
    bool _dansMaison = false;
    std::unique_ptr<Fixes> _fixes;
    EnAttente _enAttente;
    std::unique_ptr<Chargee> _chargee;
    // Built when first needed.
    std::shared_ptr<Objectif> _objectif;
    std::shared_ptr<OptionsJeu> _optionJeu;
    std::shared_ptr<FinPartie> _finPartie;
    /// Stands for the load under way: dropping it abandons the load.
    std::unique_ptr<Object> _chargement;
};

} // namespace tarvel::jeuVue::iu
