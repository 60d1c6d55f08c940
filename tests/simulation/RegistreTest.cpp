/*
 * Checks how the registry of entities creates them, files them by role and counts them, and how
 * events that one entity signals reach the others. The fixture starts a game whose limits are both
 * 2, one for soldiers and one for wave monsters, so that a handful of entities is enough to fill
 * the field and make the rest wait. Many tests call the model directly and read the result at
 * once; avancer is used where time has to pass or the view has to be told. The hero is entity 0
 * and counts in the totals.
 */
#include "support/simulation/Partie.h"
#include "tarvel/fiches/Fiche.h"
#include "tarvel/jeuModele/perso/Animal.h"
#include "tarvel/jeuModele/perso/BatimentCaserne.h"
#include "tarvel/jeuModele/perso/BatimentDonjon.h"
#include "tarvel/jeuModele/perso/Fondations.h"
#include "tarvel/jeuModele/perso/Intermediaire.h"
#include "tarvel/jeuModele/perso/ProjectileAutoguide.h"
#include "tarvel/jeuModele/perso/ProjectileRetour.h"
#include "tarvel/jeuModele/perso/RessourceTerrain.h"
#include "tarvel/jeuModele/perso/Soldat.h"
#include "tarvel/jeuModele/perso/Tresor.h"
#include "tarvel/jeuModele/perso/composants/Ressource.h"
#include "tarvel/jeuModele/perso/evenements/CreationPersoEvent.h"
#include "tarvel/jeuModele/perso/evenements/PersosEvent.h"
#include "tarvel/jeuModele/perso/evenements/ProjectileEvent.h"
#include "tarvel/jeuModele/perso/evenements/TresorEvent.h"
#include "tarvel/jeuModele/registre/Creations.h"
#include "tarvel/jeuModele/registre/Effectifs.h"
#include "tarvel/jeuModele/registre/Emplacements.h"
#include "tarvel/jeuModele/ville/Ville.h"

#include <gmock/gmock.h>

namespace tarvel::jeuModele {
namespace {

using essais::Partie;
using testing::IsEmpty;
using Textes = std::vector<std::string>;

constexpr Vec2 PRES{2148, 2048};

struct Registre : testing::Test {
    Registre()
    {
        // The limits have to be in the config before demarrer(), as the game is started from it.
        partie.config["towns"][0].update({{"startingRessources", 50}, {"soldiersLimit", 2}});
        partie.config["waves"]["monstersLimit"] = 2;
        partie.demarrer();
    }

    Persos& persos() { return partie.persos(); }
    Effectifs& effectifs() { return persos().effectifs(); }
    Ville& ville() { return *persos().villes[0]; }
    Joueur& heros() { return partie.heros(); }

    /// The ids of the monsters that come in follow on from the last entity's.
    void envoyer(int nombre, int equipe)
    {
        effectifs().ajouter_vague({std::vector<VaguesCreerPerso>(nombre, {"goblin", 100, 100, 900, 100, equipe})});
    }

    // Asks through the hero, so the recruits fall under its town's soldier limit: those over it
    // need a barracks to wait in.
    void recruter(int nombre)
    {
        for (int i = 0; i < nombre; ++i) {
            heros().demander_creation({.creation = &partie.fiche("guard"), .x = 2000, .y = 2000});
        }
    }

    // Looks the id up in each register and strings the roles together in table order, so one
    // comparison shows both a missing role and an extra one. It takes an id rather than an entity
    // and can therefore be asked after the entity is destroyed.
    std::string roles_de(int id)
    {
        const Persos& registre = persos();
        const std::pair<bool, const char*> roles[] = {{registre.persosCollisions.contient(id), "pushes "},
                                                      {registre.ressourceTerrain.contient(id), "resource "},
                                                      {registre.montures.contient(id), "mount "},
                                                      {registre.combattants.contient(id), "fighter "},
                                                      {registre.batiments.contient(id), "building "},
                                                      {registre.batimentResurrection.contient(id), "shrine "},
                                                      {registre.batimentCaserne.contient(id), "barracks "},
                                                      {registre.donjons.contient(id), "lair "},
                                                      {registre.tresors.contient(id), "loot "}};
        std::string texte;
        for (const auto& [tenu, nom] : roles) {
            texte += tenu ? nom : "";
        }
        return texte;
    }

