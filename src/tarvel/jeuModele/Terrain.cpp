/*
 * Checks and stores the map's grid, copies the properties of each ground into _sols, and answers
 * questions about a pixel by finding its tile and then that tile's ground.
 */
#include "tarvel/jeuModele/Terrain.h"

#include "platform/core/Numbers.h"
#include "tarvel/Plateforme.h"
#include "tarvel/fiches/Fiche.h"
#include "tarvel/jeuModele/Donnees.h"

#include <algorithm>

namespace tarvel::jeuModele {

Result<> Terrain::init(messages::GrilleTerrain grille, const Donnees& donnees)
{
    if (!grille.coherente()) {
        return Error{"the ground grid has an impossible size"};
    }
    // With 5 grounds, a tile may hold 0 to 4. Testing the two extremes covers the whole grid and
    // lets sol_sur_carte index _sols directly.
    const auto [plusPetit, plusGrand] = std::ranges::minmax(grille.cases);
    if (plusPetit < 0 || plusGrand >= std::ssize(donnees.terrains)) {
        return Error{"a tile of the map names no ground"};
    }

    _grille = std::move(grille);
    _sols.clear();
    for (const Fiche* fiche : donnees.terrains) {
        _sols.push_back({fiche->speed, fiche->buildable, fiche->translateY});
    }
    return {};
}

bool Terrain::emplacement_constructible(int x, int y, int largeur, int hauteur) const
{
    const double demiLargeur = largeur / 2.0;
    if (largeur < 0 || hauteur < 0 || x - demiLargeur < 0 || x >= this->largeur() - demiLargeur || y < hauteur ||
        y >= this->hauteur()) {
        return false;
    }

    // Steps left from x by whole tiles, so that the samples stay aligned on x. For tiles 20 wide,
    // x = 100 and largeur = 50, the left edge is 75, and columns 80, 100 and 120 are tested.
    const int premiereColonne = x - (x - to_int(x - demiLargeur)) / LARGEUR_CASE * LARGEUR_CASE;
    const int bordDroit = to_int(x + demiLargeur);
    for (int ligne = y; ligne >= y - hauteur; ligne -= HAUTEUR_CASE) {
        for (int colonne = premiereColonne; colonne <= bordDroit; colonne += LARGEUR_CASE) {
            if (!sol_sur_carte(colonne, ligne).constructible) {
                return false;
            }
        }
    }
    return true;
}

const Terrain::Sol& Terrain::sol(int x, int y) const
{
    static constexpr Sol HORS_CARTE;
    return x > 0 && x < largeur() && y > 0 && y < hauteur() ? sol_sur_carte(x, y) : HORS_CARTE;
}

const Terrain::Sol& Terrain::sol_sur_carte(int x, int y) const
{
    // Callers must have checked that the point is on the map.
    return _sols[static_cast<std::size_t>(_grille.sol(x / LARGEUR_CASE, y / HAUTEUR_CASE))];
}

} // namespace tarvel::jeuModele
