#pragma once

#include "platform/core/Object.h"
#include "tarvel/Plateforme.h"

namespace tarvel::jeuVue {

struct Scene;

/// Pauses and resumes the simulation, and sends it the heartbeat without which it pauses itself. Two causes hold the
/// game independently: it runs only when neither does.
class Pause : public Object {
public:
    enum class Cause {
        /// The application's focus, and the loading of the game.
        GLOBAL,
        /// The pause panel, and dialogues.
        IU,
    };

    explicit Pause(Scene& scene);

    void pause(Cause cause);
    void reprendre(Cause cause);
    /// One heartbeat at each frame, until the next pause.
    void demarrer_battement();

private:
    bool& drapeau(Cause cause) { return cause == Cause::GLOBAL ? _enPauseGlobal : _enPauseIU; }
    void jouer();

    Scene& _scene;
    bool _enPauseGlobal = false;
    bool _enPauseIU = false;
};

} // namespace tarvel::jeuVue
