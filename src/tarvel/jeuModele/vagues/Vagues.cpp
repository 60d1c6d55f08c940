/*
 * Runs the countdown between waves and requests the monsters of each one. `init_data` reads the
 * settings and arms the timer, and `init` starts it; when it runs out, `terminer_decompte` counts
 * the wave, prepares the next countdown and calls `envoyer`, which emits the whole wave as one
 * event. `envoyer_supplementaire` sends a wave out of turn. The clock resumes only while `_actif`,
 * the outside switch, and `_enCours`, which says that scheduled waves remain, both hold.
 */
#include "tarvel/jeuModele/vagues/Vagues.h"

#include "platform/core/Numbers.h"
#include "tarvel/fiches/Fiche.h"
#include "tarvel/jeuModele/Donnees.h"
#include "tarvel/jeuModele/Monde.h"
#include "tarvel/jeuModele/Persos.h"
#include "tarvel/jeuModele/TirageAlea.h"
#include "tarvel/jeuModele/perso/Joueur.h"
#include "tarvel/jeuModele/vagues/Formation.h"
#include "tarvel/jeuModele/ville/Ville.h"

#include <algorithm>
#include <limits>

namespace tarvel::jeuModele {

namespace {

constexpr double PREMIER_TEMPS_PAR_DEFAUT = 5;
// In minutes: 0.02 * 60 is 1.2, so the first countdown lasts at least a second.
constexpr double PREMIER_TEMPS_MIN = 0.02;
constexpr int SECONDES_PAR_MINUTE = 60;
constexpr int NOMBRE_BORDS = 4;

/// Far above the largest wave that the menus or a mission ask for: sizes also come from saved files.
constexpr int TAILLE_MAX = 100000;

const Ville* ville_du_joueur(const Persos& persos)
{
    return persos.joueur ? persos.ville_de(persos.joueur->equipe) : nullptr;
}

} // namespace

Vagues::Vagues(Monde& monde) : _monde(monde), _temps(monde.boucle(), *this)
{
    // Both callbacks capture `this`, so the object must stay at the same address while its timer
    // can fire.
    _temps.on_tick([this] { emit(VaguesActualiserEvent::ACTUALISER_TEMPS, {_temps.restant()}); });
    _temps.on_complete([this] { terminer_decompte(); });
}

void Vagues::init_data(const Json& config)
{
    const Json& waves = json::get(config, "waves");
    // A setting that is absent keeps the value already in its field.
    _nombreVagues = json::integer(waves, "count", _nombreVagues);
    _tempsVagues = json::number(waves, "timer", _tempsVagues);
    _nombreMonstres = json::integer(waves, "nbMonsters", _nombreMonstres);
    _monstresSupplementaires = json::integer(waves, "supMonsters", _monstresSupplementaires);
    direction = json::integer(waves, "direction", direction);

    const Ville* ville = ville_du_joueur(_monde.persos());
    // Without a town for the player, the age is the `startingAge` of the first configured town.
    epoque = ville ? ville->epoqueActuelle() : json::integer(json::at(json::get(config, "towns"), 0), "startingAge");

    const double premierTemps = std::max(json::number(waves, "first", PREMIER_TEMPS_PAR_DEFAUT), PREMIER_TEMPS_MIN);
    // The settings are in minutes and the timer in seconds: the default of 5 arms it with 300.
    _temps.armer(to_int(premierTemps * SECONDES_PAR_MINUTE));
    _actif = true;
    // Read without the fallback used above, so the schedule starts only if this configuration asks
    // for waves itself.
    _enCours = json::integer(waves, "count") > 0;
}

void Vagues::init()
{
    if (!_enCours) {
        return;
    }
    reprendre();
    emit(VaguesActualiserEvent::ACTUALISER_TEMPS, {_temps.restant()});
    emit(VaguesActualiserEvent::ACTUALISER_NO_VAGUE, {_noVague});
    emit(VaguesActualiserEvent::ACTUALISER_NB_VAGUES, {_nombreVagues});
}

void Vagues::definir_actif(bool actif)
{
    _actif = actif;
    if (actif) {
        reprendre();
    } else {
        pause();
    }
}

void Vagues::envoyer_supplementaire(int nombre)
{
    // Zero asks for a regular wave, as large as the last one counted, and raises the number.
    // Before the first wave `_noVague` is 0, so `std::max` gives it the size of wave 1. Any other
    // number is sent without being counted.
    if (nombre == 0) {
        nombre = taille_vague(std::max(_noVague, 1));
        ++_noVague;
        if (_enCours && _noVague >= _nombreVagues) {
            // It takes the place of the last scheduled wave, so the player's gauge must close too.
            _enCours = false;
            _temps.stop();
            emit(VaguesActualiserEvent::ACTUALISER_TEMPS, {0});
            emit(VaguesActualiserEvent::ACTUALISER_NO_VAGUE, {_noVague});
            envoyer(nombre);
            emit(VaguesActualiserEvent::DERNIERE_VAGUE, {_noVague});
            return;
        }
    }
    envoyer(nombre);
}

void Vagues::reprendre()
{
    // Switching the waves on again after the last one does not restart the clock.
    if (_actif && _enCours) {
        _temps.reprendre();
    }
}

void Vagues::sauvegarder(ByteWriter& octets) const
{
    // `charger` reads these four values in this same order and with these types, so both must
    // change together.
    octets.write_i32(_noVague);
    octets.write_i32(epoque);
    octets.write_bool(_enCours);
    octets.write_i32(_temps.restant());
}

void Vagues::charger(ByteReader& octets, [[maybe_unused]] int version)
{
    _noVague = octets.read_i32();
    epoque = octets.read_i32();
    _enCours = octets.read_bool();
    const int secondes = octets.read_i32();
    // Half of the `int` range leaves room for the later increments of `_noVague`.
    if (_noVague < 0 || _noVague > std::numeric_limits<int>::max() / 2 || epoque < 0 || secondes < 0) {
        octets.fail();
    }
    // The clock is not resumed here; `init` does that if waves remain.
    _temps.armer(secondes);
    if (!_enCours) {
        _temps.set_count(secondes);
    }
}

void Vagues::detruire()
{
    definir_actif(false);
}

// The next countdown starts before the wave is sent: a script that the wave sets off may switch it off.
void Vagues::terminer_decompte()
{
    ++_noVague;
    // With three waves, the end of the second countdown gives 2 < 3 and arms another. The end of
    // the third gives 3 < 3, so nothing is armed, but the wave still goes out because 3 <= 3.
    _enCours = _noVague < _nombreVagues;
    if (_enCours) {
        _temps.armer(to_int(_tempsVagues * SECONDES_PAR_MINUTE));
        reprendre();
    }
    emit(VaguesActualiserEvent::ACTUALISER_NO_VAGUE, {_noVague});
    if (_noVague <= _nombreVagues) {
        envoyer(taille_vague(_noVague));
    }
    if (!_enCours) {
        emit(VaguesActualiserEvent::DERNIERE_VAGUE, {_noVague});
    }
}

int Vagues::taille_vague(int no) const
{
    // With 10 monsters and 5 more each time, wave 3 has 10 + 2 * 5 = 20. The `1.0` makes the sum a
    // `double`, so a large product does not overflow an `int` on the way.
    return to_int(_nombreMonstres + (no - 1.0) * _monstresSupplementaires);
}

void Vagues::envoyer(int nombre)
{
    const TirageAlea monstres(_monde.donnees().monstres, epoque);
    // No wave is emitted when the size is not positive or when no monster can be drawn for the
    // current age.
    if (nombre <= 0 || monstres.vide()) {
        return;
    }
    nombre = std::min(nombre, TAILLE_MAX);
    // A `direction` outside this range means that an edge is drawn anew for each wave. The four
    // edges must therefore have consecutive values, from `ORIGINE_NORD` to `ORIGINE_EST`. A fixed
    // edge also asks `Formation` for the centred place.
    const bool bordFixe = direction >= ORIGINE_NORD && direction <= ORIGINE_EST;
    origine = bordFixe ? direction : ORIGINE_NORD + to_int(_monde.alea() * NOMBRE_BORDS);

    const Formation formation(_monde, origine, nombre, bordFixe);
    VaguesCreerPersoEvent vague{{}, origine};
    for (int rang = 0; rang < nombre; ++rang) {
        vague.vaguesCreerPerso.push_back(formation.place(rang));
        // `place` leaves the race open; it is drawn for each monster separately, so one wave can
        // mix several.
        vague.vaguesCreerPerso.back().race = monstres.tirage(_monde)->id;
    }
    emit(VaguesCreerPersoEvent::CREER_PERSO, vague);
}

} // namespace tarvel::jeuModele
