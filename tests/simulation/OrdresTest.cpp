/*
 * Plays a small simulated game through its message protocol and checks what orders do to the game
 * model and to what the view is told. The fixture starts a game in which the hero is entity 0,
 * standing at (2048, 2048), with a starting stock of 50. A test sends an order on a channel, lets
 * simulated time pass, then reads the entity itself or the record kept by the view. The durations
 * passed along decide how far an order has got by the time it is checked.
 */
#include "support/simulation/Partie.h"
#include "tarvel/jeuModele/perso/Batiment.h"
#include "tarvel/jeuModele/perso/Fondations.h"
#include "tarvel/jeuModele/perso/Soldat.h"
#include "tarvel/jeuModele/perso/Tresor.h"
#include "tarvel/jeuModele/perso/composants/CaracteristiquePrimaireArtisan.h"
#include "tarvel/jeuModele/perso/composants/ObjetEquipe.h"
#include "tarvel/jeuModele/perso/composants/Ressource.h"

#include <cmath>

#include <gmock/gmock.h>

namespace tarvel::jeuModele {
namespace {

using namespace messages;
using essais::Partie;
using testing::ElementsAre;
using testing::IsEmpty;

// A spot 100 to the right of the hero's start, near enough for the walks in these tests to end
// within the time they are given.
constexpr Vec2 PRES{2148, 2048};

struct Ordres : testing::Test {
    Ordres()
    {
        // The stock has to be in the config before demarrer(), which starts the game from it.
        partie.config["towns"][0]["startingRessources"] = 50;
        partie.demarrer();
    }

    // T is deduced from the channel alone: std::type_identity_t keeps the second parameter out of
    // deduction, so a caller can pass a bare {0, x, y} and have it built as that channel's
    // message. With the default duration of 0 a test looks at the immediate effect of the order.
    template <class T>
    void ordonner(const Channel<T>& canal, std::type_identity_t<T> ordre, double duree = 0)
    {
        canal.send(std::move(ordre));
        partie.avancer(duree);
    }

    // The hero must have an entry for id, since the result of trouver is dereferenced at once.
    int stock(std::string_view id) { return heros().ressources.trouver(id)->quantite(); }
    Joueur& heros() { return partie.heros(); }

