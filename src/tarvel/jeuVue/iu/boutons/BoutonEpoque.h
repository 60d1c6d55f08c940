#pragma once

#include "platform/display/Container.h"
#include "platform/display/PushButton.h"
#include "tarvel/jeuVue/iu/Contexte.h"

#include <memory>

namespace tarvel::jeuVue::iu {

/// One choice of the epoch filter. `PushEvent::TRIGGERED` bubbles up to it.
class BoutonEpoque : public Container {
public:
    static constexpr int TOUTES = -1;

    BoutonEpoque(const Contexte& contexte, int epoque);

    int epoque() const { return _epoque; }
    void definir_titre(int epoque);
    /// Slides to `y`, deaf to presses on the way; with `effacer` it then leaves its container.
    void animer(double y, bool effacer = false);

private:
    Contexte _contexte;
    int _epoque = TOUTES;
    std::shared_ptr<PushButton> _bouton;
    std::shared_ptr<TextField> _titre;
    Tween _tween;
};

} // namespace tarvel::jeuVue::iu
