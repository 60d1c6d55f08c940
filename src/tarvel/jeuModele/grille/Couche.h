#pragma once

#include "platform/core/Geometry.h"
#include "tarvel/jeuModele/grille/Place.h"
#include "tarvel/jeuModele/grille/Role.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tarvel::jeuModele {

/// What the grid keeps of an entity: enough to weigh it as a candidate without touching the entity itself.
struct Occupant {
    platform::Vec2 position;
    Perso* perso = nullptr;
    Place* place = nullptr;
    int id = 0;
    int rayon = 0;
    int hauteur = 0;
};

/// The entities of one side that share the same roles, filed in square cells. The layer grows to cover them; what
/// lies beyond its bounds (waves start off the map) is filed in the nearest border cell.
class Couche {
public:
    Couche(int equipe, Roles roles);

    int equipe() const { return _equipe; }
    Roles roles() const { return _roles; }
    bool vide() const { return _places.empty(); }

    /// The largest radius, and the largest extent of any kind, that an occupant ever had.
    int rayon_max() const { return _rayonMax; }
    int taille_max() const { return _tailleMax; }

    void ajouter(const Occupant& occupant, int largeur);
    void retirer(Place& place);
    void deplacer(const Place& place, platform::Vec2 position);

    /// Visits at least the occupants within `portee` of the centre on both axes, the nearer cells first. The visitor
    /// may lower `portee` to cut the walk short, and must not mind meeting an occupant twice.
    template <typename Visiteur>
    void explorer(platform::Vec2 centre, const double& portee, Visiteur visiter) const
    {
        const int colonne = rang(centre.x);
        const int ligne = rang(centre.y);
        std::size_t cellulesVues = 0;
        for (int anneau = 0;; ++anneau) {
            const Zone zone = zone_autour(centre, portee);
            if (anneau >
                std::max({colonne - zone.gauche, zone.droite - colonne, ligne - zone.haut, zone.bas - ligne})) {
                return;
            }
            // A sparse layer is read faster than it is searched.
            if (cellulesVues >= _places.size()) {
                for (const Place* place : _places) {
                    visiter(_cellules[place->cellule][place->rangCellule]);
                }
                return;
            }
            cellulesVues += visiter_anneau(colonne, ligne, anneau, zone, visiter);
        }
    }

    /// Visits, once each, at least the occupants within `portee` of the centre on both axes.
    template <typename Visiteur>
    void parcourir(platform::Vec2 centre, double portee, Visiteur visiter) const
    {
        const Zone zone = zone_autour(centre, portee);
        for (int ligne = zone.haut; ligne <= zone.bas; ++ligne) {
            for (int colonne = zone.gauche; colonne <= zone.droite; ++colonne) {
                visiter_tous(_cellules[cellule(colonne, ligne)], visiter);
            }
        }
    }

private:
    using Occupants = std::vector<Occupant>;

    /// A block of cells, bounds included.
    struct Zone {
        int gauche;
        int haut;
        int droite;
        int bas;
    };

    static constexpr int TAILLE_CELLULE = 128;
    static constexpr int COTE_INITIAL = 16;
    static constexpr int COTE_MAX = 256;

    int rang(double coordonnee) const
    {
        const double reel = coordonnee / TAILLE_CELLULE;
        return reel > 0 ? static_cast<int>(std::min(reel, _cote - 1.0)) : 0;
    }

    std::uint32_t cellule(int colonne, int ligne) const { return static_cast<std::uint32_t>(ligne * _cote + colonne); }
    std::uint32_t cellule(platform::Vec2 position) const { return cellule(rang(position.x), rang(position.y)); }

    Zone zone_autour(platform::Vec2 centre, double portee) const
    {
        return {rang(centre.x - portee), rang(centre.y - portee), rang(centre.x + portee), rang(centre.y + portee)};
    }

    template <typename Visiteur>
    static void visiter_tous(const Occupants& occupants, Visiteur& visiter)
    {
        for (const Occupant& occupant : occupants) {
            visiter(occupant);
        }
    }

    /// Visits the cells of the zone that lie exactly `anneau` cells from the given one, and counts them.
    template <typename Visiteur>
    std::size_t visiter_anneau(int colonne, int ligne, int anneau, const Zone& zone, Visiteur& visiter) const
    {
        std::size_t nombre = 0;
        for (int y = std::max(ligne - anneau, zone.haut); y <= std::min(ligne + anneau, zone.bas); ++y) {
            const bool rangEntier = y == ligne - anneau || y == ligne + anneau;
            const int pas = rangEntier ? 1 : 2 * anneau;
            for (int x = colonne - anneau; x <= std::min(colonne + anneau, zone.droite); x += pas) {
                if (x >= zone.gauche) {
                    visiter_tous(_cellules[cellule(x, y)], visiter);
                    ++nombre;
                }
            }
        }
        return nombre;
    }

    void couvrir(platform::Vec2 position);
    void entrer_cellule(const Occupant& occupant);
    Occupant quitter_cellule(const Place& place);

    int _equipe;
    Roles _roles;
    int _rayonMax = 0;
    int _tailleMax = 0;
    int _cote = COTE_INITIAL;
    std::vector<Occupants> _cellules;
    std::vector<Place*> _places;
};

} // namespace tarvel::jeuModele
