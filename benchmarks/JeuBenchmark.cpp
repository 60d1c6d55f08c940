// The whole game as a player has it: two threads, the real clock, every frame drawn.

#include "platform/core/Timer.h"
#include "platform/core/VirtualClock.h"
#include "platform/window/DesktopWindow.h"
#include "support/Folders.h"
#include "support/PartieAffichee.h"
#include "support/RecordingMixer.h"
#include "tarvel/application/Main.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <vector>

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

/// In the players' window, which paces and draws its own frames: on the offscreen driver when there is no display.
void limites(benchmark::State& state)
{
    EventLoop boucle;
    Result<std::unique_ptr<DesktopWindow>> ouverte = DesktopWindow::open(boucle, "tarvel-bench", ECRAN);
    if (!ouverte)
        return state.SkipWithError(ouverte.error().message.c_str());
    DesktopWindow& fenetre = **ouverte;
    support::PartieAffichee partie(fenetre);
    mettre_aux_limites(partie);
    // The window raises frames only while it runs: until then the loop's own stand in, as the land paints.
    boucle.start_frames(OffscreenWindow::FRAME_PERIOD);
    const bool demarree = partie.demarrer();
    boucle.stop_frames();
    if (!demarree)
        return state.SkipWithError("the game did not start");

    // From each frame's start to the next one's.
    std::vector<double> durees;
    double precedente = boucle.now();
    boucle.on(FrameEvent::FRAME, partie,
              [&] { durees.push_back(boucle.now() - std::exchange(precedente, boucle.now())); });
    double debut = 0;
    Timer depart(boucle, partie, SECONDE, 1, [&] {
        durees.clear();
        debut = boucle.now();
    });
    Timer sauvegarde(boucle, partie, SECONDE + MINUTE / 2, 1, [&] { partie.jeu().sauvegarder(); });
    Timer fin(boucle, partie, SECONDE + MINUTE, 1, [&] { fenetre.exit(); });
    for ([[maybe_unused]] auto iteration : state) {
        depart.start();
        sauvegarde.start();
        fin.start();
        fenetre.run();
    }
    state.counters["frames_per_second"] = static_cast<double>(durees.size()) * SECONDE / (boucle.now() - debut);
    std::ranges::sort(durees);
    if (!durees.empty()) {
        state.counters["longest_frame_ms"] = durees.back();
        state.counters["frame_ms_99th"] = durees[durees.size() * 99 / 100];
    }
    state.counters["frames_over_33ms"] =
        static_cast<double>(std::ranges::count_if(durees, [](double d) { return d > 33; }));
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
