/*
 * Converts a look to JSON and back, refusing the whole list as soon as one entry is malformed.
 */
#include "tarvel/messages/Apparence.h"

#include "platform/core/Numbers.h"
#include "tarvel/Plateforme.h"

namespace tarvel::messages {

Json apparence_en_json(const Apparence& apparence)
{
    Json liste = Json::array();
    for (const CoucheApparence& couche : apparence) {
        Json entree = {{"f", couche.f}};
        // Without a tint the key is left out, rather than written with a special value.
        if (couche.c) {
            entree["c"] = *couche.c;
        }
        liste.push_back(std::move(entree));
    }
    return liste;
}

std::optional<Apparence> apparence_de_json(const Json& valeur)
{
    if (!valeur.is_array()) {
        return std::nullopt;
    }
    Apparence apparence;
    for (const Json& entree : valeur) {
        const auto image = json::as_number(json::get(entree, "f"));
        const Json& teinte = json::get(entree, "c");
        const auto couleur = json::as_number(teinte);
        // A picture number is required. A null colour means no tint, but one that is neither null
        // nor a number spoils the list.
        if (!image || (!couleur && !teinte.is_null())) {
            return std::nullopt;
        }
        apparence.push_back({to_int(*image), couleur ? std::optional(to_int(*couleur)) : std::nullopt});
    }
    return apparence;
}

} // namespace tarvel::messages
