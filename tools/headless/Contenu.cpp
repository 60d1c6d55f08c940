/*
 * Loads the languages first, because the record loader is given the current one, then settles the
 * clock so that verifier and the tables follow the load.
 */
#include "headless/Contenu.h"

#include <fmt/core.h>

namespace tarvel::headless {

Contenu::Contenu(const std::filesystem::path& dossier) : _dossier(_boucle, dossier)
{
    _langues.charger(_dossier);
    _chargement.charger(_langues.courante);
    _horloge.settle();
}

Result<> Contenu::verifier() const
{
    if (const std::string_view genre = _chargement.genre_manquant(); !genre.empty()) {
        return Error{fmt::format("the content holds no record of type \"{}\"", genre)};
    }
    return {};
}

} // namespace tarvel::headless
