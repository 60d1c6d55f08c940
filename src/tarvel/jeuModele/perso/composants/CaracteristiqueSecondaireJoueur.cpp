#include "tarvel/jeuModele/perso/composants/CaracteristiqueSecondaireJoueur.h"

#include "platform/core/Numbers.h"
#include "tarvel/jeuModele/perso/composants/SauvegardeXp.h"

namespace tarvel::jeuModele {

using Avis = CaracteristiqueSecondaireEvent;

void CaracteristiqueSecondaireJoueur::definir_score(int score)
{
    CaracteristiqueSecondaire::definir_score(score);
    annoncer(Avis::ACTUALISER_SCORE, score);
}

void CaracteristiqueSecondaireJoueur::definir_scoreBase(int scoreBase)
{
    CaracteristiqueSecondaire::definir_scoreBase(scoreBase);
    annoncer(Avis::ACTUALISER_SCORE_BASE, scoreBase);
}

void CaracteristiqueSecondaireJoueur::definir_xp(double xp)
{
    _progression.definir_xp(xp);
    while (_progression.monter()) {
        // Both are read first: a listener to the score may rebuild it from the base.
        const int base = scoreBase() + 1;
        const int nouveau = score() + 1;
        CaracteristiqueSecondaire::definir_scoreBase(base);
        definir_score(nouveau);
        annoncer(Avis::ACTUALISER_SCORE_BASE, scoreBase());
        annoncer_seuils();
        annoncer(Avis::GAIN_NIVEAU, score());
    }
    annoncer(Avis::ACTUALISER_XP, to_int(_progression.xp()));
}

void CaracteristiqueSecondaireJoueur::recuperer_infos()
{
    annoncer(Avis::ACTUALISER_SCORE, score());
    annoncer(Avis::ACTUALISER_SCORE_BASE, scoreBase());
    annoncer(Avis::ACTUALISER_XP, to_int(xp()));
    annoncer_seuils();
}

Json CaracteristiqueSecondaireJoueur::sauvegarde() const
{
    return sauvegarde_xp(id, xp());
}

void CaracteristiqueSecondaireJoueur::annoncer_seuils()
{
    annoncer(Avis::ACTUALISER_XP_MIN, static_cast<int>(_progression.xpNivPrecedent()));
    annoncer(Avis::ACTUALISER_XP_MAX, static_cast<int>(_progression.xpNivSuivant()));
}

} // namespace tarvel::jeuModele
