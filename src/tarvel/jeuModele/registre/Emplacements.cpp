/*
 * Finds room for a footprint by testing a starting point, then points along a square spiral around
 * it, until one is free or the steps run out. A point is free when the terrain accepts the
 * footprint and no neighbouring obstacle touches it. The public searches differ in step size and
 * step count, which together set how far they look.
 */
#include "tarvel/jeuModele/registre/Emplacements.h"

#include "platform/core/Numbers.h"
#include "tarvel/jeuModele/Monde.h"
#include "tarvel/jeuModele/Terrain.h"
#include "tarvel/jeuModele/grille/GrilleSpatiale.h"
#include "tarvel/jeuModele/perso/Perso.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tarvel::jeuModele {

namespace {

struct Spirale {
    double pas; ///< Pixels.
    int nbPas;
};

// The sides lengthen as the spiral turns, so reach grows with the square root of the steps: 1024
// steps of 4 pixels go about 64 pixels out, 128 steps of 32 pixels between 160 and 192.
constexpr Spirale SPIRALE_HEROS{4, 1024};
constexpr Spirale SPIRALE_ORDINAIRE{32, 128};
constexpr int PIXELS_DE_CARTE_PAR_PAS = 8;

/// Clockwise on the screen, from the right.
constexpr std::array<Vec2, 4> DIRECTIONS{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};

bool chevauche(const Perso& obstacle, int largeur, int hauteur, double x, double y)
{
    // Both boxes extend upwards from their `y`, so each top is compared with the other's bottom.
    // Equality counts as contact: widths of 64 and 32 collide with centres 48 pixels apart, but
    // not 49.
    return std::abs(x - obstacle.x()) <= (largeur + obstacle.largeur) / 2.0 && y + obstacle.hauteur >= obstacle.y() &&
           y <= obstacle.y() + hauteur;
}

/// Walks a square spiral outwards, setting off in a random direction.
std::optional<Vec2> trouver_position_libre_construction2(const Perso& perso, int largeur, int hauteur, Spirale spirale,
                                                         int decalageY)
{
    Vec2 place{perso.x(), perso.y() + decalageY};
    const auto libre = [&] {
        return position_libre_contruction(perso.monde, largeur, hauteur, to_int(place.x), to_int(place.y));
    };
    if (libre()) {
        return place;
    }

    // A draw of 0.6 gives index 2, to the left.
    auto direction = static_cast<std::size_t>(perso.monde.alea() * DIRECTIONS.size());
    int longueurCote = 1;
    int pasSurCote = 0;
    for (int i = 0; i < spirale.nbPas; ++i) {
        place += DIRECTIONS[direction] * spirale.pas;
        if (libre()) {
            return place;
        }
        if (++pasSurCote == longueurCote) {
            // Lengthening after horizontal sides alone gives runs of 1, 1, 2, 2, 3 from a vertical
            // start and 1, 2, 2, 3, 3 from a horizontal one. Either way no point is visited twice.
            if (DIRECTIONS[direction].y == 0) {
                ++longueurCote;
            }
            pasSurCote = 0;
            direction = (direction + 1) % DIRECTIONS.size();
        }
    }
    return std::nullopt;
}

} // namespace

bool position_libre_contruction(const Monde& monde, int largeur, int hauteur, int x, int y)
{
    if (!monde.terrain().emplacement_constructible(x, y, largeur, hauteur)) {
        return false;
    }
    // The anchor is at the bottom, so the centre lies half a height above it. The grid supplies
    // candidates, and `chevauche` decides.
    const Vec2 centre{static_cast<double>(x), y - hauteur / 2.0};
    const auto voisins = monde.grille().autour(Role::OBSTACLE, centre, std::max(largeur, hauteur) / 2.0);
    return std::ranges::none_of(voisins,
                                [&](const Perso* voisin) { return chevauche(*voisin, largeur, hauteur, x, y); });
}

std::optional<Vec2> trouver_position_libre_construction(const Perso& perso, int largeur, int hauteur, int decalageY)
{
    const Spirale spirale = perso.est(Classe::Joueur) ? SPIRALE_HEROS : SPIRALE_ORDINAIRE;
    return trouver_position_libre_construction2(perso, largeur, hauteur, spirale, decalageY);
}

std::optional<Vec2> trouver_position_libre_construction_illimite(const Perso& perso, int largeur, int hauteur,
                                                                 int decalageY)
{
    const Terrain& terrain = perso.monde.terrain();
    // A map of 4096 by 4096 allows 1024 steps, hence a reach of about 512 pixels.
    const Spirale spirale{SPIRALE_ORDINAIRE.pas, (terrain.largeur() + terrain.hauteur()) / PIXELS_DE_CARTE_PAR_PAS};
    return trouver_position_libre_construction2(perso, largeur, hauteur, spirale, decalageY);
}

} // namespace tarvel::jeuModele
