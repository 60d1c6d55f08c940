/*
 * Represents one inventory slot, with its picture, its sort key and, where it applies, a quantity
 * or a remaining time. The constructor computes `tri` once from the record and slot, then asks for
 * the picture, which is placed when it arrives. Later changes go through `definir_texte`, which
 * does nothing on a button made without a text.
 */
#include "tarvel/jeuVue/iu/boutons/objets/BoutonObjet.h"

#include "platform/graphics/Bitmap.h"
#include "tarvel/commun/Fonctions.h"
#include "tarvel/fiches/Fiche.h"

#include <fmt/format.h>
#include <string_view>
#include <utility>

namespace tarvel::jeuVue::iu {

namespace {

constexpr double ECHELLE_IMAGE = 1.25;

// Ranks are compared as characters, in which digits come before capital letters.
constexpr std::pair<std::string_view, char> RANGS[] = {
    {"weapon", '0'},      {"arrows", '1'},  {"bolts", '1'}, {"bullets", '1'}, {"cartridges", '1'}, {"darts", '1'},
    {"cannonBalls", '1'}, {"rockets", '1'}, {"head", '2'},  {"body", '3'},    {"hand", '4'},       {"feet", '5'},
    {"belt", '6'},        {"mount", '7'},   {"ring", '8'},  {"neck", '9'},    {"back", 'A'},
};

char rang_de(const fiches::Fiche& objet)
{
    for (const auto& [categorie, rang] : RANGS) {
        if (categorie == objet.category)
            return rang;
    }
    // Any category that is neither in the table nor "edible" sorts last.
    if (objet.category != "edible")
        return 'E';
    // What a use does not consume comes first, then what has a cost.
    if (objet.use && objet.use->quantity != -1)
        return 'B';
    return objet.use && !objet.use->costPrimaryCharacteristic.empty() ? 'C' : 'D';
}

} // namespace

BoutonObjet::BoutonObjet(const Contexte& contexte, int slot, const fiches::Fiche& fiche, int quantite, int duree)
    : BoutonRaccourci(contexte, contexte.region("BarButton")), no(slot), id(fiche.id),
      tri(fmt::format("{}{}{}{}", rang_de(fiche), 9 - fiche.age, id, slot)), _fiche(fiche), _quantite(quantite),
      _objet(add<AvecLegende<Image>>())
{
    cliquesLongs = true;
    const Rect cadre = local_bounds();
    _objet->idFiche = id;
    _objet->set_position(cadre.center());
    contexte.charger_image(id, *this, [this](const Bitmap& image) {
        _objet->set_texture(Texture(image.scaled(ECHELLE_IMAGE)));
        // The pivot can be centred only once the texture gives the image its size.
        _objet->center_pivot();
    });
    ajouter_aide(id);

    // A duration takes the place of the quantity; a later `definir_quantite` writes over it.
    if (fiche.maxQuantity || duree != 0) {
        _txtQuantite =
            contexte.ligne({0, cadre.height / 2, cadre.width, cadre.height / 2}, cadre.height * 0.35,
                           duree != 0 ? commun::Fonctions::formatter_temps(duree) : std::to_string(quantite));
        add_child(_txtQuantite);
    }
}

bool BoutonObjet::est_arme() const
{
    return _fiche.category == "weapon";
}

void BoutonObjet::definir_quantite(int quantite)
{
    _quantite = quantite;
    definir_texte(std::to_string(quantite));
}

void BoutonObjet::definir_texte(std::string texte)
{
    if (_txtQuantite)
        _txtQuantite->set_text(std::move(texte));
}

} // namespace tarvel::jeuVue::iu
