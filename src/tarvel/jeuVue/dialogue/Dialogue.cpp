/*
 * Plays a queue of lines one at a time. `afficher` fills the queue and `afficher_ligne` sets up
 * the front one, whose text the timer types out until `terminer_ligne` shows it whole with the
 * pulsing mark. A touch on the lower band ends the typing or pops the line. When none is left, or
 * on the pass button, `fermer` clears the state, leaves the display and raises the end event.
 * `recadrer` lays the parts out from the stage's size, so it runs again when that changes.
 */
#include "tarvel/jeuVue/dialogue/Dialogue.h"

#include "platform/core/EventLoop.h"
#include "platform/core/Numbers.h"
#include "platform/core/Utf8.h"
#include "platform/display/Image.h"
#include "platform/display/PushButton.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/graphics/Bitmap.h"
#include "tarvel/commun/Chargement.h"
#include "tarvel/commun/MainEvent.h"
#include "tarvel/commun/Polices.h"
#include "tarvel/commun/Services.h"
#include "tarvel/jeuVue/Persos.h"
#include "tarvel/jeuVue/persos/Mobile.h"

#include <algorithm>

namespace tarvel::jeuVue {

namespace {

constexpr const char* DOSSIER_PORTRAITS = "missions/images/";
constexpr Rgb COULEUR_NARRATEUR = 0xFEC165;
constexpr double ALPHA_BANDEAUX = 0.625;
constexpr double DELAI_PAR_LETTRE = 50;
constexpr double DUREE_PULSATION = 0.75;
constexpr double CREUX_PULSATION = 0.8;
/// Of the pointer and of the continue mark, in the atlas.
constexpr double COTE_ICONE = 64;
/// The screen that portraits are made for.
constexpr Vec2 ECRAN_PORTRAITS{1280, 800};

// The tighter side decides: 1280 by 800 gives 0.5 * 2 = 1, while 1280 by 400 gives 0.5.
double echelle_continuer(Vec2 ecran)
{
    return 0.5 * std::min(ecran.x / 640, ecran.y / 400);
}

} // namespace

// Members are built in the order in which the header declares them, whatever the order here, so
// that declaration order decides which part lies over which.
Dialogue::Dialogue(const commun::Services& services, const Persos& persos)
    : _services(services), _persos(persos), _timerTexte(services.loop, *this, DELAI_PAR_LETTRE), _bulle(add<Image>()),
      _fond(add<Quad>(0, 0, BLACK)), _personnage(add<Image>()), _bandeauHaut(add<Quad>(0, 0, BLACK)),
      _bandeau(add<Quad>(0, 0, BLACK)),
      _titre(add<TextField>(services.stage.fonts(), 0, 0, "",
                            TextFormat{.font = commun::Polices::fontName, .hAlign = HAlign::LEFT})),
      _texte(add<TextField>(
          services.stage.fonts(), 0, 0, "",
          TextFormat{.font = commun::Polices::MENUS, .bold = true, .hAlign = HAlign::LEFT, .vAlign = VAlign::TOP})),
      _btFermer(add<PushButton>(Texture())), _continuer(add<Image>())
{
    // Unseen, it keeps every touch from the map.
    _fond->set_alpha(0);
    for (Quad* bandeau : {_bandeauHaut.get(), _bandeau.get()}) {
        bandeau->set_alpha(ALPHA_BANDEAUX);
        bandeau->set_cursor(Cursor::HAND);
    }
    _titre->set_touchable(false);
    _texte->set_touchable(false);
    _continuer->set_touchable(false);
    _continuer->set_pivot(COTE_ICONE / 2, COTE_ICONE / 2);
    // The lower left corner of the pointer is its anchor, so that corner lands on the speaker's
    // head.
    _bulle->set_pivot(0, COTE_ICONE);

    _bandeau->on(TouchEvent::TOUCH, *this, &Dialogue::toucher_bandeau);
    _btFermer->on(PushEvent::TRIGGERED, *this, &Dialogue::fermer);
    // The number of ticks is the number of letters on show. The cut is made in characters, not
    // bytes, so an accented letter is never split.
    _timerTexte.on_tick(
        [this] { _texte->set_text(utf8::substr(_memoireTexte, 0, static_cast<std::size_t>(_timerTexte.ticks()))); });
    _timerTexte.on_complete([this] { terminer_ligne(); });
    services.bus.on(commun::MainEvent::REDIMENSIONNER, *this, &Dialogue::recadrer);
    // While it shows: the speaker may be drawn only later, and the camera may still be gliding.
    on(StageEvent::ADDED_TO_STAGE, *this,
       [this] { _services.loop.on(FrameEvent::FRAME, *this, &Dialogue::actualiser_bulle); });
    on(StageEvent::REMOVED_FROM_STAGE, *this, [this] { _services.loop.off(FrameEvent::FRAME, *this); });
}

void Dialogue::finaliser()
{
    if (const TextureAtlas* atlas = _services.chargement.assets.charger_textureAtlas(commun::Assets::ATLAS_IU)) {
        _btFermer->set_texture(atlas->texture("passButton"));
        _continuer->set_texture(atlas->texture("continueButton"));
        _bulle->set_texture(atlas->texture("bubble"));
    }
    // The pass button is scaled by its height and placed by its width, which its texture has just
    // changed.
    recadrer();
}

void Dialogue::afficher(const Json& lignes)
{
    // The whole queue is replaced, and `afficher_ligne` then reads its front, which is why an
    // empty list is not allowed.
    _lignes.assign(lignes.begin(), lignes.end());
    afficher_ligne();
    recadrer();
}

void Dialogue::recadrer()
{
    const auto [largeur, hauteur] = _services.stage.size();
    _fond->set_size(largeur, hauteur);
    _bandeauHaut->set_size(largeur, 0.075 * hauteur);
    _bandeau->set_size(largeur, 0.275 * hauteur);
    // The lower band starts at 0.725 of the height and takes 0.275 of it, so it ends exactly at
    // the bottom.
    _bandeau->set_y(0.725 * hauteur);

    _btFermer->set_scale(_bandeauHaut->height() / 76);
    _btFermer->set_position(largeur - _btFermer->width() - 2, 2);

    const double echelle = echelle_continuer({largeur, hauteur});
    _continuer->set_position((largeur - COTE_ICONE * echelle) / 2, 0.895 * hauteur + COTE_ICONE * echelle);
    // The pulse runs between two fixed scales, so it has to be started again for the new screen.
    if (_continuer->visible())
        pulser();

    // The width decides on screens narrower than 16:9, the height on wider ones. At 1280 by 800, 9
    // * 1280 = 11520 is less than 16 * 800 = 12800, so the size is 34.56 made whole.
    const double taille = to_int(0.003 * std::min(9 * largeur, 16 * hauteur));
    const double tailleTitre = 1.8 * taille;
    _titre->set_font_size(tailleTitre);
    _titre->set_size(0.96 * largeur, tailleTitre);
    // Five eighths of the title's height stand above the band's upper edge and the rest lies over
    // the band.
    _titre->set_position(0.02 * largeur, _bandeau->y() - 0.625 * tailleTitre);
    _texte->set_font_size(taille);
    _texte->set_size(0.92 * largeur, hauteur);
    _texte->set_position(0.04 * largeur, _bandeau->y() + 0.025 * hauteur);

    recadrer_personnage();
    actualiser_bulle();
}

void Dialogue::afficher_ligne()
{
    const Json& ligne = _lignes.front();
    const std::optional<double> orateur = json::as_number(json::get(ligne, "bubble"));
    // A line without a number is the narrator's: it has no pointer, and its colour differs.
    _noBulle = orateur ? std::optional(to_int(*orateur)) : std::nullopt;
    _titre->set_color(orateur ? WHITE : COULEUR_NARRATEUR);
    _texte->set_color(orateur ? WHITE : COULEUR_NARRATEUR);
    actualiser_bulle();
    afficher_personnage(json::text(ligne, "display"));

    _titre->set_text(json::text(ligne, "name"));
    _memoireTexte = json::text(ligne, "text");
    _texte->set_text({});
    _continuer->set_visible(false);
    _tweenAnim.stop();
    // With no letter to type, the line ends at once. That also stops a timer still running from
    // the speech before.
    if (_memoireTexte.empty())
        return terminer_ligne();
    _timerTexte.set_count(static_cast<int>(utf8::length(_memoireTexte)));
    _timerTexte.restart();
}

void Dialogue::afficher_personnage(const std::string& fichier)
{
    _personnage->set_visible(!fichier.empty());
    // The name is kept while the portrait is hidden, so a speaker who comes back after the
    // narrator needs no new load.
    if (fichier.empty() || fichier == _fichierPersonnage)
        return;

    _fichierPersonnage = fichier;
    // The former portrait goes at once, so that it is not shown for the new speaker during the
    // load.
    _personnage->set_texture({});
    _services.chargement.images.lire(DOSSIER_PORTRAITS + fichier, *this, [this, fichier](Result<Bitmap> portrait) {
        // A later line may have asked for another portrait in the meantime; this late answer must
        // not replace it.
        if (fichier != _fichierPersonnage)
            return;
        // Forgetting the name lets the next line with the same portrait try the load again.
        if (!portrait)
            return _fichierPersonnage.clear();
        _personnage->set_texture(Texture(*std::move(portrait)));
        recadrer_personnage();
    });
}

void Dialogue::recadrer_personnage()
{
    const Vec2 ecran = _services.stage.size();
    // The smaller ratio keeps the proportions: a stage of 640 by 800 shows the portrait at 0.5.
    _personnage->set_scale(std::min(ecran.x / ECRAN_PORTRAITS.x, ecran.y / ECRAN_PORTRAITS.y));
    _personnage->set_position(ecran - _personnage->bounds().size());
}

void Dialogue::actualiser_bulle()
{
    // A speaker not found hides the pointer only for now: the search is made again at each frame
    // while the dialogue shows.
    const Perso* orateur = _noBulle ? _persos.trouver(*_noBulle) : nullptr;
    _bulle->set_visible(orateur != nullptr);
    if (!orateur)
        return;
    const auto* marcheur = dynamic_cast<const Mobile*>(orateur);
    // The head is the speaker's height above its own point, and a walker adds its vertical offset.
    const Vec2 tete{orateur->x(), orateur->y() - orateur->hauteur + (marcheur ? marcheur->decalageY() : 0)};
    _bulle->set_position(_persos.local_to_global(tete));
    _bulle->set_scale(_persos.transform_to(_services.stage).magnification() / 2);
}

void Dialogue::terminer_ligne()
{
    // A touch can end the line in mid-typing; without this stop, the next tick would cut the text
    // short again.
    _timerTexte.stop();
    _texte->set_text(_memoireTexte);
    _continuer->set_visible(true);
    pulser();
}

void Dialogue::pulser()
{
    const double echelle = echelle_continuer(_services.stage.size());
    // Back to full size before the tween starts, since it swings from the present scale. At a
    // scale of 1 it goes down to 0.8 and back, 0.75 seconds each way.
    _continuer->set_scale(echelle);
    _tweenAnim.stop();
    _tweenAnim = _services.stage.animator().tween(*_continuer, DUREE_PULSATION, Easing::IN_OUT);
    _tweenAnim.scale_to(CREUX_PULSATION * echelle).yoyo().repeat(Tween::FOREVER);
}

void Dialogue::toucher_bandeau(const TouchEvent& toucher)
{
    // The test for an empty queue protects `pop_front` below, which needs an element.
    if (!toucher.touch(*_bandeau, TouchPhase::BEGAN) || _lignes.empty())
        return;
    // The first touch only completes the text; the line leaves the queue at the next one.
    if (_timerTexte.running())
        return terminer_ligne();
    _lignes.pop_front();
    if (_lignes.empty())
        fermer();
    else
        afficher_ligne();
}

void Dialogue::fermer()
{
    _timerTexte.stop();
    _tweenAnim.stop();
    _lignes.clear();
    _noBulle.reset();
    remove_from_parent();
    // Raised last, once the state is cleared and the dialogue is off the display, so a listener
    // can start another speech from here.
    emit(DialogueEvent::FINIR_DIALOGUE);
}

} // namespace tarvel::jeuVue
