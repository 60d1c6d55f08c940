#pragma once

#include "platform/display/Container.h"
#include "tarvel/Plateforme.h"
#include "tarvel/jeuVue/persos/FabriquePersos.h"
#include "tarvel/messages/Etats.h"
#include "tarvel/messages/MessagesPerso.h"

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace tarvel::jeuVue {

namespace iu {
class Jauges;
}

class Bulles;
class Cible;
class Effets;
class Mobile;
class Perso;
class Plans;

/// Every entity that is drawn, by id and in depth order, with the bars, bubbles, effects and target marks above them.
/// It applies the simulation's records; one that comes before its entity's creation is held or dropped, never an error.
class Persos : public Container {
public:
    Persos(const commun::Services& services, int hauteurCarte);
    ~Persos() override;

    /// In id order.
    const std::map<int, std::shared_ptr<Perso>>& persos() const { return _persos; }
    /// Null for an id that is not drawn.
    Perso* trouver(int id) const;
    /// Null until the hero is created.
    Mobile* joueur() const { return _joueur.get(); }

    iu::Jauges& jauges() const { return *_jauges; }
    Bulles& bulles() const { return *_bulles; }
    Effets& effets() const { return *_effets; }
    Cible& cible() const { return *_cible; }

    void creer_perso(const messages::MessagePersoCreer& creation);
    /// Glides there from wherever the entity stands, in `duree` milliseconds.
    void deplacer_perso_mobile(const messages::MessagePersoDeplacer& deplacement, double duree);
    void detruire_perso(int id);

    /// Applies one record of a state of messages/Etats.h, by its row in Persos.cpp. For an id that is not drawn it is
    /// held until the creation when its row says so, and dropped otherwise.
    template <messages::EtatPerso etat>
    void actualiser(const messages::MessageEtat<etat>& message);
    /// Whether a record of that state waits for its entity's creation.
    static bool attend_sa_creation(messages::EtatPerso etat);

    // Dropped for an id that is not drawn: `actualiser` holds what must wait.
    void orienter_perso(int id, int orientation);
    void decaler_y_perso(int id, int decalageY);
    void actualiser_etape_perso(int id, int etape);
    void animer_perso(int id, const std::string& animation);
    void fantome_perso(int id, bool fantome);
    void visible_perso(int id, bool visible);
    /// The work gauge over entity `id`, filled to `coef` (0 to 1).
    void actualiser_travail(int id, double coef);
    /// The stock gauge of the entity the hero works at, on the side away from him.
    void actualiser_travail_quantite(int id, double niveau);
    void rotation_perso(int id, double rotation);
    void apparence_perso(int id, const messages::Apparence& apparence);
    void couleur_perso(int id, int couleur);
    void monture_perso(int id, const std::string& monture);
    void actualiser_caserne_perso(int id, int soldats);

    // Held until the entity's creation by the bars and the bubbles.
    void actualiser_vie_perso(int id, double vie);
    void actualiser_bulle_perso(int id, const std::string& texte);

    /// Takes up the pictures that come with the interface's atlas.
    void init_interface();
    void ajouter_cible_temporaire(Vec2 point, bool attaque);
    /// Ends the walkers' moves at once, as play resumes.
    void reprendre();

private:
    template <class T>
    T* trouver_comme(int id) const;
    /// The drawn bounds of the figure that stands at a point of the world, if any.
    std::optional<Rect> figure_sous(Vec2 point) const;
    void appliquer_memoire(int id);
    void suivre_deplacement(Perso& perso);

    const commun::Services& _services;
    FabriquePersos _fabrique;
    std::map<int, std::shared_ptr<Perso>> _persos;
    std::shared_ptr<Mobile> _joueur;
    /// The records that wait for an entity's creation, the latest of each state.
    std::unordered_map<int, messages::EtatsEnAttente> _memoires;
    /// Entities destroyed before they were drawn.
    std::unordered_set<int> _memoireDestruction;

    // From the bottom up.
    std::shared_ptr<Plans> _plans;
    std::shared_ptr<iu::Jauges> _jauges;
    std::shared_ptr<Bulles> _bulles;
    std::shared_ptr<Effets> _effets;
    std::shared_ptr<Cible> _cible;
};

} // namespace tarvel::jeuVue
