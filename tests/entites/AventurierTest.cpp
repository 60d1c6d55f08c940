/*
 * Checks how a character's bag, worn gear, attacks, look, timed items and deaths act on one
 * another. A test hands JSON records to a Scene, takes a character from habitante(), changes it
 * through item calls and reads back scores, inventory or spoken words. Partial records, such as a
 * vest with nothing but a bonus, lean on what the scene already knows. Items are addressed by
 * their place in the bag, worn ones included, so the order of adding fixes the indexes used later.
 * Time moves through scene.avancer, in milliseconds, and a journal has to be opened before the
 * events it is to hold.
 */
#include "Scene.h"

#include "tarvel/jeuModele/perso/Guerisseur.h"
#include "tarvel/jeuModele/perso/composants/Attaque.h"
#include "tarvel/jeuModele/perso/composants/CaracteristiqueSecondaire.h"
#include "tarvel/jeuModele/perso/composants/Competence.h"
#include "tarvel/jeuModele/perso/composants/ObjetEquipe.h"
#include "tarvel/jeuModele/perso/composants/Penalites.h"
#include "tarvel/jeuModele/perso/evenements/EffetEvent.h"
#include "tarvel/jeuModele/perso/evenements/ProjectileEvent.h"
#include "tarvel/jeuModele/ville/Ville.h"

namespace tarvel::jeuModele {
namespace {

using messages::Apparence;

/// The worn items, with "<" before one in the left hand.
std::string tenue(const Aventurier& aventurier)
{
    std::string texte;
    for (const ObjetEquipe* objet : aventurier.objets_portes()) {
        // The std::string around the mark is needed: the separator is a plain character pointer,
        // and two of those cannot be added together. Two knives give "knife <knife".
        texte += (texte.empty() ? "" : " ") + std::string(objet->gauche ? "<" : "") + objet->id;
    }
    return texte;
}

// A value written as {"work": n} is a share of the work skill, which stands at 100 for a new
// character, so 0.2 gives the knife 20. Among these weapons the knife alone is marked oneHand and
// can be worn as a pair.
constexpr std::string_view ARMES = R"({
    "woman": {"attack": 10},
    "knife": {"type": "item", "category": "weapon", "equip": true, "oneHand": true, "attackDX": 10, "attackTime": 0.5,
              "bonus": {"attack": {"work": 0.2}}},
    "trident": {"type": "item", "category": "weapon", "equip": true, "attackTime": 3, "bonus": {"attack": {"work": 0.3}},
                "addItems": [{"bonus": {"attack": {"work": 0.1}}}, {"bonus": {"attack": {"work": 0.1}}}, {"range": 50}]},
    "torch": {"type": "item", "category": "weapon", "equip": true, "unequip": {"quantity": -1}}})";

TEST(Aventurier, StacksFillUpAndOtherItemsTakeAnEntryEach)
{
    Scene scene(R"({"purse": {"type": "item", "gain": {"gainRessource": {"coin": 7, "missing": 1}}}})");
    Artisan& a = scene.habitante();
    // The stack stops at 10. The first call still returns true though 40 of the 50 are dropped;
    // the second can add nothing and returns false.
    EXPECT_TRUE(a.ajouter_objet("salve", 50));
    EXPECT_FALSE(a.ajouter_objet("salve"));
    // Two purses given in one call take two entries but leave 7 coins, not 14, and the unknown
    // resource in their gain is passed over. A quantity of 0 still puts a sling in the bag, while
    // an unknown item id adds nothing.
    a.ajouter_objet("purse", 2);
    a.ajouter_objet("sling", 0);
    a.ajouter_objet("missing");
    EXPECT_THAT(inventaire(a), ElementsAre("salve", "purse", "purse", "sling"));
    EXPECT_EQ(std::tuple(a.quantite_objet("salve"), a.quantite_objet("purse")), std::tuple(10, 2));
    EXPECT_EQ(stock(a, "coin").quantite(), 7);

    EXPECT_FALSE(a.possede_categorie("weapon"));
    for (const char* arme : {"bow", "club", "axe"}) {
        a.ajouter_objet(arme);
    }
    EXPECT_TRUE(a.possede_categorie("weapon"));
    EXPECT_EQ(a.possede_categorie_epoque("weapon"), 1);
    // Indexes follow the order of adding: 3 sling, 4 bow, 5 club, 6 axe. The sling is listed here
    // although it did not count as a "weapon" above. The close-range list is ranked, not filled in
    // bag order: the axe comes before the club that was added first.
    EXPECT_THAT(a.iaArmesDistancesPreferees, ElementsAre(a.objet(3), a.objet(4)));
    EXPECT_THAT(a.iaArmesContactPreferees, ElementsAre(a.objet(6), a.objet(5)));

    // Seven entries make 0 to 6 the valid indexes, so -1 and 7 sit just outside, and the three
    // calls must leave the bag as it was.
    for (const int horsDuSac : {-1, 7}) {
        a.utiliser_objet(horsDuSac);
        a.supprimer_objet(horsDuSac);
        a.recycler_objet(horsDuSac);
    }
    EXPECT_THAT(a.objets, SizeIs(7));
}

