#pragma once

#include "platform/controls/Picker.h"
#include "platform/graphics/TextureAtlas.h"
#include "tarvel/commun/Services.h"

namespace tarvel::ecrans {

/// The difficulties of a mission, easiest first, each with the score that it earns.
class ChoixDifficulte : public Picker {
public:
    ChoixDifficulte(const commun::Services& services, const TextureAtlas& icones);
};

} // namespace tarvel::ecrans
