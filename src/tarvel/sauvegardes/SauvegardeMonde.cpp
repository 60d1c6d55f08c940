/*
 * Keeps each world as two files of one stem in one folder, the simulation's bytes and a picture. A
 * save hands both to the storage folder, picture before world, and `apercu_valide` relies on that
 * order when it compares their times. The loaders go through `charger_sauvegarde`, which refuses
 * an invalid name before any path is read. The list of worlds is rebuilt from the folder at each
 * call, and `existe`, `effacer` and `peut_charger` rest on it.
 */
#include "tarvel/sauvegardes/SauvegardeMonde.h"

#include "platform/core/Log.h"
#include "platform/graphics/Bitmap.h"
#include "tarvel/sauvegardes/Fichiers.h"

#include <algorithm>

namespace tarvel::sauvegardes {

void SauvegardeMonde::sauver(std::string_view nom, Bytes monde, Bitmap image, StorageFolder::Done fin)
{
    if (!nom_valide(nom)) {
        // `fin` runs here before the method returns, so the caller must be ready for it inside its
        // own call.
        if (fin)
            fin(Error{"Not a world's name"});
        return;
    }
    // Without a new picture the old one goes, so that the world never shows another's.
    ecrire_image(_stockage, apercu(nom), std::move(image), {}, StorageFolder::IfFailed::REMOVE_OLD);
    // Only this write carries `fin`: a picture that failed is not reported to the caller.
    _stockage.write(fichier(nom), std::move(monde), std::move(fin));
}

bool SauvegardeMonde::apercu_valide(std::string_view nom) const
{
    if (!nom_valide(nom))
        return false;
    const std::vector<FileEntry> entrees = _stockage.list(DOSSIER);
    const auto trouver = [&entrees](const std::string& chemin) {
        return std::ranges::find(entrees, chemin, &FileEntry::path);
    };
    const auto monde = trouver(fichier(nom));
    const auto image = trouver(apercu(nom));
    // A world of 10:01 with a picture of 10:00 passes. If a later save stops after its picture,
    // that one is of 10:05, newer than the world, and is refused. Equal times pass, since both
    // writes can fall within one tick of the file clock.
    return monde != entrees.end() && image != entrees.end() && image->modified <= monde->modified;
}

void SauvegardeMonde::effacer(std::string_view nom)
{
    if (!existe(nom))
        return;
    // The world goes first: if that fails, it keeps its picture, and if only the picture's removal
    // fails, `retirer_apercus_seuls` can still take it away.
    Result<> efface = _stockage.remove(fichier(nom));
    if (efface)
        efface = _stockage.remove(apercu(nom));
    if (!efface)
        log::error("{}", efface.error().message);
}

void SauvegardeMonde::retirer_apercus_seuls()
{
    const std::vector<std::string> mondes = lister();
    for (const FileEntry& image : lister_fichiers(_stockage, DOSSIER, EXTENSION_APERCU)) {
        if (std::ranges::find(mondes, image.stem()) != mondes.end())
            continue;
        if (const Result<> retire = _stockage.remove(image.path); retire)
            log::warn("Removed {}, the picture of a world that was never written", image.path);
        else
            log::warn("{}", retire.error().message);
    }
}

Result<Json> SauvegardeMonde::charger_config(std::string_view nom) const
{
    Result<messages::EnTeteMonde> enTete = charger_en_tete(nom);
    if (!enTete)
        return enTete.error();
    return std::move(enTete->config);
}

Result<messages::GrilleTerrain> SauvegardeMonde::charger_carte(std::string_view nom) const
{
    // Reads and decodes the file anew, so asking for both the configuration and the ground does
    // that work twice.
    Result<messages::EnTeteMonde> enTete = charger_en_tete(nom);
    if (!enTete)
        return enTete.error();
    return std::move(enTete->terrain);
}

Result<Bytes> SauvegardeMonde::charger_sauvegarde(std::string_view nom) const
{
    if (!nom_valide(nom))
        return Error{"Not a world's name"};
    return _stockage.read(fichier(nom));
}

Result<messages::EnTeteMonde> SauvegardeMonde::charger_en_tete(std::string_view nom) const
{
    const Result<Bytes> monde = charger_sauvegarde(nom);
    if (!monde)
        return monde.error();
    ByteReader octets(*monde);
    return messages::EnTeteMonde::lire(octets);
}

bool SauvegardeMonde::existe(std::string_view nom) const
{
    // Letter case must match exactly here, even where the file system ignores it.
    const std::vector<std::string> noms = lister();
    return std::ranges::find(noms, nom) != noms.end();
}

std::vector<std::string> SauvegardeMonde::lister() const
{
    std::vector<FileEntry> entrees = lister_fichiers(_stockage, DOSSIER, EXTENSION);
    // Stable, so worlds of the same time keep the order in which the folder listed them.
    std::ranges::stable_sort(entrees, {}, &FileEntry::modified);
    std::vector<std::string> noms;
    for (const FileEntry& entree : entrees)
        noms.emplace_back(entree.stem());
    return noms;
}

bool SauvegardeMonde::peut_charger() const
{
    return !lister().empty();
}

std::string SauvegardeMonde::fichier(std::string_view nom)
{
    return fmt::format("{}/{}.{}", DOSSIER, nom, EXTENSION);
}

std::string SauvegardeMonde::apercu(std::string_view nom)
{
    return fmt::format("{}/{}.{}", DOSSIER, nom, EXTENSION_APERCU);
}

} // namespace tarvel::sauvegardes
