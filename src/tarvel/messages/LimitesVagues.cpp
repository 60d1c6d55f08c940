/*
 * Clamps the wave settings of a configuration in place, walking the table of ranges and reporting
 * each change as text.
 */
#include "tarvel/messages/LimitesVagues.h"

#include "tarvel/Plateforme.h"

#include <fmt/core.h>

namespace tarvel::messages {

std::vector<std::string> LimitesVagues::borner(Json& vagues)
{
    std::vector<std::string> changes;
    if (!vagues.is_object()) {
        return changes;
    }
    for (const auto& [cle, minimum, maximum] : TOUTES) {
        const std::optional<double> valeur = json::as_number(json::get(vagues, cle));
        // Both ends are allowed, and a fraction inside the range stays as it is.
        if (!valeur || (*valeur >= minimum && *valeur <= maximum)) {
            continue;
        }
        // For `nbMonsters`, 5 becomes 10 and 1000 becomes 400.
        const int borne = *valeur < minimum ? minimum : maximum;
        changes.push_back(fmt::format("{} {} brought to {}", cle, *valeur, borne));
        vagues[cle] = borne;
    }
    return changes;
}

} // namespace tarvel::messages
