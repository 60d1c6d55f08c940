/*
 * Emits on the hero the action and point to mark, and keeps them current by listening to the
 * target itself. Combat and work each have their own shared reference; following a target releases
 * the previous one of that kind, subscribes to its events and marks it at once. The handlers read
 * those references without a null test, so a reference must not be emptied while its movement or
 * stock subscription stands.
 */
#include "tarvel/jeuModele/perso/joueur/MarqueurCible.h"

#include "platform/core/Numbers.h"
#include "tarvel/jeuModele/perso/Perso.h"
#include "tarvel/jeuModele/perso/Producteur.h"
#include "tarvel/jeuModele/perso/composants/Ressource.h"
#include "tarvel/jeuModele/perso/evenements/CibleEvent.h"
#include "tarvel/messages/MessagesInfos.h"

#include <algorithm>

namespace tarvel::jeuModele {

using Action = messages::MessageJoueurCible;

void MarqueurCible::marquer(int action, Vec2 point)
{
    _joueur.emit(CibleEvent::ACTUALISER_CIBLE, {action, to_int(point.x), to_int(point.y)});
}

void MarqueurCible::marquer_arret()
{
    marquer(Action::ACTION_ARRET, {});
}

void MarqueurCible::marquer_deplacement(Vec2 destination)
{
    marquer(Action::ACTION_DEPLACEMENT, destination);
}

void MarqueurCible::suivre_combat(Perso& cible)
{
    // Releasing first also covers the same target being chosen again: its old subscriptions go
    // before the new ones are added, so no event is handled twice.
    lacher(_combat);
    _combat = share(cible);
    cible.on(PersosEvent::DEPLACER, *this, &MarqueurCible::actualiser_cibleAttaque);
    cible.on(PersosEvent::EFFACER, *this, &MarqueurCible::effacer_cibleAttaque);
    actualiser_cibleAttaque();
}

void MarqueurCible::actualiser_cibleAttaque()
{
    marquer(_combat->est(Classe::Combattant) ? Action::ACTION_ATTAQUE : Action::ACTION_CHASSE, _combat->milieu());
}

void MarqueurCible::effacer_cibleAttaque()
{
    lacher(_combat);
    marquer_arret();
}

void MarqueurCible::suivre_travail(Perso& cible)
{
    lacher(_travail);
    _travail = share(cible);
    // Only a mobile resource is followed by its steps; the mark on any other work target is set
    // once, below.
    if (cible.est(Classe::RessourceMobile)) {
        cible.on(PersosEvent::DEPLACER, *this, &MarqueurCible::actualiser_cibleTravail);
    }
    cible.on(RessourceEvent::ACTUALISER_QUANTITE, *this, &MarqueurCible::actualiser_quantite_cibleTravail);
    cible.on(PersosEvent::EFFACER, *this, &MarqueurCible::effacer_cibleTravail);
    actualiser_cibleTravail();
}

void MarqueurCible::actualiser_cibleTravail()
{
    // On the trunk of a tree rather than in its leaves.
    const double hauteur = std::min(_travail->largeur, _travail->hauteur) * 0.5;
    // A target 40 wide and 100 high is marked 20 above its position, not 50.
    marquer(Action::ACTION_TRAVAIL, {_travail->x(), _travail->y() - hauteur});
    actualiser_quantite_cibleTravail();
}

void MarqueurCible::actualiser_quantite_cibleTravail()
{
    if (const Producteur* lieu = _travail->producteur()) {
        _joueur.emit(QuantiteCibleEvent::ACTUALISER_QUANTITE, {_travail->id, lieu->quantite(), lieu->quantiteMax});
    }
}

void MarqueurCible::effacer_cibleTravail()
{
    // This copy keeps the target alive once the member is emptied, since its id is still needed to
    // clear the stock shown.
    const std::shared_ptr<Perso> cible = _travail;
    lacher(_travail);
    marquer_arret();
    if (cible->producteur()) {
        effacer_quantite(*cible);
    }
}

void MarqueurCible::finir_travail()
{
    // The stock subscription and the reference are kept on purpose: the quantity goes on being
    // updated after the marker has gone.
    if (_travail) {
        _travail->off(PersosEvent::DEPLACER, *this);
        _travail->off(PersosEvent::EFFACER, *this);
    }
    marquer_arret();
}

void MarqueurCible::effacer_quantite(const Perso& cible)
{
    _joueur.emit(QuantiteCibleEvent::ACTUALISER_QUANTITE, {cible.id, 0, 0});
}

void MarqueurCible::oublier()
{
    lacher(_combat);
    lacher(_travail);
}

void MarqueurCible::lacher(std::shared_ptr<Perso>& cible)
{
    if (cible) {
        cible->off(*this);
        cible.reset();
    }
}

} // namespace tarvel::jeuModele
