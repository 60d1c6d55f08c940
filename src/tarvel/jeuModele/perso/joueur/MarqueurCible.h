#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Object.h"
#include "tarvel/Plateforme.h"

#include <memory>

namespace tarvel::jeuModele {

class Perso;
struct RessourceEvent;

/// Tells the interface what a hero is after: it follows the target as it moves, and its stock as it is used up.
class MarqueurCible : public Object {
public:
    explicit MarqueurCible(Perso& joueur) : _joueur(joueur) {}

    void marquer_arret();
    void marquer_deplacement(Vec2 destination);
    void suivre_combat(Perso& cible);
    void suivre_travail(Perso& cible);

    /// Stops following the combat target, and takes the marker away.
    void effacer_cibleAttaque();
    /// The same for the work target, whose stock stays on show.
    void finir_travail();
    void effacer_quantite(const Perso& cible);
    /// Stops following anything, silently.
    void oublier();

private:
    void marquer(int action, Vec2 point);
    void actualiser_cibleAttaque();
    void actualiser_cibleTravail();
    void actualiser_quantite_cibleTravail();
    void effacer_cibleTravail();
    void lacher(std::shared_ptr<Perso>& cible);

    Perso& _joueur;
    std::shared_ptr<Perso> _combat;
    std::shared_ptr<Perso> _travail;
};

} // namespace tarvel::jeuModele
