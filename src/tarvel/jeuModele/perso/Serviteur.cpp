/*
 * Keeps a servant tied to its post. aller and attaquer raise revenirPositionOrigine, and deplacer
 * lowers it once both the place and the heading are right. The decisions in between are left to
 * the IA.
 */
#include "tarvel/jeuModele/perso/Serviteur.h"

#include "platform/core/Numbers.h"
#include "tarvel/jeuModele/Monde.h"
#include "tarvel/jeuModele/ia/IA.h"

#include <cmath>

namespace tarvel::jeuModele {

Serviteur::Serviteur(Monde& sonMonde, int ordreInitial) : CombattantAvance(sonMonde), ordre(ordreInitial) {}

void Serviteur::definir_origine(int posteX, int posteY, double referenceX, double referenceY)
{
    origineX = posteX;
    origineY = posteY;
    const double dx = std::trunc(referenceX - posteX);
    const double dy = std::trunc(referenceY - posteY);
    // The longer axis decides. For a post at (100, 100) and a reference at (130, 110), dx is 30
    // and dy 10, so it faces left. A reference on the post itself falls through to the right.
    if (dx > std::abs(dy)) {
        origineOrientation = ORIENTATION_GAUCHE;
    } else if (dy > 0 && dy > -dx) {
        origineOrientation = ORIENTATION_HAUT;
    } else if (dy <= 0 && dx > dy) {
        origineOrientation = ORIENTATION_BAS;
    } else {
        origineOrientation = ORIENTATION_DROITE;
    }
}

bool Serviteur::a_son_poste() const
{
    // The comparison is exact: a fraction of a unit off still counts as away.
    return x() == origineX && y() == origineY;
}

void Serviteur::revenir_origine()
{
    if (a_son_poste()) {
        definir_orientation(origineOrientation);
    } else {
        aller(origineX, origineY);
    }
}

void Serviteur::aller(double versX, double versY)
{
    CombattantAvance::aller(versX, versY);
    revenirPositionOrigine = true;
}

void Serviteur::attaquer(Vivant& cible)
{
    CombattantAvance::attaquer(cible);
    revenirPositionOrigine = true;
}

void Serviteur::deplacer()
{
    CombattantAvance::deplacer();
    if (a_son_poste() && orientation == origineOrientation) {
        revenirPositionOrigine = false;
    }
}

void Serviteur::gerer_ia()
{
    monde.ia().gerer_serviteur(*this);
}

} // namespace tarvel::jeuModele
