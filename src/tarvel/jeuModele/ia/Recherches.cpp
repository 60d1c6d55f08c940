/*
 * Answers "what is nearest?" questions for the behaviour code and gives the few orders that follow
 * directly from an answer. A query describes role, side, origin and limit in a Recherche, and the
 * world's grid returns the closest entity that passes a predicate, or null. The predicates cast
 * without checking, so each has to be paired with a role that holds only the type it expects.
 * Nothing is kept between calls except the reference to the world.
 */
#include "tarvel/jeuModele/ia/Recherches.h"

#include "platform/core/Numbers.h"
#include "tarvel/fiches/Fiche.h"
#include "tarvel/jeuModele/Monde.h"
#include "tarvel/jeuModele/Persos.h"
#include "tarvel/jeuModele/Terrain.h"
#include "tarvel/jeuModele/grille/GrilleSpatiale.h"
#include "tarvel/jeuModele/perso/Artisan.h"
#include "tarvel/jeuModele/perso/BatimentCaserne.h"
#include "tarvel/jeuModele/perso/BatimentResurrection.h"
#include "tarvel/jeuModele/perso/Fondations.h"
#include "tarvel/jeuModele/perso/composants/CaracteristiquePrimaire.h"
#include "tarvel/jeuModele/ville/Ville.h"

#include <cmath>

