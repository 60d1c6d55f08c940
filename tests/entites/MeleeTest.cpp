#include "Scene.h"

#include "tarvel/jeuModele/perso/BatimentDonjon.h"
#include "tarvel/jeuModele/perso/evenements/ProjectileEvent.h"
#include "tarvel/jeuModele/registre/Creations.h"
#include "tarvel/jeuModele/registre/PersosCreerEvent.h"

#include <array>
#include <bit>
#include <cmath>
#include <string_view>

namespace tarvel::jeuModele {
namespace {

/// The village armed with everything that nests: items that spend, summon and revive, homing and returning missiles,
/// kamikazes, corpses that rise, and a hero who gains levels in the middle of its blows.
constexpr std::string_view GUERRE = R"({
"site": {"defense": 100, "steps": 3},
"tree": {"quantity": 40, "build": {"prebuild": {"id": "site", "time": 2}},
         "produce": [{"time": 1, "repeat": true, "quantity": -1, "bonusSkill": "work", "gainRessource": {"wood": 2}}]},
"cow": {"type": "animal", "width": 32, "height": 32, "health": 30, "defense": 100, "speed": 3, "quantity": 20,
        "produce": [{"time": 2, "repeat": true, "quantity": -1, "gainRessource": {"berry": 3}}]},
"deer": {"death": {"build": {"name": "tree", "quantity": 1}}},
"hut": {"bonus": {"health": 30}, "repair": {"health": 10, "time": 1, "costRessource": {"wood": 1}}},
"turret": {"type": "defenseTower", "width": 48, "height": 48, "health": 300, "defense": 100, "attack": 100, "range": 300,
           "attackTime": 1, "missile": "dart", "special": {"selfGuided": 0.3, "pierce": true},
           "rotateTower": {"speed": 0.3, "length": 20}},
"lair": {"health": 100000, "regeneration": 50, "spawn": {"interval": 15, "monsters": "all", "baseNumber": 4}},
"troll": {"rate": 1, "age": 0, "kill": {"create": [{"id": "wolf"}]}, "death": {"effect": {"name": "spark"}}},
"imp": {"type": "monster", "rate": 1, "width": 16, "height": 16, "health": 10, "attack": 400, "defense": 100, "speed": 9,
        "flying": true, "kamikaze": true},
"hag": {"type": "monster", "rate": 1, "width": 32, "height": 48, "health": 40, "attack": 50, "defense": 100, "speed": 5,
        "attacks": [{"attack": 60, "attackTime": 2, "range": 250, "missile": "dart", "attackDelay": 0.3,
                     "special": {"selfGuided": 0.2, "penality": {"id": "slowdown", "time": 2}}}]},
"dart": {"width": 24, "height": 24, "moveEffect": "spark"},
"bow": {"special": {"back": {"arrows": 1}, "angle": 0.3}, "xpAttack": {"xpSkill": {"work": 20}}},
"sling": {"xpAttack": {"xpSkill": {"work": 20}}, "unequip": {"quantity": -1, "gainTemporaryItem": {"ward": {"work": 0.05}}}},
"club": {"xpAttack": {"xpSkill": {"work": 20}}, "addItems": [{"bonus": {"attack": {"work": 0.2}}, "attackTime": 0.4}]},
"vest": {"bonus": {"health": 50, "work": 20}, "xpDefense": {"xpSkill": {"work": 20}},
         "death": {"resurrect": 0.5, "quantity": -1, "create": [{"id": "medic", "power": {"work": 1}}]}},
"ward": {"type": "item", "category": "body", "bonus": {"defense": 40}, "flying": true}
})";

