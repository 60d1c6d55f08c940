#pragma once

#include "platform/core/Json.h"
#include "platform/files/Files.h"
#include "tarvel/Plateforme.h"

#include <string_view>

namespace tarvel::sauvegardes {

/// The settings record: the groups `game`, `graphics` and `audio`, and the `language`. Once loaded, every known key is
/// there with a usable value; unknown keys are kept.
class SauvegardeOptions {
public:
    static constexpr const char* FICHIER = "saves/options.sav";

    explicit SauvegardeOptions(StorageFolder& stockage) : _stockage(stockage) {}

    Json data;

    /// Reads the file and fills in the defaults, in memory only.
    void charger(bool versionOrdinateur, std::string_view langueSysteme);
    void sauver();

private:
    StorageFolder& _stockage;
};

} // namespace tarvel::sauvegardes
