// How the searches and a whole battle scale with the number of entities.

#include "support/RecherchesLineaires.h"
#include "support/Village.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cmath>

namespace tarvel::jeuModele {
namespace {

/// The side of the square of ground that each fighter has to itself, in pixels.
constexpr double ESPACE_ORDINAIRE = 64;
constexpr double ESPACE_SERRE = 16;

/// Nobody dies, so that the crowd measured at the end is the one set up at the start.
constexpr std::string_view INCREVABLES = R"({"guard": {"health": 1000000}, "archer": {"health": 1000000}})";

int cote_en_cases(int nombre, double espace)
{
    return static_cast<int>(std::ceil(std::sqrt(nombre) * espace / Terrain::LARGEUR_CASE));
}

/// Two sides mixed evenly over the whole map.
struct Melee : Village {
    Melee(int nombre, double espace)
        : Village({.retouches = INCREVABLES,
                   .villes = "[{}, {}]",
                   .largeur = cote_en_cases(nombre, espace),
                   .hauteur = cote_en_cases(nombre, espace)})
    {
    }

    Vec2 au_hasard() const
    {
        return {monde.alea() * monde.terrain().largeur(), monde.alea() * monde.terrain().hauteur()};
    }
};

/// The searches of a running game, from a missile's step to an order to attack anywhere.
template <typename Chercheur>
void chercher(const Chercheur& chercheur, const Perso& qui)
{
    benchmark::DoNotOptimize(chercheur.projectile_cible_proche(qui, 0));
    benchmark::DoNotOptimize(chercheur.trouver_ennemi_procheXY(qui, qui.x(), qui.y(), 88));
    benchmark::DoNotOptimize(chercheur.trouver_ennemi_proche(qui, 200));
    benchmark::DoNotOptimize(chercheur.trouver_cible_proche(qui, 768));
    benchmark::DoNotOptimize(chercheur.trouver_blesse_proche(qui, 512));
    benchmark::DoNotOptimize(chercheur.zone_sure(qui.x(), qui.y(), qui.equipe, 128));
    benchmark::DoNotOptimize(chercheur.trouver_cible_proche(qui, IA::SANS_LIMITE));
    benchmark::DoNotOptimize(chercheur.trouver_ennemi_proche(qui, IA::SANS_LIMITE));
}

void search(benchmark::State& etat, bool parGrille)
{
    constexpr int NOMBRE = 5000;
    constexpr std::array GENRES{"guard", "guard", "guard", "archer", "wolf", "hut", "deer"};
    Melee melee(NOMBRE, ESPACE_ORDINAIRE);
    std::vector<const Perso*> demandeurs;
    for (int i = 0; i < NOMBRE; ++i) {
        auto& perso = melee.poser(GENRES[i % GENRES.size()], {.position = melee.au_hasard(), .equipe = i % 2});
        perso.editer_vie(i % 10 < 2 ? -1 : 0);
        demandeurs.push_back(&perso);
    }

    const RecherchesLineaires passe(melee.persos);
    std::size_t rang = 0;
    for ([[maybe_unused]] const auto tour : etat) {
        const Perso& qui = *demandeurs[rang++ % demandeurs.size()];
        parGrille ? chercher(melee.ia, qui) : chercher(passe, qui);
    }
}

/// One iteration is one second of a battle between soldiers, a third of them archers.
void battle(benchmark::State& etat, int nombre, double espace)
{
    constexpr double SECONDE = 1000;
    Melee melee(nombre, espace);
    for (int i = 0; i < nombre; ++i) {
        melee.poser(i % 3 == 0 ? "archer" : "guard",
                    {.position = melee.au_hasard(), .equipe = i % 2, .ia = true, .soldat = true});
    }
    // Everybody has taken a first decision.
    melee.horloge.advance(Mobile::INTERVAL_IA);

    const auto debut = std::chrono::steady_clock::now();
    for ([[maybe_unused]] const auto tour : etat) {
        melee.horloge.advance(SECONDE);
    }
    const std::chrono::duration<double, std::nano> duree = std::chrono::steady_clock::now() - debut;
    etat.counters["ns_per_entity_second"] = duree.count() / static_cast<double>(etat.iterations() * nombre);
}

// Every battle lasts as long, so that they compare.
constexpr int SECONDES_DE_BATAILLE = 20;

BENCHMARK_CAPTURE(search, grid, true);
BENCHMARK_CAPTURE(search, linear, false);
BENCHMARK_CAPTURE(battle, 500, 500, ESPACE_ORDINAIRE)->Iterations(SECONDES_DE_BATAILLE)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(battle, 10000, 10000, ESPACE_ORDINAIRE)
    ->Iterations(SECONDES_DE_BATAILLE)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(battle, packed_10000, 10000, ESPACE_SERRE)
    ->Iterations(SECONDES_DE_BATAILLE)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tarvel::jeuModele
