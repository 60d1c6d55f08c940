#pragma once

#include "tarvel/jeuVue/persos/Perso.h"

#include <memory>

namespace platform {
class FrameClip;
}

namespace tarvel::jeuVue {

/// A sprite drawn from a strip of `etapes` frames. A stopped one stands on its bottom centre and shows the frame that
/// it is told; the other kind is centred and loops by itself.
class Animation : public Perso {
public:
    Animation(const commun::Services& services, int etapes, bool stop);

    // These three do nothing before the strip is built.
    void changer_etape(int etape);
    void definir_loop(bool loop);
    /// Puts the frames' top-left corner on the origin.
    void RAZ();

    /// Null before the strip is built.
    FrameClip* animation() const { return _animation.get(); }

protected:
    void finir_chargement2(const Texture& texture) override;
    void jouer() override;

private:
    int _etapes;
    bool _stop;
    std::shared_ptr<FrameClip> _animation;
};

} // namespace tarvel::jeuVue
