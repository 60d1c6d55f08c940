#pragma once

#include "tarvel/jeuVue/persos/Animation.h"

namespace tarvel::jeuVue {

/// A workshop: it rests on its first frame, and plays its strip five times through when someone works there.
class DecorAnime : public Animation {
public:
    DecorAnime(const commun::Services& services, int etapes) : Animation(services, etapes, true) {}

protected:
    void jouer() override;

private:
    void finir_passage();

    int _nbAnimationsRestantes = 0;
};

} // namespace tarvel::jeuVue
