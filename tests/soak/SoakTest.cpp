// Games of every mode on the shipped content, under random orders, pauses, saves and loads. They are meant for the
// sanitizers. The long run is disabled, to be started by hand.

#include "soak/Agitateur.h"
#include "soak/Invariants.h"
#include "support/Folders.h"
#include "tarvel/jeuModele/Monde.h"
#include "tarvel/jeuModele/Persos.h"
#include "tarvel/jeuModele/perso/Joueur.h"
#include "tarvel/jeuModele/perso/composants/Objet.h"
#include "tarvel/jeuModele/registre/Effectifs.h"
#include "tarvel/messages/Protocole.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <ostream>
#include <utility>

namespace tarvel::headless {
namespace {

// Low enough to be reached.
constexpr int LIMITE_MONSTRES = 12;
constexpr int LIMITE_SOLDATS = 3;

// At each order.
constexpr double CHANCE_DE_CADEAU = 0.05;
constexpr double CHANCE_DE_PAUSE = 0.02;
// In milliseconds. The wait after an order is uniform between 0 and this, hence one second on
// average.
constexpr double ATTENTE_MAX = 2000;

struct Mode {
    std::string nom;
    std::string config{}; ///< Empty for the mission of that name.
};

// GoogleTest finds this by its name and uses the text as the suffix of each test's name, so mode
// names must be unique and hold only letters, digits and underscores.
void PrintTo(const Mode& mode, std::ostream* flux)
{
    *flux << mode.nom;
}

const std::vector<Mode> MODES{
    {"siege", R"({"towns": [{"characters": 6, "startingRessources": 40, "speedAge": 8}], "land": {"ressources": 40},
                  "waves": {"first": 0.5, "timer": 3, "count": 8, "nbMonsters": 14, "supMonsters": 1}})"},
    {"peace", R"({"towns": [{"characters": 6, "startingRessources": 200, "startingAge": 2}], "waves": {},
                  "land": {"ressources": 40}})"},
    {"skirmish", R"({"towns": [{"characters": 4, "startingRessources": 100, "speedAge": 4},
                               {"characters": 3, "faction": -1, "equip": 0, "startingAge": 1},
                               {"characters": 4, "faction": -1, "speedAge": 4},
                               {"characters": 4, "faction": -1, "startingRessources": 100, "startingAge": 2}],
                     "waves": {"count": 0}, "land": {"ressources": 60}})"},
    {"mission1"},
    {"mission2"},
    {"mission3"},
    {"mission4"},
    {"mission5"},
    {"mission6"}};

class Soak : public testing::TestWithParam<Mode> {
protected:
    /// Plays that many orders, a second apart on average, in each of several sittings. Each sitting but the first
    /// resumes the world that the one before saved.
    void jouer(std::uint64_t graine, int seances, int ordres)
    {
        SCOPED_TRACE(fmt::format("seed {}", graine));
        // Seeded afresh, so a game depends only on its seed and mode and a failure can be replayed
        // from the trace.
        _hasard = Random(graine);
        _lancement = preparer();
        // A fatal assertion leaves only the function it stands in. This wrapper makes the caller
        // stop too, instead of playing a game that did not start.
        ASSERT_NO_FATAL_FAILURE(demarrer());
        for (int seance = 0; seance < seances && !HasFailure(); ++seance) {
            SCOPED_TRACE(fmt::format("sitting {}", seance));
            agiter(ordres);
            recharger();
        }
    }

private:
    static Lancement preparer()
    {
        const Mode& mode = GetParam();
        Lancement lancement =
            mode.config.empty()
                ? *Lancement::lire(support::application_folder() / "missions/campaign1" / mode.nom / "mission.js", 2)
                : Lancement{Json::parse(mode.config)};
        lancement.limiteMonstres = LIMITE_MONSTRES;
        lancement.limiteSoldats = LIMITE_SOLDATS;
        return lancement;
    }

    void demarrer()
    {
        // Drawn from the test's generator: each start gets another seed, yet the whole run stays
        // reproducible.
        _lancement.graine = _hasard.bits();
        // Replacing the content of the optional destroys the previous game first, so nothing may
        // still refer to its world.
        const Result<> depart = _partie.emplace(_contenu, _lancement).demarrer();
        ASSERT_TRUE(depart) << depart.error().message;
        // Recorded before the first check, so that a mission that opens with 20 monsters is
        // measured against 20 and not against the cap of 12.
        _actifs = persos().effectifs().nbMonstresActifs();
        verifier();
    }

