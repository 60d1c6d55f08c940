// The whole game as a player has it: two threads, the real clock, every frame drawn.

#include "platform/core/VirtualClock.h"
#include "support/Folders.h"
#include "support/PartieAffichee.h"
#include "support/RecordingMixer.h"
#include "tarvel/application/Main.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>

#include <unistd.h>

namespace tarvel {
namespace {

constexpr Vec2 ECRAN{1280, 720};
constexpr double SECONDE = 1000;
constexpr double MINUTE = 60 * SECONDE;

double megaoctets_residents()
{
    double total = 0;
    double residentes = 0;
    std::ifstream("/proc/self/statm") >> total >> residentes;
    return residentes * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// The most that the settings allow while their limits are locked, all meeting in the middle of the map.
void mettre_aux_limites(support::PartieAffichee& partie)
{
    constexpr int CENTRE = 76 * 32 / 2;
    commun::Services& services = partie.services();
    services.sauvegardes.options.data["game"].update({{"soldiersLimit", 100}, {"monstersLimit", 200}});
    services.sauvegardes.partie.data["land"]["map"] = "1/meadows.png";
    partie.config["towns"][0].update({{"characters", 100}, {"startingRessources", 50}});
    partie.config["waves"].update({{"first", 0}, {"nbMonsters", 400}});
    for (int i = 0; i < 100; ++i)
        partie.config["prebuild"].push_back({{"id", i % 2 == 0 ? "spearman" : "archer"},
                                             {"owner", 1},
                                             {"x", CENTRE},
                                             {"y", CENTRE},
                                             {"randomXY", 500}});
}

void accueil(benchmark::State& state)
{
    for ([[maybe_unused]] auto iteration : state) {
        EventLoop boucle;
        OffscreenWindow fenetre(boucle, ECRAN);
        support::RecordingMixer mixer(boucle);
        const support::TempFolder stockage;
        application::Main programme(fenetre, mixer, {support::application_folder(), stockage.path()}, std::nullopt);
        boucle.run_until([&] { return !programme.prechargement_affiche(); }, MINUTE);
        fenetre.draw();
        state.SetIterationTime(boucle.now() / SECONDE);
        state.counters["resident_mb"] = megaoctets_residents();
    }
}

void limites(benchmark::State& state)
{
    EventLoop boucle;
    OffscreenWindow fenetre(boucle, ECRAN);
    support::PartieAffichee partie(fenetre);
    mettre_aux_limites(partie);
    if (!partie.demarrer())
        return state.SkipWithError("the game did not start");

    int images = 0;
    double precedente = 0;
    double plusLongue = 0;
    boucle.on(FrameEvent::FRAME, partie, [&] {
        fenetre.draw();
        ++images;
        plusLongue = std::max(plusLongue, boucle.now() - std::exchange(precedente, boucle.now()));
    });
    const auto jouer = [&](double duree) { boucle.run_until([] { return false; }, duree); };

    jouer(SECONDE);
    images = 0;
    plusLongue = 0;
    const double debut = boucle.now();
    for ([[maybe_unused]] auto iteration : state) {
        jouer(MINUTE / 2);
        partie.jeu().sauvegarder();
        jouer(MINUTE / 2);
    }
    state.counters["frames_per_second"] = images * SECONDE / (boucle.now() - debut);
    state.counters["longest_frame_ms"] = plusLongue;
    state.counters["draw_calls"] = fenetre.render_stats().drawCalls;
    state.counters["resident_mb"] = megaoctets_residents();
}

/// On the virtual clock, with a frame drawn every few seconds. The town is complete after the first hour.
void heures(benchmark::State& state)
{
    VirtualClock horloge;
    EventLoop boucle(horloge);
    OffscreenWindow fenetre(boucle, ECRAN);
    support::PartieAffichee partie(fenetre);
    mettre_aux_limites(partie);
    partie.config["waves"].update({{"first", 5}, {"count", 100}, {"nbMonsters", 30}, {"supMonsters", 0}});
    if (!partie.demarrer())
        return state.SkipWithError("the game did not start");

    int heure = 0;
    for ([[maybe_unused]] auto iteration : state) {
        for (double ecoule = 0; ecoule < 60 * MINUTE; ecoule += 5 * SECONDE) {
            horloge.advance(5 * SECONDE);
            fenetre.draw();
        }
        state.counters["resident_mb_hour_" + std::to_string(++heure)] = megaoctets_residents();
    }
}

} // namespace

BENCHMARK(accueil)->Name("game/home")->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(limites)->Name("game/limits")->UseRealTime()->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(heures)->Name("game/hours")->UseRealTime()->Iterations(2)->Unit(benchmark::kSecond);

} // namespace tarvel
