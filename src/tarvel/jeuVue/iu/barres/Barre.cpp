/*
 * Lays out a set of buttons in rows and slides the whole bar in and out over the bottom edge of
 * the screen. `montrer` takes the buttons, `positionner_boutons` places them and sizes the
 * scrolling group, and `actualiser` then decides which arrows are of use. Having a parent is what
 * counts as being shown, so the bar leaves its container only at the end of the slide out.
 * `definir_grille` merely stores the new grid: a call to `montrer` or `recadrer` must follow for
 * it to take effect.
 */
#include "tarvel/jeuVue/iu/barres/Barre.h"

#include "platform/controls/ScrollContainer.h"
#include "tarvel/jeuVue/iu/boutons/Bouton.h"

#include <algorithm>

namespace tarvel::jeuVue::iu {

namespace {

constexpr double DUREE_GLISSEMENT = 0.5;
constexpr double DUREE_DEFILEMENT = 0.25;
constexpr double ECHELLE_TITRE = 1.35;
constexpr double HAUTEUR_TITRE = 24;
constexpr double LARGEUR_FLECHE = 128;
/// Stage pixels between two buttons of a single row, or added to the pitch of several rows.
constexpr double JOINT = 2;

} // namespace

// The room under a row is added to the height here, so a size of 128 by 128 is kept as 128 by 136.
// `definir_grille` expects a height that already has it.
Barre::Barre(const Contexte& contexte, std::string titre, Container& conteneur, Vec2 bouton)
    : _contexte(contexte), _conteneur(conteneur), _bouton(bouton + Vec2{0, ESPACEMENT}),
      _titre(contexte.ligne({0, 0, 0, HAUTEUR_TITRE}, 20, std::move(titre))),
      _groupe(add<ScrollContainer>(contexte.services().theme, 0, 0))
{
    _titre->set_shrink_to_fit(false);
    _titre->set_auto_size(AutoSize::WIDTH);
    add_child(_titre);
    _groupe->set_bars_shown(false);
    _groupe->on(ScrollEvent::SCROLL_COMPLETE, *this, &Barre::actualiser);

    const auto creer = [this](std::string_view region, auto action) {
        auto nouveau = add<PushButton>(_contexte.region(region));
        nouveau->on(PushEvent::TRIGGERED, *this, action);
        return nouveau;
    };
    btFermer = creer("downButton", &Barre::effacer);
    btFermer2 = creer("downButton", &Barre::effacer);
    btGauche = creer("leftButton", [this] { defiler(-1); });
    btDroite = creer("rightButton", [this] { defiler(1); });
}

void Barre::afficher(bool forcer)
{
    // A bar that is sliding out still counts as shown, so a plain call lets it go on leaving; it
    // takes `forcer` to bring it back.
    if (affichee() && !forcer) {
        disparaitre();
        return;
    }

    _sortante = false;
    _conteneur.add_child(share(*this));
    _tweenPosition.stop();
    set_y(_contexte.ecran().y);
    _tweenPosition = _contexte.animateur().tween(*this, DUREE_GLISSEMENT, Easing::OUT_BACK).y_to(y_visible());
}

void Barre::effacer()
{
    if (affichee())
        disparaitre();
}

void Barre::disparaitre()
{
    // The easing is chosen before the tween is stopped, because it depends on whether a slide was
    // under way.
    const Easing allure = _tweenPosition.running() ? Easing::IN : Easing::IN_BACK;
    _sortante = true;
    _tweenPosition.stop();
    _tweenPosition = _contexte.animateur().tween(*this, DUREE_GLISSEMENT, allure);
    _tweenPosition.y_to(_contexte.ecran().y).on_complete([this] { remove_from_parent(); });
}

void Barre::changer_titre(std::string titre)
{
    _titre->set_text(std::move(titre));
    placer_titre();
}

void Barre::definir_grille(Vec2 bouton, int nbLignes)
{
    _bouton = bouton;
    // The layout divides by the number of rows, so it must be at least 1.
    _nbLignes = std::max(nbLignes, 1);
}

void Barre::montrer(std::vector<std::shared_ptr<Bouton>> boutons)
{
    _boutonsMontres = std::move(boutons);
    _groupe->remove_items();
    for (const auto& bouton : _boutonsMontres)
        _groupe->add_item(bouton);
    positionner_boutons();
    _groupe->scroll_to({});
}

void Barre::recadrer(double echelle)
{
    _echelle = echelle;
    for (const auto& bouton : {btFermer, btFermer2, btGauche, btDroite})
        bouton->set_scale(echelle_widget(echelle));
    placer_titre();
    positionner_boutons();

    // A slide is cut short at its end: a bar that was leaving does not come back.
    _tweenPosition.stop();
    // The stopped slide no longer reaches its own `remove_from_parent`, so the removal is done
    // here. It must come before `affichee()` is read for the position.
    if (_sortante)
        remove_from_parent();
    set_y(affichee() ? y_visible() : _contexte.ecran().y);
}

void Barre::placer_titre()
{
    // The scale comes first, since the width and height read below depend on it. They depend on
    // the text too, which is why `changer_titre` comes back here.
    _titre->set_scale(_echelle * ECHELLE_TITRE);
    _titre->set_position((_contexte.ecran().x - _titre->width()) / 2, -_titre->height());
    const Rect titre = _titre->bounds();
    const double ecart = 12 * _echelle;
    btFermer->set_position(titre.right() + ecart, -btFermer->height());
    btFermer2->set_position(titre.x - ecart - btFermer2->width(), btFermer->y());
}

void Barre::positionner_boutons()
{
    const double echelle = echelle_widget(_echelle);
    const int nombre = static_cast<int>(_boutonsMontres.size());
    // Rounded up: 7 buttons in 2 rows give 4 and 3. With no buttons this is 0, but the loop that
    // divides by it does not run.
    const int parLigne = (nombre + _nbLignes - 1) / _nbLignes;
    const double casier = (_bouton.x + ESPACEMENT) * echelle;
    // A single row packs its buttons 2 pixels apart, while several rows also put the scaled
    // `ESPACEMENT` between columns.
    const Vec2 pas{(_nbLignes == 1 ? _bouton.x * echelle : casier) + JOINT, _bouton.y * echelle + JOINT};
    for (int i = 0; i < nombre; ++i) {
        const int ligne = i / parLigne;
        _boutonsMontres[i]->set_scale(echelle);
        _boutonsMontres[i]->set_position(i % parLigne * pas.x, ligne * pas.y);
    }

    const double ecran = _contexte.ecran().x;
    // The last button counts without its gap: 3 buttons 128 wide in one row, at a widget scale of
    // 1, take 2 * 130 + 128 = 388. The group gets this width, or less if the two arrows would lack
    // room, and the rest is scrolled.
    const double contenu = parLigne > 0 ? (parLigne - 1) * pas.x + _bouton.x * echelle : 0;
    const double largeur = std::min(ecran - 2 * LARGEUR_FLECHE * _echelle, contenu);
    _groupe->place({(ecran - largeur) / 2, 0, largeur, _nbLignes * pas.y});
    _groupe->invalidate();

    const double yFleches = (16 + 18 * (_nbLignes - 1)) * _echelle;
    btGauche->set_position(_groupe->x() - btGauche->width(), yFleches);
    btDroite->set_position(_groupe->x() + largeur, yFleches);
    actualiser();
}

void Barre::defiler(int sens)
{
    const double pas = LARGEUR_FLECHE * btDroite->scale_x() + ESPACEMENT;
    _groupe->scroll_to(_groupe->scroll() + Vec2{sens * pas, 0}, DUREE_DEFILEMENT);
    actualiser();
}

void Barre::actualiser()
{
    // The arrows follow the place where the scroll will end, not where it is now, so they are
    // right as soon as a scroll starts.
    const double fin = _groupe->max_scroll().x;
    const double destination = _groupe->scroll_destination().x;
    btGauche->set_visible(destination > 0);
    btDroite->set_visible(destination < fin);
}

double Barre::y_visible() const
{
    // With a screen 600 high and one row of 136 at a widget scale of 1, the bar rests at 600 - 138
    // + 4 = 466: the last 4 pixels of the layout lie below the edge.
    return _contexte.ecran().y - _nbLignes * (_bouton.y * echelle_widget(_echelle) + JOINT) + 2 * JOINT;
}

} // namespace tarvel::jeuVue::iu
