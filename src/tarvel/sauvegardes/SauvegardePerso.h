#pragma once

#include "platform/core/Json.h"
#include "platform/files/Files.h"
#include "tarvel/Plateforme.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Bitmap;
}

namespace tarvel::sauvegardes {

class SauvegardePartie;

/// The player's heroes: one record file and one portrait each, under the hero's name, and the name of the current one.
/// Nothing is done with a name that is not a safe file name.
class SauvegardePerso {
public:
    static constexpr const char* DOSSIER = "saves/characters";
    static constexpr const char* EXTENSION = "cha";
    static constexpr const char* EXTENSION_IMAGE = "png";

    SauvegardePerso(StorageFolder& stockage, SauvegardePartie& partie) : _stockage(stockage), _partie(partie) {}

    /// Writes a new hero and makes it current, leaving the set-up record to the caller. False when the name is taken or
    /// unsafe, or the file cannot be written. An empty job or expertise is none.
    bool creer(const std::string& nom, const std::string& race, const std::string& metier,
               const std::string& expertise);
    Result<Json> charger(std::string_view nom) const;
    /// In the background; any later read sees it. `fin` learns how it went, on a later turn.
    void sauver(std::string_view nom, const Json& perso, StorageFolder::Done fin = {});
    void sauver_apercu(std::string_view nom, Bitmap apercu, StorageFolder::Done fin = {});
    /// Leaves the portrait. The first hero left becomes the current one, whichever was deleted.
    void effacer(std::string_view nom);

    bool existe(std::string_view nom) const;
    std::vector<std::string> lister() const;

    /// Empty when none was chosen or its file has gone.
    const std::string& persoCourant();
    /// Whether the hero that the set-up record names has something else than a file under its file's name, such as a
    /// folder: it is then listed no more, and the menus tell the player of it as of a damaged file. Logged.
    bool courant_illisible() const;
    /// Also notes it in the set-up record, which the caller saves.
    void definir_persoCourant(std::string nom);

    /// Paths in the storage folder.
    static std::string fichier(std::string_view nom);
    static std::string image(std::string_view nom);

private:
    StorageFolder& _stockage;
    SauvegardePartie& _partie;
    std::string _persoCourant;
};

} // namespace tarvel::sauvegardes
