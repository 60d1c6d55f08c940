/*
 * Turns the hero's losses into experience, and levels into a larger gauge, with a notice for each
 * change. `definir_score` handles the loss and passes the gain to `definir_xp`, whose levels write
 * through `stocker_score` and so never count as a loss.
 */
#include "tarvel/jeuModele/perso/composants/CaracteristiquePrimaireJoueur.h"

#include "platform/core/Numbers.h"

#include <algorithm>

namespace tarvel::jeuModele {

using Avis = CaracteristiquePrimaireEvent;

void CaracteristiquePrimaireJoueur::definir_score(int score)
{
    // The floor comes before the loss is measured, so excess damage teaches nothing: with 10
    // points left of 200, a fall to -30 counts as 10 lost and earns 10 / 2 = 5.
    score = std::max(score, 0);
    // A maximum of 0 would make `coefBonus` 0 and the division below meaningless.
    if (score < _score && _scoreMax > 0) {
        const double gain = (_score - score) / coefBonus();
        definir_xp(xp() + gain);
        annoncer(Avis::GAGNER_XP, gain);
    }
    stocker_score(score);
}

void CaracteristiquePrimaireJoueur::definir_scoreMaxBase(int scoreMaxBase)
{
    CaracteristiquePrimaireArtisan::definir_scoreMaxBase(scoreMaxBase);
    annoncer(Avis::ACTUALISER_SCORE_BASE, scoreMaxBase);
}

void CaracteristiquePrimaireJoueur::chargerCoef()
{
    CaracteristiquePrimaireArtisan::chargerCoef();
    // The inherited method writes `_score` directly, without a notice, so it is sent here.
    annoncer(Avis::ACTUALISER_SCORE, _score);
}

void CaracteristiquePrimaireJoueur::definir_xp(double xp)
{
    monter(xp, [this] {
        // The maximum rises before the score, which is capped by it: a full 100 of 100 becomes 101
        // of 101, but would stay at 100 in the other order.
        definir_scoreMax(_scoreMax + 1);
        definir_scoreMaxBase(scoreMaxBase() + 1);
        stocker_score(_score + 1);
        return scoreMaxBase();
    });
}

void CaracteristiquePrimaireJoueur::actualiser_recuperation()
{
    // The score once all pending points are in: 40 with 30 to come gives 60 under a maximum of 60.
    // With nothing pending, 0 is sent instead.
    const double attendu = std::min<double>(static_cast<double>(_score) + recuperation, _scoreMax);
    annoncer(Avis::ACTUALISER_RECUPERATION, recuperation > 0 ? attendu : 0);
}

void CaracteristiquePrimaireJoueur::recuperer_infos()
{
    annoncer(Avis::ACTUALISER_SCORE, _score);
    annoncer(Avis::ACTUALISER_SCORE_BASE, scoreMaxBase());
    annoncer(Avis::ACTUALISER_SCORE_MAX, _scoreMax);
    annoncer(Avis::ACTUALISER_XP, xp());
    annoncer_seuils();
}

void CaracteristiquePrimaireJoueur::recuperer_un_pas()
{
    CaracteristiquePrimaireArtisan::recuperer_un_pas();
    actualiser_recuperation();
}

} // namespace tarvel::jeuModele
