#pragma once

#include "platform/core/Json.h"
#include "platform/files/Files.h"
#include "tarvel/Plateforme.h"

#include <string>

namespace tarvel::sauvegardes {

/// The game set-up record: the last choices for a custom game and a skirmish, the current character and the last world.
/// Once loaded, `waves`, `nbTowns`, `town`, `towns` and `land` are there and well formed; unknown keys are kept.
class SauvegardePartie {
public:
    explicit SauvegardePartie(StorageFolder& stockage) : _stockage(stockage) {}

    Json data = Json::object();

    /// Reads the edition's file, fills in the defaults and bounds the epochs, in memory only.
    void charger(bool ondrak, int nbEpoques);
    /// In the background; `fin` learns how it went, on a later turn.
    void sauver(StorageFolder::Done fin = {});
    const std::string& fichier() const { return _fichier; }

    static Json ville_par_defaut(int nbEpoques);

private:
    StorageFolder& _stockage;
    std::string _fichier = "saves/game.sav";
};

} // namespace tarvel::sauvegardes
