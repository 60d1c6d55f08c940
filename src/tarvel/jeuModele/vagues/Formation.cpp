/*
 * Works out where each monster of a wave starts and where it walks to. The constructor uses the
 * map's size and the chosen edge to fix the width of a rank, the way the ranks grow and an anchor,
 * which holds both places of rank 0. `place` then shifts a copy of that anchor, moving start and
 * destination alike so that the wave keeps its shape.
 */
#include "tarvel/jeuModele/vagues/Formation.h"

#include "platform/core/Numbers.h"
#include "tarvel/jeuModele/Monde.h"
#include "tarvel/jeuModele/Terrain.h"
#include "tarvel/jeuModele/vagues/Vagues.h"

#include <algorithm>
#include <cmath>

namespace tarvel::jeuModele {

namespace {

constexpr int CASE = 32;

// A wave is three times as wide as it is deep.
constexpr double FRONT = 1.5;
constexpr double PROFONDEUR = 0.5;

} // namespace

Formation::Formation(const Monde& monde, int origine, int nombre, bool centree)
{
    const int largeur = monde.terrain().largeur();
    const int hauteur = monde.terrain().hauteur();
    // For 16 monsters this is 4 * 1.5 = 6 columns, a front of 192.
    const int colonnes = round_int(std::sqrt(nombre) * FRONT);
    const int front = colonnes * CASE;
    const auto depart_le_long = [&](int bord) {
        return to_int(centree ? bord * 0.5 - front : monde.alea() * (bord - front));
    };

    if (origine == Vagues::ORIGINE_NORD || origine == Vagues::ORIGINE_SUD) {
        const bool nord = origine == Vagues::ORIGINE_NORD;
        // Never below 1, because `place` divides by it.
        _largeurRang = std::max(colonnes, 1);
        // Rows grow away from the map, so later ones start further outside.
        _sensY = nord ? -1 : 1;
        _ancre.x = depart_le_long(largeur);
        _ancre.y = nord ? 0 : hauteur + CASE;
        _ancre.destinationX = (largeur - front) / 2;
        _ancre.destinationY = hauteur / 2;
    } else {
        const bool ouest = origine == Vagues::ORIGINE_OUEST;
        _largeurRang = std::max(round_int(std::sqrt(nombre) * PROFONDEUR), 1);
        _sensX = ouest ? -1 : 1;
        _ancre.x = ouest ? 0 : largeur + CASE;
        _ancre.y = depart_le_long(hauteur);
        _ancre.destinationX = largeur / 2;
        _ancre.destinationY = (hauteur - front) / 2;
    }
}

VaguesCreerPerso Formation::place(int rang) const
{
    // With ranks of 6 from the north, rank 7 is in column 1 of row 1: 32 to the right and 32
    // further up.
    const int dx = _sensX * (rang % _largeurRang) * CASE;
    const int dy = _sensY * (rang / _largeurRang) * CASE;
    VaguesCreerPerso demande = _ancre;
    demande.x += dx;
    demande.y += dy;
    demande.destinationX += dx;
    demande.destinationY += dy;
    return demande;
}

} // namespace tarvel::jeuModele
