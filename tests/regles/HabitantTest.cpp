/*
 * Checks what a townsperson run by the computer decides to do, mostly one decision at a time.
 * Scene places a single Artisan in a village; decider scripts the random draws and runs one
 * decision, and small readers such as travail and porte report the result. Draws are used up in a
 * fixed order, so a test steers a choice by its place in the script, and paired values such as
 * 0.94 and 0.95 pin the threshold between two choices. The last test lets twelve townspeople live
 * on the game clock instead.
 */
#include "Outils.h"
#include "tarvel/jeuModele/ia/Equipement.h"
#include "tarvel/jeuModele/perso/composants/ObjetEquipe.h"

namespace tarvel::jeuModele {
namespace {

/// A draw that stirs no impulse. A decision at rest draws for loot, for a mount and for the house, in that order.
constexpr double CALME = 0.5;

/// A village with one townsperson in the middle of it.
struct Scene : Village {
    using Village::Village;

    void decider(std::initializer_list<double> tirages = {CALME, CALME, CALME})
    {
        boucle.random().script(tirages);
        ia.gerer_artisan(lui);
    }

    /// The kind of what it is going to work at, or of what that will become; "" when it is not going to work.
    std::string travail() const
    {
        if (lui.enAttente() || !lui.cibleTravail) {
            return "";
        }
        // A site is reported by what it will become, so "site of forge" and "forge" tell a
        // building just begun from a finished one.
        const auto* chantier = lui.cibleTravail->comme<Fondations>();
        return chantier ? "site of " + chantier->creation->id : lui.cibleTravail->race();
    }

    std::string choix()
    {
        // A new Equipement is made on every call, so the progress seen from one call to the next
        // is kept outside it.
        const Fiche* objet = Equipement(monde, lui).choisir_objet_a_fabriquer();
        return objet ? objet->id : "";
    }

    CaracteristiquePrimaireArtisan& jauge(std::string_view id) const
    {
        return *lui.caracteristiquesPrimaires.trouver(id);
    }
    bool porte(std::string_view id) const
    {
        return dynamic_cast<ObjetEquipe&>(*lui.objet(lui.possede_objet(id))).equipe;
    }

