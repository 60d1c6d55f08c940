/*
 * Edits the limits on townsfolk, monsters and soldiers and the autosave period. Two rules tie the
 * controls together: the toggle swaps the usual maxima for practically none, and soldiers never
 * exceed half the monsters. The constructor depends on its order: rows, then the toggle that sets
 * the maxima, then the stored values, and last the listeners that keep the soldiers in proportion.
 */
#include "tarvel/ecrans/options/OngletJeu.h"

#include "platform/controls/Label.h"
#include "tarvel/sauvegardes/SauvegardeOptions.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace tarvel::ecrans {

namespace {

struct Bornes {
    int minimum;
    int maximum;
};

struct Limites {
    Bornes villageois;
    Bornes monstres;
    Bornes soldats;
};

// In each set the soldiers' minimum is half the monsters' minimum (25 for 50, 10 for 20), so the
// rule of `limiter_soldats` never asks for less than the stepper allows. The maxima keep the same
// ratio.
constexpr Limites LIMITES_ORDINATEUR{{30, 100}, {50, 200}, {25, 100}};
constexpr Limites LIMITES_AILLEURS{{30, 50}, {20, 100}, {10, 50}};
constexpr const auto& PERIODES = sauvegardes::SauvegardeOptions::PERIODES_SAUVEGARDE;

const Limites& limites(const commun::Services& services)
{
    return services.versionOrdinateur ? LIMITES_ORDINATEUR : LIMITES_AILLEURS;
}

} // namespace

// The warning is pending only if the limits are stored as locked. When they are already unlocked,
// setting the toggle below therefore shows no message.
OngletJeu::OngletJeu(const commun::Services& services)
    : Onglet(services), _afficheMessageLimites(!json::truthy(json::get(options(), "game"), "unlockLimit"))
{
    const Json& jeu = json::get(options(), "game");
    const auto& [villageois, monstres, soldats] = limites(services);
    _nbVillageois = ajouter_ligne<Stepper>("townsfolkLimit", villageois.minimum, villageois.maximum, 1);
    _nbMonstres = ajouter_ligne<Stepper>("monstersLimit", monstres.minimum, monstres.maximum, 10);
    _nbSoldats = ajouter_ligne<Stepper>("soldiersLimit", soldats.minimum, soldats.maximum, 5);
    creer_sauvegarde(json::number(jeu, "saveWorld"));

    // Taken after the fourth row: 4 * 76 = 304, which leaves the band from 304 to 400 for the
    // toggle and the note.
    const Rect bas = reste().inflated(-24, 0);
    _debloquerLimites = add<Toggle>(theme(), texte("unlockLimit"));
    _debloquerLimites->set_position(bas.x, bas.center().y - _debloquerLimites->height() / 2);
    const auto note = add<Label>(theme(), texte("soldiersNotifications"), 24, HAlign::RIGHT);
    note->set_color(Theme::DIM_TEXT);
    note->place(Rect::from_edges(_debloquerLimites->bounds().right() + 24, bas.y, bas.right(), bas.bottom()));

    // The maxima first, so that values above the usual ones are shown as they are stored.
    _debloquerLimites->on(ControlEvent::CHANGE, *this, &OngletJeu::changer_limites);
    _debloquerLimites->set_selected(!_afficheMessageLimites);
    _nbVillageois->set_value(json::integer(jeu, "townsfolkLimit"));
    _nbMonstres->set_value(json::integer(jeu, "monstersLimit"));
    _nbSoldats->set_value(json::integer(jeu, "soldiersLimit"));
    // Attached once all the values are in, then applied once by hand, so that the rule compares
    // stored numbers and not half-filled controls.
    _nbMonstres->on(ControlEvent::CHANGE, *this, &OngletJeu::limiter_soldats);
    _nbSoldats->on(ControlEvent::CHANGE, *this, &OngletJeu::limiter_soldats);
    limiter_soldats();
}

void OngletJeu::enregistrer()
{
    Json& jeu = json::group(options(), "game");
    jeu["unlockLimit"] = _debloquerLimites->selected();
    jeu["townsfolkLimit"] = _nbVillageois->value();
    jeu["monstersLimit"] = _nbMonstres->value();
    jeu["soldiersLimit"] = _nbSoldats->value();
    // A period that the list does not offer, written in the file by hand, is shown as none but kept unless the player
    // picks one.
    if (_periodeChoisie)
        jeu["saveWorld"] = PERIODES[_sauvegarde->selected_index()];
}

// The list follows the order of the periods, so an index means the same in both; a period of 0 is
// shown as off. A stored value that is not among them selects nothing.
void OngletJeu::creer_sauvegarde(double minutes)
{
    std::vector<PickerItem> periodes;
    for (const int periode : PERIODES)
        periodes.push_back(
            {periode == 0 ? texte("saveWorld.off") : std::to_string(periode) + " " + texte("saveWorld.minutes")});
    _sauvegarde = ajouter_ligne<Picker>("saveWorld.label", std::move(periodes));
    if (const auto* retenue = std::ranges::find(PERIODES, minutes); retenue != PERIODES.end())
        _sauvegarde->select(static_cast<int>(retenue - PERIODES.begin()));
    _sauvegarde->on(Picker::PICKED, *this, [this] { _periodeChoisie = true; });
}

void OngletJeu::limiter_soldats()
{
    // Whole division: with 50 monsters, 30 soldiers become 25. Lowering the monsters therefore
    // lowers the soldiers, but raising them again does not bring the soldiers back.
    _nbSoldats->set_value(std::min(_nbSoldats->value(), _nbMonstres->value() / 2));
}

void OngletJeu::changer_limites()
{
    const bool libre = _debloquerLimites->selected();
    // The flag is used up only when unlocking, so locking again neither warns nor spends the
    // warning.
    if (libre && std::exchange(_afficheMessageLimites, false))
        avertir("unlockLimitWarning");
    const auto borner = [libre](Stepper& compteur, const Bornes& bornes) {
        // Unlocked, the largest int stands for no maximum. The minima stay as they are.
        compteur.set_maximum(libre ? std::numeric_limits<int>::max() : bornes.maximum);
    };
    borner(*_nbVillageois, limites(services()).villageois);
    borner(*_nbMonstres, limites(services()).monstres);
    borner(*_nbSoldats, limites(services()).soldats);
}

} // namespace tarvel::ecrans