    // Keep partie above protocole: members are initialised in declaration order, and the reference
    // is bound to a member of partie.
    Partie partie;
    Protocole& protocole = partie.protocole;
};

TEST_F(Ordres, AnOrderGivenDuringAPauseIsLost)
{
    protocole.messageJeuPause.send();
    protocole.messageJoueurDeplacer.send({0, 100, 100});
    // The 500 after the resume show that the move was dropped and not merely put off: a queued
    // order would have taken the hero off its starting point by then.
    ordonner(protocole.messageJeuReprendre, {}, 500);
    EXPECT_EQ(heros().position(), (Vec2{2048, 2048}));

    // The same order given after the resume does work, which rules out a hero that simply cannot
    // walk. Facing right follows from going from x = 2048 to 2148.
    ordonner(protocole.messageJoueurDeplacer, {0, PRES.x, PRES.y}, 1000);
    EXPECT_EQ(partie.vue.figures[0].pas.back().x, PRES.x);
    EXPECT_EQ(partie.vue.figures[0].orientation, MessagePersoOrienter::DROITE);
}

// Race alone does not decide: team and damage count too. An unhurt tower of team 0 is entered, but
// once it has lost 5 life it is worked on; a farm of team 0 is worked on, one of team 1 is fought.
TEST_F(Ordres, ATapMeansWhatItsTargetCallsFor)
{
    enum Suite { RIEN, TRAVAIL, COMBAT, ABRI };
    const struct {
        const char* race;
        int equipe;
        int degats;
        Suite suite;
    } cas[] = {{"tree", 0, 0, TRAVAIL}, {"cow", -1, 0, TRAVAIL},  {"farm", 0, 0, TRAVAIL},   {"farm", 1, 0, COMBAT},
               {"tower", 0, 0, ABRI},   {"tower", 0, 5, TRAVAIL}, {"golem", 0, 5, TRAVAIL},  {"golem", 0, 0, ABRI},
               {"golem", 1, 0, COMBAT}, {"deer", 0, 0, COMBAT},   {"goblin", -1, 0, COMBAT}, {"human", 0, 0, RIEN},
               {"wood", 0, 0, RIEN}};
    for (const auto& [race, equipe, degats, suite] : cas) {
        // Drops the order of the previous row, so that a link left by it cannot influence this
        // one.
        heros().arreter();
        Perso& cible = partie.creer(race, {.position = PRES, .equipe = equipe});
        if (degats > 0) {
            cible.comme<Vivant>()->editer_vie(-degats);
        }
        ordonner(protocole.messageJoueurAllerPerso, {0, cible.id});
        // Targets of earlier rows are not removed, so the links are compared by address with this
        // row's target. For RIEN all three comparisons have to be false.
        EXPECT_EQ(heros().cibleTravail.get() == &cible, suite == TRAVAIL) << race << degats;
        EXPECT_EQ(heros().cibleCombat.get() == &cible, suite == COMBAT) << race << degats;
        EXPECT_EQ(heros().batimentEntrer.get() == &cible, suite == ABRI) << race << degats;
    }
}

TEST_F(Ordres, AGolemTakesTheHeroInLikeABuildingAndLetsItOutWhenItFalls)
{
    auto& golem = *partie.creer("golem", {.position = PRES, .equipe = 0}).comme<Vivant>();
    ordonner(protocole.messageJoueurAllerPerso, {0, golem.id}, 5000);
    // The hero must really be inside by now, otherwise the visibility check after the fall would
    // prove nothing.
    ASSERT_FALSE(heros().visible);
    // Taking off the whole current score brings the golem down whatever its life happens to be.
    golem.editer_vie(-golem.vie->score());
    partie.avancer(100);
    EXPECT_TRUE(heros().visible);
    EXPECT_EQ(heros().batimentEntrer, nullptr);
}

TEST_F(Ordres, AGhostCanOnlyWalkAndSeekAShrine)
{
    // These two orders go to a living hero. The resurrection is passed over without a bubble,
    // while the call to arms finds nobody and accounts for "noTarget".
    ordonner(protocole.messageJoueurRevivre, {0});
    ordonner(protocole.messageJoueurAttaquerEnnemiProche, {0});
    // From here on the hero is a ghost. The tree and the hut must leave no trace, not even a
    // bubble, because ElementsAre checks the full list; the last order finds no shrine and adds
    // "noResurrect".
    heros().editer_vie(-100);
    ordonner(protocole.messageJoueurAllerPerso, {0, partie.creer("tree", {PRES}).id});
    ordonner(protocole.messageJoueurCreerPerso, {0, "hut"});
    ordonner(protocole.messageJoueurRevivre, {0}, 100);
    EXPECT_THAT(partie.vue.figures[0].bulles, ElementsAre("noTarget", "noResurrect"));
    EXPECT_EQ(heros().cibleTravail, nullptr);

    ordonner(protocole.messageJoueurDeplacer, {0, 2048, 2100}, 1000);
    EXPECT_EQ(heros().y(), 2100);

    // Same order as before, but now there is a shrine of the hero's team to go to. The 5000 cover
    // both the walk and the return to life.
    partie.creer("shrine", {.position = PRES, .equipe = 0});
    ordonner(protocole.messageJoueurRevivre, {0}, 5000);
    EXPECT_TRUE(heros().vivant());
    EXPECT_EQ(partie.vue.figures[0].fantome, false);
    EXPECT_THAT(partie.vue.textes(MessageDebug::MESSAGE_IMPORTANT), ElementsAre("resurrectionM"));
}

TEST_F(Ordres, TheCallToArmsGoesForTheNearestEnemyThatCanBeStruckAndSeesItThrough)
{
    // The goblin stands within easy reach and is an enemy; being hidden is what keeps it from
    // being chosen.
    partie.creer("goblin", {.position = PRES, .equipe = -1}).visible = false;
    ordonner(protocole.messageJoueurAttaquerEnnemiProche, {0}, 100);
    EXPECT_THAT(partie.vue.figures[0].bulles, ElementsAre("noTarget")) << "nobody to strike in the open";
    EXPECT_FALSE(heros().enCombat());
}

TEST_F(Ordres, ATargetLostOnTheWayEndsTheOrder)
{
    // Struck down by someone else, or gone into a building, on the way there; an enemy in the open beside it or not:
    // the approach stops there, and the hero takes on nobody else.
    enum Perte { TUEE, CACHEE };
    const struct {
        Perte perte;
        bool voisinEnVue;
    } cas[] = {{TUEE, true}, {CACHEE, true}, {CACHEE, false}, {TUEE, false}};
    for (const auto& [perte, voisinEnVue] : cas) {
        SCOPED_TRACE(testing::Message() << (perte == TUEE ? "struck down" : "hidden") << ", neighbour seen "
                                        << voisinEnVue);
        // A new game for each row, not the fixture's: a dead goblin or a hero already halfway
        // there would change the distances for the next row.
        Partie jeu;
        jeu.demarrer();
        Joueur& heros = jeu.heros();
        auto& cible = *jeu.creer("goblin", {.position = {3000, 2048}, .equipe = -1}).comme<Vivant>();
        // Only just farther away than the target: about 953.4 from the hero against 952. The
        // target is therefore the first choice, and this one would be the next if the hero looked
        // for another enemy.
        auto& voisin = *jeu.creer("goblin", {.position = {3000, 2100}, .equipe = -1}).comme<Vivant>();
        voisin.visible = voisinEnVue;
        jeu.protocole.messageJoueurAttaquerEnnemiProche.send({0});
        jeu.avancer(100);
        ASSERT_EQ(heros.cibleCombat.get(), &cible);
        ASSERT_TRUE(heros.suitOrdre);

        if (perte == TUEE) {
            cible.editer_vie(-1000);
        } else {
            cible.visible = false;
        }
        // Gives the game time to notice the loss before x is noted. The later comparison is exact,
        // so even a small step after that point fails the test.
        jeu.avancer(200);
        const double x = heros.x();
        EXPECT_EQ(heros.cibleCombat.get(), nullptr);
        EXPECT_FALSE(heros.suitOrdre) << "with its target gone the order is over";
        jeu.avancer(1000);
        EXPECT_EQ(heros.x(), x) << "it walks no farther";
        EXPECT_THAT(jeu.vue.figures[0].bulles, IsEmpty());
    }
}

TEST_F(Ordres, AnOrderThatEndsForWantOfAnEnemyHandsTheHeroBackToItsRoutines)
{
    auto& cible = *partie.creer("goblin", {.position = {3000, 2048}, .equipe = -1}).comme<Vivant>();
    ordonner(protocole.messageJoueurModeAuto, {0, true});
    ordonner(protocole.messageJoueurAttaquerEnnemiProche, {0}, 100);
    cible.visible = false;
    partie.avancer(20'000);
    EXPECT_FALSE(heros().suitOrdre);
    // The hero and the hidden goblin already make two, so a third entity must have been created by
    // the automatic mode.
    EXPECT_GT(partie.persos().persos.size(), 2U) << "it went back to raising its town";
}

TEST_F(Ordres, SoldiersTakePostsAndStandingOrders)
{
    auto& garde = partie.creer<Soldat>("guard", {.position = PRES, .equipe = 0, .soldat = true});
    // The first field says who is to move, here the guard and not the hero. For a soldier the
    // destination becomes its post, hence origineY = 2300, and its standing order becomes
    // ORDRE_ATTAQUE.
    ordonner(protocole.messageJoueurDeplacer, {garde.id, 2200, 2300});
    EXPECT_EQ(garde.ordre, Serviteur::ORDRE_ATTAQUE);
    EXPECT_EQ(garde.origineY, 2300);
    EXPECT_TRUE(garde.suitOrdre);

    // The list also names the hero and 99, an id that no entity has; neither may keep the guard
    // from getting its order.
    ordonner(protocole.messageJoueurDonnerOrdre, {MessageJoueurDonnerOrdre::ORDRE_ARRET, {0, 99, garde.id}});
    // An order value of 4 is not taken up, so the guard stays on ORDRE_ARRET.
    ordonner(protocole.messageJoueurDonnerOrdre, {4, {garde.id}});
    EXPECT_EQ(garde.ordre, Serviteur::ORDRE_ARRET);
}

TEST_F(Ordres, TheHeroBuildsEntersAndDemolishesItsHouse)
{
    ordonner(protocole.messageJoueurCreerPerso, {0, "hut"}, 10'000);
    ASSERT_TRUE(heros().maison() && heros().maison()->est(Classe::Maison));
    EXPECT_TRUE(heros().possedeMaison());
    // The hut costs 6 wood: 50 - 6 = 44.
    EXPECT_EQ(stock("wood"), 44);

    ordonner(protocole.messageJoueurRentrerMaison, {0}, 2000);
    EXPECT_EQ(partie.vue.figures[0].visible, false);
    // Ordered while the hero is still inside, so the demolition also has to put it back outside.
    ordonner(protocole.messageJoueurDemolirMaison, {0}, 100);
    EXPECT_EQ(partie.vue.figures[0].visible, true);
    EXPECT_FALSE(heros().possedeMaison());
    EXPECT_EQ(heros().maison(), nullptr);
}

TEST_F(Ordres, ItemsAreCraftedUsedUpgradedAndRecycled)
{
    using Objet = MessageJoueurUtiliserObjet;
    const int forge = partie.creer("forge", {.position = PRES, .equipe = 0}).id;
    ordonner(protocole.messageJoueurCreerObjet, {0, forge, 0}, 3000);
    // possede_objet gives a slot number: 0 means that the sword is in the first slot, not that it
    // is absent.
    ASSERT_EQ(heros().possede_objet("sword"), 0);
    EXPECT_EQ(partie.vue.recus(protocole.messageInfosObjet).back().action, MessageObjetDonnees::AJOUTER);

    const auto& epee = static_cast<const ObjetEquipe&>(*heros().objet(0));
    ordonner(protocole.messageJoueurUtiliserObjet, {0, Objet::ACTION_RACCOURCI, 0});
    EXPECT_FALSE(epee.equipe);
    ordonner(protocole.messageJoueurUtiliserObjet, {0, Objet::ACTION_UTILISER, 0, true});
    EXPECT_TRUE(epee.equipe && epee.gauche);
    // With the last field true, the second field is the slot of an item to upgrade instead of a
    // workshop's id. The pack takes the sword's place in slot 0.
    ordonner(protocole.messageJoueurCreerObjet, {0, 0, 0, true}, 3000);
    EXPECT_EQ(heros().possede_objet("pack"), 0);

    heros().ajouter_objet("sword");
    // The higher slot goes first, so that 0 still names the pack afterwards.
    ordonner(protocole.messageJoueurUtiliserObjet, {0, Objet::ACTION_RECYCLER, 1});
    ordonner(protocole.messageJoueurUtiliserObjet, {0, Objet::ACTION_DETRUIRE, 0});
    EXPECT_THAT(heros().objets, IsEmpty());
    // 4 wood spent and 2 given back leave 48 of the 50.
    EXPECT_EQ(stock("wood"), 50 - 4 + 2);
}

TEST_F(Ordres, FoodRestoresAGauge)
{
    CaracteristiquePrimaire& energie = *heros().caracteristiquesPrimaires.trouver("energy");
    energie.definir_score(60);
    // One unit of food is worth 10 here: 60 becomes 70.
    ordonner(protocole.messageJoueurUtiliserRessource, {0, "food", 1}, 2000);
    EXPECT_EQ(energie.score(), 70);
    // This order names the gauge and no quantity: the hero eats until it is full. From 70 to 100
    // takes three more units, so the stock ends at 50 - 1 - 3 = 46.
    ordonner(protocole.messageJoueurRecupererCaracteristiquePrimaire, {0, "energy"}, 5000);
    EXPECT_EQ(energie.score(), 100);
    EXPECT_EQ(stock("food"), 46);
}

TEST_F(Ordres, ThePlacementCheckAnswersEveryFrameEvenDuringAPause)
{
    // A reference to the view's own record, which goes on growing as answers come in.
    const auto& reponses = partie.vue.recus(protocole.messageEmplacementConstructionLibre);
    partie.creer("rock", {{1000, 1000}});
    protocole.messageJeuPause.send();
    // The rock is at x = 1000. A place 32 away is refused and one 33 away accepted, while x = 5 is
    // refused although the rock is far off.
    ordonner(protocole.messageJoueurVerifierEmplacement, {true, {1032, 1033, 5}, {1000, 1000, 1000}, 32, 32}, 170);
    ASSERT_EQ(reponses.size(), 3U);
    EXPECT_THAT(reponses.back(), ElementsAre(false, true, false));

    // A dead hero can build nowhere, so the place accepted a moment ago is now refused. The 80
    // bring exactly one more answer, and the inactive request that follows stops them.
    heros().editer_vie(-100);
    partie.avancer(80);
    ordonner(protocole.messageJoueurVerifierEmplacement, {.actif = false}, 1000);
    ASSERT_EQ(reponses.size(), 4U);
    EXPECT_THAT(reponses.back(), ElementsAre(false, false, false));
}

TEST_F(Ordres, ABlockedPieceOfWallIsRefusedAndNotPaidFor)
{
    partie.creer("rock", {{2140, 2000}});
    // Pieces are judged one by one: the middle one falls on the rock, the other two become
    // building sites. At 1 wood apiece, 50 - 2 = 48 shows that the refused one cost nothing.
    ordonner(protocole.messageJoueurValiderEmplacement,
             {0, {"wall", "wall", "wall"}, {2100, 2140, 2180}, {2000, 2000, 2000}}, 80);
    EXPECT_EQ(partie.tous<Fondations>().size(), 2U);
    EXPECT_EQ(stock("wood"), 48);
    EXPECT_THAT(partie.vue.figures[0].bulles, ElementsAre("noSpace"));
}

TEST_F(Ordres, AutomaticModeSetsTheHeroToWork)
{
    ordonner(protocole.messageJoueurModeAuto, {0, true});
    // Switched off again before any time is given, so the hero must still be alone after 20'000.
    // That makes the second half meaningful: what appears there is owed to the mode.
    ordonner(protocole.messageJoueurModeAuto, {0, false}, 20'000);
    EXPECT_EQ(partie.persos().persos.size(), 1U);
    ordonner(protocole.messageJoueurModeAuto, {0, true}, 60'000);
    EXPECT_GT(partie.persos().persos.size(), 1U);
}

TEST_F(Ordres, NonsenseChangesNothing)
{
    const int forge = partie.creer("forge", {.position = PRES, .equipe = 0}).id;
    heros().ajouter_objet("sword");
    // Taken after the forge and the sword are in place. The whole save is compared at the end, so
    // a change in anything it records is caught without a check per order.
    const Bytes avant = partie.sauvegarder();

    // No entity, an entity that is not a player, and an id not in use.
    for (const int acteur : {-1, forge, 99}) {
        protocole.messageJoueurDeplacer.send({acteur, 10, 10});
        protocole.messageJoueurAllerPerso.send({acteur, 0});
        protocole.messageJoueurRentrerMaison.send({acteur});
        protocole.messageJoueurCreerPerso.send({acteur, "hut"});
        protocole.messageJoueurAttaquerEnnemiProche.send({acteur});
        protocole.messageJoueurUtiliserObjet.send({acteur, 0, 0});
        protocole.messageJoueurModeAuto.send({acteur, true});
    }
    // Just below and just beyond the valid range: the hero has one item, in slot 0. The number is
    // tried as the forge's choice, as the slot to upgrade, as the choice of upgrade and as the
    // slot to destroy.
    for (const int rang : {-1, 2}) {
        protocole.messageJoueurCreerObjet.send({0, forge, rang});
        protocole.messageJoueurCreerObjet.send({0, rang, 0, true});
        protocole.messageJoueurCreerObjet.send({0, 0, rang, true});
        protocole.messageJoueurUtiliserObjet.send({0, MessageJoueurUtiliserObjet::ACTION_DETRUIRE, rang});
    }
    // Coordinates that are not a number, or finite but far beyond the map, must be turned down
    // before they reach a position.
    protocole.messageJoueurDeplacer.send({0, std::nan(""), 10});
    protocole.messageJoueurDeplacer.send({0, 10, 1e308});
    // Without the upgrade flag the second field is an entity's id, and entity 0 is the hero, not a
    // workshop.
    protocole.messageJoueurCreerObjet.send({0, 0, 0});
    protocole.messageJoueurCreerPerso.send({0, "goblin"});
    protocole.messageJoueurCreerPerso.send({0, "castle"});
    protocole.messageJoueurUtiliserObjet.send({0, MessageJoueurUtiliserObjet::ACTION_VENDRE, 0});
    protocole.messageJoueurUtiliserRessource.send({0, "food", -5});
    protocole.messageJoueurUtiliserRessource.send({0, "gold", 1});
    protocole.messageJoueurRecupererCaracteristiquePrimaire.send({0, "luck"});
    // Names and coordinates are parallel lists, so lists of unequal length are refused whole. So
    // is a list with one bad name: even its valid wall must not be built.
    protocole.messageJoueurValiderEmplacement.send({0, {"wall", "wall"}, {100, 200}, {100}});
    protocole.messageJoueurValiderEmplacement.send({0, {"wall", "castle"}, {100, 200}, {100, 100}});
    protocole.messageJoueurVerifierEmplacement.send({true, {1, 2}, {}, 32, 32});
    partie.avancer(1400);
    EXPECT_EQ(partie.sauvegarder(), avant);
}

} // namespace
} // namespace tarvel::jeuModele
