/*
 * Loads one JSON table of texts and finds entries by dotted path. A failed load leaves `data` as
 * it was and still raises the event, so listeners go on and texts show as their paths.
 */
#include "tarvel/commun/Langues.h"

#include "platform/core/Log.h"
#include "platform/files/Files.h"
#include "tarvel/commun/MainEvent.h"

namespace tarvel::commun {

void Langues::charger(const Folder& application)
{
    application.load(fichier(), *this, [this](const Result<Bytes>& octets) {
        Result<Json> table = json::parse_object(octets);
        if (table)
            data = std::move(*table);
        else
            log::error("{}: {}", fichier(), table.error().message);
        emit(ChargementEvent::COMPLETE);
    });
}

const Json& Langues::groupe(std::string_view chemin) const
{
    const Json* entree = &data;
    // Each turn goes down one level: "game.messages" enters "game" and leaves "messages" for the
    // final lookup.
    for (std::size_t point = chemin.find('.'); point != std::string_view::npos; point = chemin.find('.')) {
        entree = &json::get(*entree, chemin.substr(0, point));
        chemin.remove_prefix(point + 1);
    }
    return json::get(*entree, chemin);
}

std::string Langues::texte(std::string_view chemin) const
{
    const Json& entree = groupe(chemin);
    if (entree.is_string())
        return entree.get<std::string>();
    log::warn("{}: no text for {}", fichier(), chemin);
    return std::string(chemin);
}

} // namespace tarvel::commun
