/*
 * Copies four settings between a town's record and its controls, using the same keys both ways.
 */
#include "tarvel/ecrans/villes/ReglagesVille.h"

namespace tarvel::ecrans {

void ReglagesVille::afficher(const Json& ville) const
{
    ressourcesDepart->set_value(json::integer(ville, "startingRessources"));
    choixEpoqueDepart->select(json::integer(ville, "startingAge"));
    choixEpoqueFin->select(json::integer(ville, "endingAge"));
    choixVitesseEpoques->definir_vitesse(json::number(ville, "speedAge"));
}

void ReglagesVille::enregistrer(Json& ville) const
{
    ville["startingRessources"] = ressourcesDepart->value();
    ville["startingAge"] = choixEpoqueDepart->selected_index();
    ville["endingAge"] = choixEpoqueFin->selected_index();
    // Read from the picker: a stored 0.75, which is not offered, leaves the selection at, say,
    // 0.5, and 0.5 is written.
    ville["speedAge"] = choixVitesseEpoques->vitesse();
}

} // namespace tarvel::ecrans
