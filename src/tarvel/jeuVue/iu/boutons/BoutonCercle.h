#pragma once

#include "platform/display/PushButton.h"
#include "tarvel/Plateforme.h"
#include "tarvel/jeuVue/iu/Legende.h"

namespace tarvel::jeuVue::iu {

/// A push button that takes touches only in the circle inscribed in its picture.
class BoutonCercle : public PushButton, public Legende {
public:
    using PushButton::PushButton;

protected:
    DisplayObject* pick(Vec2 point) override;
};

} // namespace tarvel::jeuVue::iu
