#pragma once

#include "platform/core/Object.h"
#include "tarvel/jeuVue/zoom/Zoom.h"

#include <functional>
#include <utility>

namespace tarvel::jeuVue {

struct Scene;

/// Drives the camera from the hero's steps, the wheel and the window's size, and tells the simulation what the player
/// sees, once a frame at most: the simulation sends nothing about the rest of the world. It needs the hero's sprite.
/// It listens to the frames only while the camera may move, so that a still game lets the loop rest.
class Vision : public Object {
public:
    explicit Vision(Scene& scene);

    void gerer_zoom(const commun::ZoomEvent& molette);
    void pincer(double facteur);
    /// Called once a frame at most, on each frame in which the camera has moved or zoomed: the world has slid under a
    /// pointer that stayed still.
    void apres_mouvement(std::function<void()> suite) { _apresMouvement = std::move(suite); }

private:
    /// Something may move the camera: tells the simulation where it heads, and follows it frame by frame until it
    /// stops.
    void suivre();
    void annoncer();
    /// Has the land paint what the camera shows and where it heads before the rest.
    void montrer_au_terrain();

    Scene& _scene;
    Zoom _zoom;
    bool _aAnnoncer = false;
    std::function<void()> _apresMouvement;
    /// The play area's position and scale at the last frame.
    std::pair<Vec2, double> _camera;
};

} // namespace tarvel::jeuVue
