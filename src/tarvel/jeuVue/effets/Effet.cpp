/*
 * Shows a picture with a text beside it, moving or standing still, then fades it out and removes
 * it. `init` and `init_id` both call `preparer` for the text, kind and scale, then `demarrer` for
 * the layout and the tweens, the second only when its picture has arrived. Until then the effect
 * is invisible. `placer` depends on the picture's size and on the pivot, so it comes after both
 * are set.
 */
#include "tarvel/jeuVue/effets/Effet.h"

#include "platform/graphics/Bitmap.h"
#include "tarvel/commun/Polices.h"

namespace tarvel::jeuVue {

namespace {

constexpr double COTE_TEXTE = 32 * iu::Contexte::QUALITE;
constexpr double LARGEUR_TOTAL = 96 * iu::Contexte::QUALITE;
constexpr double DUREE_MOUVEMENT = 1.5;
constexpr double DUREE_FONDU = 0.75;
constexpr double DUREE_TOTAL = 2;
/// How far a gain rises, in heights of its picture.
constexpr double COURSE = 3;
/// How much further right than a rising gain a total after a gain stands.
constexpr double DECALAGE_TOTAL = 16;

} // namespace

Effet::Effet(const iu::Contexte& contexte)
    : _contexte(contexte), _image(add<Image>()),
      _texte(contexte.champ(
          {-COTE_TEXTE, 0, COTE_TEXTE, COTE_TEXTE},
          {.font = commun::Polices::fontName, .size = COTE_TEXTE / 2, .hAlign = HAlign::RIGHT, .wrap = false}))
{
    set_touchable(false);
    set_visible(false);
    _image->set_scale(0.5);
    add_child(_texte);
}

std::string Effet::variation(int quantite)
{
    // `std::to_string` already writes the minus sign, and zero gets no sign.
    return (quantite > 0 ? "+" : "") + std::to_string(quantite);
}

void Effet::init(Vec2 point, double echelle, Texture image, std::string texte, int animation)
{
    preparer(echelle, std::move(texte), animation);
    demarrer(point, std::move(image));
}

void Effet::init_id(Vec2 point, double echelle, std::string_view idFiche, std::string texte, int animation)
{
    preparer(echelle, std::move(texte), animation);
    _contexte.charger_image(idFiche, *this, [this, point](Bitmap image) {
        if (image.empty())
            remove_from_parent();
        else
            demarrer(point, Texture(std::move(image)));
    });
}

void Effet::editer_message(Vec2 point, std::string texte, bool relancer)
{
    placer(point);
    _texte->set_text(std::move(texte));
    // Without `relancer`, the fade already planned keeps its time and still removes the label.
    if (relancer)
        estomper(DUREE_TOTAL);
}

void Effet::preparer(double echelle, std::string texte, int animation)
{
    _animation = animation;
    _texte->set_text(std::move(texte));
    set_scale(echelle);
}

void Effet::demarrer(Vec2 point, Texture image)
{
    _image->set_texture(std::move(image));
    _texte->set_y((_image->height() - COTE_TEXTE) / 2);
    center_pivot();
    placer(point);
    set_visible(true);

    if (_animation == ANIMATION_HAUT || _animation == ANIMATION_BAS) {
        // The effect's scale counts because the move is made in the parent: a picture 16 high in
        // an effect scaled by 2 travels 3 * 16 * 2 = 96.
        const double course = COURSE * _image->height() * scale_y();
        _contexte.animateur()
            .tween(*this, DUREE_MOUVEMENT)
            .y_to(y() + (_animation == ANIMATION_HAUT ? -course : course));
        // The fade waits 1.5 - 0.75 = 0.75 seconds, so it ends together with the movement.
        estomper(DUREE_MOUVEMENT - DUREE_FONDU);
        return;
    }

    // Widened only after `center_pivot`, so the pivot still comes from the picture and the narrow
    // field.
    _texte->set_width(LARGEUR_TOTAL);
    // On the left, the field ends where the picture begins. On the right, it starts one picture
    // width past the picture's right edge.
    _texte->set_x(_animation == ANIMATION_GAUCHE ? -LARGEUR_TOTAL : 2 * _image->width());
    _texte->set_align(_animation == ANIMATION_GAUCHE ? HAlign::RIGHT : HAlign::LEFT, VAlign::CENTER);
    estomper(DUREE_TOTAL);
}

void Effet::placer(Vec2 point)
{
    const Vec2 moitie = _image->bounds().size() / 2;
    Vec2 position = point + Vec2{moitie.x, -moitie.y};
    if (_animation == ANIMATION_GAUCHE || _animation == ANIMATION_DROITE)
        position += {DECALAGE_TOTAL, -moitie.y};
    // The total after a loss mirrors the one after a gain about the hero: its picture stands as far left of him as
    // the other's stands right, rather than on his face.
    if (_animation == ANIMATION_GAUCHE) {
        // This is where the picture's left edge would stand for a gain. With the hero at 100 and
        // that edge at 120, the right edge must come to 2 * 100 - 120 = 80, and the position is
        // worked back from there through the pivot.
        const double debutADroite = position.x - pivot().x * scale_x();
        position.x = 2 * point.x - debutADroite - (_image->bounds().right() - pivot().x) * scale_x();
    }
    set_position(position);
}

void Effet::estomper(double delai)
{
    // The earlier fade must stop first, or it would go on dimming the effect and remove it in the
    // middle of its new life.
    _fondu.stop();
    set_alpha(1);
    _fondu = _contexte.animateur().tween(*this, DUREE_FONDU);
    _fondu.delay(delai).fade_to(0).on_complete([this] { remove_from_parent(); });
}

} // namespace tarvel::jeuVue
