/*
 * Checks the gauges for health, stamina and mana: their limits, regeneration with time, recovery
 * in steps and the experience a hero gains from losses. Gauges read their pace from a sheet and
 * run on the virtual clock. The tests set a state, advance the time and compare the score or the
 * events noted by suivre, whose order matters as much as their values.
 */
#include "Temoin.h"
#include "tarvel/fiches/Fiche.h"
#include "tarvel/jeuModele/perso/composants/CaracteristiquePrimaireJoueur.h"

#include <limits>

namespace tarvel::jeuModele {
namespace {

using Avis = CaracteristiquePrimaireEvent;

class Jauges : public Temoin {
protected:
    // One sheet gives a pace for regeneration only, the other for recovery only, so that a test
    // sees one effect at a time. Gauges are handed the address of a sheet, which is why both are
    // members and outlive them.
    Jauges()
    {
        regenerante.timeRegeneration = 1;
        nourrissable.timeRecovery = 0.1;
    }

    // Called once a gauge is set up, so that the notes hold only what happens afterwards.
    void suivre(CaracteristiquePrimaire& jauge)
    {
        ecouter(jauge, &Avis::score, Avis::ACTUALISER_SCORE, Avis::ACTUALISER_SCORE_BASE, Avis::ACTUALISER_SCORE_MAX,
                Avis::ACTUALISER_RECUPERATION, Avis::ACTUALISER_XP, Avis::ACTUALISER_XP_MIN, Avis::ACTUALISER_XP_MAX,
                Avis::GAIN_NIVEAU, Avis::GAGNER_XP);
    }