TEST(Aventurier, GearGoesOnByHandAndDisplacesOnlyForTheComputerOrOnRequest)
{
    struct Cas {
        bool ia;
        std::vector<const char*> gains;
        const char* attendu;
    };
    // For the computer a new item pushes out what holds its place: the sling takes the second
    // knife's hand, and a knife clears away the two-handed club. For the player it goes on only
    // where there is room, so the sling stays in the bag, while the vest needs no hand and is worn
    // beside the club.
    const Cas cas[] = {{true, {"knife", "knife", "sling"}, "knife <sling"},
                       {false, {"knife", "knife", "sling"}, "knife <knife"},
                       {true, {"club", "knife"}, "knife"},
                       {false, {"club", "knife", "vest"}, "club vest"},
                       {true, {"knife", "knife", "club"}, "club"},
                       {true, {"torch", "vest", "club"}, "vest club"}};
    Scene scene(ARMES);
    for (const auto& [ia, gains, attendu] : cas) {
        // A call to habitante() gives a new character with an empty bag, so one case leaves
        // nothing behind for the next.
        Artisan& a = scene.habitante();
        a.ia = ia;
        for (const char* objet : gains) {
            a.ajouter_objet(objet);
        }
        EXPECT_EQ(tenue(a), attendu);
        // This bites in the last case: the club displaces the torch, whose "unequip" quantity of
        // -1 then uses it up instead of leaving it in the bag.
        EXPECT_EQ(a.possede_objet("torch"), Aventurier::ABSENT);
    }

    Artisan& a = scene.habitante();
    a.ajouter_objet("knife", 2);
    a.ajouter_objet("sling");
    // Index 2 is the sling. An explicit request displaces a knife even for the player, and false
    // puts the sling in the right hand, so the left knife stays.
    a.utiliser_objet_equipe(2, false);
    EXPECT_EQ(tenue(a), "<knife sling");
    // Using an item that is already worn takes it off; index 1 is the left knife.
    a.utiliser_objet(1);
    EXPECT_EQ(tenue(a), "sling");
}

