/*
 * Checks when FinPartie calls a game won or lost, by placing and killing pieces in a village and
 * asking verifier_gagne and verifier_perdu after each change. The two answers are independent and
 * can both be true.
 */
#include "tarvel/jeuModele/finPartie/FinPartie.h"
#include "Outils.h"
#include "tarvel/jeuModele/vagues/Vagues.h"

namespace tarvel::jeuModele {
namespace {

TEST(FinPartie, WhatHoldsASideUp)
{
    struct Cas {
        const char* genre;
        bool retientVictoire; // as an enemy's
        bool retientDefaite;  // as the player's
    };
    for (const Cas& cas : {Cas{"woman", true, true},
                           {"shrine", true, true},
                           {"lair", true, true},
                           {"guard", true, false},
                           {"golem", true, false},
                           {"tower", false, false},
                           {"hut", false, false},
                           {"deer", false, false}}) {
        SCOPED_TRACE(cas.genre);
        Village v({.villes = "[{}, {}]"});
        const FinPartie fin(nullptr, v.persos);
        // The hero is killed first so that the piece under test is the only thing that can hold
        // the player's side up.
        v.heros().editer_vie(-1000);
        auto& ennemi = v.poser(cas.genre, 500, 500, 1);
        // Comparing two booleans with EXPECT_NE asks for opposites: a piece that holds the win
        // back must make verifier_gagne false.
        EXPECT_NE(fin.verifier_gagne(), cas.retientVictoire);
        EXPECT_TRUE(fin.verifier_perdu());
        auto& ami = v.poser(cas.genre, 900, 900, 0);
        EXPECT_NE(fin.verifier_perdu(), cas.retientDefaite);

        ennemi.editer_vie(-1000);
        ami.editer_vie(-1000);
        EXPECT_TRUE(fin.verifier_gagne());
        EXPECT_TRUE(fin.verifier_perdu());
    }
}

TEST(FinPartie, WavesToComeHoldTheWinBackAndAMissionMayHangOnTheHero)
{
    Village v;
    Vagues vagues(v.monde);
    vagues.init_data(Json::parse(R"({"waves": {"count": 1}})"));
    FinPartie fin(&vagues, v.persos);
    EXPECT_FALSE(fin.verifier_gagne());

    v.poser("woman", 500, 500, 0);
    // A townswoman still stands, so without this flag the hero's death alone would not lose the
    // game.
    fin.perduSiJoueurMort = true;
    EXPECT_FALSE(fin.verifier_perdu());
    v.heros().editer_vie(-1000);
    EXPECT_TRUE(fin.verifier_perdu());
}

} // namespace
} // namespace tarvel::jeuModele
