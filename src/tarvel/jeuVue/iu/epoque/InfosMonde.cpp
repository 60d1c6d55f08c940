/*
 * Shows the number of villagers and of monsters side by side. Both texts start at "0" and accept
 * values before `init` adds the icons and shifts the monsters' text to its place. The villagers'
 * colour depends on their number and their maximum, so a change to either refreshes it.
 */
#include "tarvel/jeuVue/iu/epoque/InfosMonde.h"

#include "platform/display/Image.h"
#include "tarvel/jeuVue/iu/Legende.h"

namespace tarvel::jeuVue::iu {

namespace {

/// Three digits fit; a longer count shrinks rather than run into its neighbour.
constexpr Rect CADRE{0, 0, 80, 96};
constexpr double TAILLE_TEXTE = 44;

} // namespace

InfosMonde::InfosMonde(const Contexte& contexte)
    : _contexte(contexte), _txtVillageois(contexte.ligne(CADRE, TAILLE_TEXTE, "0", HAlign::LEFT)),
      _txtMonstres(contexte.ligne(CADRE, TAILLE_TEXTE, "0", HAlign::LEFT))
{
    add_child(_txtVillageois);
    add_child(_txtMonstres);
}

void InfosMonde::init()
{
    const auto ajouter_icone = [this](std::string_view region, const char* cleTexte) {
        auto icone = add<AvecLegende<Image>>(_contexte.region(region));
        icone->cleTexte = cleTexte;
        icone->set_y((CADRE.height - icone->height()) / 2);
        return icone;
    };
    const auto villageois = ajouter_icone("townfolkIcon", "game.alliesCounter");
    // Sits left of the origin, so the villagers' text can stay at x 0.
    villageois->set_x(-villageois->width());
    const auto monstres = ajouter_icone("veskLegionsIcon", "game.ennemiesCounter");
    // Starts where the villagers' text box ends, at 80, with the monsters' text right after it.
    monstres->set_x(CADRE.width);
    _txtMonstres->set_x(monstres->bounds().right());
}

void InfosMonde::actualiser_villageois(int nombre)
{
    _nbVillageois = nombre;
    _txtVillageois->set_text(std::to_string(nombre));
    // With a maximum of 10, 7 villagers show in the shortage colour and 10 in white.
    _txtVillageois->set_color(_nbVillageois < _villageoisMax ? COULEUR_MANQUE : WHITE);
}

void InfosMonde::actualiser_villageoisMax(int nombre)
{
    _villageoisMax = nombre;
    // Runs the stored number through again, because the new maximum may change its colour.
    actualiser_villageois(_nbVillageois);
}

void InfosMonde::actualiser_monstres(int nombre)
{
    _txtMonstres->set_text(std::to_string(nombre));
}

} // namespace tarvel::jeuVue::iu
