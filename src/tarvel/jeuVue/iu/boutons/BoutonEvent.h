/*
 * Defines the button signals as typed constants; the struct has no fields, so an event carries
 * nothing but its type.
 */
#pragma once

#include "platform/core/EventDispatcher.h"
#include "tarvel/Plateforme.h"

namespace tarvel::jeuVue::iu {

/// Raised by a `Bouton`.
struct BoutonEvent {
    static constexpr EventType<BoutonEvent> CLIQUE{"clique"};
    static constexpr EventType<BoutonEvent> CLIQUE_LONG{"cliqueLong"};
    static constexpr EventType<BoutonEvent> RACCOURCI{"raccourci"};
};

} // namespace tarvel::jeuVue::iu
