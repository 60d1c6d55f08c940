/*
 * Follows the hero through the notices it sends to the interface and the experience it earns. A
 * test opens a journal on the hero, makes it walk, work, fight or handle items, then compares the
 * notices, in order, with the list expected. Two helpers read experience from the hero's own kinds
 * of skill and characteristic, and two others turn notices into short texts. Items are named by
 * their place in the bag, and places shift when an item goes, so the order of the calls decides
 * which number means which item.
 */
#include "Scene.h"

#include "tarvel/jeuModele/perso/composants/Attaque.h"
#include "tarvel/jeuModele/perso/composants/CaracteristiqueSecondaireJoueur.h"
#include "tarvel/jeuModele/perso/composants/CompetenceJoueur.h"
#include "tarvel/jeuModele/perso/evenements/CibleEvent.h"
#include "tarvel/jeuModele/perso/evenements/JaugeEvent.h"
#include "tarvel/jeuModele/perso/evenements/JoueurEvent.h"
#include "tarvel/jeuModele/perso/evenements/ObjetEvent.h"
#include "tarvel/jeuModele/perso/evenements/SonEvent.h"
#include "tarvel/jeuModele/registre/Creations.h"

#include <fmt/core.h>

namespace tarvel::jeuModele {
namespace {

using Action = messages::MessageJoueurCible;
using Info = messages::MessageJoueurDonnees;

double xp_carac(const Joueur& heros, std::string_view id)
{
    // The id must be one that the hero has, since the result of trouver is dereferenced directly.
    // A characteristic of another class makes the cast throw.
    return dynamic_cast<CaracteristiqueSecondaireJoueur&>(*heros.caracteristiquesSecondaires.trouver(id)).xp();
}

double xp_travail(const Joueur& heros)
{
    return dynamic_cast<CompetenceJoueur&>(*heros.competences.trouver("work")).xp();
}

/// Empties the notices, as "action number" lines; a removal tells what it took away and what is left.
std::vector<std::string> lire(std::vector<ObjetEvent>& avis)
{
    // Indexed by the notice's action number, so the order of these words must follow the message's
    // constants.
    constexpr const char* ACTIONS[] = {"add", "", "wear", "doff", "count", "remove", "time"};
    std::vector<std::string> lignes;
    for (const ObjetEvent& un : std::exchange(avis, {})) {
        if (un.action == messages::MessageObjetDonnees::SUPPRIMER) {
            lignes.push_back(fmt::format("remove {} ({}): {}", un.id, un.deltaQuantite, std::get<int>(un.donnnes)));
            continue;
        }
        const int* nombre = std::get_if<int>(&un.donnnes);
        lignes.push_back(fmt::format("{} {}{}", ACTIONS[un.action], un.id, nombre ? fmt::format(": {}", *nombre) : ""));
    }
    return lignes;
}

// Unlike the overload above, this leaves the journal as it is, so a second call returns the
// earlier lines again.
std::vector<std::string> lire(const std::vector<JoueurEvent>& avis, int type)
{
    std::vector<std::string> lignes;
    for (const JoueurEvent& un : avis) {
        if (un.typeInfo == type) {
            lignes.push_back(un.infos);
        }
    }
    return lignes;
}

TEST(Joueur, TheMarkerFollowsItsCurrentTargetOnly)
{
    Scene scene;
    Joueur& heros = scene.heros();
    auto& marques = scene.journal(heros, CibleEvent::ACTUALISER_CIBLE);
    heros.aller(100.9, 200);
    // Coordinates lose their fraction: 100.9 becomes 100. An empty event takes the marker away.
    EXPECT_THAT(marques, ElementsAre(CibleEvent{}, CibleEvent{}, CibleEvent{Action::ACTION_DEPLACEMENT, 100, 200}));

    auto& loup = scene.poser<Mobile>("wolf", 900, 500);
    heros.attaquer(loup);
    loup.aller(1000, 500);
    scene.avancer(80);
    // One step has taken the wolf from 900 to 906, and the marker stands 16 pixels above its
    // position.
    EXPECT_EQ(marques.back(), (CibleEvent{Action::ACTION_ATTAQUE, 906, 484}));

    auto& mur = scene.poser("wall", 900, 900);
    heros.attaquer(mur);
    // The wolf goes on walking during these two steps, but the marker must now stay on the wall.
    scene.avancer(160);
    EXPECT_EQ(marques.back(), (CibleEvent{Action::ACTION_CHASSE, 900, 884}));
    mur.mourir();
    EXPECT_EQ(marques.back(), CibleEvent{});
}

TEST(Joueur, SlowWorkShowsAGaugeTheStockAndASound)
{
    Scene scene(R"({"chop": {"type": "sound", "chemin": "sounds/", "files": ["a.mp3"]},
        "tree": {"height": 90, "quantity": 2, "produce": [{"time": 2, "repeat": true, "quantity": -1, "sound": "chop",
                                                           "gainRessource": {"wood": 1}, "xpSkill": {"work": 2}}]}})");
    Joueur& heros = scene.heros();
    auto& arbre = scene.poser<Perso>("tree", 20, 50);
    const auto& marques = scene.journal(heros, CibleEvent::ACTUALISER_CIBLE);
    const auto& stocks = scene.journal(heros, QuantiteCibleEvent::ACTUALISER_QUANTITE);
    const auto& sons = scene.journal(heros, SonEvent::JOUER_SON);
    std::vector<double> jauge;
    heros.on(JaugeEvent::ACTUALISER_JAUGE_TRAVAIL, scene, [&](const JaugeEvent& avis) { jauge.push_back(avis.coef); });

