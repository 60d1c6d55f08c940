/*
 * Builds new worlds from mission settings and checks who and what is in them before play begins. A
 * helper merges a piece of JSON into the default configuration, builds the world and makes sure
 * that a player exists. Tests then read the registry, the towns and the messages sent to the view.
 * Characters are numbered in order of creation, the hero being 0, and several checks rely on those
 * numbers.
 */
#include "support/simulation/Partie.h"
#include "tarvel/jeuModele/perso/BatimentDonjon.h"
#include "tarvel/jeuModele/perso/Fondations.h"
#include "tarvel/jeuModele/perso/Maison.h"
#include "tarvel/jeuModele/perso/RessourceTerrain.h"
#include "tarvel/jeuModele/perso/Soldat.h"
#include "tarvel/jeuModele/perso/composants/CaracteristiquePrimaire.h"
#include "tarvel/jeuModele/perso/composants/Ressource.h"
#include "tarvel/jeuModele/registre/Effectifs.h"
#include "tarvel/jeuModele/ville/Ville.h"
#include "tarvel/messages/EnTeteMonde.h"

#include <gmock/gmock.h>

namespace tarvel::jeuModele {
namespace {

using namespace messages;
using essais::Partie;
using testing::ElementsAre;

void construire(Partie& partie, const char* config)
{
    // The merge stops at the first level: a new list of towns replaces the default one entirely.
    partie.config.update(Json::parse(config));
    partie.construire();
    // A failure leaves this helper but not the test that called it, which goes on to its next
    // line.
    ASSERT_TRUE(partie.persos().joueur);
}

int stock(Perso* perso, std::string_view id)
{
    // Both results are used at once, so the character must be an artisan and the resource one that
    // it carries.
    return perso->comme<Artisan>()->ressources.trouver(id)->quantite();
}

TEST(NouveauMonde, TownsArePeopledByFactionAndCountedBySide)
{
    Partie partie;
    // Towns 0 and 2 share a side, as the third names team 0, so 3 + 2 = 5 villagers. The 4 goblins
    // and the lone human of the last town make the 5 monsters.
    construire(partie, R"({"towns": [
        {"characters": 3, "x": 10, "y": 20, "startingRessources": 20, "startingItems": {"sword": 1, "gone": 1}},
        {"characters": 4, "x": 100, "faction": 1, "startingAge": 1},
        {"characters": 2, "equip": 0, "faction": 7},
        {"characters": 1, "startingRessources": {"food": 5}, "startingAge": 2}]})");
    Persos& persos = partie.persos();

    // A town's place is given in squares of 32: 10 and 20 become 320 and 640.
    EXPECT_EQ(partie.heros().position(), (Vec2{320, 640}));
    EXPECT_EQ(partie.vue.recus(partie.protocole.messageInfosMondeVillageois).back().nombre, 5);
    EXPECT_EQ(partie.vue.recus(partie.protocole.messageInfosMondeVillageoisMax).back().nombre, 5);
    EXPECT_EQ(partie.vue.recus(partie.protocole.messageInfosMondeMonstres).back().nombre, 5);
    // Inhabitants of a hostile town count as monsters but not as active ones.
    EXPECT_EQ(persos.effectifs().nbMonstresActifs(), 0);
    EXPECT_EQ(persos.nombre_persos("goblin"), 4);

    const BatimentDonjon& donjon = *partie.tous<BatimentDonjon>().at(0);
    EXPECT_EQ(donjon.position(), (Vec2{3200, 2048}));
    EXPECT_EQ(donjon.nbMonstresParVagues, 6);
    EXPECT_EQ(donjon.epoque, 1);

