/*
 * Fixes with exact values how skills, characteristics and the overall level turn score and
 * experience into units and level gains. Random draws are scripted and events are noted in order,
 * so that a test can tell both the rounding and the sequence of announcements.
 */
#include "Temoin.h"
#include "tarvel/jeuModele/perso/composants/CaracteristiqueSecondaireJoueur.h"
#include "tarvel/jeuModele/perso/composants/CompetenceJoueur.h"
#include "tarvel/jeuModele/perso/composants/NiveauJoueur.h"

namespace tarvel::jeuModele {
namespace {

using Competences = Temoin;

TEST_F(Competences, ThePointsAboveAHundredAreTheOddsOfOneMoreUnit)
{
    struct Cas {
        int score;
        double tirage;
        int unites;
    };
    // A score of 249 gives 2 units and a 0.49 chance of a third: a draw of 0.489 wins it, 0.49
    // itself does not.
    for (const auto [score, tirage, unites] : {Cas{100, 0, 1}, {249, 0.489, 3}, {249, 0.49, 2}, {99, 0.995, 0}}) {
        boucle.random().script({tirage});
        EXPECT_EQ(Competence("mining", score).multiplicateur(boucle.random()), unites) << score << " " << tirage;
    }
}

TEST_F(Competences, TheHerosSkillFollowsItsCharacteristicItsLevelAndItsBonuses)
{
    CaracteristiqueSecondaireJoueur force("strength", 120);
    CompetenceJoueur mine("mining", 105, &force, 5);
    mine.init();
    EXPECT_EQ(mine.score(), 125) << "before the characteristic has ever changed";

    using Avis = CompetenceEvent;
    ecouter(mine, &Avis::score, Avis::ACTUALISER_SCORE, Avis::ACTUALISER_SCORE_INFO, Avis::ACTUALISER_SCORE_BASE,
            Avis::ACTUALISER_XP, Avis::ACTUALISER_XP_MIN, Avis::ACTUALISER_XP_MAX, Avis::GAIN_NIVEAU);
    mine.ajouter_bonus(10);
    mine.definir_xp(100.5);
    EXPECT_THAT(entendu(), ElementsAre("actualiserScoreInfo 115", "actualiserScore 116", "actualiserScoreInfo 116",
                                       "actualiserScoreBase 116", "actualiserXpMin 100", "actualiserXpMax 205",
                                       "gainNiveau 106", "actualiserXp 100"));
    // 106 from the level gained at 100 points, 10 of bonus, and the 20 that strength has above
    // 100.
    EXPECT_EQ(mine.score(), 136);

    mine.init();
    EXPECT_EQ(mine.scoreSansBonus(), 106);
    force.definir_xp(205);
    // Strength passes the thresholds 100 and 205 and reaches 122, so the skill gives 106 + 22;
    // init has dropped the bonus.
    EXPECT_EQ(mine.score(), 128);
}

TEST_F(Competences, ACharacteristicKeepsItsLevelWhenAListenerRebuildsIt)
{
    using Avis = CaracteristiqueSecondaireEvent;
    CaracteristiqueSecondaireJoueur attaque("attack", 50);
    ecouter(attaque, &Avis::score, Avis::ACTUALISER_SCORE, Avis::ACTUALISER_SCORE_BASE, Avis::ACTUALISER_XP,
            Avis::ACTUALISER_XP_MIN, Avis::ACTUALISER_XP_MAX, Avis::GAIN_NIVEAU);
    // Runs in the middle of the level gain. If the base were still 50 here, writing it back would
    // undo the level just won.
    attaque.on(Avis::ACTUALISER_SCORE, *this, [&] {
        if (attaque.score() != attaque.scoreBase()) {
            attaque.definir_score(attaque.scoreBase());
        }
    });
    attaque.definir_xp(100);
    EXPECT_THAT(entendu(), ElementsAre("actualiserScore 51", "actualiserScoreBase 51", "actualiserXpMin 100",
                                       "actualiserXpMax 205", "gainNiveau 51", "actualiserXp 100"));
}

TEST_F(Competences, TheOverallLevelRisesAtItsThresholds)
{
    NiveauJoueur niveau;
    ecouter(niveau, &NiveauEvent::niveau, NiveauEvent::GAIN_NIVEAU);
    niveau.definir_xp(20009);
    EXPECT_THAT(entendu(), ElementsAre("gainNiveau 2"));
    niveau.definir_xp(30025);
    // One jump over two thresholds announces each level by itself.
    EXPECT_THAT(entendu(), ElementsAre("gainNiveau 3", "gainNiveau 4"));

    // Without this, each level won on the way to 1e300 would be noted.
    niveau.remove_listeners();
    niveau.definir_xp(1e300);
    EXPECT_LT(niveau.niveau(), 100000);
}

} // namespace
} // namespace tarvel::jeuModele
