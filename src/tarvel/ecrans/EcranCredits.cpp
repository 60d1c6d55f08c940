/*
 * Writes the credits as pairs of labels in a scrolling page: a translated heading, then a fixed
 * text from `BLOCS`. Positions are in units of a page 1280 wide, and `recadrer` scales the page as
 * a whole, so the labels are placed only once.
 */
#include "tarvel/ecrans/EcranCredits.h"

#include "platform/controls/Label.h"
#include "platform/controls/ScrollContainer.h"

#include <array>

namespace tarvel::ecrans {

namespace {

constexpr Rgb COULEUR_TITRES = 0xFEC165;
// The margins of 128 on both sides of 1024 make up the width of 1280.
constexpr Rect LIGNE{128, 0, 1024, 64};
// 144 for each pair: 64 for the heading, 64 for its text and 16 of space.
constexpr double PAS = 2.25 * LIGNE.height;
// The last text has eight lines, so it needs more room than one row.
constexpr double HAUTEUR_DERNIER_BLOC = 441;

// Entry `i` goes under the heading "text" followed by `i + 1`, so a new entry needs a new key in
// the translations.
constexpr std::array BLOCS{
    "The Tarvel developers",
    "Lato, Kaushan Script",
    "The Tarvel developers, with the FluidR3 GM sound bank",
    "The Tarvel developers",
    "SDL, SDL_image and SDL_mixer\nlibepoxy\nCairo and FreeType\nJSON for Modern C++\npugixml\nAsio and libcurl\n"
    "fmt and spdlog\nGoogleTest and Google Benchmark",
};

} // namespace

EcranCredits::EcranCredits(const commun::Services& services)
    : Ecran(services, "credits"), _page(add<ScrollContainer>(theme(), 0, 0))
{
    relier(creer_entete(), EcranEvent::ACCUEIL);

    const auto ecrire = [this](std::string texte, double taille, Rgb couleur, double y, double hauteur) {
        auto ligne = std::make_shared<Label>(theme(), std::move(texte), taille, HAlign::CENTER);
        ligne->set_color(couleur);
        ligne->place({LIGNE.x, y, LIGNE.width, hauteur});
        _page->add_item(ligne);
        return ligne;
    };
    for (std::size_t i = 0; i < BLOCS.size(); ++i) {
        const double y = static_cast<double>(i) * PAS;
        const double hauteur = i + 1 < BLOCS.size() ? LIGNE.height : HAUTEUR_DERNIER_BLOC;
        ecrire(texte("text" + std::to_string(i + 1)), 40, COULEUR_TITRES, y, LIGNE.height);
        ecrire(BLOCS[i], 32, WHITE, y + LIGNE.height, hauteur)->set_align(HAlign::CENTER, VAlign::TOP);
    }
}

void EcranCredits::recadrer()
{
    _page->place(body().inflated(0, -marge()), echelle());
}

} // namespace tarvel::ecrans
