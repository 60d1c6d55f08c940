/*
 * Plays the clip for a fixed number of passes, counted down at each completion event.
 */
#include "tarvel/jeuVue/persos/DecorAnime.h"

#include "platform/display/FrameClip.h"

namespace tarvel::jeuVue {

namespace {

constexpr int NB_PASSAGES = 5;

}

void DecorAnime::jouer()
{
    // A new call during play sets the count back to the full number.
    _nbAnimationsRestantes = NB_PASSAGES;
    animation()->on(ClipEvent::COMPLETE, *this, &DecorAnime::finir_passage);
    animation()->play();
}

void DecorAnime::finir_passage()
{
    if (--_nbAnimationsRestantes <= 0)
        animation()->stop();
}

} // namespace tarvel::jeuVue