    // Village, being the base, is complete before this initialiser runs, which is what lets it
    // call poser.
    Artisan& lui = poser<Artisan>("woman", 1000, 800, 0);
};

TEST(Habitant, AShrineComesFirstThenItemsSoldiersAndTowers)
{
    Scene s;
    // A fourth draw of 0 would fall on the side of an item, as 0.94 does below, yet the missing
    // shrine comes first.
    s.decider({CALME, CALME, CALME, 0, 0});
    EXPECT_EQ(s.lui.iaConstruireBatiment, s.fiche("shrine"));

    s.lui.iaConstruireBatiment = nullptr;
    ouvrir_chantier(s, "shrine", 2000, 1500, 0); // too far to help with
    s.decider({CALME, CALME, CALME, 0.94});
    EXPECT_EQ(std::exchange(s.lui.iaConstruireObjet, nullptr), s.fiche("bow"));
    // At 0.95 the fourth draw leaves items behind, and the fifth then parts soldiers from towers
    // between 0.14 and 0.15.
    s.decider({CALME, CALME, CALME, 0.95, 0.14});
    EXPECT_EQ(std::exchange(s.lui.iaConstruireSoldat, nullptr), s.fiche("guard"));
    s.decider({CALME, CALME, CALME, 0.95, 0.15});
    EXPECT_EQ(s.lui.iaConstruireBatiment, s.fiche("tower"));
}

TEST(Habitant, AWishIsWorkedBackToWhatCanBeDoneNow)
{
    Scene s;
    s.lui.iaConstruireObjet = s.fiche("bow");
    // Stopping drops the task in hand, so each step is worked out again from the wish and from
    // what is there now.
    const auto etape = [&] {
        s.lui.arreter();
        s.decider();
        return s.travail();
    };
    EXPECT_EQ(etape(), "") << "it plants a tree and steps aside";
    EXPECT_EQ(s.persos.nombre_persos("tree"), 1);
    EXPECT_EQ(etape(), "tree");
    donner(s.lui, "wood", 1);
    EXPECT_EQ(etape(), "site of forge");

    s.lui.cibleTravail->mourir();
    s.poser("forge", 1300, 800, 0);
    s.poser("sawmill", 700, 800, 0);
    EXPECT_EQ(etape(), "tree") << "planks are made of wood";
    donner(s.lui, "wood", 1);
    // One plank is too few and sends it to the sawmill. Since donner sets the stock and does not
    // add to it, the later call makes it two, which is enough for the forge.
    donner(s.lui, "plank", 1);
    EXPECT_EQ(etape(), "sawmill");
    donner(s.lui, "plank", 2);
    EXPECT_EQ(etape(), "forge");
}

TEST(Habitant, WhatOnlyRemainsYieldIsHunted)
{
    // Trees can no longer be planted here, but a dead deer leaves one, so the search for the
    // club's wood has to end in a hunt.
    Scene s({.retouches = R"({"tree": {"build": null}, "deer": {"build": {}, "death": {"build": {"name": "tree"}}}})"});
    auto& cerf = s.poser("deer", 1100, 800);
    s.lui.iaConstruireObjet = s.fiche("club");
    s.decider({CALME, CALME, CALME, 0, 0.9});
    EXPECT_EQ(s.lui.cibleCombat.get(), &cerf);
}

TEST(Habitant, AProjectThatLeadsNowhereIsDropped)
{
    // A null strikes an entry out. The first five rows break the way from club to wood at one
    // link. The last two close it into a circle: a sawmill that costs the plank it makes, then a
    // kiln that costs a plank while the sawmill needs wood. The search must notice both or it
    // would never end.
    for (const std::string_view retouches : {
             R"({"forge": null})",
             R"({"tree": null})",
             R"({"tree": {"build": null}})",
             R"({"tree": {"age": 1}})",
             R"({"wood": null})",
             R"({"forge": {"build": {"costRessource": {"wood": null, "plank": 1}}},
                 "sawmill": {"build": {"costRessource": {"wood": null, "plank": 1}}, "produce": [{"gainRessource": {"plank": 1}}]}})",
             R"({"tree": null, "sawmill": {"produce": [{"gainRessource": {"plank": 1}}]},
                 "kiln": {"type": "workshop", "build": {"costRessource": {"plank": 1}}, "produce": [{"gainRessource": {"wood": 1}}]}})",
         }) {
        Scene s({.retouches = retouches});
        s.lui.iaConstruireObjet = s.fiche("club");
        s.decider();
        EXPECT_EQ(s.lui.iaConstruireObjet, nullptr) << retouches;
    }
}

TEST(Habitant, ASiteThatCostsWhatItWillMakeIsLeftAlone)
{
    Scene s({.retouches = R"({"sawmill": {"build": {"costRessource": {"wood": null, "plank": 4}}}})"});
    ouvrir_chantier(s, "sawmill", 1100, 800, 0);
    donner(s.lui, "wood", 5);
    // It has wood to spare, but the site wants planks, which a finished sawmill would make, so
    // even a draw of 0 leaves it idle.
    s.decider({CALME, CALME, 0});
    EXPECT_TRUE(s.lui.enAttente());
}

TEST(Habitant, OnlyDefencesAreRaisedSeveralAtATime)
{
    Scene s({.villes = "[{}, {}]"});
    donner(s.lui, "wood", 5);
    ouvrir_chantier(s, "hut", 100, 100, 1);
    ouvrir_chantier(s, "tower", 200, 100, 1);
    s.lui.iaConstruireBatiment = s.fiche("hut");
    s.decider();
    // The wish for a hut is gone after one decision because a hut is already being built, if only
    // on the other side; a tower under way does not stop a second one.
    EXPECT_EQ(s.lui.iaConstruireBatiment, nullptr);
    s.lui.iaConstruireBatiment = s.fiche("tower");
    s.decider();
    EXPECT_EQ(s.travail(), "site of tower");
}

