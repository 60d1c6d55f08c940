#pragma once

#include "platform/graphics/TextureAtlas.h"
#include "tarvel/Plateforme.h"

namespace platform {
class Folder;
}

namespace tarvel::ecrans {

/// The campaign's icons: "1" to "6" for scores and difficulties, "star", "gold", "flag1", "flag2" and "target".
TextureAtlas charger_icones_campagne(const Folder& application);

} // namespace tarvel::ecrans