    Partie partie;
};

TEST_F(Registre, EachKindIsMadeAsItsClassAndFiledUnderItsRoles)
{
    const std::tuple<const char*, Classe, const char*> cas[] = {
        {"guard", Classe::Soldat, "pushes fighter "},
        {"priest", Classe::Guerisseur, "fighter "},
        {"human", Classe::Artisan, "fighter "},
        {"tree", Classe::RessourceTerrain, "resource "},
        {"deer", Classe::Animal, "resource "},
        {"horse", Classe::RessourceMobile, "mount "},
        {"turret", Classe::BatimentRotatif, "fighter building "},
        {"golem", Classe::BatimentMobile, "pushes fighter building "},
        {"shrine", Classe::BatimentResurrection, "building shrine "},
        {"barracks", Classe::BatimentCaserne, "resource building barracks "},
        {"lair", Classe::BatimentDonjon, "fighter building lair "},
        {"wall", Classe::Mur, "building "},
        {"sword", Classe::Tresor, "loot "}};
    int id = 0;
    for (const auto& [race, classe, roles] : cas) {
        // One set of birth options serves the whole table, so soldat is true even for a tree; the
        // class has to come from the race. Ids start at 1 because the hero has 0, and they go on
        // rising although each entity is destroyed before the next is made.
        Perso& perso = partie.creer(race, {.position = PRES, .equipe = 0, .soldat = true});
        EXPECT_EQ(perso.id, ++id);
        EXPECT_TRUE(perso.est(classe)) << race;
        EXPECT_EQ(roles_de(id), roles) << race;
        perso.detruire();
        EXPECT_EQ(roles_de(id), "") << race;
    }
    // These kinds are not made through creer_perso, which answers with a null pointer and must
    // leave nothing behind: the hero alone remains.
    for (const char* race : {"arrow", "site", "grass"}) {
        EXPECT_EQ(persos().creer_perso(partie.fiche(race), {}), nullptr);
    }
    EXPECT_EQ(persos().persos.size(), 1U);
}

TEST_F(Registre, MonstersOverTheCapWaitForADeathOnEitherSide)
{
    for (const int equipe : {SANS_EQUIPE, 0}) {
        // On team 0 the monsters are counted among the villagers, where the hero counts too, hence
        // the - 1.
        const auto montres = [&] { return equipe == 0 ? persos().nbVillageois() - 1 : persos().nbMonstres(); };
        envoyer(4, equipe);
        for (int reste = 4; reste > 0; --reste) {
            EXPECT_EQ(montres(), reste);
            // With 4 sent, 2 are on the field and 2 wait, yet the total says 4. After one death it
            // says 3 and there are still 2 on the field. The assertion also makes sure that there
            // is a goblin left to kill.
            ASSERT_EQ(persos().nombre_persos("goblin"), std::min(reste, 2));
            // No time passes before the next check, so the replacement has to come in during
            // mourir() itself.
            partie.tous<Combattant>().back()->mourir();
        }
        EXPECT_EQ(montres(), 0);
        EXPECT_EQ(effectifs().nbMonstresActifs(), 0);
    }
}

TEST_F(Registre, ADeadLairsWaitingMonstersAreNoLongerCounted)
{
    // The two places go to the first wave. Its third goblin and the nine of the other two waves
    // wait.
    envoyer(3, SANS_EQUIPE);
    envoyer(4, 1);
    envoyer(5, 0);
    // The death of a lair removes the waiting monsters of its own team: first 4, then 5. What is
    // left is one in waiting, 2 + 1 = 3 monsters, and the hero as the only villager.
    partie.creer("lair", {.equipe = 1}).mourir();
    partie.creer("lair", {.equipe = 0}).mourir();
    EXPECT_EQ(effectifs().monstresEnAttente().size(), 1U);
    EXPECT_EQ(persos().nbMonstres(), 3);
    EXPECT_EQ(persos().nbVillageois(), 1);
}

TEST_F(Registre, EverySoldierCountsOnceFromRecruitmentToDeath)
{
    recruter(3); // The third has no barracks to wait in.
    EXPECT_EQ(ville().nbSoldats, 2);

    auto& caserne = partie.creer<BatimentCaserne>("barracks", {.position = PRES, .equipe = 0});
    // The hero is put to work at the barracks so that the next recruits, all over the limit, have
    // a place to wait: 2 in the field and 3 inside make 5.
    heros().aller_travailler(caserne);
    recruter(3);
    EXPECT_EQ(ville().nbSoldats, 5);

    // The death frees a place, and one soldier leaves the barracks at once, appearing at its
    // position. The total drops by one to 4: 2 in the field, 2 inside.
    partie.tous<Soldat>().front()->mourir();
    EXPECT_EQ(partie.tous<Soldat>().back()->position(), PRES);
    EXPECT_EQ(ville().nbSoldats, 4);
    EXPECT_EQ(ville().nbSoldatsActifs, 2);
    // The view learns the size of the garrison only as the game advances.
    partie.avancer();
    EXPECT_EQ(partie.vue.figures[caserne.id].garnison, 2);

    // The two still inside are lost with the barracks: 4 - 2 = 2.
    caserne.mourir();
    EXPECT_EQ(ville().nbSoldats, 2);
}

TEST_F(Registre, AFinishedWorkshopOffersItsChoiceOrIsWorkedAtOnce)
{
    const auto& choix = partie.vue.recus(partie.protocole.messagePersoChoisirFabrication);
    heros().iaConstruireBatiment = &partie.fiche("forge");
    heros().creer_perso(partie.fiche("forge"));
    Fondations& chantier = *partie.tous<Fondations>().at(0);
    // Kept for later, because the site gives way to the finished building, which has an id of its
    // own.
    const int id = chantier.id;
    // Damage done to the site before it is finished; the last check finds it again as 0.95 of the
    // forge's full life.
    chantier.editer_vie(-5);
    ASSERT_TRUE(partie.avancer_jusqu_a([&] { return !choix.empty(); }, 10'000));
    EXPECT_EQ(choix[0].texte, "forge");
    EXPECT_EQ(heros().iaConstruireBatiment, nullptr);

    heros().creer_perso(partie.fiche("farm"));
    // A farm leaves nothing to choose, so no second message may arrive: the hero goes straight on
    // to work there.
    partie.avancer(10'000);
    EXPECT_EQ(choix.size(), 1U);
    EXPECT_EQ(heros().cibleTravail->race(), "farm");
    EXPECT_NEAR(partie.vue.figures[id].vies.front(), 0.2, 1e-6);
    EXPECT_EQ(partie.vue.figures[id].etape, 3);
    EXPECT_NEAR(partie.vue.figures[choix[0].id].vies.back(), 0.95, 1e-6) << "it keeps its site's damage";
}

TEST_F(Registre, WhatIsNoBuildingGrowsFromAPlaceholderWithItsMakersBonus)
{
    heros().ajouter_objet("pack");
    heros().creer_perso(partie.fiche("tree"));
    // A tree is not a building, so it gets this placeholder instead of a building site.
    ASSERT_EQ(partie.tous<Intermediaire>().size(), 1U);
    partie.avancer(10'100);
    // The wait is over and the placeholder has become the real tree, 4 below the hero's position.
    const RessourceTerrain& arbre = *partie.tous<RessourceTerrain>().at(0);
    EXPECT_EQ(arbre.quantite(), 40);
    EXPECT_EQ(arbre.position(), heros().position() + (Vec2{0, 4}));
    EXPECT_EQ(partie.vue.figures[arbre.id].creation->anim, "grow");
}

TEST_F(Registre, AnAnimalsRemainsAreMovedToAFreePlace)
{
    partie.creer("rock", {PRES});
    partie.creer<Animal>("deer", {PRES}).subir(100, heros());
    // Index 0 is the rock, created first. The rock and the deer share one spot, so the remains
    // cannot stay there and have to turn up at least 28 away.
    const RessourceTerrain& carcasse = *partie.tous<RessourceTerrain>().at(1);
    EXPECT_EQ(carcasse.quantite(), 10);
    EXPECT_GE(distance(carcasse.position(), PRES), 28);
}

TEST_F(Registre, TheSearchForAPlaceSpiralsClockwise)
{
    Perso& batisseur = partie.creer("human", {{1000, 1000}});
    // Offsets in steps of 32, with y pointing down. The sixth one, {-1, 2}, stands for (968,
    // 1064).
    const Vec2 pas[] = {{0, 0},  {1, 0},  {1, 1},   {1, 2},  {0, 2},  {-1, 2},
                        {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {2, -1}};
    for (const Vec2 attendu : pas) {
        // Fixes the random draw the search makes, so that it starts the same way at each call.
        partie.hasard().script({0});
        const auto place = trouver_position_libre_construction(batisseur, 8, 8, 0);
        ASSERT_EQ(place, batisseur.position() + attendu * 32);
        // Blocks the place just found, which forces the next call one step farther along the
        // spiral. The rock is set 12 lower than the place itself.
        partie.creer("rock", {*place + Vec2{0, 12}});
    }
    // A builder off the map finds no place at all, and the search has to end with nullopt rather
    // than go on.
    EXPECT_EQ(trouver_position_libre_construction(partie.creer("human", {{-300, 1000}}), 8, 8, 0), std::nullopt);
}

TEST_F(Registre, AFreePlaceIsOneThatNoObstacleEvenTouches)
{
    partie.creer("lair", {{1000, 1000}});
    partie.creer("cow", {{1200, 1000}});
    // The rows come in pairs, one unit apart, and touching already counts as blocked. They fit a
    // footprint 32 wide around x that reaches 200 up from y: at y = 1200 its top is at 1000, level
    // with the lair's foot, and at 1201 it is clear. The cow does not block.
    const std::tuple<int, int, bool> cas[] = {{1048, 1000, false}, {1049, 1000, true},  {952, 936, false},
                                              {952, 935, true},    {1000, 1200, false}, {1000, 1201, true},
                                              {1200, 1000, true}};
    for (const auto& [x, y, libre] : cas) {
        EXPECT_EQ(position_libre_contruction(partie.monde(), 32, 200, x, y), libre) << x << ", " << y;
    }
}

TEST_F(Registre, AStepPicksUpAllTheLootInReach)
{
    // 12, 22 and 152 from the hero: the first two are within reach, the third is not.
    for (const int x : {2060, 2070, 2200}) {
        heros().emit(TresorEvent::CREER, {&partie.fiche("stone"), x, 2048, 3});
    }
    // Loot created off the map is brought back to its edge: (-50, 9000) becomes (0, 4096).
    heros().emit(TresorEvent::CREER, {&partie.fiche("stone"), -50, 9000, 3});
    heros().signaler(PersosEvent::DEPLACER);
    // Both heaps in reach are taken in one step: 50 + 3 + 3 = 56.
    EXPECT_EQ(heros().ressources.trouver("stone")->quantite(), 56);
    ASSERT_EQ(persos().tresors.size(), 2U);
    EXPECT_EQ(partie.tous<Tresor>().back()->position(), (Vec2{0, 4096}));
}

TEST_F(Registre, AWalkerPushesOnlyTheRankAndFileWithinItsOwnRadius)
{
    const auto creer = [&](const char* race, double ecart) {
        return &partie.creer<Mobile>(race, {.position = PRES + Vec2{ecart, 0}, .equipe = 0, .soldat = true});
    };
    Mobile* marcheur = creer("guard", 0);
    // The golem at 15.9 is pushed and the guard at exactly 16 is not, so the radius itself is
    // excluded. The priest is much nearer, but is not filed among those that can be pushed.
    const std::array autres{creer("golem", 15.9), creer("guard", 16), creer("priest", 5)};
    marcheur->signaler(PersosEvent::DEPLACER);
    EXPECT_GT(autres[0]->inertieX, 0);
    EXPECT_EQ(autres[1]->inertieX, 0);
    EXPECT_EQ(autres[2]->inertieX, 0);
    EXPECT_EQ(marcheur->inertieX, 0);
}

TEST_F(Registre, AStepIsHandedOnBeforeOrAfterWhatItRunsIntoByTheWalkersKind)
{
    struct Cas {
        const char* qui;
        const char* race;
        Naissance naissance;
        // The expected sequence. "step" marks the moment the step is handed on; "push" and
        // "pick-up" stand before or after it, or are missing when the walker causes neither.
        Textes ordre;
    };
    const Cas cas[] = {
        {"townsperson", "human", {.equipe = 0}, {"step", "pick-up"}},
        {"hero", nullptr, {}, {"step", "pick-up"}},
        {"soldier", "guard", {.equipe = 0, .soldat = true}, {"push", "step"}},
        {"golem", "golem", {.equipe = 0}, {"push", "step"}},
        {"wave monster", "goblin", {.agresseur = true}, {"step", "push"}},
        {"other monster", "goblin", {}, {"step"}},
        {"animal", "cow", {}, {"step"}},
    };
    Object temoin;
    for (std::size_t i = 0; i < std::size(cas); ++i) {
        const Cas& c = cas[i];
        Naissance naissance = c.naissance;
        // Rows are 300 apart, so the neighbours and loot of one row are out of reach in the next.
        // The hero has no race to create and is tested where it stands.
        naissance.position = c.race ? Vec2{600 + 300.0 * static_cast<double>(i), 600} : heros().position();
        Perso& marcheur = c.race ? partie.creer(c.race, naissance) : heros();
        const Mobile& voisin =
            partie.creer<Mobile>("guard", {.position = marcheur.position() + Vec2{4, 0}, .equipe = 0, .soldat = true});
        const std::size_t nbTresors = persos().tresors.size();
        heros().emit(TresorEvent::CREER, {&partie.fiche("stone"), to_int(marcheur.x()), to_int(marcheur.y()), 1});
        // Proves that the loot was added as a new heap, so that back() really is this row's.
        ASSERT_EQ(persos().tresors.size(), nbTresors + 1);
        const Perso& tresor = *partie.tous<Tresor>().back();

        Textes ordre;
        // Nothing announces a push or a pick-up, so they are read from their effects: inertia on
        // the neighbour, loot destroyed. Each is noted once, at the first look that finds it.
        const auto noter = [&] {
            for (const auto& [rencontre, faite] :
                 {std::pair{"push", voisin.inertieX != 0 || voisin.inertieY != 0}, {"pick-up", tresor.detruit()}}) {
                if (faite && std::ranges::find(ordre, rencontre) == ordre.end()) {
                    ordre.emplace_back(rencontre);
                }
            }
        };
        // Looks for effects before writing "step": whatever is found here came first. The look
        // after signaler() catches the rest. For the soldier the neighbour has already been pushed
        // at this point, which gives push, step.
        persos().on(PersosEvent::PAS_TRANSMIS, temoin, [&](const PersosEvent& pas) {
            if (pas.perso == &marcheur) {
                noter();
                ordre.emplace_back("step");
            }
        });
        marcheur.signaler(PersosEvent::DEPLACER);
        noter();
        // The listener holds references to this row's variables, so it must be removed before the
        // next row begins.
        persos().off(PersosEvent::PAS_TRANSMIS, temoin);
        EXPECT_EQ(ordre, c.ordre) << c.qui;
    }
}

TEST_F(Registre, AShotBecomesTheMissileThatItsOptionsCallFor)
{
    auto& cible = partie.creer<Vivant>("goblin", {{2348, 2064}});
    const auto tirer = [&](const fiches::Special* special, double delai) {
        heros().emit(ProjectileEvent::CREER,
                     {&heros(), &cible, &partie.fiche("arrow"), 2048, 2048, 100, 400, 0, delai, special, -24});
        return partie.tous<Projectile>().back();
    };
    const fiches::Special guide{.selfGuided = 0.1, .angle = 0.5, .pierce = true};
    // Both angles are set, and fixedAngle wins: the rotation is -1, not 0.5.
    const fiches::Special fixe{.selfGuided = 0.1, .angle = 0.5, .fixedAngle = -1};
    // An empty set of quantities is enough: that back is present is what makes the missile one
    // that returns.
    const fiches::Special retour{.back = fiches::Quantites{}};

    const Projectile* missile = tirer(&guide, 0);
    EXPECT_TRUE(missile->est(Classe::ProjectileAutoguide) && missile->transperce);
    EXPECT_DOUBLE_EQ(missile->rotation, 0.5);
    EXPECT_DOUBLE_EQ(tirer(&fixe, 0)->rotation, -1);
    EXPECT_TRUE(tirer(&retour, 0)->est(Classe::ProjectileRetour));

    // Only the id is kept, as the game now advances and the view is asked about the missile
    // instead. This shot has no special options and a delay of 0.2, which the 500 are long enough
    // to cover.
    const int id = tirer(nullptr, 0.2)->id;
    partie.avancer(500);
    const essais::Vue::Figure& vu = partie.vue.figures[id];
    EXPECT_EQ(vu.creation->anim, "pop");
    EXPECT_EQ(vu.creation->decalageY, -24);
    EXPECT_EQ(vu.rotation, 0);
    EXPECT_THAT(vu.pas, testing::Not(IsEmpty()));
}

TEST_F(Registre, ANewEpochReachesTheTownsPeopleAndEndsTheirProjects)
{
    auto& donjon = partie.creer<BatimentDonjon>("lair", {.equipe = 0});
    heros().iaConstruireObjet = &partie.fiche("sword");
    // Long enough to enter the next epoch once. The hero and the lair of its town both have to
    // follow, and the object the hero meant to make is given up.
    partie.avancer(150'000);
    EXPECT_EQ(heros().epoque, 1);
    EXPECT_EQ(donjon.epoque, 1);
    EXPECT_EQ(heros().iaConstruireObjet, nullptr);
}

} // namespace
} // namespace tarvel::jeuModele
