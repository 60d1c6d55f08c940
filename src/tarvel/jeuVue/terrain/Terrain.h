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

/// The land on the screen: a few large opaque pictures, painted once. It paints them in bands of rows, a few
/// milliseconds' worth at each frame, so that even the finest land keeps the frames short while it paints.
class Terrain : public Container {
public:
    /// The side of one picture, at most.
    static constexpr int TAILLE_LIMITE = 2048;
    /// The rows of a picture painted at a time.
    static constexpr int LIGNES_PAR_TRANCHE = 32;
    /// How long a frame may paint, in milliseconds, leaving the rest of a frame of 50 to the game, its drawing and
    /// the sending of a finished picture to the device.
    static constexpr double TEMPS_PAR_IMAGE = 12;

    /// Chooses the map that the game mode and the configuration call for, and builds its plan.
    static Result<std::shared_ptr<Terrain>> charger(const commun::Services& services, const Json& config);

    /// `fichierCarte` leads to the brightness mask; a saved world has none.
    Terrain(const commun::Services& services, Carte carte, std::string fichierCarte = {});
    ~Terrain() override;

    const Carte& carte() const { return _carte; }
    bool dessine() const { return _morceaux.empty(); }

private:
    void preparer_dessin();
    void dessiner_tranches();
    /// Paints the next band; true when that finished a picture, which is then shown.
    bool dessiner_tranche();

    const commun::Services& _services;
    Carte _carte;
    std::string _fichierCarte;
    std::unique_ptr<DessinCarte> _dessin;
    /// The pictures still to paint, in picture pixels. The first is being painted into `_image`.
    std::deque<Rect> _morceaux;
    Bitmap _image;
    int _lignesPeintes = 0;
};

} // namespace tarvel::jeuVue
