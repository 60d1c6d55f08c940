#pragma once

#include "platform/display/Container.h"
#include "platform/display/Image.h"
#include "tarvel/jeuVue/terrain/Carte.h"

#include <deque>
#include <functional>
#include <memory>

namespace tarvel::commun {
struct Services;
}

namespace tarvel::jeuVue {

class DessinCarte;

/// The land on the screen: a few large opaque pictures, painted once. It paints them in bands of rows, a few
/// milliseconds' worth at each frame, and each band reaches the device and shows with the next drawing, so that even
/// the finest land keeps the frames short while it paints.
class Terrain : public Container {
public:
    /// The side of one picture, at most.
    static constexpr int TAILLE_LIMITE = 2048;
    /// The rows of a picture painted at a time.
    static constexpr int LIGNES_PAR_TRANCHE = 32;
    /// How long a frame may paint, in milliseconds, leaving the rest of a frame of 50 to the game, its drawing and
    /// the sending of the new bands to the device.
    static constexpr double TEMPS_PAR_IMAGE = 12;

    /// Chooses the map that the game mode and the configuration call for, and builds its plan.
    static Result<std::shared_ptr<Terrain>> charger(const commun::Services& services, const Json& config);

    /// `fichierCarte` leads to the brightness mask; a saved world has none.
    Terrain(const commun::Services& services, Carte carte, std::string fichierCarte = {});
    ~Terrain() override;

    const Carte& carte() const { return _carte; }
    bool dessine() const { return _morceaux.empty(); }

    /// The clock that bounds each frame's painting, in milliseconds: the loop's, unless a test gives another.
    void regler_horloge(std::function<double()> horloge) { _horloge = std::move(horloge); }

private:
    void preparer_dessin();
    void dessiner_tranches();
    /// Paints the next band and gives it to the picture's texture.
    void dessiner_tranche();

    const commun::Services& _services;
    Carte _carte;
    std::string _fichierCarte;
    std::unique_ptr<DessinCarte> _dessin;
    /// The pictures still to paint, in picture pixels. The first is being painted into `_texture`.
    std::deque<Rect> _morceaux;
    Texture _texture;
    /// Shows the rows of `_texture` painted so far.
    Image* _vue = nullptr;
    int _lignesPeintes = 0;
    std::function<double()> _horloge;
};

} // namespace tarvel::jeuVue
