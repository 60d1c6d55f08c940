#pragma once

#include "platform/core/Geometry.h"

#include <string>

namespace tarvel::jeuModele {

/// The side of whatever belongs to no town: animals and the waves' monsters.
constexpr int SANS_EQUIPE = -1;

/// How an entity enters the world. Each kind takes what applies to it.
struct Naissance {
    platform::Vec2 position{};
    int equipe = SANS_EQUIPE;
    bool ia = false;        ///< The computer drives it.
    bool soldat = false;    ///< A monster becomes a soldier of that side.
    bool agresseur = false; ///< A monster comes in a wave: it is never a healer, and it pushes its fellows aside.
    std::string anim{};     ///< With an opening animation its behaviour starts at once, else after a random delay.
    int decalageY = 0;
};

} // namespace tarvel::jeuModele
