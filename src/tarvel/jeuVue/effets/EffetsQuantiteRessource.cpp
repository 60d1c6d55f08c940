/*
 * Shows the new total of a resource or item as a label beside a point. While a label for the same
 * id is still among the children it is rewritten in place, so an id never has two at once.
 */
#include "tarvel/jeuVue/effets/EffetsQuantiteRessource.h"

#include "tarvel/commun/Fonctions.h"
#include "tarvel/jeuVue/effets/Effet.h"

namespace tarvel::jeuVue {

namespace {

constexpr double INTERLIGNE = 28;

std::string libelle(const std::string& valeur, int cote)
{
    // The sign stands on the side nearest the point: a total of 12 reads "=12" on the right and
    // "12=" on the left.
    return cote == Effet::ANIMATION_DROITE ? "=" + valeur : valeur + "=";
}

} // namespace

EffetsQuantiteRessource::EffetsQuantiteRessource(const iu::Contexte& contexte) : _contexte(contexte)
{
    set_touchable(false);
}

void EffetsQuantiteRessource::ajouter_effet(Vec2 point, double echelle, const std::string& id, int total, bool gain,
                                            bool objet, int duree)
{
    // The live labels are this layer's children.
    const int cote = gain ? Effet::ANIMATION_DROITE : Effet::ANIMATION_GAUCHE;
    int rang = 0;
    for (const auto& enfant : children()) {
        auto& etiquette = static_cast<Effet&>(*enfant);
        const bool memeCote = etiquette.animation() == cote;
        if (etiquette.id == id) {
            // The label keeps the row it was given at creation, since its stored offset is added
            // to the new point.
            etiquette.editer_message(point + Vec2{0, etiquette.decalageY},
                                     libelle(std::to_string(total), etiquette.animation()), memeCote);
            return;
        }
        rang += memeCote ? 1 : 0;
    }

    const auto etiquette = add<Effet>(_contexte);
    etiquette->id = id;
    // With two labels already on this side and a scale of 0.5, the offset is 2 * 28 * 0.5 = 28.
    etiquette->decalageY = rang * INTERLIGNE * echelle;
    point.y += etiquette->decalageY;
    const std::string texte =
        libelle(objet && duree != 0 ? commun::Fonctions::formatter_temps(duree) : std::to_string(total), cote);
    if (objet)
        etiquette->init_id(point, echelle, id, texte, cote);
    else
        etiquette->init(point, echelle, _contexte.icone(id), texte, cote);
}

} // namespace tarvel::jeuVue
