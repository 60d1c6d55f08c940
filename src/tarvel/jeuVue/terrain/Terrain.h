#pragma once

#include "platform/display/Container.h"
#include "tarvel/jeuVue/terrain/Carte.h"

#include <deque>
#include <memory>

namespace tarvel::commun {
struct Services;
}

namespace tarvel::jeuVue {

class DessinCarte;

/// The land on the screen: a few large opaque pictures, painted once. It paints one of them at each frame, so that a
/// land of many pictures does not starve the heartbeat.
class Terrain : public Container {
public:
    /// The side of one picture, at most.
    static constexpr int TAILLE_LIMITE = 2048;

    /// Chooses the map that the game mode and the configuration call for, and builds its plan.
    static Result<std::shared_ptr<Terrain>> charger(const commun::Services& services, const Json& config);

    /// `fichierCarte` leads to the brightness mask; a saved world has none.
    Terrain(const commun::Services& services, Carte carte, std::string fichierCarte = {});
    ~Terrain() override;

    const Carte& carte() const { return _carte; }
    bool dessine() const { return _morceaux.empty(); }

private:
    void preparer_dessin();
    void dessiner_morceau();

    const commun::Services& _services;
    Carte _carte;
    std::string _fichierCarte;
    std::unique_ptr<DessinCarte> _dessin;
    /// The pictures still to paint, in picture pixels.
    std::deque<Rect> _morceaux;
};

} // namespace tarvel::jeuVue
