#include "tarvel/jeuModele/perso/composants/CompetenceJoueur.h"

#include "platform/core/Numbers.h"
#include "tarvel/jeuModele/perso/composants/SauvegardeXp.h"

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
    _bonus = 0;
    annoncer_scores();
}

void CompetenceJoueur::ajouter_bonus(int bonus)
{
    Competence::ajouter_bonus(bonus);
    _bonus += bonus;
    annoncer(Avis::ACTUALISER_SCORE_INFO, score_affichage());
}

void CompetenceJoueur::definir_xp(double xp)
{
    _progression.definir_xp(xp);
    while (_progression.monter()) {
        definir_score(score() + 1);
        definir_scoreBase(scoreBase() + 1);
        annoncer(Avis::ACTUALISER_SCORE, score_affichage());
        annoncer_scores();
        annoncer_seuils();
        annoncer(Avis::GAIN_NIVEAU, score_acquis());
    }
    annoncer(Avis::ACTUALISER_XP, to_int(_progression.xp()));
}

void CompetenceJoueur::recuperer_infos()
{
    annoncer_scores();
    annoncer(Avis::ACTUALISER_XP, to_int(xp()));
    annoncer_seuils();
}

Json CompetenceJoueur::sauvegarde() const
{
    return sauvegarde_xp(id, xp());
}

void CompetenceJoueur::suivre_carac(const CaracteristiqueSecondaireEvent& avis)
{
    _bonusCarac = avis.score;
    recalculer_score();
}

void CompetenceJoueur::recalculer_score()
{
    definir_score(_bonusCarac + _progression.niveau() + _modificateur);
}

void CompetenceJoueur::annoncer_scores()
{
    annoncer(Avis::ACTUALISER_SCORE_INFO, score_affichage());
    annoncer(Avis::ACTUALISER_SCORE_BASE, scoreSansBonus());
}

void CompetenceJoueur::annoncer_seuils()
{
    annoncer(Avis::ACTUALISER_XP_MIN, static_cast<int>(_progression.xpNivPrecedent()));
    annoncer(Avis::ACTUALISER_XP_MAX, static_cast<int>(_progression.xpNivSuivant()));
}

} // namespace tarvel::jeuModele
