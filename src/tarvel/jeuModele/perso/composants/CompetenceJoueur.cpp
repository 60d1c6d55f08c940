/*
 * Rebuilds the hero's skill from its governing characteristic, its level and its modifier, and
 * keeps temporary bonuses apart in `_bonus`. A notice from the characteristic triggers the
 * rebuilding, while `init` also clears the bonuses.
 */
#include "tarvel/jeuModele/perso/composants/CompetenceJoueur.h"

#include "platform/core/Numbers.h"

#include <utility>

namespace tarvel::jeuModele {

using Avis = CompetenceEvent;

CompetenceJoueur::CompetenceJoueur(std::string idCompetence, int valeur, CaracteristiqueSecondaire* carac,
                                   int modificateur)
    : Competence(std::move(idCompetence), valeur), _modificateur(modificateur),
      _bonusCarac(carac ? carac->score() : valeur - modificateur)
{
    if (carac) {
        carac->on(CaracteristiqueSecondaireEvent::ACTUALISER_SCORE, *this, &CompetenceJoueur::suivre_carac);
    }
}

void CompetenceJoueur::init()
{
    recalculer_score();
    // The bonus is cleared before the notices, since both announced scores include it.
    _bonus = 0;
    annoncer_scores();
}

void CompetenceJoueur::ajouter_bonus(int bonus)
{
    Competence::ajouter_bonus(bonus);
    _bonus += bonus;
    signaler(Avis::ACTUALISER_SCORE_INFO, score_affichage());
}

void CompetenceJoueur::definir_xp(double xp)
{
    monter(xp, [this] {
        // One point is added rather than the score rebuilt, so bonuses in force stay in it.
        definir_score(score() + 1);
        definir_scoreBase(scoreBase() + 1);
        signaler(Avis::ACTUALISER_SCORE, score_affichage());
        annoncer_scores();
        return score_acquis();
    });
}

void CompetenceJoueur::recuperer_infos()
{
    annoncer_scores();
    signaler(Avis::ACTUALISER_XP, to_int(xp()));
    annoncer_seuils();
}

void CompetenceJoueur::suivre_carac(const CaracteristiqueSecondaireEvent& avis)
{
    _bonusCarac = avis.score;
    recalculer_score();
}

void CompetenceJoueur::recalculer_score()
{
    // A characteristic at 120, level 3 and a modifier of 5 give 128.
    definir_score(_bonusCarac + progression().niveau() + _modificateur);
}

void CompetenceJoueur::annoncer_scores()
{
    signaler(Avis::ACTUALISER_SCORE_INFO, score_affichage());
    // This value leaves out the characteristic: it is 100 plus level, modifier and bonuses.
    signaler(Avis::ACTUALISER_SCORE_BASE, scoreSansBonus());
}

} // namespace tarvel::jeuModele
