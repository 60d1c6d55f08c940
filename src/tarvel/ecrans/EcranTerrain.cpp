/*
 * Fills a stepper of 0 to 200, in tens, from the "land" group of the settings and writes it back
 * on confirming; a link row leads to the map choice.
 */
#include "tarvel/ecrans/EcranTerrain.h"

namespace tarvel::ecrans {

EcranTerrain::EcranTerrain(const commun::Services& services)
    : EcranFormulaire(services, "settingLand"), _ressources(ajouter_ligne<Stepper>("ressources", 0, 200, 10))
{
    _ressources->set_value(json::integer(json::get(reglages(), "land"), "ressources"));
    relier(liste().add_row({.label = texte("selectMap"), .skin = Skin::LINK_ROW}), EcranEvent::CHOIX_CARTE);
}

void EcranTerrain::enregistrer()
{
    json::group(reglages(), "land")["ressources"] = _ressources->value();
}

} // namespace tarvel::ecrans
