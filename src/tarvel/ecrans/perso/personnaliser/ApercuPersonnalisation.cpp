/*
 * Shows a hero's picture in a captioned panel, stretched to its race's proportions, and keeps the
 * bitmap unstretched for whoever needs it.
 */
#include "tarvel/ecrans/perso/personnaliser/ApercuPersonnalisation.h"

#include "platform/controls/Label.h"
#include "platform/controls/SkinShape.h"
#include "platform/display/Image.h"
#include "tarvel/commun/Langues.h"
#include "tarvel/jeuVue/apparences/BoutonApparence.h"

namespace tarvel::ecrans {

namespace {

constexpr double LARGEUR = jeuVue::BoutonApparence::LARGEUR;
constexpr double HAUTEUR = jeuVue::BoutonApparence::HAUTEUR;
/// The preview is shown at twice the scale of the controls, so its frame and its caption are drawn at half size.
constexpr double DEMI = 0.5;
// Goes past the picture by 22 on each side, 44 above and 16 below (60 - 44).
constexpr Rect PANNEAU{-22, -44, LARGEUR + 44, HAUTEUR + 60};
constexpr Rect LEGENDE{PANNEAU.x + 6, PANNEAU.y + 6, PANNEAU.width - 12, 24};

} // namespace

ApercuPersonnalisation::ApercuPersonnalisation(const commun::Services& services, Vec2 proportions)
{
    set_touchable(false);
    const auto panneau = add<SkinShape>(services.theme, Skin::PANEL);
    panneau->set_scale(DEMI);
    // The size is doubled to make up for the half scale, so the panel still covers PANNEAU.
    panneau->show({PANNEAU.x, PANNEAU.y, PANNEAU.width / DEMI, PANNEAU.height / DEMI});
    add<Label>(services.theme, services.langues.texte("screens.customizeCharacter.preview"), Theme::TEXT_SIZE,
               HAlign::CENTER)
        ->place(LEGENDE, DEMI);

    // Stretched from its feet.
    _figure = add<Image>();
    _figure->set_pivot(LARGEUR / 2, HAUTEUR);
    // With the position equal to the pivot, a scale of 1 leaves the picture at the origin, and a
    // height of 1.2 raises the head while the feet stay put.
    _figure->set_position(_figure->pivot());
    _figure->set_scale(proportions.x, proportions.y);
}

void ApercuPersonnalisation::afficher(Bitmap image)
{
    _image = std::move(image);
    _figure->set_texture(Texture(_image));
}

Rect ApercuPersonnalisation::local_bounds() const
{
    // Neither the panel's overhang nor the stretch is counted, so whoever places the preview must
    // leave room for them.
    return {0, 0, LARGEUR, HAUTEUR};
}

} // namespace tarvel::ecrans
