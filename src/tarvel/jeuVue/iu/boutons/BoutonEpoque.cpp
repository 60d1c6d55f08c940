/*
 * Shows one epoch, or the choice of all, as a titled button that can slide vertically. `animer`
 * replaces any slide under way through the shared `_tween`, and presses stay disabled until the
 * new one completes.
 */
#include "tarvel/jeuVue/iu/boutons/BoutonEpoque.h"

#include "tarvel/commun/Chargement.h"
#include "tarvel/commun/Polices.h"

namespace tarvel::jeuVue::iu {

namespace {

constexpr double DUREE_GLISSEMENT = 0.25;

} // namespace

BoutonEpoque::BoutonEpoque(const Contexte& contexte, int epoque)
    : _contexte(contexte), _bouton(add<PushButton>(contexte.region("ageButton"))),
      _titre(contexte.champ(_bouton->bounds().inflated(0, -4),
                            {.font = commun::Polices::SIMPLE, .size = 48, .bold = true, .wrap = false}))
{
    // A long label is written smaller, as wrapping is off.
    _titre->set_shrink_to_fit(true);
    add_child(_titre);
    definir_titre(epoque);
}

void BoutonEpoque::definir_titre(int epoque)
{
    _epoque = epoque;
    // `TOUTES` is -1 and must be tested before the epoch serves as an index.
    const std::string libelle =
        epoque == TOUTES ? _contexte.texte("game.all") : _contexte.chargement().donneesEpoques[epoque]->label;
    _titre->set_text(" " + libelle + " ");
}

void BoutonEpoque::animer(double y, bool effacer)
{
    _tween.stop();
    _bouton->set_enabled(false);
    _tween = _contexte.animateur().tween(*this, DUREE_GLISSEMENT);
    _tween.y_to(y).on_complete([this, effacer] {
        _bouton->set_enabled(true);
        if (effacer)
            remove_from_parent();
    });
}

} // namespace tarvel::jeuVue::iu
