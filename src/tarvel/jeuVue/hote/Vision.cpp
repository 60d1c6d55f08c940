/*
 * Every cause of a camera move first updates `_zoom`, then calls `suivre`, which raises
 * `_aAnnoncer` and listens to the frames. On the next frame `annoncer` sends the view to the
 * simulation, then compares the play area's placement with the last one seen to repaint the land
 * and notify the listener. Once nothing has moved and the zoom is at rest, it stops listening
 * until the next `suivre`.
 */
#include "tarvel/jeuVue/hote/Vision.h"

#include "platform/core/EventLoop.h"
#include "platform/core/Numbers.h"
#include "platform/display/Stage.h"
#include "tarvel/commun/MainEvent.h"
#include "tarvel/jeuVue/Persos.h"
#include "tarvel/jeuVue/climat/Climat.h"
#include "tarvel/jeuVue/hote/Scene.h"
#include "tarvel/jeuVue/persos/Mobile.h"
#include "tarvel/jeuVue/terrain/Terrain.h"
#include "tarvel/messages/Protocole.h"

#include <utility>

namespace tarvel::jeuVue {

Vision::Vision(Scene& scene)
    : _scene(scene),
      _zoom(scene.services.stage, *scene.zoneJeu, scene.terrain->carte().taille(), *scene.persos->joueur())
{
    scene.persos->on(PersoEvent::ACTUALISER_SCROLLING, *this, [this] {
        _zoom.gerer_scrolling();
        suivre();
    });
    scene.services.bus.on(commun::MainEvent::REDIMENSIONNER, *this, [this] {
        _zoom.actualiser_taille_ecran();
        suivre();
    });
    // The simulation learns the first view on the next frame without waiting for a step of the
    // hero, while the land is told at once.
    suivre();
    montrer_au_terrain();
}

void Vision::suivre()
{
    _aAnnoncer = true;
    _scene.services.loop.on(FrameEvent::FRAME, *this, &Vision::annoncer);
}

void Vision::gerer_zoom(const commun::ZoomEvent& molette)
{
    _zoom.gerer_zoom(molette);
    suivre();
}

void Vision::pincer(double facteur)
{
    _zoom.gerer_zoom_precis(facteur);
    suivre();
}

void Vision::annoncer()
{
    // The flag is lowered as it is read, so a step, a wheel turn and a resize within one frame
    // make a single message.
    if (std::exchange(_aAnnoncer, false)) {
        const Rect vue = _zoom.vision();
        _scene.protocole->messageJoueurVision.send(
            {to_int(vue.x), to_int(vue.y), to_int(vue.right()), to_int(vue.bottom())});
        if (_scene.climat)
            _scene.climat->positionner(_scene.persos->joueur()->position());
    }
    // The simulation hears only where the camera is headed, but the zoom and the soft follow take frames to get there,
    // and the world slides under the pointer on each of them.
    const DisplayObject& zoneJeu = *_scene.zoneJeu;
    const std::pair camera{zoneJeu.position(), zoneJeu.scale_x()};
    // A frame without any change is not enough to stop: the zoom may still report a movement under
    // way, and listening then goes on.
    if (camera != _camera) {
        _camera = camera;
        montrer_au_terrain();
        if (_apresMouvement)
            _apresMouvement();
    } else if (!_zoom.en_mouvement()) {
        _scene.services.loop.off(FrameEvent::FRAME, *this, &Vision::annoncer);
    }
}

void Vision::montrer_au_terrain()
{
    const DisplayObject& zoneJeu = *_scene.zoneJeu;
    // Undoes the play area's placement to get the visible part of the world: at scale 2 and
    // position (-300, -100), a 1280 by 720 stage shows 640 by 360 from (150, 50).
    const Vec2 taille = _scene.services.stage.size() / zoneJeu.scale_x();
    const Vec2 coin = -zoneJeu.position() / zoneJeu.scale_x();
    _scene.terrain->viser({coin.x, coin.y, taille.x, taille.y}, _zoom.vision());
}

} // namespace tarvel::jeuVue
