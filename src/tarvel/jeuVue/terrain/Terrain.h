#pragma once

#include "platform/display/Container.h"
#include "platform/display/Image.h"
#include "tarvel/jeuVue/terrain/Carte.h"

#include <functional>
#include <memory>
#include <vector>

namespace tarvel::commun {
struct Services;
}

namespace tarvel::jeuVue {

class DessinCarte;

/// The land on the screen: a few large opaque pictures, painted once. It paints them a square at a time, a few
/// milliseconds' worth at each frame, what the camera shows first, then where it heads, then the rest outward from
/// there; each square reaches the device and shows with the next drawing, so that even the finest land keeps the
/// frames short while it paints and the player never sees land that is still to paint.
class Terrain : public Container {
public:
    /// The side of one picture, at most.
    static constexpr int TAILLE_LIMITE = 2048;
    /// The side of a square painted at a time, in picture pixels.
    static constexpr int COTE_PIECE = 256;
    /// How long a frame may paint, in milliseconds, leaving the rest of a frame of 50 to the game, its drawing and
    /// the sending of the new squares to the device.
    static constexpr double TEMPS_PAR_IMAGE = 12;
    /// The same while the land is still hidden behind the loading picture, where a longer frame is not seen and the
    /// land that the camera will show first may be painted sooner.
    static constexpr double TEMPS_PAR_IMAGE_CACHEE = 35;

    /// Chooses the map that the game mode and the configuration call for, and builds its plan.
    static Result<std::shared_ptr<Terrain>> charger(const commun::Services& services, const Json& config);

    /// `fichierCarte` leads to the brightness mask; a saved world has none.
    Terrain(const commun::Services& services, Carte carte, std::string fichierCarte = {});
    ~Terrain() override;

    const Carte& carte() const { return _carte; }
    bool dessine() const { return _pieces.empty(); }

    /// What the camera shows and where it heads, in world pixels: the squares under the first are painted first,
    /// then those under the second, then the others, nearest the second first.
    void viser(const Rect& montree, const Rect& visee);

    /// True once every square under what the camera shows is painted.
    bool vue_peinte() const;
    /// The land is on show: from now on each frame paints for its share only.
    void devoiler() { _cache = false; }

    /// The clock that bounds each frame's painting, in milliseconds: the loop's, unless a test gives another.
    void regler_horloge(std::function<double()> horloge) { _horloge = std::move(horloge); }

private:
    /// One of the large pictures.
    struct Morceau {
        Rect zone; ///< In picture pixels.
        Texture texture;
        /// Show the squares painted so far, until the last one is.
        std::vector<Image*> pieces;
        int restantes = 0;
    };
    struct Piece {
        Rect zone; ///< In picture pixels.
        std::size_t morceau = 0;
    };

    void preparer_dessin();
    void dessiner_pieces();
    /// The square to paint next.
    std::vector<Piece>::iterator prochaine_piece();
    void dessiner_piece(const Piece& piece);

    const commun::Services& _services;
    Carte _carte;
    std::string _fichierCarte;
    std::unique_ptr<DessinCarte> _dessin;
    std::vector<Morceau> _morceaux;
    /// The squares still to paint.
    std::vector<Piece> _pieces;
    /// In picture pixels.
    Rect _montree;
    Rect _visee;
    bool _cache = true;
    std::function<double()> _horloge;
};

} // namespace tarvel::jeuVue
