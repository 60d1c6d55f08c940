#include "tarvel/jeuModele/perso/composants/CaracteristiquePrimaireArtisan.h"

#include "platform/core/Numbers.h"
#include "tarvel/fiches/Fiche.h"

#include <algorithm>
#include <utility>

namespace tarvel::jeuModele {

namespace {

/// A record's pace is the time that a whole gauge takes to fill, in units of this many milliseconds.
constexpr double UNITE_TEMPS = 100000;

} // namespace

CaracteristiquePrimaireArtisan::CaracteristiquePrimaireArtisan(EventLoop& boucle, std::string idCarac, int valeur,
                                                               const fiches::Fiche* fiche)
    : CaracteristiquePrimaire(std::move(idCarac), valeur), _scoreMaxBase(valeur),
      _tempsRegeneration(fiche ? fiche->timeRegeneration : 0), _tempsRecuperation(fiche ? fiche->timeRecovery : 0),
      _timerRegeneration(boucle, *this), _timerRecuperation(boucle, *this)
{
    _timerRegeneration.on_tick([this] { regenerer_un_pas(); });
    _timerRecuperation.on_tick([this] { recuperer_un_pas(); });
    regler_periodes();
}

void CaracteristiquePrimaireArtisan::definir_scoreMax(int scoreMax)
{
    CaracteristiquePrimaire::definir_scoreMax(scoreMax);
    regler_periodes();
    regler_regeneration();
    annoncer(CaracteristiquePrimaireEvent::ACTUALISER_SCORE_MAX, _scoreMax);
}

double CaracteristiquePrimaireArtisan::bonusEquipement() const
{
    return _scoreMaxBase == 0 ? 1 : static_cast<double>(_scoreMax) / _scoreMaxBase;
}

void CaracteristiquePrimaireArtisan::recuperer(int points)
{
    if (!recupere()) {
        ajouter_points(points);
        return;
    }
    recuperation = std::max(0, to_int(static_cast<double>(recuperation) + points));
    _timerRecuperation.start();
}

void CaracteristiquePrimaireArtisan::chargerCoef()
{
    _score = round_int(_scoreMax * _coefEnregistre);
    regler_regeneration();
}

void CaracteristiquePrimaireArtisan::definir_scoreRegeneration(int points)
{
    _scoreRegeneration = points;
    regler_regeneration();
}

void CaracteristiquePrimaireArtisan::definir_multiplicateurRegeneration(int facteur)
{
    _multiplicateurRegeneration = facteur;
    regler_regeneration();
}

void CaracteristiquePrimaireArtisan::arreter()
{
    _timerRegeneration.stop();
    _timerRecuperation.stop();
    _enMarche = false;
}

void CaracteristiquePrimaireArtisan::reprendre()
{
    if (regenere()) {
        _timerRegeneration.start();
    }
    if (recupere() && recuperation > 0) {
        _timerRecuperation.start();
    }
    _enMarche = true;
}

void CaracteristiquePrimaireArtisan::detruire()
{
    arreter();
    _tempsRegeneration = 0;
    _tempsRecuperation = 0;
}

// The notice comes last: its listener may be the owner dying, which stops the gauge.
void CaracteristiquePrimaireArtisan::stocker_score(int score)
{
    CaracteristiquePrimaire::stocker_score(score);
    regler_regeneration();
    annoncer(CaracteristiquePrimaireEvent::ACTUALISER_SCORE, _score);
}

// Equipment can take regeneration down to nothing or below. Such a gauge stays where it is: it does not drain.
void CaracteristiquePrimaireArtisan::regenerer_un_pas()
{
    const double pas = pas_regeneration();
    if (pas <= 0) {
        _timerRegeneration.stop();
        return;
    }
    ajouter_points(pas);
}

// A paused or dead owner, or a destroyed gauge, starts nothing; a running timer keeps its rhythm.
void CaracteristiquePrimaireArtisan::regler_regeneration()
{
    if (_enMarche && regenere() && _score < _scoreMax && pas_regeneration() > 0) {
        _timerRegeneration.start();
    } else {
        _timerRegeneration.stop();
    }
}

// Food still works on a gauge that does not regenerate: its points come one by one.
void CaracteristiquePrimaireArtisan::recuperer_un_pas()
{
    const int points = std::min(std::max(_scoreRegeneration, 1), recuperation);
    recuperation -= points;
    if (recuperation <= 0) {
        _timerRecuperation.stop();
    }
    ajouter_points(points);
}

void CaracteristiquePrimaireArtisan::regler_periodes()
{
    if (_scoreMax > 0) {
        _timerRegeneration.set_period(_tempsRegeneration * UNITE_TEMPS / _scoreMax);
        _timerRecuperation.set_period(_tempsRecuperation * UNITE_TEMPS / _scoreMax);
    }
}

} // namespace tarvel::jeuModele
