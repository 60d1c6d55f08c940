#pragma once

#include "tarvel/jeuModele/perso/composants/CaracteristiqueSecondaire.h"
#include "tarvel/jeuModele/perso/composants/Competence.h"
#include "tarvel/jeuModele/perso/composants/ScoreJoueur.h"

#include <string>

namespace tarvel::jeuModele {

/// The hero's skill. It follows the secondary characteristic that governs it, and gains a point a level.
class CompetenceJoueur : public Competence, public ScoreJoueur<CompetenceJoueur, CompetenceEvent> {
public:
    static constexpr int coefGainXp = 3;

    /// `carac` is the governing characteristic, or null; `modificateur` is the race's gift for the skill.
    CompetenceJoueur(std::string idCompetence, int valeur, CaracteristiqueSecondaire* carac, int modificateur);

    void init() override;
    bool bonifiee() const override { return _bonus != 0 || Competence::bonifiee(); }
    void ajouter_bonus(int bonus) override;

    int score_affichage() const { return scoreBase() + _bonus; }
    int scoreSansBonus() const override { return score_acquis() + _bonus; }

    void definir_xp(double xp);

    void recuperer_infos();

private:
    static constexpr int SCORE_ORDINAIRE = 100;

    int score_acquis() const { return SCORE_ORDINAIRE + progression().niveau() + _modificateur; }
    void suivre_carac(const CaracteristiqueSecondaireEvent& avis);
    void recalculer_score();
    void annoncer_scores();

    int _modificateur;
    int _bonusCarac; ///< The governing characteristic's last score.
    int _bonus = 0;
};

} // namespace tarvel::jeuModele
