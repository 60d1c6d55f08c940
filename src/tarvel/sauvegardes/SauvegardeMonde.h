#pragma once

#include "platform/core/Json.h"
#include "platform/files/Files.h"
#include "tarvel/Plateforme.h"
#include "tarvel/messages/EnTeteMonde.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Bitmap;
}

namespace tarvel::sauvegardes {

/// The saved worlds: the simulation's bytes and a picture of the screen, under one name. Nothing is done with a name
/// that is not a safe file name.
class SauvegardeMonde {
public:
    static constexpr const char* DOSSIER = "saves/worlds";
    static constexpr const char* EXTENSION = "wld";
    static constexpr const char* EXTENSION_APERCU = "png";

    explicit SauvegardeMonde(StorageFolder& stockage) : _stockage(stockage) {}

    /// In the background; any later read sees it. `fin` learns how the world's write went. The picture is written
    /// first, so that one cut short leaves no world beside an older picture; when it cannot be written (or is empty),
    /// the old one is removed.
    void sauver(std::string_view nom, Bytes monde, Bitmap apercu, StorageFolder::Done fin = {});
    void effacer(std::string_view nom);
    /// Removes the pictures that have no world: a save by hand cut short between its two writes leaves one under a
    /// name that nothing lists.
    void retirer_apercus_seuls();
    /// Whether the world has a picture of its own: not one written for a later save that was cut short. A link is
    /// judged by its own time, not by that of what it leads to.
    bool apercu_valide(std::string_view nom) const;
    /// These two fail on a file that cannot be read up to the end of its ground: another version, a section missing, a
    /// configuration that is not a JSON object, a grid of an impossible size or cut short. There is no checksum, so
    /// damage that still reads, such as a tile turned into another ground, passes.
    Result<Json> charger_config(std::string_view nom) const;
    Result<messages::GrilleTerrain> charger_carte(std::string_view nom) const;
    Result<Bytes> charger_sauvegarde(std::string_view nom) const;

    bool existe(std::string_view nom) const;
    /// Oldest first.
    std::vector<std::string> lister() const;
    /// Whether there is a world to load.
    bool peut_charger() const;

    /// Paths in the storage folder.
    static std::string fichier(std::string_view nom);
    static std::string apercu(std::string_view nom);

private:
    Result<messages::EnTeteMonde> charger_en_tete(std::string_view nom) const;

    StorageFolder& _stockage;
};

} // namespace tarvel::sauvegardes