    heros.aller_travailler(arbre);
    EXPECT_EQ(marques.back(), (CibleEvent{Action::ACTION_TRAVAIL, 20, 34}));
    scene.avancer(2080);
    // The first 80 ms pass before work begins. The gauge then moves every 500 ms of the 2 s task,
    // and the closing 0.001 opens the second unit.
    EXPECT_THAT(std::exchange(jauge, {}), ElementsAre(0.001, 0.25, 0.5, 0.75, 1, 0.001));
    scene.avancer(600);
    heros.pause();
    scene.avancer(9000);
    heros.reprendre();
    scene.avancer(9000);
    // The first 0.25 dates from before the pause. On resuming, the unit starts again from 0.001
    // instead of going on from there, and no new round follows the last 1 because the stock is
    // empty.
    EXPECT_THAT(std::exchange(jauge, {}), ElementsAre(0.25, 0.001, 0.25, 0.5, 0.75, 1));
    EXPECT_THAT(stocks, ElementsAre(QuantiteCibleEvent{arbre.id, 2, 2}, QuantiteCibleEvent{arbre.id, 1, 2},
                                    QuantiteCibleEvent{arbre.id, 0, 0}));
    EXPECT_EQ(marques.back(), CibleEvent{});
    ASSERT_THAT(sons, SizeIs(2));
    EXPECT_EQ(sons[0].chemin, "sounds/a.mp3");
    // Two units at 2 points each make 4, and the skill receives three times that.
    EXPECT_EQ(xp_travail(heros), 12);

    heros.aller_travailler(scene.poser<Perso>("bush", 20, 50));
    scene.avancer(3000);
    EXPECT_THAT(jauge, IsEmpty());
}

TEST(Joueur, ItemNoticesKeepTheInterfacesNumbersRight)
{
    Scene scene(R"({"vest": {"bonus": {"work": 100}}, "ward": {"type": "item", "category": "body"},
                    "torch": {"type": "item", "category": "hand", "equip": true, "unequip": {"quantity": -1}}})");
    Joueur& heros = scene.heros();
    auto& avis = scene.journal(heros, ObjetEvent::INFOS_OBJET);
    heros.ajouter_objet("vest");
    heros.ajouter_objet("salve", 15);
    heros.supprimer_objet(0);
    // Wearing is told before adding. Once the vest goes, the salve moves from place 1 to 0, and
    // without the vest's bonus its 15 are cut to 10.
    EXPECT_THAT(lire(avis), ElementsAre("wear 0", "add 0", "add 1", "remove 0 (-1): 0", "count 0: 10"));

    heros.ajouter_objet("vest");
    heros.ajouter_objet("salve", 2);
    heros.gagner_objet_temporaire("ward", 1);
    heros.gagner_objet_temporaire("ward", 1);
    scene.avancer(2000);
    // The ward takes the body place from the vest, so the salve's limit drops again and 12 become
    // 10. The two grants of 1 s add up to 2, counted down each second. The vest is not put back on
    // when the ward expires.
    EXPECT_THAT(lire(avis), ElementsAre("wear 1", "add 1", "count 0: 12", "doff 1", "wear 2", "add 2", "count 0: 10",
                                        "time 2: 2", "time 2: 1", "time 2: 0", "remove 2 (-1): 0"));