TEST(Habitant, RepairsGoToTheShrineSiteThenToItsOwnProjectThenToTheNearest)
{
    Scene s;
    donner(s.lui, "wood", 5);
    const auto reparation = [&](double tirage) {
        s.lui.arreter();
        s.decider({CALME, CALME, tirage, CALME});
        return s.travail();
    };
    s.poser("hut", 1050, 800, 0);
    s.poser("forge", 1100, 800, 0).editer_vie(-10);
    ouvrir_chantier(s, "tower", 2000, 1500, 0);
    EXPECT_EQ(reparation(0.5), "");
    // The hut is nearer but whole, so the damaged forge is the nearest in need. The third draw
    // must fall below 0.5 for this, whereas the building it wishes for itself is joined even at
    // 0.9.
    EXPECT_EQ(reparation(0.49), "forge");
    s.lui.iaConstruireBatiment = s.fiche("tower");
    EXPECT_EQ(reparation(0.9), "site of tower");
    EXPECT_EQ(s.lui.iaConstruireBatiment, nullptr);
    ouvrir_chantier(s, "shrine", 1900, 800, 0);
    EXPECT_EQ(reparation(0.49), "site of shrine");
}

TEST(Habitant, AHouseIsWantedFinishedAndReplacedByANewerOne)
{
    Scene s;
    donner(s.lui, "wood", 9);
    s.decider({CALME, CALME, 0.05});
    EXPECT_EQ(s.travail(), "site of hut");
    s.horloge.advance(20000);
    ASSERT_EQ(s.lui.maison()->race(), "hut");

    s.lui.arreter();
    s.lui.epoque = 2;
    // The fourth draw picks the kind of house: 0 gives a hut again, which changes nothing, and 0.9
    // the cottage. The old house is given up as soon as the new one is wished for, before anything
    // is built.
    s.decider({CALME, CALME, 0.05, 0});
    EXPECT_NE(s.lui.maison(), nullptr) << "another hut is no gain";
    s.decider({CALME, CALME, 0.05, 0.9});
    EXPECT_EQ(s.lui.maison(), nullptr);
    EXPECT_EQ(s.lui.iaConstruireBatiment, s.fiche("cottage"));
}

TEST(Habitant, TheWoundedUseAnItemOrEatAndPlanARemedy)
{
    Scene s;
    s.lui.iaConstruireObjet = s.fiche("club");
    s.jauge("health").definir_score(70);
    donner(s.lui, "berry", 10);
    s.decider();
    // Each berry restores 8, so three make 24; four would make 32, more than a gauge at 70 lacks.
    EXPECT_EQ(s.jauge("health").recuperation, 24) << "three berries: a fourth would be partly wasted";
    EXPECT_EQ(s.lui.iaConstruireObjet, s.fiche("salve"));

    s.lui.iaConstruireObjet = s.fiche("tonic");
    s.lui.ajouter_objet("salve", 2);
    s.decider();
    // A salve has just been used, so this call must neither spend another nor eat: one salve and
    // seven berries are left. The unknown gauge in the next call is ignored.
    s.ia.recuperer_caracteristiquePrimaire(s.lui, "health");
    s.ia.recuperer_caracteristiquePrimaire(s.lui, "no such gauge");
    EXPECT_EQ(s.lui.quantite_objet("salve"), 1);
    EXPECT_EQ(s.lui.ressources.trouver("berry")->quantite(), 7);
    EXPECT_EQ(s.lui.iaConstruireObjet, s.fiche("tonic"));
}

TEST(Habitant, TheWoundedSeekSafeFoodFleeOrTakeTheRiskButTheStarvingJustGo)
{
    Scene s;
    s.jauge("health").definir_score(90);
    auto& proche = s.poser<Perso>("bush", 1200, 800);
    auto& lointain = s.poser<Perso>("bush", 500, 800);
    auto& loup = s.poser("wolf", 1100, 800);
    const auto but = [&] {
        s.lui.arreter();
        s.decider({0, CALME, CALME});
        return s.lui.destination();
    };
    // The near bush has a wolf 100 away from it, so it walks 500 the other way. At a stamina of 10
    // it would take the near one whatever the danger, but at 11 it is still careful.
    EXPECT_EQ(but(), lointain.position());
    s.jauge("stamina").definir_score(10);
    EXPECT_EQ(but(), proche.position());

    s.jauge("stamina").definir_score(11);
    lointain.mourir();
    // With no safe bush left and the wolf 100 away, it flees 128 straight from it, from 1000 to
    // 872. Once the wolf is 300 away it risks the bush.
    EXPECT_EQ(but(), (Vec2{872, 800}));
    loup.placer({1300, 800});
    EXPECT_EQ(but(), proche.position());
}

