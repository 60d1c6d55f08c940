/*
 * Translates between a kind of record, its name and its role on the map. Everything comes from one
 * table generated from the same list as the enumeration, so a kind added to that list gets its
 * name and role here too.
 */
#include "tarvel/fiches/Type.h"

#include <cstddef>
#include <iterator>

namespace tarvel::fiches {

namespace {

struct Description {
    Type type;
    std::string_view nom;
    Sorte sorte;
};

#define TARVEL_DECRIRE_TYPE(nom, sorte) {Type::nom, #nom, Sorte::sorte},
constexpr Description TYPES[] = {TARVEL_TYPES_FICHES(TARVEL_DECRIRE_TYPE)};
#undef TARVEL_DECRIRE_TYPE

/// The list and the enumeration come in the same order, after `other`.
const Description* description(Type type)
{
    // `age` has the value 1 and sits at index 0; `other`, value 0, has no entry and gives null,
    // hence the defaults in the callers.
    const auto rang = static_cast<std::size_t>(type);
    return rang > 0 && rang <= std::size(TYPES) ? &TYPES[rang - 1] : nullptr;
}

} // namespace

Sorte sorte_de(Type type)
{
    const Description* trouvee = description(type);
    return trouvee ? trouvee->sorte : Sorte::donnee;
}

Type type_depuis_nom(std::string_view nom)
{
    for (const Description& candidat : TYPES) {
        if (candidat.nom == nom) {
            return candidat.type;
        }
    }
    return Type::other;
}

std::string_view nom_du_type(Type type)
{
    const Description* trouvee = description(type);
    return trouvee ? trouvee->nom : "other";
}

bool est_batiment(Type type)
{
    return sorte_de(type) == Sorte::batiment;
}

bool est_entite(Type type)
{
    return sorte_de(type) != Sorte::donnee;
}

} // namespace tarvel::fiches
