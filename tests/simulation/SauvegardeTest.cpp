/*
 * Saves played worlds, loads them into a fresh `Partie` and checks what comes back, or that
 * damaged bytes are refused. `meubler` builds one dense world on the settings of `regler`,
 * `monde_complet` turns it into bytes, and `charger` sets the same settings before it builds a
 * game from bytes. Whole worlds are compared by saving the loaded game again and matching the
 * bytes after the header. Other tests work on single records, to pin the byte layout, the reading
 * of older versions and the values that are refused. World files kept on disk pass through the
 * same checks as a world made now.
 */
#include "platform/core/Log.h"
#include "support/Folders.h"
#include "support/simulation/Partie.h"
#include "tarvel/fiches/Fiche.h"
#include "tarvel/jeuModele/perso/Animal.h"
#include "tarvel/jeuModele/perso/BatimentCaserne.h"
#include "tarvel/jeuModele/perso/BatimentMobile.h"
#include "tarvel/jeuModele/perso/BatimentResurrection.h"
#include "tarvel/jeuModele/perso/Fondations.h"
#include "tarvel/jeuModele/perso/Guerisseur.h"
#include "tarvel/jeuModele/perso/Maison.h"
#include "tarvel/jeuModele/perso/Projectile.h"
#include "tarvel/jeuModele/perso/composants/CaracteristiquePrimaireArtisan.h"
#include "tarvel/jeuModele/perso/composants/ObjetEquipe.h"
#include "tarvel/jeuModele/perso/composants/Ressource.h"
#include "tarvel/jeuModele/perso/evenements/ProjectileEvent.h"
#include "tarvel/jeuModele/perso/evenements/TresorEvent.h"
#include "tarvel/jeuModele/registre/Creations.h"
#include "tarvel/jeuModele/registre/Effectifs.h"
#include "tarvel/jeuModele/sauvegarde/Capture.h"
#include "tarvel/jeuModele/sauvegarde/Flux.h"
#include "tarvel/jeuModele/sauvegarde/FormatPopulation.h"
#include "tarvel/jeuModele/ville/Ville.h"
#include "tarvel/messages/EnTeteMonde.h"
#include "tarvel/messages/LimitesVagues.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <variant>

#include <gmock/gmock.h>