TEST(Habitant, AGhostWalksToAShrineOfItsSide)
{
    Scene s({.villes = "[{}, {}]"});
    s.poser("shrine", 1050, 800, 1);
    s.lui.editer_vie(-1000);
    s.decider();
    EXPECT_TRUE(s.lui.enAttente());
    s.poser("shrine", 1300, 800, 0);
    s.decider();
    s.horloge.advance(10000);
    EXPECT_TRUE(s.lui.vivant());
}

TEST(Habitant, LootAndMountsAreImpulses)
{
    Scene s;
    s.poser("pony", 1192, 800);
    // The first pony in order of placing that is less than 192 away is taken: the one at 192 is
    // out, this one at 191 is in, and the one at 10, though nearer, came later.
    auto& premier = s.poser("pony", 1191, 800);
    s.poser("pony", 1010, 800);
    s.decider({CALME, 0.09});
    EXPECT_EQ(s.lui.cibleTravail.get(), &premier);

    auto& butin = s.poser<Perso>("wood", 1000, 1);
    s.lui.attaquer(s.poser("wolf", 1100, 800));
    s.decider({0.02});
    EXPECT_FALSE(s.lui.enCombat());
    EXPECT_EQ(s.lui.destination(), butin.position());
}

TEST(Habitant, ItFightsOnlyWhenItCanBeBroughtBackOrNobodyCan)
{
    struct Cas {
        std::string_view villes;
        std::string_view retouches;
        bool sanctuaire;
        bool equipe;
        double tirage;
        bool attaque;
    };
    constexpr std::string_view SANS_RETOUR = R"({"shrine": null})";
    // Where shrines exist in the rules, one of its side must stand, and with two towns it must be
    // armed as well. Where they do not, only the armed fight, on a draw under 0.65 with one town
    // and under 0.5 with two.
    for (const Cas& cas : {Cas{"[{}]", "{}", false, true, 0, false},
                           {"[{}]", "{}", true, false, 0, true},
                           {"[{}]", SANS_RETOUR, false, true, 0.64, true},
                           {"[{}]", SANS_RETOUR, false, true, 0.65, false},
                           {"[{}]", SANS_RETOUR, false, false, 0, false},
                           {"[{}, {}]", "{}", true, false, 0, false},
                           {"[{}, {}]", "{}", true, true, 0, true},
                           {"[{}, {}]", SANS_RETOUR, false, true, 0.49, true},
                           {"[{}, {}]", SANS_RETOUR, false, true, 0.5, false}}) {
        Scene s({.retouches = cas.retouches, .villes = cas.villes});
        s.poser("wolf", 1400, 800);
        if (cas.sanctuaire) {
            s.poser("shrine", 900, 800, 0);
        }
        if (cas.equipe) {
            s.lui.ajouter_objet("arrows", 50);
            s.lui.ajouter_objet("bow");
            s.lui.iaEquipementAuMax = true;
        }
        s.decider({CALME, CALME, CALME, cas.tirage});
        EXPECT_EQ(s.lui.enCombat(), cas.attaque) << cas.villes << cas.retouches << cas.sanctuaire << cas.equipe;
    }
}

