/*
 * Turns the sprite by a fixed step at each frame event, and listens to the loop only between its
 * arrival on the stage and its removal.
 */
#include "tarvel/jeuVue/persos/AutoRotation.h"

#include "platform/core/EventLoop.h"
#include "tarvel/commun/Services.h"

namespace tarvel::jeuVue {

AutoRotation::AutoRotation(const commun::Services& services, double deltaRotation)
    : Decor(services), _deltaRotation(deltaRotation)
{
    EventLoop& boucle = services.loop;
    on(StageEvent::ADDED_TO_STAGE, *this,
       [this, &boucle] { boucle.on(FrameEvent::FRAME, *this, &AutoRotation::tourner); });
    on(StageEvent::REMOVED_FROM_STAGE, *this, [this, &boucle] { boucle.off(FrameEvent::FRAME, *this); });
}

void AutoRotation::tourner()
{
    // `definir_rotation` also centres the picture, which a plain `set_rotation` would not do.
    definir_rotation(rotation() + _deltaRotation);
}

} // namespace tarvel::jeuVue
