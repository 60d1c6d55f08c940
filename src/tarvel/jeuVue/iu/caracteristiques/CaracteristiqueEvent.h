#pragma once

#include "platform/core/EventDispatcher.h"
#include "tarvel/Plateforme.h"

#include <string>

namespace tarvel::jeuVue::iu {

/// Raised by the gauge of a primary characteristic, and again by the row of gauges.
struct CaracteristiqueEvent {
    static constexpr EventType<CaracteristiqueEvent> RECUPERER{"recuperer"};
    static constexpr EventType<CaracteristiqueEvent> AUTO_ON{"autoOn"};
    static constexpr EventType<CaracteristiqueEvent> AUTO_OFF{"autoOff"};

    std::string id{};
};

} // namespace tarvel::jeuVue::iu