TEST(Aventurier, WeaponsShareTheBaseAttackAndStrikeFromTheirHand)
{
    Scene scene(ARMES);
    Artisan& a = scene.habitante();
    a.ia = true;
    a.ajouter_objet("knife", 2);
    ASSERT_THAT(a.attaquesSupplementaires, SizeIs(1));
    const Attaque& gauche = *a.attaquesSupplementaires[0];
    // The base attack of 10 is split between the two knives: 10 / 2 + 0.2 * 100 = 25 each. Both
    // read the same attackDX of 10, yet the hand shifts their starting points to 16 and -6.
    EXPECT_EQ(std::tuple(a.attaque.score, a.attaque.attaqueDX, a.attaque.attaqueDY), std::tuple(25, 16, -24));
    EXPECT_EQ(std::tuple(gauche.no, gauche.score, gauche.attaqueDX, gauche.tempsAttaque()), std::tuple(1, 25, -6, 0.5));

    a.ajouter_objet("trident");
    ASSERT_THAT(a.attaquesSupplementaires, SizeIs(2));
    const Attaque& derniere = *a.attaquesSupplementaires[1];
    // The trident and its two entries with an attack bonus make three attacks, each with 10 / 3,
    // cut to 3, of the base: 30 + 3 = 33 and 10 + 3 = 13. The entry with a range alone adds no
    // attack; its 50 lands on the last one and also becomes the reach of the character.
    EXPECT_EQ(std::tuple(a.attaque.score, a.attaque.tempsAttaque(), a.attaque.portee), std::tuple(33, 3, 0));
    EXPECT_EQ(std::tuple(derniere.score, derniere.portee, a.portee), std::tuple(13, 50, 50));

    a.pause();
    // The displaced knives are still in the bag at 0 and 1, so index 2 is the trident, which comes
    // off here.
    a.utiliser_objet(2);
    scene.avancer(5000);
    EXPECT_TRUE(a.attaque.attaqueEnCours()) << "a cooldown does not run during a pause";
    a.reprendre();
    scene.avancer(1000);
    EXPECT_FALSE(a.attaque.attaqueEnCours());
    EXPECT_EQ(std::tuple(a.attaque.score, a.portee, a.attaquesSupplementaires.size()), std::tuple(10, 0, 0U));
}

TEST(Aventurier, BonusesAreRebuiltFromWhatIsWorn)
{
    Scene scene(R"({
        "might": {"type": "secondaryCharacteristic", "defaultScore": 100, "skills": ["haul"]},
        "haul": {"type": "skill", "defaultScore": "might"},
        "belt": {"type": "item", "category": "belt", "equip": true, "bonusRegeneration": {"health": 2},
                 "bonus": {"defense": {"work": 0.1}, "work": 50, "might": 10, "health": 20, "stamina": 2.5, "speed": 0.5}},
        "boots": {"type": "item", "category": "feet", "equip": true, "bonusSpeed": 1},
        "roc": {"type": "item", "category": "mount", "equip": true, "speed": 3, "flying": true, "mount": {"y": -20}}})");
    Artisan& a = scene.habitante();
    a.charger_vie(50);
    a.ajouter_objet("belt");
    // Life keeps its proportion when the maximum moves: 50 of 100 becomes 60 of 120.
    EXPECT_EQ(std::tuple(a.vie->score(), a.vie->scoreMax(), endurance(a).scoreMax()), std::tuple(60, 120, 100));
    // The belt's own work bonus counts before its defense share is worked out, whatever their
    // order in the record: 100 + 0.1 * (100 + 50) = 115.
    EXPECT_EQ(std::tuple(a.defense, a.vitesse, stock(a, "wood").quantiteMax()), std::tuple(115, 8.5, 15));
    EXPECT_EQ(a.caracteristiquesPrimaires.trouver("health")->scoreRegeneration(), 3);
    EXPECT_EQ(a.caracteristiquesSecondaires.trouver("might")->score(), 110);
    EXPECT_EQ(a.competences.trouver("haul")->score(), 100);
    scene.heros().ajouter_objet("belt");
    EXPECT_EQ(scene.heros().competences.trouver("haul")->score(), 110) << "only the hero's skills follow";

    const auto& montures = scene.journal(a, PersosEvent::ACTUALISER_MONTURE);
    a.ajouter_objet("roc");
    a.ajouter_objet("boots");
    a.penalites->ajouter_penalite("slowdown", 5);
    // The mount's speed of 3 replaces the character's own, belt bonus included; the boots add 1
    // and the slowdown halves the sum: (3 + 1) / 2 = 2. The mount's y of -20 also lifts the attack
    // from -24 to -44.
    EXPECT_EQ(std::tuple(a.vitesse, a.volant, a.attaque.attaqueDY), std::tuple(2, true, -44));
    // Index 1 is the mount and 0 the belt. Boots and slowdown stay, hence (8 + 1) / 2 = 4.5 below.
    // The journal holds two events, one for mounting and one for dismounting.
    a.supprimer_objet(1);
    a.utiliser_objet(0);
    EXPECT_EQ(std::tuple(a.vie->score(), a.vie->scoreMax(), a.defense), std::tuple(50, 100, 100));
    EXPECT_EQ(std::tuple(a.vitesse, a.volant, a.monture), std::tuple(4.5, false, nullptr));
    EXPECT_THAT(montures, SizeIs(2));
}

