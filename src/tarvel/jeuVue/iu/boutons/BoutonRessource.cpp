/*
 * Shows a resource's icon, its shortened stock and, unless the record is marked `infinity`, an
 * upright gauge. Both setters end in `definir_quantite`, so stock and maximum may come in either
 * order.
 */
#include "tarvel/jeuVue/iu/boutons/BoutonRessource.h"

#include "tarvel/fiches/Fiche.h"
#include "tarvel/jeuVue/iu/Legende.h"
#include "tarvel/jeuVue/iu/Plaque.h"
#include "tarvel/jeuVue/iu/jauges/Jauge.h"

#include <numbers>

namespace tarvel::jeuVue::iu {

namespace {

// Cuts without rounding: 1999 stays whole, 2999 gives "2k" and 1,500,000 gives "1m".
std::string abreger(int quantite)
{
    constexpr int MILLION = 1'000'000;
    if (quantite >= MILLION)
        return std::to_string(quantite / MILLION) + "m";
    return quantite >= 2000 ? std::to_string(quantite / 1000) + "k" : std::to_string(quantite);
}

} // namespace

BoutonRessource::BoutonRessource(const Contexte& contexte, const fiches::Fiche& ressource)
    : Bouton(contexte, contexte.region("BarButton")), id(ressource.id)
{
    cliquesLongs = true;
    const auto [largeur, hauteur] = local_bounds().size();
    // Without a gauge on the right, the icon and text move 8 towards the space it would take.
    const double decalage = ressource.infinity ? 8 : 0;

    const auto icone = add<AvecLegende<Image>>(contexte.icone(id));
    icone->idFiche = id;
    icone->set_position((largeur - icone->width()) * 0.4 + decalage, (hauteur - icone->height()) * 0.25);
    _txtQuantite = contexte.ligne({decalage, hauteur / 2, largeur - 24, hauteur / 2}, hauteur * 0.35);
    add_child(_txtQuantite);

    if (!ressource.infinity) {
        _jauge = add<Jauge>(largeur - 56, 12, WHITE, 3, Plaque::ENCRE);
        // A quarter turn anticlockwise makes the gauge rise from the bottom of the button.
        _jauge->set_rotation(-std::numbers::pi / 2);
        _jauge->set_position(largeur - 24, hauteur - 12);
        _jauge->definir_niveau(0);
    }
    ajouter_aide(id, 0);
}

void BoutonRessource::definir_quantite(int quantite)
{
    _quantite = quantite;
    _txtQuantite->set_text(abreger(quantite));
    // The gauge is null for an `infinity` resource, which shows its amount only.
    if (_jauge)
        _jauge->definir_niveau(fraction(_quantite, _quantiteMax));
}

void BoutonRessource::definir_quantiteMax(int quantiteMax)
{
    _quantiteMax = quantiteMax;
    definir_quantite(_quantite);
}

} // namespace tarvel::jeuVue::iu