    const auto gens = partie.tous<Artisan>();
    ASSERT_EQ(gens.size(), 6U);
    EXPECT_LE(std::abs(gens[1]->x() - 320), 160);
    EXPECT_EQ(gens[3]->ville, 2);
    EXPECT_EQ(stock(gens[3], "wood"), 20) << "an ally is provided for by its side's town";
    // The unknown item "gone" is dropped without stopping the build, so the sword is alone.
    EXPECT_EQ(gens[3]->objets.size(), 1U);
    EXPECT_EQ(stock(gens[5], "wood"), 0);
    // A plain number for the starting resources gave wood above, while an object gives what it
    // names: 5 food and no wood.
    EXPECT_EQ(stock(gens[5], "food"), 5);
    EXPECT_EQ(gens[5]->epoque, 2);
    EXPECT_EQ(gens[5]->apparence.at(0).c, 5) << "the fourth of the last eight colours";
}

TEST(NouveauMonde, ATeamPastTheLastTownUsesItsFirstTown)
{
    Partie partie;
    // There are three towns, so team 5 is no town's index and falls back on the first town that
    // names it. Character 1 lives in the second town but gets the 9 wood of the first. Team 4,
    // which no town names, has none.
    construire(partie, R"({"towns": [{"characters": 1, "equip": 5, "startingRessources": 9, "startingAge": 1},
                                     {"characters": 1, "equip": 5}, {"characters": 1, "equip": -1}]})");
    EXPECT_EQ(partie.persos().ville_de(5), partie.persos().villes[0].get());
    EXPECT_EQ(partie.persos().ville_de(4), nullptr);
    EXPECT_EQ(stock(partie.persos().persos.trouver(1), "wood"), 9);
    EXPECT_EQ(stock(partie.persos().persos.trouver(2), "wood"), 0);
    EXPECT_EQ(partie.vue.recus(partie.protocole.messageEpoqueActualiserNumero).back().noEpoque, 1);
}

TEST(NouveauMonde, AFactionLeftToChanceIsKeptByASave)
{
    Partie partie;
    partie.lancer();
    // The draw happens during the build, so the script must be set before it.
    partie.hasard().script({0.5});
    construire(partie, R"({"towns": [{"characters": 1}, {"faction": -1}]})");
    const Bytes fichier = partie.sauvegarder();
    ByteReader octets(fichier);
    // The save holds the faction that was drawn, not the -1 that asked for a draw. Otherwise a
    // resumed game could draw another one.
    EXPECT_EQ(EnTeteMonde::lire(octets)->config["towns"][1]["faction"], 1);
    EXPECT_EQ(partie.persos().donjons.size(), 1U);
}

TEST(NouveauMonde, AMissionDescribesItsCharacters)
{
    Partie partie;
    // Places are in world units here, unlike those of towns. The entry without any detail becomes
    // a goblin, which makes two, and the villagers' maximum stays at the town's 4.
    construire(partie, R"({"towns": [{"characters": 4}], "characters": [
        {"x": 100, "y": 200, "life": -30, "apparence": [{"f": 1, "c": 4}], "items": {"potion": 3}},
        {"race": "goblin"}, {}]})");
    const Artisan& premier = *partie.tous<Artisan>().at(1);
    EXPECT_EQ(premier.position(), (Vec2{100, 200}));
    // The life given is a change to the full value: 100 - 30 = 70.
    EXPECT_EQ(premier.vie->score(), 70);
    EXPECT_THAT(premier.apparence, ElementsAre(CoucheApparence{1, 4}));
    EXPECT_EQ(premier.quantite_objet("potion"), 3);
    EXPECT_EQ(partie.persos().nombre_persos("goblin"), 2);
    EXPECT_EQ(partie.persos().nbVillageoisMax(), 4);
}

