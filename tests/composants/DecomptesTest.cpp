/*
 * Checks what counts down: penalties, timed items, cooldowns and attacks, including when they are
 * paused, extended, replaced or given no time at all. The tests advance the virtual clock in
 * milliseconds, while the durations of penalties, items and cooldowns are in seconds, and compare
 * the noted events with the moments expected.
 */
#include "Temoin.h"
#include "tarvel/jeuModele/perso/composants/Attaque.h"
#include "tarvel/jeuModele/perso/composants/ObjetTemporaireJoueur.h"
#include "tarvel/jeuModele/perso/composants/Penalites.h"
#include "tarvel/jeuModele/perso/composants/RechargementsJoueur.h"

namespace tarvel::jeuModele {
namespace {

using Decomptes = Temoin;

TEST_F(Decomptes, RepeatedSlowDownsAddTheirTimesButNotTheirEffect)
{
    Penalites penalites(boucle);
    penalites.on(PenalitesEvent::CHANGE, *this, [&] {
        noter(fmt::format("{} {} {}", boucle.now(), penalites.appliquer_penalites_mobiles(8), penalites.couleur()));
    });
    penalites.ajouter_penalite("slowdown", 3);
    horloge.advance(2500);
    penalites.ajouter_penalite("slowdown", 2);
    penalites.ajouter_penalite("curse", 4);
    horloge.advance(9000);
    // The slowdown halves 8 to 4 once, not twice, and its 3 + 2 seconds end at 5000. The curse,
    // added at 2500 for 4 seconds, leaves the speed alone and shows its colour only between 5000
    // and 6500.
    EXPECT_THAT(entendu(), ElementsAre("0 4 26316", "2500 4 26316", "2500 4 26316", "5000 8 0", "6500 8 -1"));
}

TEST_F(Decomptes, ATimedItemCanBeExtendedAndPaused)
{
    const fiches::Fiche fiche;
    auto elixir = std::make_unique<ObjetTemporaireJoueur>(boucle, fiche);
    elixir->definir_tempsRestant(10);
    horloge.advance(4000);
    elixir->augmenterTemps(5);
    elixir->arreter();
    horloge.advance(60000);
    // 10 - 4 + 5 = 11 seconds; the minute spent paused does not count.
    EXPECT_EQ(elixir->tempsRestant(), 11);

    elixir->reprendre();
    horloge.advance(9000);
    ecouter(*elixir, &ObjetTemporaireJoueurEvent::temps, ObjetTemporaireJoueurEvent::ACTUALISER_TEMPS);
    elixir->on(ObjetTemporaireEvent::DISSIPER, *this, [&] {
        noter("dissiper");
        // The listener destroys the item that is calling it, so the item must not touch its own
        // members after this event.
        elixir.reset();
    });
    horloge.advance(9000);
    EXPECT_THAT(entendu(), ElementsAre("actualiserTemps 1", "actualiserTemps 0", "dissiper"));
}

TEST_F(Decomptes, ACooldownCountsDownPausesAndIsReplaced)
{
    RechargementsJoueur rechargements(boucle);
    ecouter(rechargements, &RechargementJoueurEvent::temps, RechargementJoueurEvent::ACTUALISER_TEMPS);
    rechargements.ajouter("horn", 60);
    // Replaces the 60 seconds and does not add to them.
    rechargements.ajouter("horn", 3);
    horloge.advance(1000);
    rechargements.arreter();
    horloge.advance(9000);
    rechargements.reprendre();
    // Two seconds were left at the pause, so the cooldown ends exactly 2000 ms after the
    // resumption, not one millisecond sooner.
    horloge.advance(1999);
    EXPECT_TRUE(rechargements.en_cours("horn"));
    horloge.advance(1);
    EXPECT_FALSE(rechargements.en_cours("horn"));
    horloge.advance(9000);
    EXPECT_THAT(entendu(), ElementsAre("actualiserTemps 60", "actualiserTemps 3", "actualiserTemps 2",
                                       "actualiserTemps 1", "actualiserTemps 0"));
}

TEST_F(Decomptes, ADurationOfZeroLastsOneTick)
{
    const fiches::Fiche fiche;
    ObjetTemporaire elixir(boucle, fiche);
    elixir.on(ObjetTemporaireEvent::DISSIPER, *this, [&] { noter("dissiper"); });
    Penalites penalites(boucle);
    Rechargements rechargements(boucle);

    elixir.definir_tempsRestant(0);
    penalites.ajouter_penalite("slowdown", 0);
    rechargements.ajouter("horn", 0);
    horloge.advance(1000);
    EXPECT_EQ(penalites.couleur(), Penalites::SANS_COULEUR);
    EXPECT_FALSE(rechargements.en_cours("horn"));

    // Resuming an item that has run out must not start it again: dissiper is noted once.
    elixir.reprendre();
    horloge.advance(5000);
    EXPECT_THAT(entendu(), ElementsAre("dissiper"));
}

TEST_F(Decomptes, AnAttackIsReadyAgainAfterAWholeCooldown)
{
    Attaque attaque(boucle, nullptr);
    attaque.on(AttaqueEvent::ATTAQUER, *this,
               [&] { noter(fmt::format("{} {}", boucle.now(), attaque.attaqueEnCours())); });
    attaque.demarrer();
    horloge.advance(1500);

    attaque.demarrer();
    horloge.advance(900);
    attaque.pause();
    horloge.advance(600);
    attaque.reprendre();
    horloge.advance(2000);
    // The second attack had 100 ms to go when paused, yet it lands at 4000, a whole second after
    // the resumption at 3000. It is already marked as finished when the event is sent.
    EXPECT_THAT(entendu(), ElementsAre("1000 false", "4000 false"));

    attaque.demarrer();
    attaque.definir_tempsAttaque(2);
    horloge.advance(9000);
    // After a change of duration during the cooldown, the attack stays in progress and sends no
    // event.
    EXPECT_TRUE(attaque.attaqueEnCours());

    attaque.score = 7;
    Attaque copie(boucle, nullptr, 1);
    // The score and the duration are taken over; the number and the state of the attack remain the
    // copy's own.
    copie.copier(attaque);
    EXPECT_FALSE(copie.attaqueEnCours());
    EXPECT_EQ(std::tuple(copie.no, copie.score, copie.tempsAttaque()), std::tuple(1, 7, 2.0));

    attaque.detruire();
    attaque.demarrer();
    horloge.advance(9000);
    EXPECT_THAT(entendu(), IsEmpty());
}

} // namespace
} // namespace tarvel::jeuModele
