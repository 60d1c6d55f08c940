#pragma once

#include "platform/core/Result.h"
#include "tarvel/messages/GrilleTerrain.h"

#include <vector>

namespace tarvel::jeuModele {

class Donnees;

/// The ground as the simulation needs it: how fast one walks on each tile, whether one may build there, and how deep
/// one sinks into it. Coordinates are world pixels; the lines x = 0 and y = 0 count as off the map.
class Terrain {
public:
    static constexpr int LARGEUR_CASE = messages::GrilleTerrain::TAILLE_CASE;
    static constexpr int HAUTEUR_CASE = messages::GrilleTerrain::TAILLE_CASE;

    /// Replaces the whole ground. A tile that names no ground is refused, and then nothing changes.
    platform::Result<> init(messages::GrilleTerrain grille, const Donnees& donnees);

    /// The grid exactly as it was received, for the world file.
    const messages::GrilleTerrain& grille() const { return _grille; }

    int largeur() const { return _grille.largeur * LARGEUR_CASE; }
    int hauteur() const { return _grille.hauteur * HAUTEUR_CASE; }

    double case_vitesse(int x, int y) const { return sol(x, y).vitesse; }
    int case_DecalageY(int x, int y) const { return sol(x, y).decalageY; }
    bool case_constructible(int x, int y) const { return sol(x, y).constructible; }

    /// Whether a footprint whose bottom centre is (x, y) lies on the map and on buildable ground. The ground is sampled
    /// one tile apart from that point, so the footprint's rim may overhang a tile that is not tested.
    bool emplacement_constructible(int x, int y, int largeur, int hauteur) const;

private:
    /// The defaults are what lies off the map.
    struct Sol {
        double vitesse = 1;
        bool constructible = false;
        int decalageY = 0;
    };

    const Sol& sol(int x, int y) const;
    const Sol& sol_sur_carte(int x, int y) const;

    messages::GrilleTerrain _grille;
    std::vector<Sol> _sols; ///< Indexed by ground byte.
};

} // namespace tarvel::jeuModele