TEST(NouveauMonde, AnAbsurdNumberOfStartingItemsIsCutDown)
{
    Partie partie;
    partie.config["towns"][0]["startingItems"] = {{"trinket", 2'000'000'000}};
    partie.construire();
    // Two billion are cut to a hundred for one character.
    EXPECT_EQ(partie.heros().objets.size(), 100U);
}

TEST(NouveauMonde, AGameThatHandsOutTooManyItemsIsRefused)
{
    // Arming a crowd with a hundred things each once took the mission fuzzer over ten seconds.
    const Json habitants = Json::parse(R"({"towns": [{"characters": 1584, "startingItems": {"trinket": 1e308}}]})");
    Json personnages = {{"characters", Json::array()}};
    for (int i = 0; i < 300; ++i) {
        personnages["characters"].push_back(Json::parse(R"({"items": {"trinket": 100}})"));
    }
    for (const Json& trop : {habitants, personnages}) {
        Partie partie;
        partie.config.update(trop);
        partie.construire();
        EXPECT_FALSE(partie.vue.recus(partie.protocole.messageJeuEchec).empty()) << trop.begin().key();
        // The refusal leaves no one behind, not even the hero.
        EXPECT_TRUE(partie.persos().persos.empty()) << trop.begin().key();
    }
}

TEST(NouveauMonde, AMissionBuildsBeforehand)
{
    Partie partie;
    construire(partie, R"({"towns": [{"characters": 2, "startingRessources": 10}], "prebuild": [
        {"id": "hut", "owner": 1},
        {"id": "guard", "owner": 1, "x": 500, "y": 300, "randomX": 100, "order": 1},
        {"id": "goblin", "x": 900, "y": 900, "maxLife": 500, "life": -100},
        {"id": "tower", "owner": 1, "x": 700, "y": 700, "prebuild": 0.5},
        {"id": "tower", "owner": 1, "x": 700, "y": 700, "prebuild": 0.5},
        {"id": "wall", "x": 800, "y": 800, "prebuild": 0.5}, {"id": "wall"}, {"id": "gone", "x": 5, "y": 5}]})");
    Persos& persos = partie.persos();
    // The hero, the owner, the hut, the guard, the goblin and one tower. The second tower finds
    // its place taken, and neither the walls nor the unknown "gone" add anything.
    ASSERT_EQ(persos.persos.size(), 6U);

    Artisan& proprietaire = *partie.tous<Artisan>().at(1);
    EXPECT_TRUE(proprietaire.possedeMaison());
    EXPECT_EQ(proprietaire.maison(), persos.persos.trouver(2));
    EXPECT_EQ(stock(&proprietaire, "wood"), 9);
    EXPECT_EQ(partie.tous<Fondations>().at(0)->tempsConstruction, 6);

    const Soldat& garde = *partie.tous<Soldat>().at(0);
    // A spread of 100 moves x to either side of 500. No spread is given for y, which stays at
    // exactly 300.
    EXPECT_TRUE(garde.x() >= 400 && garde.x() < 600 && garde.x() != 500 && garde.y() == 300);
    EXPECT_EQ(garde.ordre, Serviteur::ORDRE_DEFENSE);
    EXPECT_EQ(persos.villes[0]->nbSoldats, 1);

    // The maximum is raised to 500 and 100 is taken away, so 400 / 500 = 0.8.
    EXPECT_DOUBLE_EQ(persos.combattants.trouver(4)->vie->coef(), 0.8);
    EXPECT_EQ(persos.nbMonstres(), 1);
    // A monster placed by the mission is active at once, unlike the people of a hostile town.
    EXPECT_EQ(persos.effectifs().nbMonstresActifs(), 1);
}

TEST(NouveauMonde, ResourcesAreScatteredUntilTheMapIsFull)
{
    Partie vaste;
    construire(vaste, R"({"land": {"ressources": 200}})");
    EXPECT_EQ(vaste.persos().nombre_persos("tree"), 200);

    Partie exigue;
    // On a map this small a single tree finds room. The scattering must give up there and not go
    // on looking for 199 more places.
    exigue.terrain = essais::prairie(2);
    construire(exigue, R"({"land": {"ressources": 200}})");
    EXPECT_EQ(exigue.persos().nombre_persos("tree"), 1);

    Partie precoce;
    // A tree that belongs to a later epoch than the world's first is not scattered at all.
    precoce.fiches["tree"]["age"] = 1;
    construire(precoce, R"({"land": {"ressources": 200}})");
    EXPECT_EQ(precoce.persos().nombre_persos("tree"), 0);
}

} // namespace
} // namespace tarvel::jeuModele
