/*
 * Chooses an image file: the variant for a quality, with `file` as fallback, or a worn item's
 * picture by sex, unless a common one is set.
 */
#include "tarvel/fiches/Images.h"

#include <utility>

namespace tarvel::fiches {

const std::string& Picture::pour_qualite(double qualite) const
{
    const std::pair<double, const std::string*> variantes[] = {
        {0.25, &file25}, {0.5, &file50}, {1, &file100}, {1.5, &file150}, {2, &file200}};
    for (const auto& [qualiteVariante, variante] : variantes) {
        // Equality is exact: 0.75 matches no row and gets `file`.
        if (qualiteVariante == qualite && !variante->empty()) {
            return *variante;
        }
    }
    return file;
}

const std::string& Appearance::fichier(std::string_view sex) const
{
    if (!commun.empty()) {
        return commun;
    }
    return sex == "F" ? feminin : masculin;
}

} // namespace tarvel::fiches
