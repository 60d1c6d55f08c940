#include "tarvel/jeuVue/iu/objectifs/Objectif.h"

#include "platform/core/Numbers.h"
#include "tarvel/commun/Polices.h"

namespace tarvel::jeuVue::iu {

namespace {

constexpr double LARGEUR = 1280;
constexpr double LARGEUR_MIN = 384;
constexpr double HAUTEUR = 96;

} // namespace

Objectif::Objectif(const Contexte& contexte)
    : _contexte(contexte),
      _texte(contexte.champ({0, 0, LARGEUR, HAUTEUR},
                            {.font = commun::Polices::fontName, .size = 48, .vAlign = VAlign::TOP}))
{
    _texte->set_shrink_to_fit(true);
    add_child(_texte);
    limiter_largeur(LARGEUR);
}

void Objectif::afficher(const std::string& but)
{
    _texte->set_text(but.empty() ? "" : _contexte.texte("game.goal") + " : " + but);
}

void Objectif::limiter_largeur(double largeur)
{
    _texte->set_width(bounded(largeur, LARGEUR_MIN, LARGEUR));
    _texte->set_x(-_texte->width() / 2);
}

double Objectif::bas() const
{
    return y() + _texte->text_bounds().bottom() * scale_y();
}

Rect Objectif::lettres(const DisplayObject& espace) const
{
    return _texte->transform_to(espace).apply(_texte->text_bounds());
}

} // namespace tarvel::jeuVue::iu
