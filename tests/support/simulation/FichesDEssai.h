#pragma once

#include "platform/core/Json.h"

namespace tarvel::essais {

/// A small game's records by id, with round numbers and at least one record for every class of entity.
platform::Json fiches_d_essai();

/// One town with nobody but a hero, no waves and a bare map.
platform::Json config_d_essai();

/// Each in-game text is its own key.
platform::Json textes_d_essai();

} // namespace tarvel::essais