    void agiter(int ordres)
    {
        // Made anew for each sitting, because it holds references into the current game.
        Agitateur joueur(*_partie, _hasard);
        for (int ordre = 0; ordre < ordres && !HasFailure(); ++ordre) {
            if (_hasard.chance(CHANCE_DE_CADEAU)) {
                joueur.combler_heros();
            }
            if (_hasard.chance(CHANCE_DE_PAUSE)) {
                faire_une_pause(joueur);
            }
            joueur.ordonner();
            _partie->avancer(_hasard.next() * ATTENTE_MAX);
            // Checked after every single order, so a failure points at the latest one or at the
            // wait that followed it.
            verifier();
        }
    }

    void faire_une_pause(Agitateur& joueur)
    {
        _partie->protocole().messageJeuPause.send();
        joueur.ordonner();
        // Runs the game for no time at all, so that what the order changes at once is already in
        // the snapshot below.
        _partie->avancer(0);
        const auto avant = positions();
        // Ten seconds of game time, in which no entity may move, appear or vanish.
        _partie->avancer(5 * ATTENTE_MAX);
        EXPECT_EQ(positions(), avant) << "the world moved during a pause";
        _partie->protocole().messageJeuReprendre.send();
    }

    void recharger()
    {
        if (HasFailure()) {
            return;
        }
        Result<Bytes> monde = _partie->sauvegarder();
        ASSERT_TRUE(monde) << monde.error().message;
        _lancement.monde = std::move(*monde);
        // The hero travels apart from the saved world, as the only entry of the configuration's
        // characters. The name and the race are added by hand to what it saves of itself.
        Json heros = persos().joueur->sauvegarder();
        heros["name"] = persos().joueur->nom;
        heros["race"] = persos().joueur->race();
        _lancement.config["persos"] = Json::array({heros});

        std::map<std::string, int> ecarts;
        // Must come before the restart, which destroys the old game. The old world counts as -1
        // and the new one as +1, so what survives the load sums to 0: 5 goblins before and 4 after
        // leave -1.
        recenser(ecarts, -1);
        ASSERT_NO_FATAL_FAILURE(demarrer());
        recenser(ecarts, 1);
        for (const auto& [genre, ecart] : ecarts) {
            EXPECT_EQ(ecart, 0) << "the load changed the number of " << genre;
        }
    }

    const jeuModele::Persos& persos() const { return _partie->monde().persos(); }

    /// A mission may start with more monsters than the cap, but none may be added above it.
    void verifier()
    {
        jeuModele::verifier_invariants(_partie->monde(), LIMITE_MONSTRES);
        const int actifs = persos().effectifs().nbMonstresActifs();
        // The exchange yields the previous count and stores the new one. From 20 the number may
        // fall to 18 but then not climb back to 19, since the bound is now max(18, 12); from 5 it
        // may rise to 12.
        EXPECT_LE(actifs, std::max(std::exchange(_actifs, actifs), LIMITE_MONSTRES));
    }

    /// Adds `poids` for each entity under its kind, and for each inventory entry under its item.
    void recenser(std::map<std::string, int>& nombres, int poids) const
    {
        for (const jeuModele::Perso& perso : persos().persos) {
            nombres[perso.race()] += poids;
            if (const auto* artisan = perso.comme<jeuModele::Artisan>()) {
                for (const auto& objet : artisan->objets) {
                    // The prefix keeps a carried item apart from an entity whose kind has the same
                    // name.
                    nombres["carried " + objet->id] += poids;
                }
            }
        }
    }

    // Listed in registry order, so an entity added or removed changes the result as much as one
    // that moved.
    std::vector<std::pair<double, double>> positions() const
    {
        std::vector<std::pair<double, double>> toutes;
        for (const jeuModele::Perso& perso : persos().persos) {
            toutes.emplace_back(perso.x(), perso.y());
        }
        return toutes;
    }

    // Declared before the game, so it is destroyed after it. It is loaded once per test and serves
    // every restart.
    const Contenu _contenu{support::application_folder()};
    Random _hasard;
    Lancement _lancement;
    std::optional<Partie> _partie;
    int _actifs = 0; ///< The monsters held against the cap at the last check.
};

TEST_P(Soak, Short)
{
    // Two sittings of 40 orders, so the second one plays on a world that was saved and loaded.
    jouer(1, 2, 40);
}

TEST_P(Soak, DISABLED_Long)
{
    // Three seeds of 8 × 300 orders, 7200 for each mode. The prefix in the test's name makes
    // GoogleTest skip it unless disabled tests are asked for.
    for (std::uint64_t graine = 2; graine < 5 && !HasFailure(); ++graine) {
        jouer(graine, 8, 300);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, Soak, testing::ValuesIn(MODES), testing::PrintToStringParamName());

} // namespace
} // namespace tarvel::headless