namespace tarvel::jeuModele {
namespace {

using namespace messages;
using essais::Partie;
using testing::ElementsAre;
using testing::IsEmpty;

// Both the game that is saved and the one that `charger` builds go through here, so terrain and
// settings agree on the two sides. The second town starts at age 2 while the first does not, which
// lets `verifier_reconstruction` tell their epochs apart, and `monstersLimit` is below the three
// monsters that `meubler` adds.
void regler(Partie& partie)
{
    partie.terrain = essais::prairie(32);
    partie.terrain.cases[3] = 1;
    partie.config.update(Json::parse(R"({"world": "",
        "towns": [{"characters": 1, "startingRessources": 50}, {"characters": 0, "startingAge": 2}],
        "waves": {"count": 3, "first": 10, "monstersLimit": 2}})"));
}

// The state set here is deliberately not what a new entity has: a value left at its default would
// survive a load that forgot it. The casts further down are dereferenced without a test, so a race
// named there must stay of the class asked for.
void meubler_batiments(Partie& partie)
{
    // The step of 50.25 gives each entity a spot of its own, mostly with a fraction (50.25, 100.5,
    // 150.75), so a position cut to whole numbers on its way through the file would show.
    double x = 0;
    const auto creer = [&](const char* race, int equipe) -> Perso& {
        Perso& perso =
            partie.creer(race, {.position = {x += 50.25, 100}, .equipe = equipe, .ia = true, .soldat = true});
        if (auto* vivant = perso.comme<Vivant>()) {
            vivant->editer_vie(-7);
        }
        // Only producers with a quantity limit are given a bonus and a stock; the others keep what
        // they were made with.
        if (Producteur* producteur = perso.producteur(); producteur && producteur->quantiteLimite) {
            producteur->ajouter_bonus(3);
            producteur->definir_quantite(11);
        }
        return perso;
    };
    creer("rock", 0).mourir(); // From here on, an entity's id is not the position of its record.
    for (const char* race : {"tree", "rock", "cow", "farm", "tower", "turret", "wall"}) {
        creer(race, 0);
    }
    creer("lair", 1).comme<Vivant>()->ville = 1;
    creer("deer", SANS_EQUIPE).comme<Animal>()->ajouter_bonus(2.5);
    creer("golem", 0).comme<BatimentMobile>()->ordre = Serviteur::ORDRE_ARRET;
    creer("shrine", 0).comme<BatimentResurrection>()->resurrection = 2;
    creer("priest", 0).comme<Guerisseur>()->ajouter_bonus(40);
    auto& garde = *creer("guard", 0).comme<Soldat>();
    garde.definir_origine(300, 400, 900, 400);
    garde.definir_orientation(Mobile::ORIENTATION_HAUT);
    auto& caserne = *creer("barracks", 0).comme<BatimentCaserne>();
    // The order counts, and so do the two different records: `WhatTheContentNoLongerHasIsLeftOut`
    // removes the priest's and expects the guard alone to remain in the barracks.
    partie.persos().effectifs().mettre_en_garnison(caserne, partie.fiche("priest"));
    partie.persos().effectifs().mettre_en_garnison(caserne, partie.fiche("guard"));
}

void meubler_habitants(Partie& partie)
{
    Joueur& heros = partie.heros();
    attribuer_maison(heros, partie.creer<Vivant>("hut", {.position = {600, 600}, .equipe = 0}));
    for (const char* objet : {"potion", "sword", "sword", "pack", "trinket", "saddle"}) {
        heros.ajouter_objet(objet);
    }
    heros.ajouter_objet("potion", 17); // Like the wood below, more than it could carry without its pack.
    heros.utiliser_objet(1);
    heros.gagner_objet_temporaire("haste", 25);
    heros.creer_perso(partie.fiche("tree"));
    heros.ressources.trouver("wood")->definir_quantite(180);
    // The hero's gauge is 200, so this leaves 200 - 143 = 57, the score expected after the load.
    heros.editer_vie(-143);

    auto& macon = partie.creer<Artisan>("human", {.position = {800, 800}, .equipe = 0, .ia = true});
    macon.ressources.trouver("wood")->definir_quantite(9);
    macon.ressources.trouver("stone")->definir_quantite(9);
    macon.creer_perso(partie.fiche("hut"));
    // Two unequal steps leave the building site part of the way up, with one resource still owed
    // in a quantity of 2. `verifier_reconstruction` expects just that, so changing the stocks or
    // the steps above changes its figures.
    partie.tous<Fondations>().at(0)->construire(5);
    partie.tous<Fondations>().at(0)->construire(1);
    // Made after the mason, this one is found at index 2 of the `Artisan` list and the mason at
    // index 1. Later checks rely on that order.
    partie.creer<Artisan>("human", {.position = {900, 300}, .equipe = 1}).ville = 1;
}

/// A world that holds every record code, some way into its second epoch.
void meubler(Partie& partie)
{
    regler(partie);
    partie.demarrer();
    partie.avancer(180'000);
    meubler_batiments(partie);
    meubler_habitants(partie);
    partie.persos().effectifs().ajouter_vague(
        {{{"goblin", 10, 20, 30, 40}, {"shaman", 50, 60, 70, 80}, {"goblin", 1, 2, 3, 4}}});

    Joueur& heros = partie.heros();
    heros.emit(TresorEvent::CREER, {&partie.fiche("stone"), 700, 300, 12});
    const fiches::Special guide{.selfGuided = 0.2, .pierce = true, .endingAnim = "spark"};
    // The cast gives both entries of the list one type, without which the loop could not deduce
    // it. The missile without a special comes second, and is therefore the last one made, the one
    // that `verifier_reconstruction` follows.
    for (const fiches::Special* special : {&guide, static_cast<const fiches::Special*>(nullptr)}) {
        heros.emit(ProjectileEvent::CREER, {&heros, partie.tous<Combattant>().back(), &partie.fiche("arrow"), 500, 500,
                                            77, 300, 0, 0, special});
    }
}

Bytes monde_complet()
{
    Partie partie;
    meubler(partie);
    return partie.sauvegarder();
}

std::filesystem::path chemin_du_monde(int version)
{
    return support::source_folder() / "tests/simulation/mondes" / ("version-" + std::to_string(version) + ".wld");
}

/// The world of `meubler` as that version of the format wrote it; empty when none was kept. Never remade: every later
/// reader must take it.
Bytes monde_version(int version)
{
    // A file that cannot be opened gives an iterator already at its end, hence no bytes and no
    // exception. Binary mode keeps the platform from translating line ends.
    std::ifstream fichier(chemin_du_monde(version), std::ios::binary);
    return {std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>()};
}

// Settings and save must both be in place before `construire`, which does the loading. A test that
// wants other content changes `partie.fiches` before calling this. The game is built but not
// started here.
void charger(Partie& partie, Bytes fichier)
{
    regler(partie);
    partie.sauvegarde = std::move(fichier);
    partie.construire();
}

/// The file from its entity section on: the configuration before it takes the world's name.
Bytes apres_en_tete(const Bytes& fichier)
{
    // Reading the header is what moves the reader to the first byte of the entity section; its
    // position then serves as the cut.
    ByteReader octets(fichier);
    EXPECT_TRUE(EnTeteMonde::lire(octets));
    return {fichier.begin() + static_cast<std::ptrdiff_t>(octets.position()), fichier.end()};
}

// Taken by value because a record's field list is not const: the copy lets the callers pass
// entities of a const population. Comparing bytes covers whatever the format stores, with no
// comparison operator needed on the records.
Bytes octets_de(releves::Entite entite)
{
    ByteWriter octets;
    releves::EcrivainReleves(octets, 0)(entite);
    return octets.bytes();
}

/// Which record a load gives back otherwise than it was written, if any.
std::string premier_ecart(const releves::Population& ecrite, const releves::Population& relue)
{
    // Stops at the end of the shorter list, so a load that lost entities is still compared as far
    // as both go, and the difference in number is reported only if no record differs before that.
    for (std::size_t rang = 0; rang < std::min(ecrite.entites.size(), relue.entites.size()); ++rang) {
        if (octets_de(ecrite.entites[rang]) != octets_de(relue.entites[rang])) {
            const auto code = [](const auto& releve) { return std::string(releve.CODE); };
            return "the record " + std::visit(code, ecrite.entites[rang].corps) + " of " + ecrite.entites[rang].race +
                   ", at place " + std::to_string(rang) +
                   " in the file, comes back otherwise: what sauvegarde/Capture.cpp takes, " +
                   "sauvegarde/Restaurateur.cpp must give back";
        }
    }
    // Towns and waves are not compared here: an empty text under a failed comparison of files
    // means that the difference lies beyond the entities.
    return ecrite.entites.size() == relue.entites.size() ? "" : "a load makes another number of entities";
}

// The pointer serves only to deduce the alternatives and is never read, so a null one will do. The
// array follows the variant's own order: the entry at a place holds the alternative with that
// index.
template <class... Releves>
std::array<releves::Corps, sizeof...(Releves)> un_de_chaque(std::variant<Releves...>* /*corps*/)
{
    return {releves::Corps(std::in_place_type<Releves>)...};
}

const auto CORPS_DE_CHAQUE_CODE = un_de_chaque(static_cast<releves::Corps*>(nullptr));

TEST(Sauvegarde, AWorldWithEveryRecordCodeComesBackWhole)
{
    Partie avant;
    meubler(avant);
    // Indices rather than codes are gathered, so that the size of the set can be held against the
    // number of alternatives and a new record type fails here until `meubler` makes an entity for
    // it.
    std::set<std::size_t> codes;
    for (const releves::Entite& entite : sauvegarder_persos(avant.persos()).entites) {
        codes.insert(entite.corps.index());
    }
    std::string absents;
    for (std::size_t rang = 0; rang < std::variant_size_v<releves::Corps>; ++rang) {
        const auto code = [](const auto& releve) { return std::string(releve.CODE) + ' '; };
        absents += codes.contains(rang) ? "" : std::visit(code, CORPS_DE_CHAQUE_CODE[rang]);
    }
    ASSERT_EQ(codes.size(), std::variant_size_v<releves::Corps>)
        << "`meubler` in tests/simulation/SauvegardeTest.cpp makes no entity kept as " << absents;
    // The expected bytes are those of the first save; the loaded game must produce them again
    // without having been advanced.
    const Bytes fichier = avant.sauvegarder();

    Partie apres;
    charger(apres, fichier);
    EXPECT_EQ(apres_en_tete(apres.sauvegarder()), apres_en_tete(fichier))
        << premier_ecart(sauvegarder_persos(avant.persos()), sauvegarder_persos(apres.persos()));
    EXPECT_EQ(apres.heros().vie->scoreMax(), 200);
    EXPECT_EQ(apres.heros().vie->score(), 57);
    // Compared with the first game rather than with a figure, since speed is something that the
    // load has to work out to the same result.
    EXPECT_EQ(apres.heros().vitesse, avant.heros().vitesse);
    EXPECT_EQ(apres.vue.figures[0].monture, "saddle");
    EXPECT_EQ(apres.vue.figures[0].apparence.at(0).f, 2);
}

// The figures come from `regler` and `meubler`, and the kept files of earlier versions are held to
// them too. Changing the furnished world so that a figure moves makes those files fail, since they
// cannot follow.
void verifier_reconstruction(Partie& partie)
{
    Persos& persos = partie.persos();

    EXPECT_TRUE(partie.heros().possedeMaison());
    EXPECT_EQ(partie.heros().maison(), partie.tous<Maison>().at(0));
    const Artisan& macon = *partie.tous<Artisan>().at(1);
    const Fondations& chantier = *partie.tous<Fondations>().at(0);
    EXPECT_EQ(chantier.createur.get(), &macon);
    EXPECT_EQ(macon.maison(), &chantier);
    // Fatal, because the next line indexes the list. It leaves this function only, and the
    // caller's loop goes on to the next version.
    ASSERT_EQ(chantier.coutRessource.size(), 1U);
    EXPECT_EQ(chantier.coutRessource[0].quantite, 2);

    EXPECT_EQ(macon.epoque, 1);
    EXPECT_EQ(partie.tous<Artisan>().at(2)->epoque, 2);
    // The priest and the guard in the barracks count as soldiers but not as active ones: 4 in all,
    // less 2 in garrison, gives the 2 of the next line.
    EXPECT_EQ(persos.villes[0]->nbSoldats, 4);
    EXPECT_EQ(persos.villes[0]->nbSoldatsActifs, 2);
    EXPECT_EQ(persos.effectifs().nbMonstresActifs(), 2);
    EXPECT_EQ(persos.persosCollisions.size(), 4U);
    EXPECT_EQ(persos.nbVillageois(), 2);
    EXPECT_EQ(persos.nbMonstres(), 4);
    // The gauge must resume a tenth of the way through the epoch rather than at its start.
    EXPECT_DOUBLE_EQ(partie.vue.recus(partie.protocole.messageEpoqueActualiserTemps).back(), 20.0 / 200);
    EXPECT_EQ(partie.vue.recus(partie.protocole.messageVagueActualiserTemps).back().nombre, 420);

    const auto missile = share(*partie.tous<Projectile>().back());
    // A loaded world stands still until it is told to resume: a whole second leaves the missile
    // where it was, then a tenth of a second after the message is enough to move it.
    partie.avancer(1000);
    EXPECT_EQ(missile->position(), (Vec2{500, 500}));
    partie.protocole.messageJeuReprendre.send();
    partie.avancer(100);
    EXPECT_NE(missile->position(), (Vec2{500, 500}));
}

TEST(Sauvegarde, ALoadRebuildsWhatTheFileOnlyImplies)
{
    // Zero is no version of the format; it stands for a world made on the spot, so the current
    // writer and each kept file from 1 up to the newest meet the same checks.
    for (int version = 0; version <= EnTeteMonde::VERSION; ++version) {
        SCOPED_TRACE(version == 0 ? "a file of today" : "a file of version " + std::to_string(version));
        const Bytes fichier = version == 0 ? monde_complet() : monde_version(version);
        ASSERT_FALSE(fichier.empty())
            << chemin_du_monde(version) << " is missing: each version keeps the world that "
            << "it wrote. Run Sauvegarde.DISABLED_KeepsTheWorldOfTheNewestVersion and commit it";
        Partie partie;
        charger(partie, fichier);
        verifier_reconstruction(partie);
    }
}

/// Writes the world that every later reader must take, once for each version: run it with
/// --gtest_also_run_disabled_tests after raising `EnTeteMonde::VERSION`, and commit the file.
TEST(Sauvegarde, DISABLED_KeepsTheWorldOfTheNewestVersion)
{
    const auto chemin = chemin_du_monde(EnTeteMonde::VERSION);
    // Stops before the stream below is opened, since opening it would truncate a kept file.
    ASSERT_FALSE(std::filesystem::exists(chemin)) << chemin << " is kept as it was written: never remake it";
    const Bytes fichier = monde_complet();
    // The stream is a temporary: it is flushed and closed at the end of this statement.
    std::ofstream(chemin, std::ios::binary)
        .write(reinterpret_cast<const char*>(fichier.data()), static_cast<std::streamsize>(fichier.size()));
}

TEST(Sauvegarde, TheHordeThatTheHeroLeadsIsStillItsTownsfolk)
{
    Partie avant;
    avant.config["towns"] = Json::parse(R"([{"characters": 5, "faction": 1}])");
    avant.construire();
    ASSERT_EQ(avant.persos().nbVillageoisMax(), 5);
    avant.persos().effectifs().ajouter_vague({{{"goblin", 100, 100, 100, 100, 0}}});

    Partie apres;
    apres.sauvegarde = avant.sauvegarder();
    apres.construire();
    // Five townsfolk and the goblin make 6, one above the maximum of 5. The load must neither turn
    // the goblin away for lack of room nor raise the maximum, and it still counts as an active
    // monster.
    EXPECT_EQ(apres.persos().nbVillageois(), 6);
    EXPECT_EQ(apres.persos().nbVillageoisMax(), 5);
    EXPECT_EQ(apres.persos().effectifs().nbMonstresActifs(), 1);
}

TEST(Sauvegarde, NobodyPicksUpLootWhileBeingLoaded)
{
    Partie avant;
    avant.demarrer();
    avant.creer<Artisan>("human", {.position = {700, 300}, .equipe = 0}).charger_vie(0);
    // The treasure lies exactly where the artisan stands. Were contacts played out while entities
    // are put back, the stone would be gone from the second save and the bytes would differ.
    avant.heros().emit(TresorEvent::CREER, {&avant.fiche("stone"), 700, 300, 12});

    Partie apres;
    apres.sauvegarde = avant.sauvegarder();
    apres.construire();
    EXPECT_EQ(apres_en_tete(apres.sauvegarder()), apres_en_tete(apres.sauvegarde));
}

TEST(Sauvegarde, TheHeroAndTheLimitsAreTodays)
{
    Partie avant;
    avant.fiches["human"]["health"] = 1000;
    avant.demarrer();
    // Leaves 1 point of 1000. On today's smaller gauge that share is worth less than one point,
    // yet the hero must come back with 1 and not with 0, which would be death.
    avant.heros().editer_vie(-999);
    avant.creer<Artisan>("human", {.equipe = 0}).editer_vie(-1000);
    avant.creer<Artisan>("human", {.equipe = 1}).editer_vie(-1000);

    Partie apres;
    apres.sauvegarde = avant.sauvegarder();
    apres.config["persos"][0]["name"] = "Bo";
    apres.config["towns"][0]["soldiersLimit"] = 7;
    apres.construire();
    EXPECT_EQ(apres.heros().nom, "Bo");
    EXPECT_EQ(apres.heros().vie->score(), 1) << "a thousandth of a smaller gauge";
    EXPECT_EQ(apres.persos().villes[0]->nbSoldatsMax, 7);
    // The dead human of the hero's side comes back as a ghost. It is not counted among the
    // villagers, which leaves 1, while the maximum stays at 2; the dead one of the other side is
    // not counted as a monster.
    EXPECT_TRUE(apres.tous<Artisan>().at(1)->fantome && !apres.tous<Artisan>().at(1)->vivant());
    EXPECT_EQ(apres.persos().nbVillageois(), 1);
    EXPECT_EQ(apres.persos().nbVillageoisMax(), 2);
    EXPECT_EQ(apres.persos().nbMonstres(), 0);
    EXPECT_THAT(apres.vue.recus(apres.protocole.messageVagueActualiserTemps), IsEmpty());
}

TEST(Sauvegarde, WhatTheContentNoLongerHasIsLeftOut)
{
    Partie partie;
    for (const char* id : {"tree", "pack", "stone", "priest", "goblin"}) {
        partie.fiches.erase(id);
    }
    // The id still exists but now names another kind of record, so a saved tower no longer fits it
    // and must be dropped like those whose id is gone.
    partie.fiches["tower"] = partie.fiches["rock"];
    charger(partie, monde_complet());

    EXPECT_EQ(partie.persos().nombre_persos("tower"), 0);
    EXPECT_EQ(partie.heros().objets.size(), 6U);
    EXPECT_THAT(partie.tous<BatimentCaserne>().at(0)->garnison, ElementsAre(&partie.fiche("guard")));
    EXPECT_THAT(partie.persos().effectifs().monstresEnAttente(), IsEmpty());
    // Entities written before these two have been dropped, so the link between mason and building
    // site must not depend on places counted among the survivors.
    EXPECT_EQ(partie.tous<Artisan>().at(1)->maison(), partie.tous<Fondations>().at(0));
}

// The expected bytes are spelled out with the plain writer, not with the record classes, so a
// reordered or resized field fails here even if writer and reader still agree with each other.
TEST(Sauvegarde, TheEntitySectionKeepsItsByteLayout)
{
    ByteWriter octets;
    releves::ecrire(octets, {{{"hut", true, {2, -2}, releves::Logis{{1, 2, 3}, releves::PERSONNE}}},
                             {{4, 5, 6, 7}, {8, 9, 10, std::nullopt}},
                             {{"g", 11, 12, 13, 14, 15}}});
    ByteWriter attendu;
    const auto entiers = [&](std::initializer_list<int> valeurs) {
        std::ranges::for_each(valeurs, [&](int valeur) { attendu.write_i32(valeur); });
    };
    entiers({1});
    attendu.write_string("hous");
    attendu.write_string("hut");
    attendu.write_bool(true);
    attendu.write_f64(2);
    attendu.write_f64(-2);
    // In order: the dwelling's 1, 2, 3 and -1 for `PERSONNE`; 2 towns; 4 to 7 for the first; 8 to
    // 10 for the second, whose absent last value writes nothing, not even a mark; then 1 entry of
    // the waves.
    entiers({1, 2, 3, -1, 2, 4, 5, 6, 7, 8, 9, 10, 1});
    attendu.write_string("g");
    entiers({11, 12, 13, 14, 15});
    EXPECT_EQ(octets.bytes(), attendu.bytes());
}

/// A record as it would be after a field was added in version 2.
struct RecordAgrandi {
    int ancien = 0;
    int nouveau = 0;
    std::string suivant;

    void champs(auto& flux)
    {
        flux(ancien);
        // The last argument is the value given when the file is older than version 2; no bytes are
        // consumed then. The string that follows shows it, as it would be misread if the reader
        // had moved.
        flux.depuis(2, nouveau, 9);
        flux(suivant);
    }

    bool operator==(const RecordAgrandi&) const = default;
};

TEST(Sauvegarde, AFieldNewerThanTheFileTakesWhatItStoodFor)
{
    RecordAgrandi ecrit{1, 2, "x"};
    ByteWriter octets;
    releves::EcrivainReleves(octets, 0)(ecrit);
    ByteWriter ancien;
    ancien.write_i32(1);
    ancien.write_string("x");

    const struct {
        int version;
        Bytes fichier;
        RecordAgrandi attendu;
    } cas[] = {{2, octets.bytes(), ecrit}, {1, ancien.bytes(), {1, 9, "x"}}};
    for (const auto& [version, fichier, attendu] : cas) {
        ByteReader lecteur(fichier);
        const releves::Cadre cadre{.version = version};
        RecordAgrandi lu;
        releves::LecteurReleves(lecteur, cadre)(lu);
        // Reaching the end matters as much as not failing: bytes left over would mean that a field
        // was skipped.
        EXPECT_TRUE(lecteur.ok() && lecteur.at_end()) << version;
        EXPECT_EQ(lu, attendu) << version;
    }
}

TEST(Sauvegarde, ValuesThatMakeNoSenseAreRefused)
{
    using namespace releves;
    const Population saine{{{"human", true, {}, Villageois{}}}, {{0, 0, 1, 0}}, {}};
    const auto lisible = [](Population population) {
        ByteWriter octets;
        ecrire(octets, std::move(population));
        ByteReader lecteur(octets.bytes());
        return lire(lecteur, {{true}, 2}).ok();
    };
    // Must hold first, or the refusals below would prove nothing: each case differs from this
    // population by a single change.
    ASSERT_TRUE(lisible(saine));

    // Some defects lie in the value itself, such as a position that is not a number or a negative
    // tick count. Others lie in the agreement between parts: town 1 named when there is only town
    // 0, a wall's record under a human, or one town more than the reader was told of.
    const std::function<void(Population&)> defauts[] = {
        [](Population& p) { p.entites.clear(); },
        [](Population& p) { p.entites[0].corps = releves::Rempart{}; },
        [](Population& p) { p.entites[0].position.x = std::nan(""); },
        [](Population& p) { p.entites[0].corps = Villageois{.vie = {.ville = 1}}; },
        [](Population& p) { p.entites[0].corps = Villageois{.marche = {.orientation = 4}}; },
        [](Population& p) { p.entites[0].corps = Villageois{.objets = {{.sorte = 3}}}; },
        [](Population& p) { p.villes[0].epoque = 2; },
        [](Population& p) { p.villes[0].ticksEcoules = -1; },
        [](Population& p) { p.villes.push_back({}); },
    };
    // Taken by reference so that its address gives the index of the case, which is what a failure
    // prints.
    for (const auto& abimer : defauts) {
        Population population = saine;
        abimer(population);
        EXPECT_FALSE(lisible(population)) << &abimer - defauts;
    }
}

TEST(Sauvegarde, ADamagedFileIsRefusedOrPlaysOn)
{
    const Bytes fichier = monde_complet();
    const std::size_t corps = apres_en_tete(fichier).size();
    const log::Redirect silence([](std::string_view) {});
    const auto refuse = [](const Bytes& abime, std::size_t place) {
        Partie partie;
        charger(partie, abime);
        partie.protocole.messageJeuReprendre.send();
        partie.avancer(500);
        const bool refus = !partie.vue.recus(partie.protocole.messageJeuEchec).empty();
        // No half-loaded world is allowed: either the failure is reported and no entity exists, or
        // entities exist and nothing was reported. The game has been resumed and advanced before
        // this, so an accepted file has also had to run.
        EXPECT_EQ(refus, partie.persos().persos.empty()) << place;
        return refus;
    };

    // Cut anywhere in its waves, where they begin above all: read without them, the world would start them over.
    constexpr std::size_t SECTION_VAGUES = 2 + 4 + 4 + 4 + 1 + 4;
    // The terms add up to 19, so the cuts leave from 19 down to 1 byte off the end. The whole file
    // is not among them.
    for (std::size_t place = fichier.size() - SECTION_VAGUES; place < fichier.size(); ++place) {
        EXPECT_TRUE(refuse(Bytes(fichier.begin(), fichier.begin() + static_cast<std::ptrdiff_t>(place)), place));
    }

    Random hasard(1);
    for (int essai = 0; essai < 120; ++essai) {
        const bool tronque = essai % 6 == 0;
        // Counted back from the last byte by less than the size of the body, so the damage never
        // reaches the header.
        const std::size_t place = fichier.size() - 1 - hasard.index(corps);
        Bytes abime = fichier;
        if (tronque) {
            abime.resize(place);
        } else {
            abime[place] = static_cast<std::uint8_t>(hasard.index(256));
        }
        // The 20 shortened files must be refused. An altered byte may still make a valid value, or
        // even be the same one, so those 100 files are only held to the check inside `refuse`.
        EXPECT_TRUE(refuse(abime, place) || !tronque) << place;
    }
}

TEST(Sauvegarde, AWorldsWavesAreBroughtWithinWhatAGameMakes)
{
    std::vector<std::string> journal;
    const log::Redirect redirection([&journal](std::string_view ligne) { journal.emplace_back(ligne); });
    Partie avant;
    avant.config["waves"] =
        Json::parse(R"({"first": 1, "count": 1e9, "timer": 0, "nbMonsters": 1e9, "supMonsters": -3, "direction": 1})");
    avant.demarrer();

    Partie apres;
    apres.sauvegarde = avant.sauvegarder();
    apres.demarrer();
    apres.avancer(61'000);
    // The wave asked for a thousand million monsters; what appears is held to the maximum.
    EXPECT_EQ(apres.persos().nbMonstres(), LimitesVagues::MONSTRES.maximum);

    const auto fichier = apres.sauvegarder();
    ByteReader octets(fichier);
    // Copied rather than bound by reference, because the header that it comes from is a temporary.
    const Json vagues = EnTeteMonde::lire(octets)->config["waves"];
    // Values too large come down (a count of 1e9 to 20), those too small go up (a timer of 0 to 1,
    // -3 to 0), and those within range, `first` and `direction`, stay as they were.
    const std::pair<const char*, int> bornees[] = {{"first", 1},        {"count", 20},      {"timer", 1},
                                                   {"nbMonsters", 400}, {"supMonsters", 0}, {"direction", 1}};
    for (const auto& [cle, valeur] : bornees) {
        EXPECT_EQ(vagues[cle], valeur) << cle;
    }
    EXPECT_THAT(journal, testing::Contains(testing::HasSubstr("nbMonsters 1000000000 brought to 400")));
}

TEST(Sauvegarde, AConfigurationThatDoesNotFitFailsTheSave)
{
    Partie partie;
    // Makes the configuration too long for the header. The save must then give no bytes at all
    // instead of a shortened file, and report the failure as one of saving, not of loading.
    partie.config["notes"] = std::string(70'000, 'x');
    partie.demarrer();
    EXPECT_THAT(partie.sauvegarder(), IsEmpty());
    EXPECT_EQ(partie.vue.recus(partie.protocole.messageJeuEchec).at(0).operation,
              MessageJeuEchec::Operation::SAUVEGARDE);
}

} // namespace
} // namespace tarvel::jeuModele