    heros.ajouter_objet("torch");
    // Using the worn torch takes it off, and its unequip effect consumes it: the notice is a
    // removal, with no "doff" before it.
    heros.utiliser_objet(2);
    EXPECT_THAT(lire(avis), ElementsAre("wear 2", "add 2", "remove 2 (-1): 0"));

    // A whole stack thrown away is a loss of all that it held.
    heros.supprimer_objet(0);
    EXPECT_THAT(lire(avis), ElementsAre("remove 0 (-10): 0"));
}

TEST(Joueur, BlowsTeachAttackDefenceAndWhatItsGearTrains)
{
    Scene scene(R"({"woman": {"attack": 50, "defense": 6},
        "club": {"bonus": {"attack": {"work": -0.3}}, "xpAttack": {"xpSkill": {"work": 1}}},
        "vest": {"bonus": {"defense": 0}, "xpDefense": {"xpSecondaryCharacteristic": {"wit": 0.003}},
                 "xpPrimaryCharacteristic": {"health": {"xpSecondaryCharacteristic": {"wit": 1}},
                                             "stamina": {"xpSecondaryCharacteristic": {"wit": 2}}}},
        "wit": {"type": "secondaryCharacteristic", "defaultScore": 100}, "work": {"defaultScore": "wit"}})");
    Joueur& heros = scene.heros();
    heros.ajouter_objet("club");
    heros.ajouter_objet("vest");
    // The club's bonus is -0.3 for each of the 100 points of work, so 50 - 30 = 20.
    ASSERT_EQ(heros.attaque.score, 20);
    auto& cible = scene.poser("dummy", 900, 900);
    scene.dicter({0.5});
    ASSERT_EQ(heros.toucher3(cible, {.score = 100}), 10);
    EXPECT_DOUBLE_EQ(xp_carac(heros, "attack"), 7);
    EXPECT_DOUBLE_EQ(xp_travail(heros), 28 * 3);
    heros.toucher3(cible, {.score = 100, .no = 1});
    EXPECT_DOUBLE_EQ(xp_carac(heros, "attack"), 7) << "that attack is gone";

    heros.toucher5(12);
    EXPECT_DOUBLE_EQ(xp_carac(heros, "defense"), 20);
    // The defence lesson gives 0.003 * 80 / 0.06 = 4, and the 12 points of health lost give 1
    // each. The 5 points of stamina taken below then give 2 each, hence 16 + 10.
    EXPECT_DOUBLE_EQ(xp_carac(heros, "wit"), 0.003 * 80 / 0.06 + 12);
    endurance(heros).definir_score(95);
    EXPECT_DOUBLE_EQ(xp_carac(heros, "wit"), 16 + 10);
}

TEST(Joueur, ALevelGainedInMidBlowRebuildsTheAttacksThatAreStriking)
{
    Scene scene(R"({"sling": {"missile": null, "xpAttack": {"xpSkill": {"work": 500}}}})");
    Joueur& heros = scene.heros();
    heros.ajouter_objet("sling", 2);
    heros.attaquer(scene.poser("dummy", 60, 50));
    heros.preparer_attaques();
    heros.attaque.demarrer();
    // The blow's experience raises the level, and that rebuilds the attacks while they are
    // striking. The new ones must take over the state of the old: the second sling is still in
    // mid-attack afterwards.
    scene.avancer(80);
    EXPECT_GT(heros.attaque.score, 150);
    EXPECT_EQ(endurance(heros).score(), 99) << "the blow is paid for all the same";
    EXPECT_TRUE(heros.attaquesSupplementaires[0]->attaqueEnCours());
}

TEST(Joueur, WorkTeachesLessAsTheScoreGrowsAndSetsOffWornTriggersOnce)
{
    Scene scene(R"({"woman": {"work": 100}, "void": {"type": "secondaryCharacteristic"},
        "vest": {"xpSkill": {"work": {"xpSecondaryCharacteristic": {"defense": 2}}},
                 "xpSecondaryCharacteristic": {"defense": {"xpSkill": {"work": 1000}}}},
        "salve": {"use": {"xpSecondaryCharacteristic": {"attack": 4}}}})");
    Joueur& heros = scene.heros();
    heros.ajouter_objet("vest");
    // Work receives 10 * 1.5 = 15, and the vest turns that into 15 * 2 = 30 of defence. The vest
    // also turns defence into work, but a gain made by a trigger sets off no other, or the two
    // would feed each other. The id without a record is skipped.
    heros.gagner_xp({{{"void", 5}, {"missing", 5}}, {{"work", 10}}}, 1);
    EXPECT_EQ(std::tuple(xp_travail(heros), xp_carac(heros, "defense"), xp_carac(heros, "void")),
              std::tuple(15, 30, 0));

    heros.ajouter_objet("salve", 2);
    heros.utiliser_objet(1);
    EXPECT_EQ(xp_carac(heros, "attack"), 4);
}

