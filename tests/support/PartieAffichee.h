#pragma once

#include "platform/controls/Theme.h"
#include "platform/core/Worker.h"
#include "platform/window/OffscreenWindow.h"
#include "support/Folders.h"
#include "support/RecordingMixer.h"
#include "tarvel/commun/EcranEvent.h"
#include "tarvel/jeuModele/MainJeu.h"
#include "tarvel/jeuVue/Jeu.h"
#include "tarvel/jeuVue/hote/Scene.h"
#include "tarvel/jeuVue/iu/IUWidgets.h"
#include "tarvel/jeuVue/terrain/Terrain.h"
#include "tarvel/socle/Socle.h"

#include <memory>

namespace support {

/// The real game view over the real simulation and content, off screen and without the menus. On a loop with the real
/// clock the simulation has its own thread. Link `tarvel_vue`, `tarvel_socle` and `tarvel_modele`.
class PartieAffichee : public platform::Object {
public:
    /// `window` must outlive this.
    explicit PartieAffichee(platform::Window& window)
        : _stage(window.stage()), _mixer(_stage.loop()), _theme(_stage.fonts(), "menus"),
          _socle(window, _mixer, _theme, {application_folder(), _storage.path()})
    {
        _socle.demarrer();
        _stage.loop().run_until([this] { return services().chargement.complet(); }, PATIENCE);
        services().sauvegardes.mode.partiePersonnalisee = true;

        const platform::Json& choix = services().sauvegardes.partie.data;
        const platform::Json heros = {{"name", "Ada"}, {"race", services().chargement.donneesRacesJouables[0]->id}};
        config = {{"persos", platform::Json::array({heros})},
                  {"towns", platform::Json::array({choix["town"]})},
                  {"waves", choix["waves"]},
                  {"land", choix["land"]}};
    }

    ~PartieAffichee() override
    {
        _stage.remove_children();
        _jeu.reset();
        _stage.loop().run_pending();
    }

    /// A custom game with the menus' defaults.
    platform::Json config;

    tarvel::commun::Services& services() { return _socle.services(); }
    tarvel::jeuVue::Jeu& jeu() { return *_jeu; }
    tarvel::jeuVue::Scene& scene() { return *_jeu->scene(); }
    /// The world of the game under way. On the virtual clock the simulation runs on the test's thread, between its
    /// steps, so that a test may act on the world there as the game would; with threads it is not to be touched.
    tarvel::jeuModele::MainJeu& simulation() { return *_simulation.lock(); }

    /// Runs until play has begun on a painted land; false when it does not.
    bool demarrer()
    {
        platform::EventLoop& loop = _stage.loop();
        _jeu = std::make_shared<tarvel::jeuVue::Jeu>(services(), config, [this, &loop](auto protocole) {
            return std::make_unique<platform::Worker>(
                loop, 1, [this, protocole = std::move(protocole)](platform::EventLoop& boucle) {
                    auto hote = std::make_shared<tarvel::jeuModele::MainJeu>(boucle, protocole);
                    _simulation = hote;
                    return hote;
                });
        });
        _stage.add_child(_jeu);
        const auto pret = [this] { return scene().iu && scene().iu->charge() && scene().terrain->dessine(); };
        return loop.run_until([&] { return !_jeu->scene() || pret(); }, PATIENCE) && _jeu->scene();
    }

    bool quitter()
    {
        _jeu->quitter();
        const bool fini = _stage.loop().run_until([this] { return !_jeu->scene(); }, PATIENCE);
        _jeu->remove_from_parent();
        _jeu.reset();
        _stage.loop().run_pending();
        return fini;
    }

private:
    static constexpr double PATIENCE = 60'000;

    platform::Stage& _stage;
    TempFolder _storage;
    RecordingMixer _mixer;
    platform::Theme _theme;
    tarvel::socle::Socle _socle;
    std::shared_ptr<tarvel::jeuVue::Jeu> _jeu;
    std::weak_ptr<tarvel::jeuModele::MainJeu> _simulation;
};

} // namespace support
