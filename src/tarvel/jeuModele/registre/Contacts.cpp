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
    const Vec2 ecart{std::trunc(autre.x() - marcheur.x()), std::trunc(autre.y() - marcheur.y())};
    return ecart.length_squared() < static_cast<double>(marcheur.rayon) * marcheur.rayon;
}

} // namespace

Contacts::Contacts(Monde& monde, Persos& persos) : _monde(monde), _persos(persos)
{
    persos.on(PersosEvent::DEPLACER, *this, &Contacts::gerer_collisions);
    persos.on(PersosEvent::DEPLACER, *this, &Contacts::ramasser_tresors);
}

void Contacts::ramasser_tresors(const PersosEvent& pas)
{
    auto* artisan = pas.perso->comme<Artisan>();
    if (!artisan || _persos.tresors.empty() || !artisan->vivant()) {
        return;
    }
    for (Perso* tresor : _monde.grille().autour(Role::TRESOR, artisan->position(), artisan->rayon)) {
        if (!tresor->detruit()) {
            tresor->comme<Tresor>()->ramasser(*artisan);
        }
    }
}

void Contacts::gerer_collisions(const PersosEvent& pas)
{
    // Those that push are those that are pushed: the registry files them together.
    if (!_persos.persosCollisions.contient(pas.perso->id)) {
        return;
    }
    const Mobile& marcheur = *pas.perso->comme<Mobile>();
    if (!marcheur.aucuneInertie) {
        return;
    }
    for (Perso* voisin : _monde.grille().aux_pieds(Role::MOBILE, marcheur.position(), marcheur.rayon)) {
        Mobile& autre = *voisin->comme<Mobile>();
        if (&autre != &marcheur && autre.inertieX == 0 && autre.inertieY == 0 && empiete(marcheur, autre) &&
            _persos.persosCollisions.contient(autre.id)) {
            autre.appliquer_collision(marcheur, FORCE_POUSSEE);
        }
    }
}

} // namespace tarvel::jeuModele
