/*
 * A bubble's position is its place above the speaker plus an offset, which `Bulles` works out from
 * the bounds of the letters.
 */
#include "tarvel/jeuVue/bulles/Bulle.h"

#include "platform/core/Utf8.h"
#include "platform/display/Stage.h"
#include "tarvel/commun/Polices.h"
#include "tarvel/commun/Services.h"
#include "tarvel/jeuVue/persos/Perso.h"

namespace tarvel::jeuVue {

namespace {

constexpr double LARGEUR = 320;
constexpr double HAUTEUR = 40;
constexpr double TAILLE_TEXTE = 16;
constexpr double ECART = 8;
constexpr double DUREE_PAR_LETTRE = 250;

} // namespace

Bulle::Bulle(const commun::Services& services, std::uint64_t rang)
    : TextField(services.stage.fonts(), LARGEUR, HAUTEUR, {},
                {.font = commun::Polices::fontName, .size = TAILLE_TEXTE, .vAlign = VAlign::BOTTOM}),
      _duree(services.loop, *this, 0, 1, [this] { emit(EFFACER); }), _rang(rang)
{
}

void Bulle::definir_texte(const std::string& texte)
{
    set_text(texte);
    // Counts characters, not bytes, so accents add no time: 12 letters give a period of 3000.
    _duree.set_period(DUREE_PAR_LETTRE * static_cast<double>(utf8::length(texte)));
    _duree.restart();
}

void Bulle::placer_sur(const Perso& perso)
{
    // A speaker at (500, 300) with a `hauteur` of 48 puts the field at (340, 204).
    _place = {perso.x() - LARGEUR / 2, perso.y() - perso.hauteur - HAUTEUR - ECART};
    decaler(_decalage);
}

void Bulle::decaler(Vec2 ecart)
{
    _decalage = ecart;
    set_position(_place + ecart);
}

Rect Bulle::lettres() const
{
    return transform().apply(text_bounds());
}

Rect Bulle::lettres_a_sa_place() const
{
    // Taking the offset off gives `Bulles::ranger` the same starting point each frame, so that
    // earlier moves do not add up.
    const Rect ici = lettres();
    return {ici.x - _decalage.x, ici.y - _decalage.y, ici.width, ici.height};
}

} // namespace tarvel::jeuVue
