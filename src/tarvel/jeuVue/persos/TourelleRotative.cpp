/*
 * Builds the tower in two loads: the base picture first, then a turret Animation that is placed on
 * it once its own picture is ready. Rotation and the firing animation go to the turret alone.
 */
#include "tarvel/jeuVue/persos/TourelleRotative.h"

#include "tarvel/jeuVue/persos/Animation.h"

namespace tarvel::jeuVue {

void TourelleRotative::definir_rotation(double rotation)
{
    if (_tourelle && _tourelle->animable())
        _tourelle->set_rotation(rotation);
}

void TourelleRotative::finir_chargement2(const Texture& texture)
{
    Decor::finir_chargement2(texture);

    const fiches::RotateTower& modele = *_fiche.rotateTower;
    _tourelle = std::make_shared<Animation>(services(), modele.steps, true);
    _tourelle->largeur = modele.width;
    _tourelle->hauteur = modele.height;
    _tourelle->on(PersoEvent::FINIR_CHARGEMENT, *this, &TourelleRotative::poser_tourelle);
    _tourelle->charger(_fiche.chemin + modele.file);
}

void TourelleRotative::poser_tourelle()
{
    const fiches::RotateTower& modele = *_fiche.rotateTower;
    _tourelle->RAZ();
    // The tower around it already undoes the quality factor.
    _tourelle->set_scale(1);
    // Offsets are scaled up to the base's units: an x of 10 at quality 2 is set as 20 and shown at
    // 10.
    _tourelle->set_position(modele.x * qualite, modele.y * qualite);
    _tourelle->set_pivot(modele.pivotX * qualite, modele.pivotY * qualite);
    _tourelle->set_rotation(modele.startingRotation);
    _tourelle->definir_loop(false);
    add_child(_tourelle);
}

void TourelleRotative::jouer()
{
    // An empty name matches no named effect, so animer runs the turret's own jouer.
    if (_tourelle)
        _tourelle->animer({});
}

} // namespace tarvel::jeuVue
