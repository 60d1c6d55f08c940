#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Object.h"
#include "platform/display/Tween.h"
#include "tarvel/Plateforme.h"

#include <optional>

namespace platform {
class Stage;
}

namespace tarvel::commun {
struct ZoomEvent;
}

namespace tarvel::jeuVue {

class Perso;

/// The camera. It owns the scale and the position of the play area: it zooms, follows the hero softly, and never shows
/// anything beyond the map's edges.
class Zoom : public Object {
public:
    /// `tailleCarte` is in world pixels. The play area and the hero must outlive the camera.
    Zoom(Stage& stage, DisplayObject& zoneJeu, Vec2 tailleCarte, const Perso& joueur);

    /// One notch of the wheel, unless the pointer is over something that scrolls.
    void gerer_zoom(const commun::ZoomEvent& molette);
    /// One step of a pinch.
    void gerer_zoom_precis(double facteur) { actualiser_zoom(_zoom * facteur, true); }
    /// Follows the hero; `immediat` jumps there.
    void gerer_scrolling(bool immediat = false);
    void actualiser_taille_ecran();

    /// The zoom being headed for.
    double zoom() const { return _zoom; }
    /// The part of the world that will show once the camera has settled.
    Rect vision() const;
    /// True while the camera glides to a new zoom or a new place.
    bool en_mouvement() const { return _tweenZoom.running() || _tweenScrolling.running(); }

private:
    void actualiser_zoom(double zoom, bool immediat);
    Vec2 point_suivi() const;
    /// Where the play area stands when it is centred on the hero at that scale.
    Vec2 position_cible(double echelle) const;

    Stage& _stage;
    DisplayObject& _zoneJeu;
    Vec2 _tailleCarte;
    const Perso& _joueur;
    double _zoom = 1;
    double _zoomMin = 1;
    std::optional<Vec2> _joueurPrecedent;
    Tween _tweenZoom;
    Tween _tweenScrolling;
};

} // namespace tarvel::jeuVue
