// The game view over the real simulation and content: a crowded frame, and the start of a game.

#include "platform/core/Numbers.h"
#include "platform/core/VirtualClock.h"
#include "support/PartieAffichee.h"
#include "tarvel/commun/MainEvent.h"
#include "tarvel/jeuVue/Persos.h"
#include "tarvel/jeuVue/persos/Mobile.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ranges>
#include <vector>

namespace tarvel::jeuVue {
namespace {

constexpr Vec2 ECRAN{1280, 720};
constexpr int MAX_APPELS = 40;
/// Far above the simulation's own ids.
constexpr int PREMIER_ID = 1'000'000;
constexpr int IMAGES_PAR_PAS = 5;

/// Fills the view with every kind of thing that a town and a battle show: each townsperson has a look of its own, and
/// some walkers are wounded, slowed, wading or speaking.
class Foule {
public:
    Foule(Scene& scene, int nombre) : _persos(*scene.persos)
    {
        using enum fiches::Type;
        std::vector<const fiches::Fiche*> genres;
        for (const auto& fiche : std::views::values(scene.services.chargement.donnees)) {
            for (const fiches::Type type : {playable, monster, animal, house, workshop, defenseTower, landRessource}) {
                if (fiche->type == type)
                    genres.insert(genres.end(), type == playable ? 4 : 1, fiche.get());
            }
        }
        for (int i = 0; i < nombre; ++i) {
            const Vec2 point = scene.zoneJeu->global_to_local({_alea.next() * ECRAN.x, _alea.next() * ECRAN.y});
            ajouter(PREMIER_ID + i, *genres[_alea.index(genres.size())], point);
        }
    }

    void marcher()
    {
        _pas = (_pas + 1) % 4;
        for (const auto& [id, x, y, pas] : _marcheurs) {
            const int ecart = _pas < 2 ? 4 : -4;
            _persos.deplacer_perso_mobile({id, x + ecart, y + (id % 2 == 0 ? ecart : -ecart), _pas}, 80);
        }
    }

private:
    void ajouter(int id, const fiches::Fiche& fiche, Vec2 point)
    {
        const int x = to_int(point.x);
        const int y = to_int(point.y);
        _persos.creer_perso({.id = id,
                             .race = fiche.id,
                             .x = x,
                             .y = y,
                             .largeur = fiche.largeur_visuelle(),
                             .hauteur = fiche.hauteur_visuelle()});
        if (!dynamic_cast<Mobile*>(_persos.trouver(id)))
            return;

        _marcheurs.push_back({id, x, y});
        messages::Apparence apparence;
        for (const fiches::Layer& calque : fiche.pictures)
            apparence.push_back({calque.nb > 0 ? to_int(_alea.next() * calque.nb) : -1, std::nullopt});
        _persos.apparence_perso(id, apparence);
        _persos.actualiser_vie_perso(id, _alea.chance(0.3) ? _alea.next() : 1);
        _persos.couleur_perso(id, _alea.chance(0.1) ? 0x0066CC : -1);
        _persos.decaler_y_perso(id, _alea.chance(0.1) ? 8 : 0);
        if (_alea.chance(0.03))
            _persos.actualiser_bulle_perso(id, "Has anyone seen my axe? I left it right here, by this tree.");
    }

