#pragma once

#include "platform/core/Json.h"
#include "platform/core/Result.h"
#include "tarvel/fiches/Fiche.h"

namespace tarvel::fiches {

/// Parses a record whose `id` and `chemin` have been added and whose epochs are numbers. Unknown keys are ignored. A
/// value of the wrong type, out of bounds, or with which the game could not run gives an error that names its key.
platform::Result<Fiche> lire_fiche(const platform::Json& json);

} // namespace tarvel::fiches