TEST(Joueur, ItsRecordCarriesExperienceAndKillsFromWhichLevelsFollow)
{
    Scene scene(R"({"troll": {"changeBestiary": "wolf"}})");
    Joueur& heros = scene.persos.creer_joueur(Json::parse(R"({"name": "Bo", "race": "woman", "level": 7,
        "caracs": [{"health": {"xp": 205.9}}, {"missing": {"xp": 99999}}, 3], "caracs2": [{"attack": {"xp": 100}}],
        "skills": [{"work": {"xp": 2950}}], "bestiary": {"troll": {"quantity": 3}}})"),
                                              {500, 500}, 0);
    // The recorded level 7 is ignored in favour of the one that the experience gives. Health's 205
    // points add 2 to its 100, and attack's 100 add 1. The unknown id and the stray 3 are passed
    // over.
    EXPECT_EQ(std::tuple(heros.nom, heros.niveau(), heros.vie->scoreMax(), heros.attaque.score),
              std::tuple("Bo", 1, 102, 101));
    EXPECT_EQ(stock(heros, "wood").quantiteMax(), 12);

    // Number 1 is no attack of this hero, so the blows kill without teaching and attack stays at
    // 100. Only the wolf enters the bestiary, where the 3 trolls already count as wolves: 3 + 1 =
    // 4.
    for (const char* victime : {"wolf", "deer", "tower"}) {
        heros.toucher3(scene.poser(victime, 1500, 1000), {.score = 10000, .no = 1});
    }
    EXPECT_EQ(heros.sauvegarder(), Json::parse(R"({"race": "woman", "level": 1,
        "caracs": [{"health": {"xp": 205}}, {"stamina": {"xp": 0}}], "caracs2": [{"attack": {"xp": 100}}, {"defense": {"xp": 0}}],
        "skills": [{"work": {"xp": 2950}}], "bestiary": {"wolf": {"quantity": 4}}})"));

    const auto& infos = scene.journal(heros, JoueurEvent::ACTUALISER_INFOS);
    // The hero holds 205 + 100 + 2950 = 3255 points, so this brings the total to 20010. Two levels
    // are gained at once, and each has its own notice.
    heros.gagner_xp({{{"defense", 20010 - 3255}}, {}}, 1);
    EXPECT_THAT(lire(infos, Info::NIVEAU), ElementsAre("2", "3"));
    EXPECT_EQ(heros.defense, 100) << "until the next rebuild";
    heros.actualiser_bonus();
    EXPECT_EQ(lire(infos, Info::DEFENSE).back(), std::to_string(heros.defenseBase));
    EXPECT_GT(heros.defense, 100);
}

TEST(Joueur, TellsItsFiguresWhenTheyChangeAndItsHouseWhenAskedAgain)
{
    Scene scene(R"({"vest": {"bonusSpeed": 0.1}})");
    Joueur& heros = scene.heros();
    attribuer_maison(heros, scene.poser("hut", 500, 500, 0));
    const auto& infos = scene.journal(heros, JoueurEvent::ACTUALISER_INFOS);
    heros.ajouter_objet("sling", 2);
    heros.ajouter_objet("vest");
    // The vest changes the speed but not the attack, so it adds no third attack notice.
    EXPECT_THAT(lire(infos, Info::ATTAQUE), ElementsAre("200", "150 / 150"));
    EXPECT_THAT(lire(infos, Info::VITESSE), ElementsAre("162"));

    auto& objets = scene.journal(heros, ObjetEvent::INFOS_OBJET);
    heros.recuperer_infos();
    EXPECT_THAT(lire(infos, Info::NOM), ElementsAre("Ada"));
    // The house was given before the journal was opened, so this single line comes from the
    // request.
    EXPECT_THAT(lire(infos, Info::MAISON), ElementsAre("true"));
    EXPECT_THAT(lire(objets), ElementsAre("add 0", "add 1", "add 2"));
}

} // namespace
} // namespace tarvel::jeuModele
