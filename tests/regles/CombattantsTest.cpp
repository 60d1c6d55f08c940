/*
 * Checks whom fighters choose to attack, guard against or heal. Each test places units in a
 * Village, calls the AI's decision for one of them directly, and looks at its target or
 * destination without running the game. Where chance matters, the draws are scripted beforehand,
 * so the distances on either side of a limit give exact results.
 */
#include "Outils.h"
#include "tarvel/jeuModele/perso/Guerisseur.h"

namespace tarvel::jeuModele {
namespace {

TEST(Combattants, AMonsterLooksFurtherWhenThereIsOnlyOneTown)
{
    struct Cas {
        std::string_view villes;
        double tirage;
        double ecart; // Between the two bodies' edges.
        bool attaque;
    };
    // The cases sit on both sides of each limit, which is exclusive: with one town a draw of 0.94
    // reaches 767 but not 768, and 0.95 reaches 9000. With two towns 0.98 stops short of 512 and
    // 0.99 short of 2048.
    for (const Cas& cas : {Cas{"[{}]", 0.94, 767, true},
                           {"[{}]", 0.94, 768, false},
                           {"[{}]", 0.95, 9000, true},
                           {"[{}, {}]", 0.98, 511, true},
                           {"[{}, {}]", 0.98, 512, false},
                           {"[{}, {}]", 0.99, 2047, true},
                           {"[{}, {}]", 0.99, 2048, false}}) {
        Village v({.villes = cas.villes});
        // Positions are centres, so 36 is added to turn the gap between edges into a distance
        // between centres.
        auto& loup = v.poser<Combattant>("wolf", v.heros().x() + 36 + cas.ecart, v.heros().y());
        // The first draw is the same for every case; the second is the one that sets how far the
        // wolf looks.
        v.boucle.random().script({0.89, cas.tirage});
        v.ia.gerer_combattant(loup);
        EXPECT_EQ(loup.enCombat(), cas.attaque) << cas.villes << " " << cas.ecart;
    }
}

TEST(Combattants, AMonsterLeavesABuildingOnlyForANearerDefender)
{
    Village v;
    auto& loup = v.poser<Combattant>("wolf", 500, 500);
    auto& maison = v.poser("hut", 560, 500, 0);
    auto& autreMaison = v.poser("hut", 450, 500, 0);
    auto& garde = v.poser("guard", 500, 555, 0);
    const auto cible_apres_decision = [&] {
        v.boucle.random().script({0});
        v.ia.gerer_combattant(loup);
        return loup.cibleCombat.get();
    };
    loup.attaquer(maison);
    // The guard, at 55, is nearer than the attacked hut, at 60, but the other hut, at 50, is
    // nearer still, and a building does not draw the wolf away.
    EXPECT_EQ(cible_apres_decision(), &maison);

    // With the other hut 200 away the guard is the nearest, yet a wolf that follows an order keeps
    // its target until suitOrdre is cleared.
    autreMaison.placer({300, 500});
    loup.suitOrdre = true;
    EXPECT_EQ(cible_apres_decision(), &maison);
    loup.suitOrdre = false;
    EXPECT_EQ(cible_apres_decision(), &garde);
}

TEST(Combattants, ASoldierGuardsAsFarAsItsOrderSays)
{
    enum Suite { ATTAQUE, RENTRE, ERRE, RESTE };
    struct Cas {
        int ordre;
        const char* genre;
        double ecart;
        Suite suite;
    };
    // The reach depends on the unit as well as the order: in defence the guard lets a wolf go at
    // 128, while the archer still attacks at 199.
    for (const Cas& cas : {Cas{Serviteur::ORDRE_ATTAQUE, "guard", 5000, ATTAQUE},
                           {Serviteur::ORDRE_DEFENSE, "guard", 127, ATTAQUE},
                           {Serviteur::ORDRE_DEFENSE, "guard", 128, RENTRE},
                           {Serviteur::ORDRE_DEFENSE, "archer", 199, ATTAQUE},
                           {Serviteur::ORDRE_PATROUILLE, "guard", 511, ATTAQUE},
                           {Serviteur::ORDRE_PATROUILLE, "guard", 512, ERRE},
                           {Serviteur::ORDRE_ARRET, "guard", 0, RESTE}}) {
        Village v;
        auto& soldat = v.poser<Serviteur>(cas.genre, {.position = {500, 500}, .equipe = 0, .soldat = true});
        soldat.arreter();
        soldat.ordre = cas.ordre;
        soldat.definir_origine(100, 100, 0, 0);
        soldat.revenirPositionOrigine = true;
        v.poser("wolf", 536 + cas.ecart, 500);
        v.ia.gerer_serviteur(soldat);

        // Only meaningful for a soldier that neither fights nor waits, which is why the expression
        // below tests those first. Going home is told from wandering by the destination, which is
        // then exactly the origin set above.
        const Suite marche = soldat.destination() == Vec2{100, 100} ? RENTRE : ERRE;
        EXPECT_EQ(soldat.enCombat()    ? ATTAQUE
                  : soldat.enAttente() ? RESTE
                                       : marche,
                  cas.suite)
            << cas.ordre << " " << cas.ecart;
    }
}

TEST(Combattants, AHealerTendsOnlyOtherPeopleOfItsSide)
{
    Village v;
    auto& medecin = v.poser<Guerisseur>("medic", {.position = {500, 500}, .equipe = 0, .soldat = true});
    medecin.arreter();
    auto& garde = v.poser("guard", 1500, 500, 0);
    // The healer itself, a golem, a building and an enemy are all wounded and closer than the
    // guard, who is 1000 away, so picking by distance alone would choose wrongly. The cast gives
    // the list a single element type.
    for (Vivant* blesse : {static_cast<Vivant*>(&medecin), &v.poser("golem", 510, 500, 0), &v.poser("hut", 520, 500, 0),
                           &v.poser("wolf", 530, 500), &garde}) {
        blesse->editer_vie(-10);
    }
    for (const int ordre : {Serviteur::ORDRE_ARRET, Serviteur::ORDRE_DEFENSE, Serviteur::ORDRE_PATROUILLE}) {
        medecin.ordre = ordre;
        v.ia.gerer_guerisseur(medecin);
        EXPECT_FALSE(medecin.enCombat()) << ordre;
    }
    medecin.ordre = Serviteur::ORDRE_ATTAQUE;
    v.ia.gerer_guerisseur(medecin);
    EXPECT_EQ(medecin.cibleCombat.get(), &garde);
}

} // namespace
} // namespace tarvel::jeuModele