TEST(Habitant, InAFightItTurnsOnTheNearestWithTheRightWeaponButKeepsToAHuntOrAnOrder)
{
    Scene s;
    s.lui.ajouter_objet("arrows", 50);
    s.lui.ajouter_objet("bow");
    s.lui.ajouter_objet("club");
    // A target at 101 calls for the bow and one at 100 for the club, so the two animals sit on
    // either side of that limit. The wolf is nearer by one, yet the hunt goes on.
    auto& cerf = s.poser("deer", 1101, 800);
    auto& loup = s.poser("wolf", 1100, 800);
    s.lui.attaquer(cerf);
    s.decider();
    EXPECT_EQ(s.lui.cibleCombat.get(), &cerf);
    EXPECT_TRUE(s.porte("bow"));

    auto& troll = s.poser("troll", 1500, 800);
    s.lui.attaquer(troll);
    s.lui.suitOrdre = true;
    s.decider();
    EXPECT_EQ(s.lui.cibleCombat.get(), &troll) << "the player sent it there";

    s.lui.suitOrdre = false;
    s.decider();
    EXPECT_EQ(s.lui.cibleCombat.get(), &loup);
    s.decider();
    EXPECT_TRUE(s.porte("club"));

    s.lui.aller(0, 0);
    s.lui.iaMemoireCible = true;
    s.decider();
    EXPECT_TRUE(s.lui.enCombat()) << "having backed off, it turns round to shoot";
    EXPECT_FALSE(s.lui.iaMemoireCible);
}

TEST(Habitant, CraftingGoesFromWeaponsToArmourToLuxuriesAndStartsOverEachEpoch)
{
    Scene s;
    const auto fabriquer = [&](int nombre = 1) {
        const std::string objet = s.choix();
        s.lui.ajouter_objet(objet, nombre);
        return objet;
    };
    EXPECT_EQ(fabriquer(), "bow");
    // Fifty arrows are the goal: with 49 it asks for arrows again, then spends one choice on
    // finding the stack full before it goes on to the club.
    EXPECT_EQ(fabriquer(49), "arrows");
    EXPECT_EQ(fabriquer(), "arrows");
    EXPECT_EQ(fabriquer(), "") << "it finds that the stack has grown enough";
    EXPECT_EQ(fabriquer(), "club");
    EXPECT_EQ(fabriquer(), "vest");
    EXPECT_FALSE(s.lui.iaEquipementAuMax);
    s.boucle.random().script({0, 0, 0, 0});
    EXPECT_EQ(fabriquer(), "salve");
    EXPECT_TRUE(s.lui.iaEquipementAuMax);
    EXPECT_EQ(fabriquer(), "") << "one is enough";

    s.lui.epoque = 1;
    EXPECT_EQ(fabriquer(), "sling");
    EXPECT_EQ(fabriquer(5), "tonic");
    EXPECT_EQ(fabriquer(), "sling") << "one for each hand";
    EXPECT_EQ(fabriquer(), "axe");
}

TEST(Habitant, AtRestItUsesABoon)
{
    Scene s({.retouches = R"({"glow": {"type": "item", "category": "boon"},
        "charm": {"type": "item", "use": {"quantity": -1, "gainTemporaryItem": {"glow": {"work": 1}}}}})"});
    s.lui.ajouter_objet("charm");
    s.decider();
    EXPECT_EQ(s.lui.quantite_objet("glow"), 1);
}

TEST(Habitant, LeftAloneATownArmsHousesAndDefendsItself)
{
    Village v({.villes = R"([{"speedAge": 0.25}])"});
    std::vector<Artisan*> habitants;
    for (int i = 0; i < 12; ++i) {
        habitants.push_back(&v.poser<Artisan>("woman", {.position = {800.0 + 40 * i, 800}, .equipe = 0, .ia = true}));
    }
    v.ia.init();
    EXPECT_EQ(habitants[0]->iaConstruireObjet, v.fiche("tonic"));
    v.horloge.advance(28 * 60000);

    EXPECT_GE(v.persos.nombre_persos("shrine"), 1);
    EXPECT_GE(v.persos.nombre_persos("tower"), 1);
    EXPECT_GE(v.persos.nombre_persos("guard"), 1);
    EXPECT_GE(v.persos.nombre_persos("cottage"), 6);
    for (const Artisan* habitant : habitants) {
        // The arms are exact where the buildings above have only a floor: one sling for each hand
        // and a single axe, as in the crafting test.
        EXPECT_EQ(habitant->quantite_objet("sling"), 2);
        EXPECT_EQ(habitant->quantite_objet("axe"), 1);
    }
}

} // namespace
} // namespace tarvel::jeuModele
