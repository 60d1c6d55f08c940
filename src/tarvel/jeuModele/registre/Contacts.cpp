/*
 * Reacts to each step announced on the registry by passing it on as PAS_TRANSMIS and applying what
 * the walker runs into. The kind of walker is settled once, before anything is moved, and decides
 * whether pushing comes before or after the handing on. Pushing and picking up both take their
 * candidates from the spatial grid, then filter them.
 */
#include "tarvel/jeuModele/registre/Contacts.h"

#include "tarvel/jeuModele/Monde.h"
#include "tarvel/jeuModele/Persos.h"
#include "tarvel/jeuModele/grille/GrilleSpatiale.h"
#include "tarvel/jeuModele/perso/Artisan.h"
#include "tarvel/jeuModele/perso/Tresor.h"
#include "tarvel/jeuModele/perso/evenements/PersosEvent.h"

#include <cmath>

namespace tarvel::jeuModele {

namespace {

constexpr double FORCE_POUSSEE = 2;

bool empiete(const Perso& marcheur, const Perso& autre)
{
    // The offset loses its decimals before the test, and only the walker's radius counts. With a
    // radius of 10, an offset of (7.9, 7.9) becomes (7, 7), and 98 < 100 is a contact; (10.2, 0)
    // becomes (10, 0), and 100 < 100 is not.
    const Vec2 ecart{std::trunc(autre.x() - marcheur.x()), std::trunc(autre.y() - marcheur.y())};
    return ecart.length_squared() < static_cast<double>(marcheur.rayon) * marcheur.rayon;
}

} // namespace

Contacts::Contacts(Monde& monde, Persos& persos) : _monde(monde), _persos(persos)
{
    persos.on(PersosEvent::DEPLACER, *this, &Contacts::suivre_pas);
}

Contacts::Rencontre Contacts::rencontre(const Perso& marcheur) const
{
    // Those that push are those that are pushed: the registry files them together.
    if (_persos.persosCollisions.contient(marcheur.id)) {
        return marcheur.est(Classe::Serviteur) ? Rencontre::POUSSEE_AVANT : Rencontre::POUSSEE_APRES;
    }
    return marcheur.est(Classe::Artisan) ? Rencontre::RAMASSAGE : Rencontre::AUCUNE;
}

void Contacts::suivre_pas(const PersosEvent& pas)
{
    const Rencontre suite = rencontre(*pas.perso);
    if (suite == Rencontre::POUSSEE_AVANT) {
        // The cast is used unchecked, so whatever is filed in persosCollisions has to be a Mobile.
        gerer_collisions(*pas.perso->comme<Mobile>());
    }
    _persos.emit(PersosEvent::PAS_TRANSMIS, pas);
    if (suite == Rencontre::POUSSEE_APRES) {
        gerer_collisions(*pas.perso->comme<Mobile>());
    } else if (suite == Rencontre::RAMASSAGE) {
        ramasser_tresors(*pas.perso->comme<Artisan>());
    }
}

void Contacts::ramasser_tresors(Artisan& artisan)
{
    if (_persos.tresors.empty() || !artisan.vivant()) {
        return;
    }
    for (Perso* tresor : _monde.grille().autour(Role::TRESOR, artisan.position(), artisan.rayon)) {
        if (!tresor->detruit()) {
            tresor->comme<Tresor>()->ramasser(artisan);
        }
    }
}

void Contacts::gerer_collisions(const Mobile& marcheur)
{
    if (!marcheur.aucuneInertie) {
        return;
    }
    for (Perso* voisin : _monde.grille().aux_pieds(Role::MOBILE, marcheur.position(), marcheur.rayon)) {
        Mobile& autre = *voisin->comme<Mobile>();
        // A neighbour that still has inertia is left alone, so a push is not renewed while the
        // previous one is carrying it. The walker itself may be among the grid's results and is
        // skipped.
        if (&autre != &marcheur && autre.inertieX == 0 && autre.inertieY == 0 && empiete(marcheur, autre) &&
            _persos.persosCollisions.contient(autre.id)) {
            autre.appliquer_collision(marcheur, FORCE_POUSSEE);
        }
    }
}

} // namespace tarvel::jeuModele
