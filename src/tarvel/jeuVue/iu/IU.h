#pragma once

#include "platform/core/Json.h"
#include "platform/display/Container.h"
#include "tarvel/jeuVue/iu/Contexte.h"
#include "tarvel/jeuVue/iu/IUEvent.h"
#include "tarvel/messages/MessagesInfos.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tarvel::jeuVue {
class EffetsQuantiteRessource;
class EffetsRessource;
} // namespace tarvel::jeuVue

namespace tarvel::jeuVue::iu {

class BarreFabricationObjet;
class Barres;
class BoutonAttaque;
class BoutonCercle;
class BoutonsRonds;
class Caracteristiques;
class ChoixEmplacement;
class FenetreBestiaire;
class FenetreInfos;
class FenetreInventaire;
class FenetreRessources;
class FeuilleDePersonnage;
class FinPartie;
class InfoBulle;
class InfosJoueur;
class InfosMonde;
class JaugeEpoque;
class JaugeVagues;
class MessagesNormaux;
class Objectif;
class OptionsJeu;
struct ImagesIU;
struct ObjetEvent;

/// The overlay of a running game. It builds and lays out the widgets, and raises what the player asks through them:
/// `IUEvent`, `BarreEvent`, `FenetreEvent`, `ObjetEvent` and `EcranEvent::OPTIONS`. It knows nothing of the simulation:
/// the game view pushes the game's state in, through these operations and through the public widgets.
class IU : public Container {
public:
    static constexpr int qualite = Contexte::QUALITE;

    IU(const commun::Services& services, const Json& config);
    ~IU() override;

    /// Loads the interface's files. `FINIR_CHARGEMENT` or `ECHEC_CHARGEMENT` follows on a later turn.
    void init();
    /// Takes everything off the screen and falls silent.
    void detruire();

    void recadrer();

    void afficher_ordres();
    void effacer_ordres();
    void afficher_bouton_envoyer_vague();
    /// Offers what a producer makes or, with `ameliorer`, the upgrades of the item in slot `cibleId`.
    void choisir_fabricationObjet(int cibleId, const fiches::Fiche& type, bool ameliorer = false);

    void actualiser_caracteristique_score(const std::string& id, int score);
    void actualiser_ressource_quantite(const std::string& id, int quantite);
    void actualiser_epoque(int numero);
    void actualiser_vivant(bool fantome);
    void actualiser_infos_joueur(const messages::MessageJoueurDonnees& infos);
    /// Applies a change of the inventory to its window, the attack button and the upgrade bar.
    void actualiser_objet(const messages::MessageObjetDonnees& changement);

    void afficher_effetObjet(Vec2 point, const std::string& id, int quantite, int duree);
    void afficher_message_normal(std::string texte, Rgb couleur = WHITE);
    void afficher_message_important(std::string texte, bool alerte);
    /// A mission's goal, message and switches. What comes before the build waits for it.
    void afficher_evenements(const Json& evenement);
    void afficher_fin(bool gagne);

    /// `ui` is the character record's; null when it has none.
    void charger_configuration(const Json& ui);
    /// Null before the build.
    Json sauver_configuration() const;

    bool charge = false;
    double echelleActuelle = 1;

    // There from the start.
    std::shared_ptr<EffetsQuantiteRessource> effetsQuantiteRessource;
    std::shared_ptr<EffetsRessource> effetsRessource;
    std::shared_ptr<InfosJoueur> infosJoueur;
    std::shared_ptr<InfosMonde> infosMonde;
    std::shared_ptr<MessagesNormaux> messagesNormaux;
    std::shared_ptr<JaugeVagues> jaugeVagues;
    std::shared_ptr<JaugeEpoque> jaugeEpoque;
    std::shared_ptr<InfoBulle> infoBulle;
    std::shared_ptr<ChoixEmplacement> choixEmplacement;

    // Null until `charge`.
    std::shared_ptr<Caracteristiques> caracteristiques;
    std::shared_ptr<BoutonsRonds> boutonsRonds;
    std::shared_ptr<BoutonAttaque> boutonAttaque;
    std::shared_ptr<BoutonCercle> boutonRevivre;
    std::unique_ptr<Barres> barres;
    std::shared_ptr<BarreFabricationObjet> barreFabricationObjet;
    std::shared_ptr<FenetreRessources> fenetreRessources;
    std::shared_ptr<FenetreInventaire> fenetreInventaire;
    std::shared_ptr<FeuilleDePersonnage> feuilleDePersonnage;
    std::shared_ptr<FenetreBestiaire> fenetreBestiaire;
    std::shared_ptr<FenetreInfos> fenetreInfos;

    // Null until needed.
    std::shared_ptr<Objectif> objectif;
    std::shared_ptr<OptionsJeu> optionJeu;
    std::shared_ptr<FinPartie> finPartie;

private:
    void construire(const ImagesIU& images);
    void construire_compteurs();
    void construire_fenetres(const Texture& fondFeuille);
    void construire_barres(const Texture& boutonDefaut);
    void brancher_boutons();
    void recadrer_haut();
    void recadrer_fenetres();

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
    int _noEpoque = -1;
    int _derniereEpoque;
    std::vector<std::string> _interdictions;
    std::vector<std::string> _changeIU;
    bool _feminin = false;
    bool _fantome = false;
    bool _dansMaison = false;
    std::vector<Json> _evenementsEnAttente;
    /// Stands for the load under way: dropping it abandons the load.
    std::unique_ptr<Object> _chargement;
};

} // namespace tarvel::jeuVue::iu
