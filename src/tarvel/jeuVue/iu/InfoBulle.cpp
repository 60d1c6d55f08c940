/*
 * Shows one name or fixed text at a time beside the pointer and, for a record, starts a
 * single-shot timer that adds the description. `_race` is empty while a fixed text is shown or
 * nothing is, and the description counts as shown when it has a parent. Each change of content
 * must resize the background before the position is checked, because the check relies on the
 * background's size.
 */
#include "tarvel/jeuVue/iu/InfoBulle.h"

#include "platform/display/Stage.h"
#include "tarvel/commun/Fonctions.h"
#include "tarvel/commun/MainEvent.h"
#include "tarvel/commun/Polices.h"
#include "tarvel/fiches/Fiche.h"

#include <algorithm>

namespace tarvel::jeuVue::iu {

namespace {

constexpr Rgb COULEUR_FOND_DEFAUT = 0xFFFFDC;
constexpr Rgb COULEUR_TEXTE = WHITE;
constexpr Rgb COULEUR_TEXTE_ROUGE = 0xFF0000;
constexpr double DUREE_DESCRIPTION = 1500;
constexpr double LARGEUR_DESCRIPTION = 200;
constexpr double MARGE = 8;
/// Clears the mouse cursor.
constexpr Vec2 DECALAGE{16, 0};

} // namespace

InfoBulle::InfoBulle(const Contexte& contexte, double echelle)
    : _contexte(contexte), _fond(add<Plaque>(COULEUR_FOND_DEFAUT, 2, false)),
      _nom(contexte.champ({MARGE, 3}, {.font = commun::Polices::fontName, .size = 24 * echelle})),
      _description(contexte.champ(
          {MARGE}, {.font = commun::Polices::MENUS, .size = 14 * echelle, .color = BLACK, .hAlign = HAlign::LEFT})),
      _timerDescription(contexte.loop(), *this, DUREE_DESCRIPTION, 1, [this] { afficher_description(); })
{
    // The tooltip lies on the stage near the pointer; if it could be touched, it could become the
    // hovered object in place of what it describes.
    set_touchable(false);
    _nom->set_auto_size(AutoSize::BOTH);
    _description->set_auto_size(AutoSize::HEIGHT);
    add_child(_nom);
    // What it named has moved with the new layout, and its place may lie outside the window: the pointer's next
    // rest names what it is on then.
    contexte.services().bus.on(commun::MainEvent::REDIMENSIONNER, *this, &InfoBulle::effacer);
}

void InfoBulle::afficher(const std::string& race, Vec2 point, int id, bool rouge)
{
    const fiches::Fiche* fiche = _contexte.fiche(race);
    if (!fiche || fiche->name.empty()) {
        effacer();
        return;
    }

    // Repeated calls for the same entity only move the tooltip, so its description stays and the
    // countdown goes on.
    if (id != _id || race != _race) {
        _race = race;
        _id = id;
        _nom->set_color(rouge ? COULEUR_TEXTE_ROUGE : COULEUR_TEXTE);
        _nom->set_text(_contexte.titre(race));
        _description->remove_from_parent();
        ajuster_fond();
        // A countdown already under way is not started again: passing quickly to another entity
        // keeps the time already elapsed, and the description shown will be that of the latest
        // `_race`.
        if (!_timerDescription.running())
            _timerDescription.restart();
    }
    placer(point);
}

void InfoBulle::afficher_message(const std::string& texte, Vec2 point)
{
    if (texte != _nom->text() || !_race.empty()) {
        _race.clear();
        // A fixed text has no description, so a countdown left by a record must be stopped before
        // it looks up the `_race` just cleared.
        _timerDescription.reset();
        _nom->set_color(COULEUR_TEXTE);
        _nom->set_text(texte);
        _description->remove_from_parent();
        ajuster_fond();
    }
    placer(point);
}

void InfoBulle::effacer()
{
    // Forgetting the record makes the next call for the same one count as new, with its name and
    // countdown set again.
    _race.clear();
    _nom->set_text({});
    _timerDescription.reset();
    remove_from_parent();
}

void InfoBulle::afficher_description()
{
    const std::string& description = _contexte.local(_contexte.fiche(_race)->description);
    if (description.empty())
        return;

    // The width is set before the text because the field adapts only its height. A name 120 wide
    // gives a description of 200, and a name 260 wide gives 260.
    _description->set_width(std::max(_nom->width(), LARGEUR_DESCRIPTION));
    // Without a line break `find` returns `npos` and the whole text is kept.
    _description->set_text(commun::Fonctions::premiere_lettre_maj(description.substr(0, description.find('\n'))));
    _description->set_y(_nom->bounds().bottom() - 2);
    add_child(_description);
    // Must follow `add_child`, since the background looks at the parent to know whether to include
    // the description. It has grown, so the position is checked again.
    ajuster_fond();
    verifier_position();
}

void InfoBulle::ajuster_fond()
{
    const bool decrite = _description->parent() != nullptr;
    const Rect texte = (decrite ? _description : _nom)->bounds();
    // With a description 200 wide the background is 200 + 2 * 8 = 216 wide. The name alone gets a
    // smaller margin below it.
    _fond->placer({0, 0, texte.width + 2 * MARGE, texte.bottom() + (decrite ? MARGE : 3)});
}

void InfoBulle::placer(Vec2 point)
{
    _contexte.services().stage.add_child(share(*this));
    set_position(point + DECALAGE);
    verifier_position();
}

void InfoBulle::verifier_position()
{
    const Vec2 limite = _contexte.ecran() - _fond->bounds().size();
    // Only the right and bottom edges are limited. On a screen 640 wide, a tooltip 216 wide goes
    // no further than x = 424.
    set_position(std::min(x(), limite.x), std::min(y(), limite.y));
}

} // namespace tarvel::jeuVue::iu
