#include "tarvel/jeuVue/iu/objectifs/Objectif.h"

#include "platform/core/Numbers.h"
#include "tarvel/commun/Polices.h"

namespace tarvel::jeuVue::iu {

namespace {

constexpr double LARGEUR = 1280;
constexpr double LARGEUR_MIN = 384;
constexpr double TAILLE = 48;
/// A goal may shrink a little to keep to one line, to about the size of the counters' letters beside it.
constexpr double TAILLE_MIN_UNE_LIGNE = 43;
/// A longer goal takes more lines at the full size rather than smaller letters, up to this many.
constexpr int NB_LIGNES = 3;
/// A shade over the line height of the game's faces, so that the lines fit at the full size.
constexpr double INTERLIGNE = 1.25;

} // namespace

Objectif::Objectif(const Contexte& contexte)
    : _contexte(contexte),
      _texte(contexte.champ({0, 0, LARGEUR, NB_LIGNES * TAILLE * INTERLIGNE},
                            {.font = commun::Polices::fontName, .size = TAILLE, .vAlign = VAlign::TOP}))
{
    _texte->set_shrink_to_fit(true);
    add_child(_texte);
    limiter_largeur(LARGEUR);
}

void Objectif::afficher(const std::string& but)
{
    _texte->set_text(but.empty() ? "" : _contexte.texte("game.goal") + " : " + but);
    couper();
}

void Objectif::limiter_largeur(double largeur)
{
    _texte->set_width(bounded(largeur, LARGEUR_MIN, LARGEUR));
    _texte->set_x(-_texte->width() / 2);
    couper();
}

void Objectif::couper()
{
    TextFormat format = _texte->format();
    format.wrap = false;
    _texte->set_format(format);
    if (_texte->shown_size() < TAILLE_MIN_UNE_LIGNE) {
        format.wrap = true;
        _texte->set_format(format);
    }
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
