#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Json.h"
#include "tarvel/Plateforme.h"

#include <string>
#include <string_view>

namespace platform {
class Folder;
}

namespace tarvel::commun {

/// The language of this run and its translation table.
class Langues : public EventDispatcher {
public:
    /// The upper-case code, which also keys the localised fields of the records.
    std::string courante = "EN";
    /// Null until loaded, and when the file could not be read.
    Json data;

    /// Reads the table of `courante`, then raises `ChargementEvent::COMPLETE` whether or not that worked.
    void charger(const Folder& application);
    std::string fichier() const { return "languages/" + courante + ".js"; }

    /// The entry at a dotted path such as "game.messages"; null when there is none.
    const Json& groupe(std::string_view chemin) const;
    /// The text at a dotted path such as "screens.loading.title". A missing one is logged and shows as its path.
    std::string texte(std::string_view chemin) const;
};

} // namespace tarvel::commun
