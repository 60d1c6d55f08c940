/*
 * Turns the stored picture settings into choice bars and toggles, and back again when the player
 * confirms. Raising a quality above its default brings up a warning at most once for each opening
 * of the window. Night and full screen take effect on confirming, through the shared graphics
 * settings and an event on the bus.
 */
#include "tarvel/ecrans/options/OngletGraphismes.h"

#include "tarvel/commun/MainEvent.h"

#include <algorithm>
#include <array>
#include <utility>

namespace tarvel::ecrans {

namespace {

// In the order of the labels in `ajouter_qualite`: index 1 is both 0.5 and "50% ". Each value is
// exact in binary, so searching for a stored one by equality works.
constexpr std::array QUALITES{0.25, 0.5, 1.0, 1.5, 2.0};
/// The defaults, above which the player is warned.
constexpr double QUALITE_PERSOS = 1;
constexpr double QUALITE_TERRAIN = 0.5;
constexpr double LARGEUR_QUALITES = 680;

double qualite(const ChoiceBar& choix)
{
    return QUALITES[choix.selected_index()];
}

/// A quality that is not offered leaves the selection alone.
void choisir(ChoiceBar& choix, double qualite)
{
    choix.select(static_cast<int>(std::ranges::find(QUALITES, qualite) - QUALITES.begin()));
}

// One quality strictly above its default is enough: 1 and 0.5 are not demanding, 1 and 1 are.
bool exigeant(double qualitePersos, double qualiteTerrain)
{
    return qualitePersos > QUALITE_PERSOS || qualiteTerrain > QUALITE_TERRAIN;
}

} // namespace

OngletGraphismes::OngletGraphismes(const commun::Services& services) : Onglet(services)
{
    const Json& graphismes = json::get(options(), "graphics");
    const double persos = json::number(graphismes, "characterQuality");
    const double terrain = json::number(graphismes, "landQuality");
    // A player whose stored qualities are already above the defaults is not warned again.
    _afficheGraphismesLimites = !exigeant(persos, terrain);
    _qualiteGraphique = ajouter_qualite("charactersQuality", persos);
    _qualiteTerrain = ajouter_qualite("landQuality", terrain);
    _affichageNuit = ajouter_interrupteur("displayNight", json::number(graphismes, "night") == 1);
    // Elsewhere the pointer stays null, which `enregistrer` tests, and the stored value is left as
    // it was.
    if (services.versionOrdinateur)
        _modePleinEcran = ajouter_interrupteur("fullScreen", json::number(graphismes, "fullScreen") == 1);

    const auto btDefaut = add<Button>(theme(), texte("default"));
    // `reste` depends on the height of the list, so the button is placed after the last row is
    // added.
    btDefaut->set_position(reste().right() - btDefaut->width() - 24, reste().center().y - btDefaut->height() / 2);
    btDefaut->on(ControlEvent::TRIGGERED, *this, &OngletGraphismes::definir_par_defaut);
}

void OngletGraphismes::enregistrer()
{
    Json& graphismes = json::group(options(), "graphics");
    graphismes["characterQuality"] = qualite(*_qualiteGraphique);
    graphismes["landQuality"] = qualite(*_qualiteTerrain);
    graphismes["night"] = _affichageNuit->selected() ? 1 : 0;
    services().graphismes.nuit = _affichageNuit->selected();
    if (_modePleinEcran) {
        const bool pleinEcran = _modePleinEcran->selected();
        graphismes["fullScreen"] = pleinEcran ? 1 : 0;
        // Sent on every confirmation, even when the mode has not changed.
        services().bus.emit(pleinEcran ? commun::MainEvent::MODE_PLEIN_ECRAN : commun::MainEvent::MODE_FENETRE);
    }
}

std::shared_ptr<ChoiceBar> OngletGraphismes::ajouter_qualite(std::string_view cle, double qualite)
{
    auto choix =
        ajouter_ligne<ChoiceBar>(cle, Skin::RADIO, std::vector<std::string>{"25% ", "50% ", "100% ", "150% ", "200% "});
    choix->set_width(LARGEUR_QUALITES);
    // Selected before the listener is attached: `changer_qualite` reads both bars, and the second
    // does not exist yet while the first is being filled.
    choisir(*choix, qualite);
    choix->on(ControlEvent::CHANGE, *this, &OngletGraphismes::changer_qualite);
    return choix;
}

std::shared_ptr<Toggle> OngletGraphismes::ajouter_interrupteur(std::string_view cle, bool actif)
{
    auto interrupteur = ajouter_ligne<Toggle>(cle, "ON ", "OFF ");
    interrupteur->set_selected(actif);
    return interrupteur;
}

void OngletGraphismes::changer_qualite()
{
    // The order of the tests matters: the flag is cleared only when the choice is demanding, that
    // is, when the warning is really shown.
    if (exigeant(qualite(*_qualiteGraphique), qualite(*_qualiteTerrain)) &&
        std::exchange(_afficheGraphismesLimites, false))
        avertir("graphicsWarning");
}

// Only moves the bars; the record changes when the player confirms.
void OngletGraphismes::definir_par_defaut()
{
    choisir(*_qualiteGraphique, QUALITE_PERSOS);
    choisir(*_qualiteTerrain, QUALITE_TERRAIN);
}

} // namespace tarvel::ecrans