TEST(Aventurier, LosingAGreatBonusNeverRoundsItsLifeAway)
{
    Scene scene(R"({"vest": {"bonus": {"health": 900}}})");
    Artisan& a = scene.habitante();
    a.ajouter_objet("vest");
    a.charger_vie(2);
    // The maximum falls from 1000 to 100, so 2 points scale down to 0.2. Cut to a whole number
    // that would be death by undressing, so the life is held at 1.
    a.utiliser_objet(0);
    EXPECT_EQ(a.vie->score(), 1);
}

TEST(Aventurier, TheLookIsDrawnByLayerAndWornItemsCoverItUntilTheyGo)
{
    Scene scene(R"({
        "woman": {"pictures": [{"skin": {"nb": 4, "colors": [1, 2, 3, 4]}},
                               {"clothes": {"nb": 0, "colors": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10]}},
                               {"ears": {"nb": 4, "colors": [1, 2, 3, 4], "linkColor": "skin"}}]},
        "vest": {"appearance": {"clothes": {"no": 5, "color": 255}}},
        "club": {"appearance": {"clothes": {"no": 6}}}})");
    Artisan& a = scene.habitante();
    // The draws serve, in order, the skin's shape and colour, then the ears' shape and colour: 0.3
    // * 4 gives 1, 0 gives 0, 0.6 * 4 gives 2 and 0.9 * 4 gives 3. The link then makes the skin
    // take the ears' 3. The clothes use no draw: they have no shapes, hence -1, and their colour
    // comes from the side.
    scene.dicter({0.3, 0, 0.6, 0.9});
    a.initialiser_apparence(8);
    const Apparence tiree{{1, 3}, {-1, 2}, {2, 3}};
    EXPECT_EQ(a.apparence, tiree);

    a.ajouter_objet("vest");
    a.ajouter_objet("club");
    // The item put on last covers the layer whole: the club names no colour, so the vest's 255
    // does not show through. Losing the club uncovers the vest again.
    EXPECT_EQ(a.apparence, (Apparence{{1, 3}, {6, std::nullopt}, {2, 3}}));
    a.perdre_objet("club", -1);
    EXPECT_EQ(a.apparence, (Apparence{{1, 3}, {5, 255}, {2, 3}}));
    EXPECT_EQ(a.attaque.score, 100);
    a.utiliser_objet(0);
    EXPECT_EQ(a.apparence, tiree);
}

TEST(Aventurier, EveryLayerOfTheClothesGroupWearsTheSidesColour)
{
    Scene scene(R"({
        "woman": {"pictures": [{"skin": {"nb": 0, "colors": [1, 2, 3, 4]}},
                               {"clothes": {"nb": 0, "colors": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10]},
                                "trim": {"nb": 0, "colors": [1, 2, 3, 4, 5, 6, 7, 8, 9]}},
                               {"hair": {"nb": 0, "colors": [1, 2, 3, 4]}}]}})");
    // Colour places of skin, clothes, trim and hair.
    const std::pair<int, std::array<int, 4>> cas[] = {{8, {2, 2, 1, 0}}, {1, {2, 9, 8, 0}}, {-1, {2, 1, 1, 3}}};
    for (const auto& [couleurEquipe, places] : cas) {
        Artisan& a = scene.habitante();
        scene.dicter({0.5, 0.1, 0.2, 0.75});
        a.initialiser_apparence(couleurEquipe);
        const Apparence attendue{{-1, places[0]}, {-1, places[1]}, {-1, places[2]}, {-1, places[3]}};
        EXPECT_EQ(a.apparence, attendue) << "side colour " << couleurEquipe;
    }
}

