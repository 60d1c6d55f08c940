/*
 * Clears, for each folder and extension the stores write, the leftovers of unfinished saves.
 */
#include "tarvel/sauvegardes/Sauvegardes.h"

namespace tarvel::sauvegardes {

void Sauvegardes::nettoyer()
{
    // A store that writes a new kind of file needs its pair here, or its unfinished files stay.
    const std::pair<const char*, const char*> ecrits[] = {
        {"saves", "sav"},
        {SauvegardePerso::DOSSIER, SauvegardePerso::EXTENSION},
        {SauvegardePerso::DOSSIER, SauvegardePerso::EXTENSION_IMAGE},
        {SauvegardeMonde::DOSSIER, SauvegardeMonde::EXTENSION},
        {SauvegardeMonde::DOSSIER, SauvegardeMonde::EXTENSION_APERCU},
    };
    for (const auto& [dossier, extension] : ecrits)
        _stockage.remove_unfinished(dossier, extension);
    mondes.retirer_apercus_seuls();
}

} // namespace tarvel::sauvegardes