namespace tarvel::jeuModele {

namespace {

/// A search whose radius, when there is one, runs between the edges of the two bodies.
Recherche autour_de(const Perso& demandeur, int rayon, Role role, Camp camp)
{
    Recherche recherche{role, camp, demandeur.position()};
    if (rayon != Recherches::SANS_LIMITE) {
        // The requester's own radius is added here and jusquAuBord accounts for the other body. A
        // radius of 128 asked by a body of radius 16 gives a limit of 144 from its centre to the
        // other's edge.
        recherche.limite = static_cast<double>(rayon) + demandeur.rayon;
        recherche.jusquAuBord = true;
    }
    return recherche;
}

/// Fighters of another side within the radius of a point, the radius running to their edges.
Recherche pres_de(const Perso& demandeur, double x, double y, int rayon)
{
    // The distance starts at a bare point, so no body radius is added; the requester only supplies
    // the side.
    return {.role = Role::COMBATTANT,
            .camp = Camp::ennemi_de(demandeur.equipe),
            .origine = {x, y},
            .limite = static_cast<double>(rayon),
            .jusquAuBord = true};
}

bool en_vie(const Perso& perso)
{
    return static_cast<const Vivant&>(perso).vivant();
}

bool en_vie_et_visible(const Perso& perso)
{
    return static_cast<const Vivant&>(perso).attaquable();
}

} // namespace

Vivant* Recherches::trouver_ennemi_proche(const Perso& demandeur, int rayon) const
{
    const Recherche recherche = autour_de(demandeur, rayon, Role::COMBATTANT, Camp::ennemi_de(demandeur.equipe));
    // Uses en_vie rather than en_vie_et_visible, so an enemy that cannot be struck at the moment
    // still counts as a threat. The cast keeps null when nothing is found.
    return static_cast<Vivant*>(_monde.grille().plus_proche(recherche, en_vie).perso);
}

Vivant* Recherches::trouver_ennemi_procheXY(const Perso& demandeur, double x, double y, int rayon) const
{
    return static_cast<Vivant*>(_monde.grille().plus_proche(pres_de(demandeur, x, y, rayon), en_vie).perso);
}

Vivant* Recherches::trouver_ennemi_attaquable(const Perso& demandeur) const
{
    const Recherche recherche = autour_de(demandeur, SANS_LIMITE, Role::COMBATTANT, Camp::ennemi_de(demandeur.equipe));
    return static_cast<Vivant*>(_monde.grille().plus_proche(recherche, en_vie_et_visible).perso);
}

Vivant* Recherches::trouver_cible_proche(const Perso& demandeur, int rayon) const
{
    const Recherche recherche = autour_de(demandeur, rayon, Role::CIBLE, Camp::ennemi_de(demandeur.equipe));
    return static_cast<Vivant*>(_monde.grille().plus_proche(recherche, en_vie_et_visible).perso);
}

Combattant* Recherches::trouver_blesse_proche(const Perso& demandeur, int rayon) const
{
    const auto blesse = [&](const Perso& allie) {
        // The requester is on its own side and would otherwise be its own nearest match, so it is
        // excluded first.
        return &allie != &demandeur && en_vie_et_visible(allie) &&
               static_cast<const Vivant&>(allie).vie->resteRecuperer() > 0;
    };
    const Recherche recherche = autour_de(demandeur, rayon, Role::SOIGNABLE, Camp::ami_de(demandeur.equipe));
    return static_cast<Combattant*>(_monde.grille().plus_proche(recherche, blesse).perso);
}

Vivant* Recherches::projectile_cible_proche(const Perso& projectile, int rayon) const
{
    Recherche recherche = autour_de(projectile, rayon, Role::VIVANT, Camp::ennemi_de(projectile.equipe));
    // Only the origin moves to the middle of the missile; the limit computed by autour_de(), with
    // the missile's radius in it, stays.
    recherche.origine = projectile.milieu();
    recherche.aMiHauteur = true;
    return static_cast<Vivant*>(_monde.grille().plus_proche(recherche, en_vie_et_visible).perso);
}

Perso* Recherches::trouver_ressource_proche2(const Artisan& artisan, std::string_view race, bool ignorerDanger,
                                             int rayon) const
{
    const auto exploitable = [&](const Perso& lieu) {
        if (!lieu.visible || lieu.race() != race) {
            return false;
        }
        const auto* caserne = lieu.comme<BatimentCaserne>();
        // A barracks serves only its own side, while other producers are open to everyone.
        // zone_sure() comes last because it runs another grid query for each candidate.
        return (!caserne || caserne->equipe == artisan.equipe) &&
               (ignorerDanger || zone_sure(lieu.x(), lieu.y(), artisan.equipe));
    };
    const auto en_construction = [&](const Perso& chantier) {
        return static_cast<const Fondations&>(chantier).creation->id == race;
    };

    const GrilleSpatiale& grille = _monde.grille();
    const double limite = rayon;
    const Trouvaille lieu =
        grille.plus_proche({Role::PRODUCTEUR, Camp::tous(), artisan.position(), limite}, exploitable);
    // The distance of the producer already found caps this second search, so a site that turns up
    // can win without a comparison. With a radius of 640 and a producer at 300, sites are sought
    // within 300.
    const Trouvaille chantier = grille.plus_proche(
        {Role::CHANTIER, Camp::tous(), artisan.position(), std::min(limite, lieu.distance)}, en_construction);
    return chantier.perso ? chantier.perso : lieu.perso;
}

bool Recherches::zone_sure(double x, double y, int equipe, int rayon) const
{
    // Tests a square, not a circle, so an enemy near a corner counts although it is farther away
    // than the radius.
    return !_monde.grille().carre_contient(Role::COMBATTANT, Camp::ennemi_de(equipe), {x, y}, rayon, en_vie);
}

void Recherches::trouver_tresor_proche(Artisan& artisan, int rayon) const
{
    const Recherche recherche{Role::TRESOR, Camp::tous(), artisan.position(), static_cast<double>(rayon)};
    if (const Perso* tresor = _monde.grille().plus_proche(recherche, [](const Perso& p) { return p.visible; }).perso) {
        artisan.aller(tresor->x(), tresor->y());
    }
}

void Recherches::continuer_construire_mur(Artisan& artisan, std::string_view race, int rayon) const
{
    const Recherche recherche{Role::BATIMENT, Camp::tous(), artisan.position(), static_cast<double>(rayon)};
    if (Perso* suite = _monde.grille().plus_proche(recherche, [&](const Perso& p) { return p.race() == race; }).perso) {
        artisan.aller_travailler(*suite);
    }
}

bool Recherches::trouver_batimentResurrection(Artisan& artisan) const
{
    const auto sanctuaire = [](const Perso& batiment) {
        return batiment.visible && batiment.est<BatimentResurrection>();
    };
    // No limit is set, so the ghost is sent however far the building is.
    const Recherche recherche{Role::BATIMENT, Camp::ami_de(artisan.equipe), artisan.position()};
    Perso* trouve = _monde.grille().plus_proche(recherche, sanctuaire).perso;
    if (trouve) {
        artisan.aller_travailler(*trouve);
    }
    return trouve != nullptr;
}

bool Recherches::fuir(Mobile& mobile, const Perso* menace, double distance) const
{
    constexpr double FUITE_MIN = 8;
    if (!menace) {
        menace = trouver_ennemi_proche(mobile, RAYON_DANGER);
    }
    // Two bodies on the same spot give no direction to flee in, and the division below would be by
    // zero.
    if (!menace || menace->position() == mobile.position()) {
        return false;
    }
    // The two axes share the distance, so a diagonal flight is shorter than a straight one.
    const Vec2 ecart = mobile.position() - menace->position();
    // Dividing by the sum of the absolute offsets gives each axis its share. An offset of (30, 10)
    // and a distance of 128 give a step of (96, 32), about 101 pixels long.
    const Vec2 visee = mobile.position() + ecart / (std::abs(ecart.x) + std::abs(ecart.y)) * distance;
    const Vec2 destination{verifier_destinationX(visee.x), verifier_destinationY(visee.y)};
    // Against the edge of the map the clamping can cancel nearly the whole step. A move of 8
    // pixels or less counts as having nowhere to go, which lets the caller choose something else.
    if ((destination - mobile.position()).length_squared() <= FUITE_MIN * FUITE_MIN) {
        return false;
    }
    mobile.aller(destination.x, destination.y);
    return true;
}

void Recherches::deplacement_aleatoire(Mobile& mobile) const
{
    constexpr double PAS_PAR_PROMENADE = 16;
    const double rayon = to_int(PAS_PAR_PROMENADE * mobile.vitesse);
    // Each axis is drawn separately between minus and plus the radius: a speed of 4 gives up to 64
    // pixels either way.
    const int x = to_int(mobile.x() + _monde.alea() * 2 * rayon - rayon);
    const int y = to_int(mobile.y() + _monde.alea() * 2 * rayon - rayon);

    const Terrain& terrain = _monde.terrain();
    const double demiLargeur = mobile.largeur * 0.5;
    // These bounds are tighter than those of verifier_destinationX() and verifier_destinationY():
    // half the width is kept free on both sides and the full height at the low end of y.
    mobile.aller(bounded(x, to_int(demiLargeur), to_int(terrain.largeur() - demiLargeur)),
                 bounded(y, mobile.hauteur, terrain.hauteur()));
}

double Recherches::verifier_destinationX(double x) const
{
    return bounded<double>(x, 0, _monde.terrain().largeur());
}

double Recherches::verifier_destinationY(double y) const
{
    return bounded<double>(y, 0, _monde.terrain().hauteur());
}

bool Recherches::peut_invoquer(int equipe, int nombre) const
{
    const Ville* ville = _monde.persos().ville_de(equipe);
    // The count may reach the maximum exactly: with 9 soldiers out of 10, one more fits and two do
    // not.
    return ville && ville->nbSoldats + nombre <= ville->nbSoldatsMax;
}

} // namespace tarvel::jeuModele