    Persos& _persos;
    Random _alea{1};
    std::vector<messages::MessagePersoDeplacer> _marcheurs;
    int _pas = 0;
};

void ville(benchmark::State& state, int nombre)
{
    VirtualClock horloge;
    EventLoop boucle(horloge);
    OffscreenWindow fenetre(boucle, ECRAN);
    support::PartieAffichee partie(fenetre);
    if (!partie.demarrer())
        return state.SkipWithError("the game did not start");

    Foule foule(partie.scene(), nombre);
    horloge.advance(100);
    fenetre.draw();
    int images = 0;
    int appels = 0;
    for ([[maybe_unused]] auto iteration : state) {
        if (images++ % IMAGES_PAR_PAS == 0)
            foule.marcher();
        horloge.advance(OffscreenWindow::FRAME_PERIOD);
        fenetre.draw();
        appels = std::max(appels, fenetre.render_stats().drawCalls);
    }
    state.counters["draw_calls"] = appels;
    state.counters["quads"] = fenetre.render_stats().quads;
    if (appels == 0 || appels > MAX_APPELS)
        state.SkipWithError("nothing was drawn, or with too many calls");
}

/// The name of a map of 128 x 128 tiles, as the set-up stores it; empty when the content has none.
std::string grande_carte(const Folder& application)
{
    for (const FileEntry& dossier : application.list("maps")) {
        for (const FileEntry& carte : application.list(dossier.path)) {
            const Result<Bytes> fichier = application.read(carte.path);
            const Result<Bitmap> image = fichier ? Bitmap::decode(*fichier) : fichier.error();
            if (image && image->width() == 128 && image->height() == 128)
                return dossier.name + "/" + carte.name;
        }
    }
    return {};
}

/// The share of the window, in thousandths, where the land shows nothing yet: painted land is what the land's images
/// cover.
int non_peint(const Scene& scene, Vec2 ecran)
{
    const Rect fenetre{0, 0, ecran.x, ecran.y};
    double couvert = 0;
    for (const auto& image : scene.terrain->children()) {
        const Rect zone = image->bounds_in(*scene.zoneJeu->stage()).intersection(fenetre);
        couvert += zone.empty() ? 0 : zone.width * zone.height;
    }
    return to_int(std::max(0.0, 1000 * (1 - couvert / (ecran.x * ecran.y))));
}

/// With two real threads, and no picture of the game loaded yet.
void depart(benchmark::State& state, std::optional<double> qualiteTerrain)
{
    EventLoop boucle;
    OffscreenWindow fenetre(boucle, ECRAN);
    fenetre.draw();
    double plusLongueImage = 0;
    int imagesDuTerrain = 0;
    double plusLongueDuTerrain = 0;
    double premiereDuTerrain = 0;
    int imagesNonPeintes = 0;
    int plusNonPeinte = 0;
    for ([[maybe_unused]] auto iteration : state) {
        support::PartieAffichee partie(fenetre);
        commun::Services& services = partie.services();
        const std::string carte = grande_carte(services.files.application);
        services.sauvegardes.partie.data["land"]["map"] = carte;
        services.graphismes.qualiteTerrain = qualiteTerrain.value_or(services.graphismes.qualiteTerrain);

        const double debut = boucle.now();
        double precedente = debut;
        // A frame runs from one notice to the next and is drawn after the notice, as a window does, so that the
        // pictures sent to the device are counted. The frames of the land are those that begin while it paints, once
        // the interface is up and has been drawn: the start's own work is apart.
        // The land's first frame, which reads and masks its pictures, is the one that follows the first notice that
        // finds the land, whenever that is.
        bool peint = false;
        int terrainVu = 0;
        bool demarre = false;
        // Play begins as the loading picture goes.
        bool enJeu = false;
        services.bus.on(commun::MainEvent::EFFACER_PRECHARGEMENT, partie, [&enJeu] { enJeu = true; });
        boucle.on(FrameEvent::FRAME, partie, [&] {
            if (demarre)
                return;
            const double duree = boucle.now() - std::exchange(precedente, boucle.now());
            plusLongueImage = std::max(plusLongueImage, duree);
            if (peint && imagesDuTerrain++ > 0)
                plusLongueDuTerrain = std::max(plusLongueDuTerrain, duree);
            const Scene* scene = partie.jeu().scene();
            if (terrainVu == 1)
                premiereDuTerrain = std::max(premiereDuTerrain, duree);
            if (terrainVu > 0 || (scene && scene->terrain))
                ++terrainVu;
            peint = scene && scene->iu && scene->iu->charge() && !scene->terrain->dessine();
            boucle.post(partie, [&, peint] {
                // Once play has begun, what the window shows.
                if (const Scene* vue = demarre ? nullptr : partie.jeu().scene(); peint && enJeu && vue) {
                    const int part = non_peint(*vue, ECRAN);
                    imagesNonPeintes += part > 0 ? 1 : 0;
                    plusNonPeinte = std::max(plusNonPeinte, part);
                }
                fenetre.draw();
            });
        });
        if (carte.empty() || !partie.demarrer())
            return state.SkipWithError("no game started on a map of 128 x 128");
        demarre = true;
        boucle.frame();
        fenetre.draw();
        state.SetIterationTime((boucle.now() - debut) / 1000);
    }
    // The simulation pauses itself when this reaches 3,000.
    state.counters["longest_frame_ms"] = plusLongueImage;
    // While the land paints, with whatever else runs then.
    state.counters["land_frames"] = std::max(imagesDuTerrain - 1, 0);
    state.counters["land_longest_frame_ms"] = plusLongueDuTerrain;
    // Its first frame, which may be longer.
    state.counters["land_first_frame_ms"] = premiereDuTerrain;
    // Frames of play that show land still to paint, and the largest share of the window that it took, in thousandths.
    state.counters["unpainted_frames"] = imagesNonPeintes;
    state.counters["unpainted_most_permille"] = plusNonPeinte;
}

} // namespace

BENCHMARK_CAPTURE(ville, , 400)->Name("view/town")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ville, , 2000)->Name("view/town_2000")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(depart, , std::nullopt)->Name("view/start")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(depart, , 2.0)->Name("view/start_finest_land")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(depart, , 0.25)->Name("view/start_land_25")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(depart, , 1.0)->Name("view/start_land_100")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(depart, , 1.5)->Name("view/start_land_150")->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace tarvel::jeuVue
