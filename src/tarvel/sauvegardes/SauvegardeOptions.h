#pragma once

#include "platform/core/Json.h"
#include "platform/files/Files.h"
#include "tarvel/Plateforme.h"

#include <array>
#include <string_view>

namespace tarvel::sauvegardes {

/// The settings record: the groups `game`, `graphics` and `audio`, and the `language`. Once loaded, every known key is
/// there with a usable value; unknown keys are kept.
class SauvegardeOptions {
public:
    static constexpr const char* FICHIER = "saves/options.sav";
    /// The minutes between two automatic saves of the world that the settings offer; 0 is none. The file may hold
    /// any other number, which is kept and used as it is.
    static constexpr std::array PERIODES_SAUVEGARDE{0, 5, 10, 20};
    static constexpr int PERIODE_PAR_DEFAUT = 10;
    /// A shorter period is taken as none, for a game that saved without pause would be unplayable.
    static constexpr double PERIODE_MIN = 1;

    explicit SauvegardeOptions(StorageFolder& stockage) : _stockage(stockage) {}

    Json data;

    /// Reads the file and fills in the defaults, in memory only.
    void charger(bool versionOrdinateur, std::string_view langueSysteme);
    /// In the background; `fin` learns how it went, on a later turn.
    void sauver(StorageFolder::Done fin = {});
    /// The minutes between two automatic saves of the world, as the file has them when they are at least
    /// `PERIODE_MIN`; otherwise 0, none.
    double periode_sauvegarde() const;

private:
    StorageFolder& _stockage;
};

} // namespace tarvel::sauvegardes
