/*
 * Files each occupant in a cell and its place in a list, and keeps in that Place the two ranks
 * that lead back to them. Removal fills the hole with the last element, so its cost does not grow
 * with the number of occupants, but order is not kept. Whatever moves an element must update its
 * Place, or a later removal would take out another occupant.
 */
#include "tarvel/jeuModele/grille/Couche.h"

#include <utility>

namespace tarvel::jeuModele {

Couche::Couche(int equipe, Roles roles) : _equipe(equipe), _roles(roles), _cellules(COTE_INITIAL * COTE_INITIAL) {}

void Couche::ajouter(const Occupant& occupant, int largeur)
{
    couvrir(occupant.position);
    _rayonMax = std::max(_rayonMax, occupant.rayon);
    // A removal does not lower these maxima, so searches stay wide enough. Width counts by half,
    // rounded up: 65 gives 33.
    _tailleMax = std::max({_tailleMax, occupant.rayon, occupant.hauteur, (largeur + 1) / 2});
    occupant.place->couche = this;
    occupant.place->rangCouche = static_cast<std::uint32_t>(_places.size());
    _places.push_back(occupant.place);
    entrer_cellule(occupant);
}

void Couche::retirer(Place& place)
{
    quitter_cellule(place);
    _places[place.rangCouche] = _places.back();
    _places[place.rangCouche]->rangCouche = place.rangCouche;
    _places.pop_back();
    place = {};
}

void Couche::deplacer(const Place& place, platform::Vec2 position)
{
    // Growth comes first, as it renumbers the cells and rewrites the place read just below.
    couvrir(position);
    _cellules[place.cellule][place.rangCellule].position = position;
    if (cellule(position) != place.cellule) {
        entrer_cellule(quitter_cellule(place));
    }
}

void Couche::couvrir(platform::Vec2 position)
{
    const int ancienCote = _cote;
    // At 16 cells of 128 the layer covers up to 2048; an x of 5000 doubles the side twice, to 64.
    while (_cote < COTE_MAX && std::max(position.x, position.y) >= _cote * TAILLE_CELLULE) {
        _cote *= 2;
    }
    if (_cote == ancienCote) {
        return;
    }
    const auto nbCellules = static_cast<std::size_t>(_cote) * _cote;
    for (const Occupants& voisins : std::exchange(_cellules, std::vector<Occupants>(nbCellules))) {
        for (const Occupant& occupant : voisins) {
            entrer_cellule(occupant);
        }
    }
}

void Couche::entrer_cellule(const Occupant& occupant)
{
    Place& place = *occupant.place;
    place.cellule = cellule(occupant.position);
    Occupants& voisins = _cellules[place.cellule];
    place.rangCellule = static_cast<std::uint32_t>(voisins.size());
    voisins.push_back(occupant);
}

Occupant Couche::quitter_cellule(const Place& place)
{
    Occupants& voisins = _cellules[place.cellule];
    const Occupant partant = std::exchange(voisins[place.rangCellule], voisins.back());
    voisins[place.rangCellule].place->rangCellule = place.rangCellule;
    voisins.pop_back();
    return partant;
}

} // namespace tarvel::jeuModele
