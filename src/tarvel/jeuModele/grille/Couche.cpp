#include "tarvel/jeuModele/grille/Couche.h"

namespace tarvel::jeuModele {

Couche::Couche(int equipe, Roles roles) : _equipe(equipe), _roles(roles), _cellules(COTE_INITIAL * COTE_INITIAL) {}

void Couche::ajouter(Occupant& occupant, int largeur)
{
    couvrir(occupant.position);
    _rayonMax = std::max(_rayonMax, occupant.rayon);
    _tailleMax = std::max({_tailleMax, occupant.rayon, occupant.hauteur, (largeur + 1) / 2});
    occupant.couche = this;
    occupant.rangCouche = _occupants.size();
    _occupants.push_back(&occupant);
    entrer_cellule(occupant);
}

void Couche::retirer(Occupant& occupant)
{
    quitter_cellule(occupant);
    _occupants[occupant.rangCouche] = _occupants.back();
    _occupants[occupant.rangCouche]->rangCouche = occupant.rangCouche;
    _occupants.pop_back();
}

void Couche::deplacer(Occupant& occupant, platform::Vec2 position)
{
    couvrir(position);
    occupant.position = position;
    if (cellule(position) != occupant.cellule) {
        quitter_cellule(occupant);
        entrer_cellule(occupant);
    }
}

void Couche::couvrir(platform::Vec2 position)
{
    const int ancienCote = _cote;
    while (_cote < COTE_MAX && std::max(position.x, position.y) >= _cote * TAILLE_CELLULE) {
        _cote *= 2;
    }
    if (_cote == ancienCote) {
        return;
    }
    _cellules.assign(static_cast<std::size_t>(_cote * _cote), {});
    for (Occupant* occupant : _occupants) {
        entrer_cellule(*occupant);
    }
}

void Couche::entrer_cellule(Occupant& occupant)
{
    occupant.cellule = cellule(occupant.position);
    Occupants& voisins = _cellules[occupant.cellule];
    occupant.rangCellule = voisins.size();
    voisins.push_back(&occupant);
}

void Couche::quitter_cellule(const Occupant& occupant)
{
    Occupants& voisins = _cellules[occupant.cellule];
    voisins[occupant.rangCellule] = voisins.back();
    voisins[occupant.rangCellule]->rangCellule = occupant.rangCellule;
    voisins.pop_back();
}

} // namespace tarvel::jeuModele
