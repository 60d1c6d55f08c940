/*
 * Translates a face that gives files and colours by value into positions in the race's layers, and
 * stores the list in the same character.
 */
#include "tarvel/jeuVue/apparences/EditerApparence.h"

#include "platform/core/Numbers.h"
#include "platform/core/Random.h"
#include "tarvel/commun/TablesDonnees.h"
#include "tarvel/messages/Apparence.h"

#include <algorithm>
#include <optional>

namespace tarvel::jeuVue {

namespace {

template <class T>
std::optional<int> position_dans(const std::vector<T>& liste, const T& valeur)
{
    const auto trouve = std::ranges::find(liste, valeur);
    return trouve == liste.end() ? std::nullopt : std::optional(static_cast<int>(trouve - liste.begin()));
}

messages::CoucheApparence choisir(const fiches::Layer& calque, const Json& choix, Random& alea)
{
    messages::CoucheApparence couche;
    // A file name that the layer does not have is treated like an open choice. With `nb` at 8, a
    // draw of 0.5 gives picture 4.
    if (const std::optional<int> f = position_dans(calque.fichiers, json::text(choix, "file")))
        couche.f = *f;
    else if (calque.nb > 0)
        couche.f = to_int(alea.next() * calque.nb);
    // The position is stored, not the colour; a colour that the layer does not list leaves `c`
    // empty.
    if (const std::optional<double> couleur = json::as_number(json::get(choix, "color")))
        couche.c = position_dans(calque.colors, to_int(*couleur));
    return couche;
}

} // namespace

void editer_apparence(Json& perso, const commun::TablesDonnees& donnees, Random& alea)
{
    const Json& face = json::get(perso, "face");
    const fiches::Fiche* race = donnees.trouver(json::text(perso, "race"));
    if (!json::truthy(face) || !race || race->pictures.empty())
        return;

    messages::Apparence apparence;
    // Every layer gets an entry, even one the face does not mention, because `Apparence::init`
    // pairs choices with layers by index.
    for (const fiches::Layer& calque : race->pictures)
        apparence.push_back(choisir(calque, json::get(face, calque.id), alea));
    // Written last, since `face` refers into `perso` and is read until the loop ends.
    perso["apparence"] = messages::apparence_en_json(apparence);
}

} // namespace tarvel::jeuVue
