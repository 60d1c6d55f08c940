/*
 * Builds a fixed 800 x 500 window of four settings tabs over a dark shade that fills the stage,
 * and keeps key presses and the wheel from what lies beneath. The tab bar only decides which tab
 * is visible: all four exist from the start and keep their edits while hidden. Confirming lets
 * each tab write its controls into the shared settings record, saves that record once, then
 * closes. Going back closes without writing, so the edits are lost with the window.
 */
#include "tarvel/ecrans/options/EcranOptions.h"

#include "platform/controls/ChoiceBar.h"
#include "platform/controls/Label.h"
#include "platform/controls/SkinShape.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "tarvel/commun/Langues.h"
#include "tarvel/commun/MainEvent.h"
#include "tarvel/commun/Polices.h"
#include "tarvel/ecrans/Erreur.h"
#include "tarvel/ecrans/options/OngletAudio.h"
#include "tarvel/ecrans/options/OngletGraphismes.h"
#include "tarvel/ecrans/options/OngletJeu.h"
#include "tarvel/ecrans/options/OngletLangue.h"
#include "tarvel/sauvegardes/Sauvegardes.h"

namespace tarvel::ecrans {

namespace {

constexpr double OPACITE_FOND = 0.875;
constexpr double BORD = 20;
// 800 - 2 * 20 = 760. A tab is 1040 wide in its own units, so the controls are scaled by 760 /
// 1040, about 0.73.
constexpr double LARGEUR_UTILE = EcranOptions::LARGEUR - 2 * BORD;
/// The window is small for controls made for a whole screen.
constexpr double ECHELLE_CONTROLES = LARGEUR_UTILE / Onglet::TAILLE.x;

constexpr Rect TITRE{BORD, 16, LARGEUR_UTILE, 46};
constexpr Rect BARRE{BORD, 68, LARGEUR_UTILE, 44};
// A tab of height 400 comes out about 292 high at that scale, so it ends near y = 408, where the
// confirm button starts. Moving one of these zones means moving the others.
constexpr Vec2 COIN_ONGLETS{BORD, 116};
constexpr Rect VALIDER{(EcranOptions::LARGEUR - 240) / 2, 408, 240, 48};
constexpr Rect NOTE{BORD, 460, LARGEUR_UTILE, 28};

} // namespace

EcranOptions::EcranOptions(const commun::Services& services)
    : _services(services), _fond(add<Quad>(0, 0, BLACK)), _fenetre(add<Container>())
{
    _fond->set_alpha(OPACITE_FOND);
    _fenetre->add<SkinShape>(services.theme, Skin::PANEL)->show({0, 0, LARGEUR, HAUTEUR});
    creer_textes();
    creer_onglets();
    creer_boutons();

    // Nothing beneath hears the keyboard meanwhile.
    on(KeyEvent::KEY_DOWN, *this, [this](const KeyEvent& touche) {
        touche.handled = true;
        // A key held down repeats: only its first press closes the window.
        if (touche.key == Key::BACK && !touche.repeat)
            quitter();
    });
    on(WheelEvent::WHEEL, *this, [](const WheelEvent& molette) { molette.handled = true; });
    services.bus.on(commun::MainEvent::REDIMENSIONNER, *this, &EcranOptions::recadrer);
    // The bus calls this again on later size changes; this call gives the shade and the window
    // their first size and place.
    recadrer();
}

void EcranOptions::creer_textes()
{
    const auto ecrire = [this](std::string contenu, const Rect& zone, double taille, HAlign alignement) {
        const auto ligne = _fenetre->add<Label>(_services.theme, std::move(contenu));
        ligne->set_format(
            {.font = commun::Polices::fontName, .size = taille, .bold = true, .hAlign = alignement, .wrap = false});
        ligne->place(zone);
    };
    ecrire(texte("title"), TITRE, 32, HAlign::CENTER);
    ecrire("* " + texte("notifications"), NOTE, 20, HAlign::LEFT);
}

void EcranOptions::creer_onglets()
{
    // The star marks the tabs that the footnote is about.
    _tabs = _fenetre->add<ChoiceBar>(
        _services.theme, Skin::TAB,
        std::vector{texte("game") + " * ", texte("graphics") + " * ", texte("audio") + " ", texte("language") + " * "});
    _tabs->place(BARRE, ECHELLE_CONTROLES);
    _tabs->on(ControlEvent::CHANGE, *this, &EcranOptions::afficher_onglet);

    // Same order as the labels of the bar, since the selected index of the bar is used directly as
    // an index into this list.
    _onglets = {_fenetre->add<OngletJeu>(_services), _fenetre->add<OngletGraphismes>(_services),
                _fenetre->add<OngletAudio>(_services), _fenetre->add<OngletLangue>(_services)};
    for (const auto& onglet : _onglets) {
        onglet->set_position(COIN_ONGLETS);
        onglet->set_scale(ECHELLE_CONTROLES);
    }
    // Run once by hand, or all four tabs would stay visible on top of one another until the first
    // change of tab.
    afficher_onglet();
}

void EcranOptions::creer_boutons()
{
    const auto btQuitter = _fenetre->add<Button>(_services.theme, texte("backButton"), Skin::BACK_BUTTON);
    btQuitter->set_position(TITRE.position());
    btQuitter->set_scale(ECHELLE_CONTROLES);
    btQuitter->on(ControlEvent::TRIGGERED, *this, &EcranOptions::quitter);

    const auto btValider = _fenetre->add<Button>(_services.theme, texte("validateButton"), Skin::MAIN_BUTTON);
    // The scale brings a control of standard height to the 48 units of the zone.
    btValider->place(VALIDER, VALIDER.height / Theme::CONTROL_HEIGHT);
    btValider->on(ControlEvent::TRIGGERED, *this, &EcranOptions::valider);
}

std::string EcranOptions::texte(std::string_view cle) const
{
    return _services.langues.texte("options." + std::string(cle));
}

void EcranOptions::afficher_onglet()
{
    // Compares pointers, so exactly one tab is shown. The hidden ones keep their state, which
    // `valider` relies on.
    for (const auto& onglet : _onglets)
        onglet->set_visible(onglet == _onglets[_tabs->selected_index()]);
}

void EcranOptions::valider()
{
    // Hidden tabs are stored too. All must have written to the record before it is saved, and
    // before the window leaves the stage, because the audio tab then sets the music from the
    // record.
    for (const auto& onglet : _onglets)
        onglet->enregistrer();
    _services.sauvegardes.options.sauver(Erreur::si_echec(_services, "game.errors.saveSettings"));
    quitter();
}

void EcranOptions::quitter()
{
    remove_from_parent();
}

void EcranOptions::recadrer()
{
    const Vec2 ecran = _services.stage.size();
    // Shrinks to fit but never enlarges. On a stage of 1000 x 400 the scale is min(1, 1.25, 0.8) =
    // 0.8: the window becomes 640 x 400 and sits at x = 180, y = 0.
    const double echelle = std::min({1.0, ecran.x / LARGEUR, ecran.y / HAUTEUR});
    _fond->set_size(ecran.x, ecran.y);
    _fenetre->set_scale(echelle);
    _fenetre->set_position((ecran - Vec2{LARGEUR, HAUTEUR} * echelle) / 2);
}

} // namespace tarvel::ecrans
