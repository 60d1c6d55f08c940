/*
 * Holds a count of soldiers and shows it on a badge, which is made once the interface's atlas is
 * there and the count is above zero. A new count and a call to `actualiser_badge` take the same
 * path, so the atlas and the count may come in either order.
 */
#include "tarvel/jeuVue/persos/Caserne.h"

#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "tarvel/commun/Chargement.h"
#include "tarvel/commun/Polices.h"
#include "tarvel/commun/Services.h"

namespace tarvel::jeuVue {

namespace {

/// The interface's pictures are drawn at twice their size.
constexpr double ECHELLE_BADGE = 0.5;
constexpr double TAILLE_TEXTE = 40;

} // namespace

void Caserne::definir_soldats(int soldats)
{
    _soldats = soldats;
    actualiser_badge();
}

void Caserne::actualiser_badge()
{
    const TextureAtlas* atlas = services().chargement.assets.charger_textureAtlas(commun::Assets::ATLAS_IU);
    if (!_badge && atlas && _soldats > 0)
        creer_badge(atlas->texture("barrack"));
    // Once made, the badge is hidden at zero rather than destroyed, and serves again for the next
    // count.
    if (_badge) {
        _badge->set_visible(_soldats > 0);
        _texte->set_text("x" + std::to_string(_soldats));
    }
}

void Caserne::creer_badge(const Texture& fond)
{
    _badge = add<Container>();
    _badge->add<Image>(fond);
    _texte = _badge->add<TextField>(services().stage.fonts(), fond.width(), fond.height(), "",
                                    TextFormat{.font = commun::Polices::fontName, .size = TAILLE_TEXTE, .bold = true});
    // The field is as tall as the picture, so this raises its text by a quarter of that height.
    _texte->set_y(-fond.height() / 4);
    // With the pivot in the middle, the scale and the position below apply to the badge's centre,
    // which lands halfway up the building.
    _badge->set_pivot(fond.width() / 2, fond.height() / 2);
    _badge->set_scale(qualite * ECHELLE_BADGE);
    _badge->set_y(-hauteur * qualite / 2);
}

} // namespace tarvel::jeuVue
