/*
 * Runs as a chain: the picture is loaded, its answer starts the loading of the text, and the text
 * starts a timer that shows one more character at each tick. The typing ends by itself or at a
 * touch. Both ends, and a missing text too, go through `finir`, which reveals the button that
 * removes the whole control.
 */
#include "tarvel/ecrans/Epilogue.h"

#include "platform/controls/SkinShape.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/core/Utf8.h"
#include "platform/display/Stage.h"
#include "platform/files/Files.h"
#include "tarvel/commun/Langues.h"
#include "tarvel/commun/MainEvent.h"
#include "tarvel/ecrans/Images.h"
#include "tarvel/ecrans/PleinEcran.h"
#include "tarvel/ecrans/missions/ChargementMissions.h"

namespace tarvel::ecrans {

namespace {

constexpr double PERIODE_FRAPPE = 50;
constexpr double LARGEUR_BOUTON = 320;

std::string nommer(std::string texte, const std::string& nom)
{
    constexpr std::string_view MARQUE = "[playerName]";
    // The search resumes behind the inserted name. Otherwise a name that itself contains the mark
    // would be replaced without end.
    for (std::size_t i = texte.find(MARQUE); i != std::string::npos; i = texte.find(MARQUE, i + nom.size()))
        texte.replace(i, MARQUE.size(), nom);
    return texte;
}

} // namespace

Epilogue::Epilogue(const commun::Services& services, std::string nomPerso, bool masculin)
    : Control(services.theme, {}), _services(services), _nomPerso(std::move(nomPerso)), _masculin(masculin),
      _secours(add<SkinShape>(theme(), Skin::BACKDROP)), _fond(add<Image>()),
      _texte(add<TextPanel>(theme(), Theme::TEXT_SIZE)),
      _btQuitter(add<Button>(theme(), services.langues.texte("game.epilogue.quitButton"), Skin::MAIN_BUTTON)),
      _frappe(services.loop, *this, PERIODE_FRAPPE, 0, [this] { afficher(_frappe.ticks()); })
{
    _texte->set_bars_shown(false);
    _texte->set_cursor(Cursor::HAND);
    _texte->on(TouchEvent::TOUCH, *this, &Epilogue::toucher);
    _btQuitter->set_width(LARGEUR_BOUTON);
    _btQuitter->set_visible(false);
    _btQuitter->on(ControlEvent::TRIGGERED, *this, [this] { remove_from_parent(); });
    // The timer is built with a count of 0; `commencer` sets the real one. It is the last member
    // declared, so it is destroyed before the texts and controls that its callbacks use.
    _frappe.on_complete([this] { finir(); });
    // The campaign screen lies beneath: it must not hear the back key.
    on(KeyEvent::KEY_DOWN, *this, [](const KeyEvent& touche) { touche.handled = true; });
    services.bus.on(commun::MainEvent::REDIMENSIONNER, *this, &Epilogue::recadrer);
    recadrer();

    // The text is asked for whether or not there is a picture; an empty one only brings up the
    // plain backdrop.
    const auto afficher_fond = [this](Bitmap image) {
        _secours->set_visible(image.empty());
        _fond->set_texture(Texture(std::move(image)));
        charger_texte();
    };
    charger_image(services.files.application, ChargementMissions::dossier() + "epilogue.png", *this, afficher_fond);
}

void Epilogue::charger_texte()
{
    const std::string fichier = ChargementMissions::dossier() + "epilogue" + _services.langues.courante + ".js";
    _services.files.application.load(fichier, *this, [this, fichier](const Result<Bytes>& octets) {
        const Result<Json> textes = json::parse_object(octets);
        if (!textes)
            log::warn("{}: {}", fichier, textes.error().message);
        // An unreadable or malformed file becomes an empty object, in which `commencer` finds no
        // text, so the button appears at once.
        commencer(textes ? *textes : Json());
    });
}

// "textD" serves every hero when it is filled; otherwise the hero's gender picks "textM" or
// "textF".
void Epilogue::commencer(const Json& textes)
{
    const std::string commun = json::text(textes, "textD");
    _memoireTexte = nommer(commun.empty() ? json::text(textes, _masculin ? "textM" : "textF") : commun, _nomPerso);
    if (_memoireTexte.empty()) {
        finir();
        return;
    }
    // Counted in characters, not bytes: an "é" takes two bytes in UTF-8 but one tick, and
    // `afficher` cuts by the same measure.
    _frappe.set_count(static_cast<int>(utf8::length(_memoireTexte)));
    _frappe.start();
}

void Epilogue::afficher(std::size_t nbCaracteres)
{
    _texte->set_text(utf8::substr(_memoireTexte, 0, nbCaracteres));
    // Keeps the newest line in view once the text is taller than its panel.
    _texte->scroll_to(_texte->max_scroll());
}

void Epilogue::toucher(const TouchEvent& evenement)
{
    // A touch counts only while the typing runs, so one before the text has come or after its end
    // does nothing.
    if (!_frappe.running() || !evenement.touch(*_texte, TouchPhase::BEGAN))
        return;
    _frappe.stop();
    afficher(_frappe.count());
    finir();
}

void Epilogue::finir()
{
    _btQuitter->set_visible(true);
}

void Epilogue::recadrer()
{
    place(_services.stage.local_bounds());
    const Vec2 ecran = size();
    _secours->show(local_bounds());
    couvrir(*_fond, ecran);

    // The tighter side relative to 16:9 sets the text size: 1280 x 800 gives min(11520, 12800) *
    // 0.0025 = 28.8 before the conversion.
    _texte->set_text_size(to_int(0.0025 * std::min(9 * ecran.x, 16 * ecran.y)));
    _texte->place({0.025 * ecran.x, 0.025 * ecran.y, 0.6 * ecran.x, 0.95 * ecran.y});

    const double c = echelle_decor(ecran);
    _btQuitter->set_scale(1.25 * c);
    _btQuitter->set_position((ecran.x - _btQuitter->width()) * 0.95, ecran.y - 64 * 1.25 * c - 16 * c);
}

} // namespace tarvel::ecrans
