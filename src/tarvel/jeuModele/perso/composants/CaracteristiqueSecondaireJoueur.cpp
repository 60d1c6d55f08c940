/*
 * Stores the hero's score and base, then announces them, so a listener that reads them back finds
 * the new values. Levels gained in `definir_xp` raise both by one, and `recuperer_infos` sends the
 * whole state again.
 */
#include "tarvel/jeuModele/perso/composants/CaracteristiqueSecondaireJoueur.h"

#include "platform/core/Numbers.h"

namespace tarvel::jeuModele {

using Avis = CaracteristiqueSecondaireEvent;

void CaracteristiqueSecondaireJoueur::definir_score(int score)
{
    CaracteristiqueSecondaire::definir_score(score);
    signaler(Avis::ACTUALISER_SCORE, score);
}

void CaracteristiqueSecondaireJoueur::definir_scoreBase(int scoreBase)
{
    CaracteristiqueSecondaire::definir_scoreBase(scoreBase);
    signaler(Avis::ACTUALISER_SCORE_BASE, scoreBase);
}

void CaracteristiqueSecondaireJoueur::definir_xp(double xp)
{
    monter(xp, [this] {
        // Both are read first: a listener to the score may rebuild it from the base.
        const int base = scoreBase() + 1;
        const int nouveau = score() + 1;
        // The qualified call stores the base without a notice, so listeners to the score already
        // find the new base; its own notice follows below.
        CaracteristiqueSecondaire::definir_scoreBase(base);
        definir_score(nouveau);
        signaler(Avis::ACTUALISER_SCORE_BASE, scoreBase());
        return score();
    });
}

void CaracteristiqueSecondaireJoueur::recuperer_infos()
{
    signaler(Avis::ACTUALISER_SCORE, score());
    signaler(Avis::ACTUALISER_SCORE_BASE, scoreBase());
    // The event carries an int, so the experience is cut to a whole number.
    signaler(Avis::ACTUALISER_XP, to_int(xp()));
    annoncer_seuils();
}

} // namespace tarvel::jeuModele