    fiches::Fiche regenerante;
    fiches::Fiche nourrissable;
};

TEST_F(Jauges, APlainGaugeIsCappedButHasNoFloor)
{
    CaracteristiquePrimaire vie("health", 100);
    // Nothing stops a plain gauge below 0, while recovery and a lower maximum both cut it from
    // above.
    vie.definir_score(-5);
    EXPECT_EQ(vie.score(), -5);
    vie.recuperer(500);
    EXPECT_EQ(vie.score(), 100);
    vie.definir_scoreMax(40);
    EXPECT_EQ(vie.score(), 40);
}

TEST_F(Jauges, EveryScoreSurvivesBeingSavedAsAFraction)
{
    for (const int maximum : {7, 100, 101, 1234}) {
        CaracteristiquePrimaireJoueur jauge(boucle, "health", maximum, nullptr);
        for (int score = maximum; score >= 0; --score) {
            // The fraction is rarely exact in binary: 29 of 100 is 0.29, and 0.29 * 100 gives
            // 28.999999999999996, which plain truncation would turn into 28. Each score down to 0
            // must come back unchanged.
            jauge.definir_coef(static_cast<double>(score) / maximum);
            ASSERT_EQ(jauge.score(), score) << "of " << maximum;
        }
        // The score has just fallen from its maximum to 0, but through definir_coef, which unlike
        // a loss by definir_score earns nothing.
        EXPECT_EQ(jauge.xp(), 0) << "loading a world is no way to train";
    }
}

TEST_F(Jauges, RegeneratesAtThePaceOfItsMaximumWhileRunning)
{
    CaracteristiquePrimaireArtisan jauge(boucle, "stamina", 100, &regenerante);
    jauge.definir_score(50);
    horloge.advance(3000);
    // A maximum of 100 regains one point per second.
    EXPECT_EQ(jauge.score(), 53);

    jauge.arreter();
    jauge.definir_score(40);
    horloge.advance(9000);
    EXPECT_EQ(jauge.score(), 40);

    jauge.definir_multiplicateurRegeneration(5);
    jauge.definir_scoreMax(200);
    jauge.reprendre();
    horloge.advance(1000);
    // Twice the maximum doubles the pace and the multiplier makes it five times faster: 40 + 2 x 5
    // = 50 after one second.
    EXPECT_EQ(jauge.score(), 50);

    // The gauge is full before the listening starts; a full one must stay silent and not announce
    // the same score again.
    horloge.advance(60000);
    suivre(jauge);
    horloge.advance(60000);
    EXPECT_EQ(jauge.score(), 200);
    EXPECT_THAT(entendu(), IsEmpty());
}

TEST_F(Jauges, RecoveryComesInStepsAndLeavesAFullGaugeUnhurt)
{
    CaracteristiquePrimaireJoueur jauge(boucle, "health", 100, &nourrissable);
    jauge.definir_score(93);
    jauge.definir_scoreRegeneration(2);
    jauge.recuperer(7);
    // What can still be eaten for is what is missing less what is already on its way: 7 - 7 = 0.
    EXPECT_EQ(jauge.resteRecuperer(), 0);

    suivre(jauge);
    horloge.advance(5000);
    // Recovery moves by the regeneration score, 2 at a time: 93, 95, 97, 99. The last step is cut
    // to the one point left, so the gauge stops at 100.
    EXPECT_THAT(entendu(), ElementsAre("actualiserScore 95", "actualiserRecuperation 100", "actualiserScore 97",
                                       "actualiserRecuperation 100", "actualiserScore 99", "actualiserRecuperation 100",
                                       "actualiserScore 100", "actualiserRecuperation 0"));
    EXPECT_EQ(jauge.resteRecuperer(), 0);
}

TEST_F(Jauges, AGaugeThatCannotRegenerateSettlesAndStillTakesFood)
{
    fiches::Fiche fiche;
    fiche.timeRegeneration = 1;
    fiche.timeRecovery = 0.1;
    // Equipment may bring regeneration to nothing or below it; a house multiplies whatever is left.
    for (const auto& [regeneration, multiplicateur] : {std::pair{0, 1}, {-3, 1}, {-3, 5}, {1, 0}}) {
        SCOPED_TRACE(testing::Message() << regeneration << " x " << multiplicateur);
        CaracteristiquePrimaireArtisan jauge(boucle, "stamina", 100, &fiche);
        jauge.definir_scoreRegeneration(regeneration);
        jauge.definir_multiplicateurRegeneration(multiplicateur);
        jauge.definir_score(50);
        // The products tried are 0, -3, -15 and 0. None may move the score, in particular not
        // downwards.
        horloge.advance(10'000);
        EXPECT_EQ(jauge.score(), 50) << "it neither fills nor drains";

        jauge.recuperer(5);
        horloge.advance(10'000);
        // Recovery goes on without regeneration, gives its 5 points and then clears itself, which
        // leaves 100 - 55 = 45 to eat for.
        EXPECT_EQ(jauge.score(), 55);
        EXPECT_EQ(jauge.recuperation, 0);
        EXPECT_EQ(jauge.resteRecuperer(), 45) << "what is missing can be eaten for again";

        jauge.definir_scoreRegeneration(1);
        jauge.definir_multiplicateurRegeneration(1);
        horloge.advance(10'000);
        EXPECT_EQ(jauge.score(), 65) << "the bonus is back, and so is the regeneration";
    }
}

TEST_F(Jauges, RegenerationThatComesBackWaitsForTheEndOfAPauseAndNeverWakesADestroyedGauge)
{
    enum Etat { EN_MARCHE, EN_PAUSE, DETRUITE };
    for (const auto& [etat, apres, apresReprise] :
         {std::tuple{EN_MARCHE, 60, 70}, {EN_PAUSE, 50, 60}, {DETRUITE, 50, 50}}) {
        SCOPED_TRACE(etat);
        CaracteristiquePrimaireArtisan jauge(boucle, "stamina", 100, &regenerante);
        // Regeneration stands still before the gauge is paused or destroyed, so the change back to
        // 1 below is what could start it again.
        jauge.definir_scoreRegeneration(-1);
        jauge.definir_score(50);
        horloge.advance(5000);
        if (etat == EN_PAUSE) {
            jauge.arreter();
        } else if (etat == DETRUITE) {
            jauge.detruire();
        }
        jauge.definir_scoreRegeneration(1);
        horloge.advance(10'000);
        EXPECT_EQ(jauge.score(), apres);

        if (etat != EN_MARCHE) {
            // Also called on the destroyed gauge on purpose: it must stay at 50, while the paused
            // one goes from 50 to 60 in ten seconds.
            jauge.reprendre();
        }
        horloge.advance(10'000);
        EXPECT_EQ(jauge.score(), apresReprise);
    }
}

TEST_F(Jauges, WithoutAPaceOrAMaximumNothingHangs)
{
    CaracteristiquePrimaireArtisan sansRythme(boucle, "mana", 100, &regenerante);
    sansRythme.definir_score(10);
    sansRythme.recuperer(30);
    // The sheet has no recovery pace, so the 30 points come at once, without any time passing.
    EXPECT_EQ(sansRythme.score(), 40);

    // With a maximum of 0 the fraction has to be 0 and not the result of a division by zero, and
    // resuming must find nothing to do.
    CaracteristiquePrimaireJoueur vide(boucle, "mana", 0, &regenerante);
    suivre(vide);
    vide.reprendre();
    horloge.advance(1000);
    EXPECT_EQ(vide.coef(), 0);
    EXPECT_THAT(entendu(), IsEmpty());
}

TEST_F(Jauges, KeepsItsFractionAcrossANewMaximum)
{
    CaracteristiquePrimaireArtisan jauge(boucle, "health", 100, nullptr);
    jauge.definir_score(51);
    jauge.enregistrerCoef();
    jauge.definir_scoreMax(150);
    jauge.chargerCoef();
    // 51 of 100 is kept as 0.51, and 0.51 x 150 = 76.5 is rounded up to 77.
    EXPECT_EQ(jauge.score(), 77);
    EXPECT_EQ(jauge.bonusEquipement(), 1.5);
}

TEST_F(Jauges, TheHeroLearnsFromALossBeforeTakingIt)
{
    CaracteristiquePrimaireJoueur jauge(boucle, "health", 100, nullptr);
    jauge.definir_xp(95);
    suivre(jauge);
    jauge.definir_score(90);
    // Losing 10 of 100 earns 10 points: 95 + 10 = 105 passes the threshold of 100. The level gain
    // fills the gauge to 101 first, and only then does the score drop to the 90 asked for.
    EXPECT_THAT(entendu(), ElementsAre("actualiserScoreMax 101", "actualiserScoreBase 101", "actualiserScore 101",
                                       "actualiserXpMin 100", "actualiserXpMax 205", "gainNiveau 101",
                                       "actualiserXp 105", "gagnerXp 10", "actualiserScore 90"));

    CaracteristiquePrimaireJoueur grande(boucle, "health", 200, nullptr);
    grande.definir_score(150);
    // Experience follows the share lost, not the points: 50 of 200 is a quarter, hence 25.
    EXPECT_EQ(json::dump(grande.sauvegarde()), R"({"health":{"xp":25}})");
    grande.definir_score(-5);
    // Unlike the plain gauge, the hero's stops at 0.
    EXPECT_EQ(grande.score(), 0);
}

TEST_F(Jauges, LoadedExperienceReplaysTheLevelsAndIsBounded)
{
    CaracteristiquePrimaireJoueur jauge(boucle, "health", 100, nullptr);
    jauge.definir_xp(315);
    suivre(jauge);
    jauge.recuperer_infos();
    // 315 points are past the thresholds 100, 205 and 315, so the level is 100 + 3.
    // recuperer_infos announces the present state without another gainNiveau.
    EXPECT_THAT(entendu(), ElementsAre("actualiserScore 103", "actualiserScoreBase 103", "actualiserScoreMax 103",
                                       "actualiserXp 315", "actualiserXpMin 315", "actualiserXpMax 430"));

    jauge.remove_listeners();
    // Infinity and NaN are ignored and the earlier 315 stays. A huge finite value is accepted
    // within bounds: the level remains below 10000, and the next threshold must still lie above
    // the experience held.
    jauge.definir_xp(std::numeric_limits<double>::infinity());
    jauge.definir_xp(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(jauge.xp(), 315);
    jauge.definir_xp(1e300);
    EXPECT_LT(jauge.scoreMax(), 10000);
    EXPECT_GT(jauge.progression().xpNivSuivant(), jauge.xp());
}

} // namespace
} // namespace tarvel::jeuModele
