/*
 * Splits a period of slow work into half-second ticks of a single timer and emits the filled
 * fraction on the worker at each tick. Whether that timer still runs decides if an ending is
 * announced, so a gauge that has already ended is not announced twice.
 */
#include "tarvel/jeuModele/perso/joueur/JaugeTravail.h"

#include "platform/core/Numbers.h"
#include "tarvel/jeuModele/perso/Artisan.h"
#include "tarvel/jeuModele/perso/evenements/JaugeEvent.h"

namespace tarvel::jeuModele {

namespace {

constexpr double INTERVAL_JAUGE = 500;
/// The interface hides the gauge at 0.
constexpr double JAUGE_VIDE = 0.001;

} // namespace

JaugeTravail::JaugeTravail(Artisan& joueur)
    : _joueur(joueur), _timerJauge(joueur, INTERVAL_JAUGE, [this] { actualiser_jauge(); })
{
}

void JaugeTravail::demarrer(double periode)
{
    // A period of 2000 gives 4 steps, each worth 0.25 of the gauge.
    const int nbPas = to_int(periode / INTERVAL_JAUGE);
    if (nbPas < 1) {
        arreter();
        return;
    }
    _timerJauge.definir_nombre(nbPas);
    _timerJauge.relancer();
    annoncer(JAUGE_VIDE);
}

void JaugeTravail::actualiser_jauge()
{
    annoncer(static_cast<double>(_timerJauge.tics()) / _timerJauge.nombre());
    // Checked after the announcement, so that a gauge emptied by the worker's stop is not filled
    // again by this tick.
    if (!_joueur.verifier_cible_travail()) {
        _joueur.arreter();
    }
}

void JaugeTravail::completer()
{
    if (en_marche()) {
        _timerJauge.arreter();
        annoncer(1);
    }
}

void JaugeTravail::arreter()
{
    if (en_marche()) {
        _timerJauge.arreter();
        annoncer(0);
    }
}

void JaugeTravail::annoncer(double coef)
{
    _joueur.emit(JaugeEvent::ACTUALISER_JAUGE_TRAVAIL, {_joueur.id, coef});
}

} // namespace tarvel::jeuModele