TEST(Aventurier, AUseIsRefusedWholeOrPaidWhole)
{
    Scene scene(R"({
        "horn": {"type": "item", "maxQuantity": {"work": 1}, "lost": {"EN": "gone"},
                 "use": {"quantity": -1, "costPrimaryCharacteristic": {"stamina": 40}, "tooMany": {"EN": "too many"},
                         "create": [{"id": "medic", "power": {"work": 0.255}}],
                         "cooldown": {"id": "call", "time": 2, "off": {"EN": {"D": "wait", "M": "sir", "F": "madam"}}}}},
        "odd": {"type": "item", "use": {"equip": true, "gainRessource": {"coin": {"work": 0.015}}}}})");
    Artisan& a = scene.habitante();
    a.ajouter_objet("horn", 2);
    // A use costs 40 stamina, so 0 and 39 are refused, each with its own word, and 40 is just
    // enough. The single medic has a power of 0.255 * 100, cut to 25.
    for (const int score : {0, 39, 40}) {
        endurance(a).definir_score(score);
        a.utiliser_objet(0);
    }
    EXPECT_EQ(std::pair(endurance(a).score(), a.quantite_objet("horn")), std::pair(0, 1));
    ASSERT_THAT(scene.tous<Guerisseur>(), SizeIs(1));
    EXPECT_EQ(scene.tous<Guerisseur>()[0]->scoreGuerison, 25);

    endurance(a).definir_score(100);
    scene.dicter({0.9});
    // Three tries follow: the first falls within the two-second cooldown, the second meets a
    // soldier limit that the first medic already fills, and the third passes. The final 60 shows
    // that the refusals cost no stamina.
    a.utiliser_objet(0);
    scene.avancer(2000);
    scene.persos.villes[0]->nbSoldatsMax = 1;
    a.utiliser_objet(0);
    scene.persos.villes[0]->nbSoldatsMax = 2;
    a.utiliser_objet(0);
    EXPECT_THAT(scene.paroles(), ElementsAre("stamina zero", "stamina lack", "madam", "too many", "gone"));
    EXPECT_EQ(endurance(a).score(), 60);

    a.ajouter_objet("odd");
    // The last horn is gone, so "odd" is now at index 0. Its gain is 0.015 * 100, cut to 1.
    a.utiliser_objet(0);
    EXPECT_EQ(stock(a, "coin").quantite(), 1) << "what cannot be worn is used once";
}

TEST(Aventurier, ATimedItemAddsUpWaitsOutAPauseAndTakesItsBonusAway)
{
    Scene scene(R"({"salve": {"use": {"gainTemporaryItem": {"ward": {"work": 0.03}, "missing": {"work": 1}}}},
                    "ward": {"type": "item", "category": "ward", "bonus": {"defense": 50}}})");
    Artisan& a = scene.habitante();
    a.charger_vie(10);
    a.ajouter_objet("salve", 2);
    // Each use is worth 0.03 * 100 = 3 seconds of ward. The second one lengthens the ward already
    // held to 6 seconds rather than adding another entry, and the unknown item is passed over.
    a.utiliser_objet(0);
    a.utiliser_objet(0);
    EXPECT_THAT(inventaire(a), ElementsAre("ward"));
    a.pause();
    scene.avancer(60000);
    EXPECT_EQ(a.vie->score(), 10);
    a.reprendre();
    // The minute spent in pause counts for nothing, so the ward still holds after 5999 ms and goes
    // at exactly 6000.
    scene.avancer(5999);
    EXPECT_EQ(a.defense, 150);
    scene.avancer(1);
    EXPECT_EQ(std::tuple(a.defense, a.objets.size(), a.vie->score()), std::tuple(100, 0U, 70));
}

TEST(Aventurier, ABowSpendsArrowsAndComesOffWithAWordWhenTheyAreShort)
{
    const std::tuple<int, unsigned, const char*> cas[] = {
        {13, 2, "arrows lack"}, {6, 1, "arrows zero"}, {5, 1, "arrows out"}};
    for (const auto& [fleches, nbTirs, excuse] : cas) {
        Scene scene(R"({"bow": {"attack": {"costItem": {"arrows": 5}, "costPrimaryCharacteristic": {"stamina": 3}}}})");
        Artisan& a = scene.habitante();
        a.ajouter_objet("bow");
        a.ajouter_objet("arrows", fleches);
        const auto& tirs = scene.journal(a, ProjectileEvent::CREER);
        a.attaquer(scene.poser("wall", 700, 500));
        scene.avancer(3500);
        EXPECT_THAT(tirs, SizeIs(nbTirs));
        EXPECT_EQ(endurance(a).score(), 100 - 3 * static_cast<int>(nbTirs));
        EXPECT_THAT(scene.paroles(), ElementsAre(excuse));
        EXPECT_EQ(a.portee, 0);
    }
}

