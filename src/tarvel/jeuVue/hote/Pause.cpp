/*
 * Keeps one flag per cause of pause and starts or stops the frame listener that sends the
 * heartbeat.
 */
#include "tarvel/jeuVue/hote/Pause.h"

#include "platform/core/EventLoop.h"
#include "tarvel/jeuVue/Persos.h"
#include "tarvel/jeuVue/hote/Scene.h"
#include "tarvel/jeuVue/iu/IU.h"
#include "tarvel/jeuVue/iu/IUEvent.h"
#include "tarvel/messages/Protocole.h"

namespace tarvel::jeuVue {

Pause::Pause(Scene& scene) : _scene(scene)
{
    scene.iu->on(iu::IUEvent::PAUSE, *this, [this] { pause(Cause::IU); });
    scene.iu->on(iu::IUEvent::REPRENDRE, *this, [this] { reprendre(Cause::IU); });
}

void Pause::pause(Cause cause)
{
    drapeau(cause) = true;
    // Stopped at once, even if the other cause already holds the game.
    _scene.services.loop.off(FrameEvent::FRAME, *this);
    _scene.protocole->messageJeuPause.send();
}

void Pause::reprendre(Cause cause)
{
    drapeau(cause) = false;
    // Paused by both causes, the game stays paused after the first resume, which clears only its
    // own flag; the second one gets past this line.
    if (_enPauseGlobal || _enPauseIU)
        return;
    _scene.persos->reprendre();
    demarrer_battement();
    _scene.protocole->messageJeuReprendre.send();
}

void Pause::demarrer_battement()
{
    _scene.services.loop.on(FrameEvent::FRAME, *this, &Pause::jouer);
}

void Pause::jouer()
{
    _scene.protocole->messageJeuActualiser.send();
}

} // namespace tarvel::jeuVue