/// One of each class that the battle would otherwise owe to its draws, so that every class is in it whatever they are:
/// those made from a record, then the two stages and the three kinds of missile. A new kind of entity goes here.
void donner_un_de_chaque(Scene& scene)
{
    for (const char* id : {"hut", "tower", "sawmill", "barracks", "berry"}) {
        scene.poser<Perso>(id, {.position = {900, 1300}, .equipe = 0});
    }
    Vivant& archer = scene.poser("archer", {.position = {600, 1300}, .equipe = 0, .ia = true, .soldat = true});
    Vivant& loup = scene.poser("wolf", {.position = {1300, 1300}, .equipe = 1, .ia = true});
    scene.poser("hag", {.position = {1350, 1300}, .equipe = 1, .ia = true});

    Creations& creations = scene.persos.creations();
    const Fiche& etape = scene.exiger_fiche("site");
    creations.creer_perso_temporaire(
        {.etape = etape, .creation = scene.exiger_fiche("hut"), .temps = 2, .position = {800, 1400}});
    creations.creer_perso_temporaire(
        {.etape = etape, .creation = scene.exiger_fiche("tree"), .temps = 2, .position = {300, 1400}});
    const fiches::Special droit{};
    const fiches::Special retour{.back = fiches::Quantites{{"arrows", 1}}};
    const fiches::Special guide{.selfGuided = 0.3};
    for (const fiches::Special* special : {&droit, &retour, &guide}) {
        creations.perso_creer_projectile(
            {&archer, &loup, &scene.exiger_fiche("dart"), 600, 1300, 100, 1000, 0, 0, special});
    }
}

void peupler(Scene& scene)
{
    const auto poser = [&](const char* id, int nombre, int equipe, double x) {
        for (int n = 0; n < nombre; ++n) {
            const Vec2 place{x + scene.monde.alea() * 500, 300 + scene.monde.alea() * 900};
            const bool soldat = scene.exiger_fiche(id).type == fiches::Type::monster;
            scene.poser<Perso>(id, {.position = place, .equipe = equipe, .ia = true, .soldat = soldat});
        }
    };
    for (const char* id : {"tree", "bush", "cow", "deer"}) {
        poser(id, 6, SANS_EQUIPE, 100);
    }
    for (const char* id : {"turret", "golem", "wall", "guard", "archer", "medic", "shrine"}) {
        poser(id, 2, 0, 500);
    }
    poser("woman", 8, 0, 100);
    poser("woman", 3, 1, 1300);
    poser("lair", 1, 1, 1400);
    scene.tous<BatimentDonjon>()[0]->init_vagues(0);
    donner_un_de_chaque(scene);
    for (Artisan* artisan : scene.tous<Artisan>()) {
        artisan->ia = true;
        artisan->init_ia(true);
        for (const char* objet : {"vest", "sling", "sling", "bow"}) {
            artisan->ajouter_objet(objet);
        }
        artisan->ajouter_objet("arrows", 30);
    }
    scene.ia.init();
}

#define NOM_DE_CLASSE(Nom) #Nom,
constexpr std::array<std::string_view, ClassesEntites::taille> CLASSES = {TARVEL_CLASSES_ENTITES(NOM_DE_CLASSE)};
#undef NOM_DE_CLASSE

// Most of its worth is under the sanitizers, which also find what the cycles of targets would leak.
TEST(Melee, ALongBattleBesideAWorkingTownKeepsEveryEntitySound)
{
    std::uint32_t classesVues = static_cast<std::uint32_t>(Classe::Joueur);
    for (const std::uint64_t graine : {1, 2, 3}) {
        Scene scene(GUERRE, graine);
        scene.persos.on(PersosCreerEvent::CREER, scene, [&](const PersosCreerEvent& naissance) {
            for (std::uint32_t classe = 1; classe != 0; classe <<= 1) {
                classesVues |= naissance.perso->est(static_cast<Classe>(classe)) ? classe : 0;
            }
        });
        peupler(scene);
        for (int tranche = 0; tranche < 120; ++tranche) {
            scene.avancer(5000);
            scene.persos.pause();
            scene.avancer(1500);
            scene.persos.reprendre();
            for (const Vivant* vivant : scene.tous<Vivant>()) {
                const auto* artisan = vivant->comme<Artisan>();
                ASSERT_TRUE(std::isfinite(vivant->x() + vivant->y())) << vivant->race();
                ASSERT_NE(vivant->vivant(), artisan && artisan->fantome) << vivant->race();
            }
        }
    }
    // Each class's bit is its place in the list, so the first bit unset names the first class that never came; the
    // count is the list's own, so that a class added at its end is looked for too.
    const auto premiereAbsente = static_cast<std::size_t>(std::countr_one(classesVues));
    EXPECT_EQ(premiereAbsente, CLASSES.size())
        << "no " << (premiereAbsente < CLASSES.size() ? CLASSES[premiereAbsente] : "class past the list")
        << " ever appeared in the battle: give the scene one in donner_un_de_chaque (tests/entites/MeleeTest.cpp)";
}

} // namespace
} // namespace tarvel::jeuModele
