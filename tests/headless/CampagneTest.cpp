// The campaign under a scripted player, who does what each goal says with the orders that the interface would send.

#include "headless/Partie.h"
#include "support/Folders.h"
#include "tarvel/jeuModele/Donnees.h"
#include "tarvel/jeuModele/Monde.h"
#include "tarvel/jeuModele/Persos.h"
#include "tarvel/jeuModele/perso/Artisan.h"
#include "tarvel/jeuModele/perso/Combattant.h"
#include "tarvel/jeuModele/perso/Joueur.h"
#include "tarvel/jeuModele/perso/composants/CaracteristiquePrimaireArtisan.h"
#include "tarvel/jeuModele/perso/composants/Ressource.h"
#include "tarvel/jeuModele/perso/evenements/EffetEvent.h"
#include "tarvel/jeuModele/ville/Ville.h"
#include "tarvel/messages/Protocole.h"

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace tarvel::headless {
namespace {

using jeuModele::Perso;

constexpr int NB_MISSIONS = 6;
constexpr double MINUTES_PAR_MISSION = 90;

class Campagne : public testing::TestWithParam<int> {
protected:
    /// The mission played, by its number.
    virtual int mission() const { return GetParam(); }

    void lancer(int difficulte, std::uint64_t graine = 1)
    {
        const auto fichier = fmt::format("missions/campaign1/mission{}/mission.js", mission());
        Lancement lancement = *Lancement::lire(support::application_folder() / fichier, difficulte);
        lancement.graine = graine;
        config = lancement.config;
        partie.emplace(contenu, std::move(lancement));
        ASSERT_TRUE(partie->demarrer());
        automatique(false);
    }

    /// All that the goals ask before the fighting.
    void suivre_objectifs()
    {
        if (mission() == 1) {
            recolter("wood", 20);
            construire("hut");
            construire("workbench");
            fabriquer("workbench", "club");
        } else if (mission() == 2) {
            for (const char* id : {"wheat_field", "standing_stone", "watchtower"})
                construire(id);
        } else if (mission() == 4) {
            construire("furnace");
            recolter("iron", 10);
        }
    }

    /// How the fighting went for the hero.
    struct Defense {
        bool survit = true;
        int vagues = 0;         ///< Waves that came.
        int vaguesFrappees = 0; ///< Waves of which the hero struck at least one monster.
        /// Seconds from the coming of the first wave to the hero's first blow on one of its monsters, if any.
        std::optional<double> premiereFrappe;
    };

    /// Plays on, a second at a time, as a player who presses the attack button when a wave comes into view, or
    /// `reaction` seconds after it came when that is given (never, when it is infinite), and again on every second that
    /// the hero stands idle while its monsters live, and who has the hero eat when hurt between waves, as the town
    /// says, until the game is decided or `minutesMax` minutes of the game have gone. Counts the waves of which the
    /// hero's own blows reached a monster: the monsters first seen together make one wave. `observer` is called after
    /// every second, with the wave of each monster seen so far.
    Defense defendre(std::optional<double> reaction = std::nullopt,
                     const std::function<void(const std::map<int, int>&)>& observer = {},
                     double minutesMax = MINUTES_PAR_MISSION)
    {
        // Half the window at zoom 1, around the hero whom the camera follows.
        constexpr Vec2 DEMI_VUE{640, 360};
        // Waves come minutes apart, and all the monsters of one wave at once.
        constexpr double ECART_VAGUES = 10.0 / 60;

        Defense defense;
        std::map<int, int> vagueDe;
        std::set<int> frappees;
        double derniereApparition = -1;
        double debutVague = -1;
        double debutPremiere = -1;
        Object ecoute;
        heros().on(jeuModele::EffetEvent::EFFET, ecoute, [&](const jeuModele::EffetEvent& effet) {
            // A blow of the hero shows its damage as a negative number at a point on its victim.
            if (effet.score >= 0)
                return;
            for (const Perso& perso : partie->monde().persos().persos) {
                if (!vagueDe.contains(perso.id) || !touche(perso, effet.x, effet.y))
                    continue;
                frappees.insert(vagueDe[perso.id]);
                if (vagueDe[perso.id] == 1 && !defense.premiereFrappe)
                    defense.premiereFrappe = (partie->bilan().minutes - debutPremiere) * 60;
            }
        });

        bool vague = false;
        while (partie->jouer(1.0 / 60) == Issue::EN_COURS && partie->bilan().minutes < minutesMax) {
            defense.survit = defense.survit && !heros().fantome;
            const double minutes = partie->bilan().minutes;
            int monstres = 0;
            bool en_vue = false;
            for (const Perso& perso : partie->monde().persos().persos) {
                if (!monstre(perso))
                    continue;
                if (!vagueDe.contains(perso.id)) {
                    if (minutes - derniereApparition > ECART_VAGUES || derniereApparition < 0) {
                        ++defense.vagues;
                        debutVague = minutes;
                        debutPremiere = defense.vagues == 1 ? minutes : debutPremiere;
                    }
                    derniereApparition = minutes;
                    vagueDe[perso.id] = defense.vagues;
                }
                const Vec2 ecart = perso.position() - heros().position();
                en_vue = en_vue || (std::abs(ecart.x) < DEMI_VUE.x && std::abs(ecart.y) < DEMI_VUE.y);
                ++monstres;
            }
            if (observer)
                observer(vagueDe);
            const bool remarquee = reaction ? monstres > 0 && (minutes - debutVague) * 60 >= *reaction : en_vue;
            const bool arrivee = remarquee && !vague;
            vague = monstres > 0 && (vague || remarquee);
            if (heros().fantome || (!heros().enAttente() && !arrivee))
                continue;
            if (arrivee || vague)
                ordres().messageJoueurAttaquerEnnemiProche.send({0});
            else if (monstres == 0 && heros().vie->coef() < 1)
                ordres().messageJoueurRecupererCaracteristiquePrimaire.send({0, "health"});
        }
        defense.survit = defense.survit && partie->bilan().issue != Issue::PERDUE;
        defense.vaguesFrappees = static_cast<int>(frappees.size());
        return defense;
    }

    bool monstre(const Perso& perso) const
    {
        return perso.fiche->type == fiches::Type::monster && perso.equipe != heros().equipe;
    }

    /// The point falls where a blow lands on that body: the middle half of its width, the middle half of its height.
    static bool touche(const Perso& perso, int x, int y)
    {
        const Vec2 pied = perso.position();
        return std::abs(x - pied.x) <= perso.largeur * 0.25 + 1 && y >= pied.y - perso.hauteur * 0.75 - 1 &&
               y <= pied.y - perso.hauteur * 0.25 + 1;
    }

    void automatique(bool actif) { ordres().messageJoueurModeAuto.send({0, actif}); }
    messages::Protocole& ordres() { return partie->protocole(); }
    jeuModele::Joueur& heros() const { return *partie->monde().persos().joueur; }

    const Contenu contenu{support::application_folder()};
    Json config;
    std::optional<Partie> partie;

    const fiches::Fiche& fiche(std::string_view id) { return *partie->monde().donnees().trouver(id); }
    int stock(const std::string& ressource) { return heros().ressources.trouver(ressource)->quantite(); }

    /// Gives an order whenever the hero stands idle, as a player clicks again, and rests him as the gauges do.
    void insister(std::string_view but, const std::function<bool()>& atteint, const std::function<void()>& ordonner)
    {
        constexpr int SECONDES_MAX = 600;
        for (int seconde = 0; !atteint(); ++seconde) {
            if (seconde == SECONDES_MAX || partie->jouer(1.0 / 60) != Issue::EN_COURS)
                throw std::runtime_error(fmt::format("Stuck at: {}", but));
            if (atteint() || !heros().enAttente())
                continue;
            if (heros().caracteristiquesPrimaires.trouver("stamina")->score() < 2)
                ordres().messageJoueurRecupererCaracteristiquePrimaire.send({0, "stamina"});
            else
                ordonner();
        }
        ordres().messageJoueurDeplacer.send({0, heros().x(), heros().y()});
    }

    Perso* plus_proche(const std::function<bool(const Perso&)>& convient)
    {
        Perso* proche = nullptr;
        const auto eloignement = [this](const Perso& perso) { return distance(perso.position(), heros().position()); };
        for (Perso& perso : partie->monde().persos().persos)
            if (convient(perso) && (!proche || eloignement(perso) < eloignement(*proche)))
                proche = &perso;
        return proche;
    }

    Perso* plus_proche(std::string_view id)
    {
        return plus_proche([id](const Perso& perso) { return perso.race() == id; });
    }

    void reunir(const fiches::Quantites& couts, int fois = 1)
    {
        for (const auto& [ressource, quantite] : couts)
            recolter(ressource, quantite * fois);
    }

    void recolter(const std::string& ressource, int quantite)
    {
        const auto source = [&ressource](const Perso& perso) {
            return perso.fiche->buttonsType.empty() && !perso.fiche->produce.empty() &&
                   fiches::contient(perso.fiche->produce.front().gainRessource, ressource);
        };
        insister(
            ressource, [&] { return stock(ressource) >= quantite; },
            [&] {
                if (const Perso* cible = plus_proche(source)) {
                    const int id = cible->id;
                    reunir(cible->fiche->produce.front().costRessource, quantite - stock(ressource));
                    ordres().messageJoueurAllerPerso.send({0, id});
                }
            });
    }

    /// Where no place is given, the builder finds one near the hero; a place is where the outline was dropped.
    void construire(const std::string& id, std::optional<Vec2> place = std::nullopt)
    {
        const auto nombre = [&] {
            int total = 0;
            for (const Perso& perso : partie->monde().persos().persos)
                total += perso.race() == id ? 1 : 0;
            return total;
        };
        const int avant = nombre();
        reunir(fiche(id).build->costRessource);
        if (place) {
            // Where something stands in the way the outline shows red, and the player drags it a little further.
            const std::string chantier = fiche(id).build->prebuild->id;
            const auto chantiers = [&] {
                return std::ranges::count_if(partie->monde().persos().persos,
                                             [&](const Perso& perso) { return perso.race() == chantier; });
            };
            const auto avantChantier = chantiers();
            for (const Vec2 decalage : {Vec2{0, 0}, Vec2{50, 0}, Vec2{-50, 0}, Vec2{0, 50}, Vec2{0, -50}}) {
                const Vec2 ici = *place + decalage;
                ordres().messageJoueurValiderEmplacement.send(
                    {0, {id}, {static_cast<int>(ici.x)}, {static_cast<int>(ici.y)}});
                partie->jouer(1.0 / 60);
                if (chantiers() > avantChantier || nombre() > avant)
                    break;
            }
        } else {
            ordres().messageJoueurCreerPerso.send({0, id});
        }
        insister(
            id, [&] { return nombre() > avant; },
            [&] {
                if (const Perso* chantier = plus_proche(fiche(id).build->prebuild->id))
                    ordres().messageJoueurAllerPerso.send({0, chantier->id});
            });
    }

    void fabriquer(const std::string& atelier, const std::string& objet)
    {
        const auto& recettes = fiche(atelier).produce;
        const auto recette = std::ranges::find_if(
            recettes, [&objet](const fiches::Production& entree) { return fiches::contient(entree.gainItem, objet); });
        reunir(recette->costRessource);
        const std::size_t avant = partie->evenements().size();
        insister(
            objet, [&] { return partie->evenements().size() > avant; },
            [&] {
                const auto choix = static_cast<int>(recette - recettes.begin());
                ordres().messageJoueurCreerObjet.send({0, plus_proche(atelier)->id, choix});
            });
    }
};

TEST_P(Campagne, IsWonAtTheFirstDifficultyThroughEveryGoal)
{
    lancer(1);
    suivre_objectifs();
    automatique(true);
    EXPECT_EQ(partie->jouer(MINUTES_PAR_MISSION), Issue::GAGNEE);

    const auto porte_un_objectif = [](const Json& consequence) { return consequence.contains("goal"); };
    std::ptrdiff_t objectifs = 0;
    for (const Json& evenement : config["events"])
        objectifs += std::ranges::count_if(evenement["events"], porte_un_objectif);
    EXPECT_EQ(std::ranges::count_if(partie->evenements(), porte_un_objectif), objectifs);
}

TEST_P(Campagne, IsLostAtTheLastByAPlayerWhoLeavesTheFightingToOthers)
{
    lancer(Lancement::DIFFICULTE_MAX);
    suivre_objectifs();
    EXPECT_EQ(partie->jouer(MINUTES_PAR_MISSION), Issue::PERDUE);
}

INSTANTIATE_TEST_SUITE_P(Mission, Campagne, testing::Range(1, NB_MISSIONS + 1), testing::PrintToStringParamName());

/// The first two missions teach fighting: a player who follows the goals and presses the attack button at each wave
/// keeps the hero alive at the first difficulty, and is still beaten at the last. The first mission is where the hero
/// learns to strike: there the hero's own blows reach a monster of every wave. Each holds over many seeds, with room
/// below what was measured, so that a change that only moves the random draws leaves the test green. The seeds are
/// shared out among entries of `GRAINES_PAR_ENTREE`, each with floors of its own, so that every entry ends well within
/// the time that a test is given under the sanitizers.
struct Planchers {
    int mission;
    int survies;                ///< The hero lives, at the first difficulty.
    std::optional<int> frappes; ///< The hero's own blows reach a monster of every wave, at the first difficulty.
    int pertes;                 ///< The mission is lost, at the last difficulty.
};

constexpr int NB_GRAINES_COMBATS = 50;
constexpr int GRAINES_PAR_ENTREE = 25;
constexpr int ENTREES_PAR_MISSION = NB_GRAINES_COMBATS / GRAINES_PAR_ENTREE;
/// The fewest seeds of an entry that must show each outcome.
constexpr Planchers PLANCHERS[] = {
    {.mission = 1, .survies = 23, .frappes = 23, .pertes = 23},
    {.mission = 2, .survies = 20, .frappes = std::nullopt, .pertes = 21},
};
constexpr int NB_ENTREES_COMBATS = static_cast<int>(std::size(PLANCHERS)) * ENTREES_PAR_MISSION;

/// The entries of a mission follow each other, from its first seeds to its last.
const Planchers& planchers_de(int entree)
{
    return PLANCHERS[entree / ENTREES_PAR_MISSION];
}

std::uint64_t premiere_graine(int entree)
{
    return 1 + static_cast<std::uint64_t>(entree % ENTREES_PAR_MISSION) * GRAINES_PAR_ENTREE;
}

std::string nom_entree(const testing::TestParamInfo<int>& entree)
{
    const std::uint64_t premiere = premiere_graine(entree.param);
    return fmt::format("{}_Seeds{}To{}", planchers_de(entree.param).mission, premiere,
                       premiere + GRAINES_PAR_ENTREE - 1);
}

class PremiersCombats : public Campagne {
protected:
    int mission() const override { return planchers().mission; }
    const Planchers& planchers() const { return planchers_de(GetParam()); }

    void pour_chaque_graine(const std::function<void(std::uint64_t)>& jouer) const
    {
        const std::uint64_t premiere = premiere_graine(GetParam());
        for (std::uint64_t graine = premiere; graine < premiere + GRAINES_PAR_ENTREE; ++graine)
            jouer(graine);
    }
};

TEST_P(PremiersCombats, SpareTheHeroAtTheFirstDifficulty)
{
    int combats = 0;
    int survies = 0;
    pour_chaque_graine([&](std::uint64_t graine) {
        lancer(1, graine);
        suivre_objectifs();
        const Defense defense = defendre();
        const int vagues = config["waves"]["count"].get<int>();
        combats += defense.vagues == vagues && defense.vaguesFrappees == vagues ? 1 : 0;
        survies += defense.survit ? 1 : 0;
    });
    RecordProperty("survies", survies);
    RecordProperty("frappes", combats);
    if (planchers().frappes) {
        EXPECT_GE(combats, *planchers().frappes) << "seeds where the hero struck a monster of every wave";
    }
    EXPECT_GE(survies, planchers().survies) << "seeds where the hero lived";
}

TEST_P(PremiersCombats, BeatTheTownAtTheLastDifficulty)
{
    int pertes = 0;
    pour_chaque_graine([&](std::uint64_t graine) {
        lancer(Lancement::DIFFICULTE_MAX, graine);
        suivre_objectifs();
        defendre();
        pertes += partie->bilan().issue == Issue::PERDUE ? 1 : 0;
    });
    RecordProperty("pertes", pertes);
    EXPECT_GE(pertes, planchers().pertes) << "seeds lost at the last difficulty";
}

INSTANTIATE_TEST_SUITE_P(Mission, PremiersCombats, testing::Range(0, NB_ENTREES_COMBATS), nom_entree);

/// A player who has done every goal is not kept waiting: each wave comes within a minute and a half of the last goal
/// or of the fall of the wave before it. A wave comes when its first monsters do, with the alert that names their edge.
using Attentes = Campagne;

TEST_P(Attentes, NoWaitForAWaveOutlastsAMinuteAndAHalfAtTheFirstDifficulty)
{
    constexpr double ATTENTE_MAX = 1.5;
    constexpr int NB_GRAINES = 10;
    for (std::uint64_t graine = 1; graine <= NB_GRAINES; ++graine) {
        lancer(1, graine);
        suivre_objectifs();
        automatique(true);
        double calmeDepuis = partie->bilan().minutes;
        double pire = 0;
        int vagues = 0;
        while (partie->jouer(1.0 / 60) == Issue::EN_COURS && partie->bilan().minutes < MINUTES_PAR_MISSION) {
            const Bilan bilan = partie->bilan();
            if (calmeDepuis >= 0 && bilan.monstres > 0) {
                pire = std::max(pire, bilan.minutes - calmeDepuis);
                ++vagues;
                calmeDepuis = -1;
            } else if (calmeDepuis < 0 && bilan.monstres == 0) {
                calmeDepuis = bilan.minutes;
            }
        }
        EXPECT_EQ(partie->bilan().issue, Issue::GAGNEE) << "seed " << graine;
        EXPECT_GE(vagues, config["waves"]["count"].get<int>()) << "seed " << graine;
        EXPECT_LE(pire, ATTENTE_MAX) << "seed " << graine << ": the longest wait, in minutes";
    }
}

INSTANTIATE_TEST_SUITE_P(Mission, Attentes, testing::Values(2), testing::PrintToStringParamName());

/// The buildings that the goals ask for may go up in any order while the build bar offers them all. Whatever the
/// order, the script reaches its last goal as the last of them stands, and no goal is sent after it.
using OrdresDesObjectifs = Campagne;

const std::map<int, std::vector<std::vector<std::string>>> ORDRES = {
    {2, {{"wheat_field", "standing_stone", "watchtower"}, {"wheat_field", "watchtower", "standing_stone"}}},
};

/// A building among the goals that raises the dead, and the townsperson whom the script has made a ghost before it.
struct Reveil {
    std::string_view batiment;
    int fantome;
};

/// As the stone stands, whatever stood before it, the town wakes, and the ghost walks to it and gets up within that
/// many seconds (its walk and the stone's work), greeted by a line as he does.
const std::map<int, Reveil> REVEILS = {{2, {.batiment = "standing_stone", .fantome = 2}}};
constexpr double SECONDES_POUR_SE_RELEVER = 40;

TEST_P(OrdresDesObjectifs, EveryOrderThatTheGoalsAllowEndsOnTheLastGoal)
{
    const auto reveil = REVEILS.find(GetParam());
    const auto verifier_reveil = [this, &reveil] {
        std::vector<int> endormis;
        for (const jeuModele::Vivant& vivant : partie->monde().persos().combattants)
            if (const auto* artisan = vivant.comme<jeuModele::Artisan>();
                artisan && !artisan->joueur && artisan->equipe == heros().equipe && !artisan->ia)
                endormis.push_back(artisan->id);
        EXPECT_TRUE(endormis.empty()) << "townsfolk asleep as the stone stands: " << fmt::format("{}", endormis);
        const auto* fantome =
            partie->monde().persos().persos.trouver(reveil->second.fantome)->comme<jeuModele::Artisan>();
        ASSERT_TRUE(fantome->fantome);
        const double depuis = partie->bilan().minutes;
        std::size_t lignes = 0;
        while (fantome->fantome && (partie->bilan().minutes - depuis) * 60 < SECONDES_POUR_SE_RELEVER) {
            lignes = partie->evenements().size();
            partie->jouer(1.0 / 60);
        }
        ASSERT_FALSE(fantome->fantome) << "the ghost is up again";
        const auto parle = [](const Json& envoi) { return envoi.contains("speech"); };
        EXPECT_TRUE(std::ranges::any_of(std::span(partie->evenements()).subspan(lignes), parle))
            << "a line greets him as he gets up";
    };
    const auto but_affiche = [this] {
        std::string but;
        for (const Json& envoi : partie->evenements())
            if (envoi.contains("goal"))
                but = envoi["goal"][0].get<std::string>();
        return but;
    };
    for (const std::vector<std::string>& ordre : ORDRES.at(GetParam())) {
        lancer(1);
        Json dernier;
        std::ptrdiff_t objectifs = 0;
        for (const Json& evenement : config["events"])
            for (const Json& consequence : evenement["events"])
                if (consequence.contains("goal")) {
                    dernier = consequence["goal"];
                    ++objectifs;
                }
        const auto est_le_dernier = [&dernier](const std::string& but) {
            return std::ranges::any_of(dernier.items(), [&but](const auto& texte) { return texte.value() == but; });
        };

        const std::string apres = fmt::format("after {}", fmt::join(ordre, ", "));
        for (const std::string& id : ordre) {
            construire(id);
            if (reveil != REVEILS.end() && id == reveil->second.batiment) {
                SCOPED_TRACE(apres);
                verifier_reveil();
            }
        }
        partie->jouer(1.0 / 60);
        EXPECT_TRUE(est_le_dernier(but_affiche())) << apres << ": " << but_affiche();
        partie->jouer(1);
        EXPECT_TRUE(est_le_dernier(but_affiche())) << apres << ", a minute on: " << but_affiche();
        const auto porte_un_objectif = [](const Json& envoi) { return envoi.contains("goal"); };
        EXPECT_EQ(std::ranges::count_if(partie->evenements(), porte_un_objectif), objectifs) << apres;
    }
}

INSTANTIATE_TEST_SUITE_P(Mission, OrdresDesObjectifs, testing::Values(2), testing::PrintToStringParamName());

/// The second mission's waves are fought at the ford, west of the town and out of its sight. The first pack's line
/// sends the whole town there, the hero too, so that a player who stays in town until a wave shows meets every one:
/// a monster of each comes into view while it lives.
using CombatsEnVue = Campagne;

TEST_P(CombatsEnVue, EveryWaveComesIntoTheViewOfAPlayerWhoStaysInTownUntilItShows)
{
    // Half the window at zoom 1, around the hero whom the camera follows.
    constexpr Vec2 DEMI_VUE{640, 360};
    constexpr int NB_GRAINES = 10;
    int toutesVues = 0;
    for (std::uint64_t graine = 1; graine <= NB_GRAINES; ++graine) {
        lancer(1, graine);
        suivre_objectifs();
        std::set<int> vues;
        const Defense defense = defendre(std::nullopt, [&](const std::map<int, int>& vagueDe) {
            for (const auto& [id, vague] : vagueDe) {
                const Perso* perso = partie->monde().persos().persos.trouver(id);
                const auto* monstre = perso ? perso->comme<jeuModele::Combattant>() : nullptr;
                const Vec2 ecart = monstre ? monstre->position() - heros().position() : Vec2{};
                if (monstre && monstre->vivant() && std::abs(ecart.x) < DEMI_VUE.x && std::abs(ecart.y) < DEMI_VUE.y)
                    vues.insert(vague);
            }
        });
        const bool toutes = defense.vagues == config["waves"]["count"].get<int>() && std::ssize(vues) == defense.vagues;
        toutesVues += toutes ? 1 : 0;
    }
    EXPECT_GE(toutesVues, NB_GRAINES - 1) << "seeds where every wave came into view";
}

INSTANTIATE_TEST_SUITE_P(Mission, CombatsEnVue, testing::Values(2), testing::PrintToStringParamName());

/// Mission 1's first pack, at every difficulty: a lone monster comes for the hero, a bigger pack has the whole town
/// charge as it comes, and a line tells which. Whenever one of a pack is left, it goes for the hero, as its line says.
class PremiereMeute : public Campagne {
protected:
    /// Time enough for the first pack to come, about a minute and a half in, and to be met.
    static constexpr double MINUTES_PREMIERE_MEUTE = 4;

    /// A new player builds as a person does, with the outline: the hut up by the town's two, the workbench south of
    /// them, and the club. The hero then stands at the workbench when the wave comes, the townsfolk idle by their huts
    /// at the top of the view.
    void construire_comme_un_nouveau_joueur()
    {
        constexpr Vec2 HUTTE{876, 590};
        constexpr Vec2 ETABLI{850, 940};
        recolter("wood", 20);
        construire("hut", HUTTE);
        construire("workbench", ETABLI);
        fabriquer("workbench", "club");
    }
};

TEST_P(PremiereMeute, ALoneMonsterComesForTheHeroAndTheTownChargesABiggerPackAsItComes)
{
    constexpr int NB_GRAINES = 3;
    constexpr std::array PERSONNAGES{1, 2, 3};
    struct Cas {
        int difficulte;
        int meute;
    };
    for (const auto [difficulte, meute] : {Cas{1, 1}, Cas{2, 1}, Cas{3, 2}, Cas{4, 4}, Cas{5, 6}, Cas{6, 10}}) {
        for (std::uint64_t graine = 1; graine <= NB_GRAINES; ++graine) {
            SCOPED_TRACE(fmt::format("difficulty {}, seed {}", difficulte, graine));
            lancer(difficulte, graine);
            suivre_objectifs();
            std::optional<double> arrivee;
            std::size_t lignesAvant = 0;
            bool vu = false;
            // Looks in a row, one a second, that find a single monster alive, and the waves whose last one was checked.
            int seulDepuis = 0;
            std::set<int> derniersVus;
            defendre(std::nullopt, [&](const std::map<int, int>& vagueDe) {
                if (vagueDe.empty())
                    lignesAvant = partie->evenements().size();
                const jeuModele::Combattant* seul = nullptr;
                int vivants = 0;
                for (const auto& [id, vague] : vagueDe) {
                    const Perso* perso = partie->monde().persos().persos.trouver(id);
                    if (const auto* monstre = perso ? perso->comme<jeuModele::Combattant>() : nullptr;
                        monstre && monstre->vivant()) {
                        seul = monstre;
                        ++vivants;
                    }
                }
                seulDepuis = vivants == 1 ? seulDepuis + 1 : 0;
                // Whenever one of a pack is left, the line says it wants the hero: at the second look in a row that
                // finds it alone, a second after the first, it still does, whoever else is at it.
                if (seulDepuis == 2 && !heros().fantome && derniersVus.insert(vagueDe.at(seul->id)).second) {
                    EXPECT_EQ(seul->cibleCombat.get(), &heros()) << "the last monster of wave " << vagueDe.at(seul->id);
                }
                if (vu || vagueDe.empty())
                    return;
                const double minutes = partie->bilan().minutes;
                arrivee = arrivee.value_or(minutes);
                // A moment for the orders to be taken and the line to reach the view.
                if ((minutes - *arrivee) * 60 < 1)
                    return;
                vu = true;
                std::vector<const jeuModele::Combattant*> premiers;
                for (const auto& [id, vague] : vagueDe)
                    if (const auto* perso = partie->monde().persos().persos.trouver(id); perso && vague == 1)
                        premiers.push_back(perso->comme<jeuModele::Combattant>());
                EXPECT_EQ(std::ssize(premiers), meute);
                const auto visee = [&](int id) {
                    const Perso* trouve = partie->monde().persos().persos.trouver(id);
                    const auto* perso = trouve ? trouve->comme<jeuModele::Combattant>() : nullptr;
                    return perso && perso->cibleCombat && vagueDe.contains(perso->cibleCombat->id) &&
                           vagueDe.at(perso->cibleCombat->id) == 1;
                };
                if (meute == 1) {
                    EXPECT_EQ(premiers.front()->cibleCombat.get(), &heros()) << "the lone monster comes for the hero";
                    EXPECT_TRUE(std::ranges::none_of(PERSONNAGES, visee)) << "and is left to the hero";
                } else {
                    EXPECT_TRUE(std::ranges::all_of(PERSONNAGES, visee)) << "the townsfolk charge the pack";
                }
                const auto lignes = std::span(partie->evenements()).subspan(lignesAvant);
                // Spoken, so that the dialogue holds the game while it is read and the wave's alert does not cover it.
                EXPECT_TRUE(std::ranges::any_of(lignes, [](const Json& infos) { return infos.contains("speech"); }))
                    << "a speaker says what happens";
            });
            EXPECT_TRUE(vu);
        }
    }
}

/// A new player need not press anything for the first fight: at the first difficulty the first pack is one monster,
/// which comes for the hero wherever he stands, and the hero strikes back by himself.
TEST_P(PremiereMeute, TheLoneFirstMonsterComesToTheHeroOfANewPlayerWhoNeverPresses)
{
    constexpr int NB_GRAINES = 50;
    constexpr int PLANCHER = 47;
    constexpr double JAMAIS = std::numeric_limits<double>::infinity();
    int frappes = 0;
    for (std::uint64_t graine = 1; graine <= NB_GRAINES; ++graine) {
        lancer(1, graine);
        construire_comme_un_nouveau_joueur();
        frappes += defendre(JAMAIS, {}, MINUTES_PREMIERE_MEUTE).premiereFrappe ? 1 : 0;
    }
    RecordProperty("frappes", frappes);
    EXPECT_GE(frappes, PLANCHER) << "seeds where the hero of a player who never presses struck the lone monster";
}

/// At the last difficulty the first pack goes for the town, which charges it, and it is big enough to hold out: a
/// player who presses the attack button half a minute or three quarters of a minute after it came still finds it, and
/// the press takes the hero there in a walk. Left alone, the hero meets it only if it comes his way, most often later
/// or never, so that a press that did nothing would show.
TEST_P(PremiereMeute, ABigFirstPackWaitsForAPlayerWhoPressesTheAttackButtonLate)
{
    constexpr int NB_GRAINES = 50;
    constexpr int PLANCHER = 46;
    // From the workbench to the pack, and a first blow.
    constexpr double TRAJET = 25;
    for (const double reaction : {30.0, 45.0}) {
        int frappes = 0;
        for (std::uint64_t graine = 1; graine <= NB_GRAINES; ++graine) {
            lancer(Lancement::DIFFICULTE_MAX, graine);
            construire_comme_un_nouveau_joueur();
            const std::optional<double> frappe = defendre(reaction, {}, MINUTES_PREMIERE_MEUTE).premiereFrappe;
            frappes += frappe && *frappe <= reaction + TRAJET ? 1 : 0;
        }
        RecordProperty(fmt::format("frappes{}", reaction), frappes);
        EXPECT_GE(frappes, PLANCHER) << "seeds where the hero of a player who presses " << reaction
                                     << " s late struck the first pack within " << TRAJET << " s of the press";
    }
}

INSTANTIATE_TEST_SUITE_P(Mission, PremiereMeute, testing::Values(1), testing::PrintToStringParamName());

} // namespace
} // namespace tarvel::headless