TEST(Aventurier, AWeaponWithoutACostStillLaunchesItsVolley)
{
    Scene scene(R"({"club": {"range": 200, "missile": "dart", "attacks": [{"missile": "missing", "range": 1},
        {"missile": "dart", "range": 90, "attackDY": -6}, {"missile": "dart", "range": 80, "attackDelay": 1}]}})");
    Artisan& a = scene.habitante();
    a.ajouter_objet("club");
    const auto& tirs = scene.journal(a, ProjectileEvent::CREER);
    a.attaquer(scene.poser("wall", 700, 500));
    scene.avancer(1500);
    ASSERT_THAT(tirs, SizeIs(2));
    // The entry with an unknown missile is dropped, leaving two shots. The first has its own range
    // of 90, not the club's 200, and starts at 500 - 24 - 6 = 470.
    EXPECT_EQ(std::tuple(tirs[0].portee, tirs[0].y, tirs[0].decalageY, tirs[1].delai), std::tuple(90, 470, -30, 1));
}

TEST(Aventurier, TheComputerFleesWhenBadlyHurtAndThePlayerIsLeftToItsOrders)
{
    Scene scene;
    Artisan& a = scene.habitante();
    auto& loup = scene.poser("wolf", 460, 500);
    // A character not run by the computer keeps to the walk it was ordered to make and does not
    // turn on its attacker.
    a.aller(0, 0);
    a.riposter(loup);
    EXPECT_FALSE(a.enCombat());

    a.ia = true;
    a.charger_vie(60);
    a.riposter(loup);
    EXPECT_TRUE(a.enCombat());
    // At 60 of 100 the computer still fights; one point less and it flees along the line from the
    // wolf, to the far side.
    a.charger_vie(59);
    a.riposter(loup);
    EXPECT_EQ(a.destination(), (Vec2{980, 500}));
    EXPECT_FALSE(a.enCombat() || a.iaPretAuCombat);
}

TEST(Aventurier, OneAmuletUndoesOneDeathHoweverHardAndOtherItemsActOnceADeath)
{
    Scene scene(R"({"amulet": {"type": "item", "death": {"resurrect": 0.25, "quantity": -1}},
                    "bomb": {"type": "item", "death": {"effect": "spark"}}})");
    Artisan& a = scene.habitante();
    a.ajouter_objet("bomb");
    a.ajouter_objet("amulet", 2);
    const auto& explosions = scene.journal(a, EffetEvent::EFFET);
    const auto& passages = scene.journal(a, PersosEvent::FANTOME);
    // A blow far beyond the life left costs one amulet, and life restarts at 0.25 * 100 = 25 with
    // no debt carried over. A death undone this way does not set off the bomb.
    a.editer_vie(-5000);
    EXPECT_EQ(a.vie->score(), 25);
    EXPECT_THAT(inventaire(a), ElementsAre("bomb", "amulet"));
    a.editer_vie(-5000);
    EXPECT_THAT(explosions, IsEmpty());

    // With both amulets spent, this death stands: the bomb goes off once and the character stays
    // as an unseen ghost, not destroyed, so that a shrine can bring it back. The two ghost events
    // are the change into a ghost and the return.
    a.editer_vie(-5000);
    EXPECT_TRUE(a.fantome && !a.visible && !a.detruit());
    a.aller_travailler(scene.poser("shrine", 500, 510, 0));
    scene.avancer(1080);
    EXPECT_TRUE(a.vivant() && !a.fantome);
    EXPECT_THAT(explosions, SizeIs(1));
    EXPECT_THAT(passages, SizeIs(2));
}

} // namespace
} // namespace tarvel::jeuModele
