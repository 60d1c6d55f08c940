#pragma once

#include "platform/core/Json.h"
#include "tarvel/jeuModele/perso/composants/CaracteristiqueSecondaire.h"
#include "tarvel/jeuModele/perso/composants/Competence.h"
#include "tarvel/jeuModele/perso/composants/Niveaux.h"

#include <string>

namespace tarvel::jeuModele {

/// The hero's skill. It follows the secondary characteristic that governs it, and gains a point a level.
class CompetenceJoueur : public Competence {
public:
    static constexpr int coefGainXp = 3;

    /// `carac` is the governing characteristic, or null; `modificateur` is the race's gift for the skill.
    CompetenceJoueur(std::string idCompetence, int valeur, CaracteristiqueSecondaire* carac, int modificateur);

    void init() override;
    bool bonifiee() const override { return _bonus != 0 || Competence::bonifiee(); }
    void ajouter_bonus(int bonus) override;

    int score_affichage() const { return scoreBase() + _bonus; }
    int scoreSansBonus() const override { return score_acquis() + _bonus; }

    const Niveaux& progression() const { return _progression; }
    double xp() const { return _progression.xp(); }
    void definir_xp(double xp);

    void recuperer_infos();
    Json sauvegarde() const;

private:
    static constexpr int SCORE_ORDINAIRE = 100;

    int score_acquis() const { return SCORE_ORDINAIRE + _progression.niveau() + _modificateur; }
    void suivre_carac(const CaracteristiqueSecondaireEvent& avis);
    void recalculer_score();
    void annoncer(const CompetenceEvent::Type& type, int valeur) { emit(type, {id, valeur}); }
    void annoncer_scores();
    void annoncer_seuils();

    Niveaux _progression;
    int _modificateur;
    int _bonusCarac; ///< The governing characteristic's last score.
    int _bonus = 0;
};

} // namespace tarvel::jeuModele
