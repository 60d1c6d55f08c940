/*
 * Edits the "town" group of the settings: the townsfolk have their own stepper here, while the
 * other controls are built here but handed to `_reglages`, which fills and stores them.
 */
#include "tarvel/ecrans/EcranVille.h"

#include "tarvel/commun/Chargement.h"
#include "tarvel/commun/Langues.h"
#include "tarvel/ecrans/Libelles.h"

namespace tarvel::ecrans {

EcranVille::EcranVille(const commun::Services& services) : EcranFormulaire(services, "settingTown")
{
    const std::vector<PickerItem> epoques = libelles(services.chargement.donneesEpoques, services.langues.courante);
    _villageois = ajouter_ligne<Stepper>("townsfolk", 1, limite_villageois());
    _reglages.ressourcesDepart =
        ajouter_ligne<Stepper>("startingRessources", 0, ReglagesVille::RESSOURCES_MAX, ReglagesVille::PAS_RESSOURCES);
    _reglages.choixEpoqueDepart = ajouter_ligne<Picker>("startingAge", epoques);
    _reglages.choixEpoqueFin = ajouter_ligne<Picker>("endingAge", epoques);
    _reglages.choixVitesseEpoques = ajouter_ligne<ChoixVitesse>("speedAge");

    const Json& ville = json::get(reglages(), "town");
    _villageois->set_value(json::integer(ville, "characters"));
    // Comes after the controls are built, since `_reglages` holds pointers to them.
    _reglages.afficher(ville);
}

void EcranVille::enregistrer()
{
    // Writes key by key into the group instead of replacing it, so its other entries stay. The
    // faction is fixed at 0, as no control offers it.
    Json& ville = json::group(reglages(), "town");
    ville["characters"] = _villageois->value();
    ville["faction"] = 0;
    _reglages.enregistrer(ville);
}

} // namespace tarvel::ecrans
