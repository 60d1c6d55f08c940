#include "tarvel/ecrans/EcranVille.h"

#include "tarvel/commun/Chargement.h"
#include "tarvel/commun/Langues.h"
#include "tarvel/ecrans/Libelles.h"

namespace tarvel::ecrans {

EcranVille::EcranVille(const commun::Services& services) : EcranFormulaire(services, "settingTown")
{
    const std::vector<PickerItem> epoques = libelles(services.chargement.donneesEpoques, services.langues.courante);
    _villageois = ajouter_ligne<Stepper>("townsfolk", 1, limite_villageois());
    _ressourcesDepart = ajouter_ligne<Stepper>("startingRessources", 0, 100, 5);
    _choixEpoqueDepart = ajouter_ligne<Picker>("startingAge", epoques);
    _choixEpoqueFin = ajouter_ligne<Picker>("endingAge", epoques);
    _choixVitesseEpoques = ajouter_ligne<ChoixVitesse>("speedAge");

    const Json& ville = json::get(reglages(), "town");
    _villageois->set_value(json::integer(ville, "characters"));
    _ressourcesDepart->set_value(json::integer(ville, "startingRessources"));
    _choixEpoqueDepart->select(json::integer(ville, "startingAge"));
    _choixEpoqueFin->select(json::integer(ville, "endingAge"));
    _choixVitesseEpoques->definir_vitesse(json::number(ville, "speedAge"));
}

void EcranVille::enregistrer()
{
    Json& ville = json::group(reglages(), "town");
    ville["characters"] = _villageois->value();
    ville["faction"] = 0;
    ville["startingRessources"] = _ressourcesDepart->value();
    ville["startingAge"] = _choixEpoqueDepart->selected_index();
    ville["endingAge"] = _choixEpoqueFin->selected_index();
    ville["speedAge"] = _choixVitesseEpoques->vitesse();
}

} // namespace tarvel::ecrans
