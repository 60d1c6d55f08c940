#pragma once

#include "platform/core/Result.h"
#include "tarvel/jeuVue/iu/Contexte.h"

#include <functional>

namespace tarvel::jeuVue::iu {

/// The pictures of the interface that its atlas does not name.
struct ImagesIU {
    Texture boutonDefaut;
    Texture feuilleDePersonnage;
};

/// Reads the interface's three files, one to a turn, and registers the atlas "IU". Stops when `demandeur` goes.
void charger_interface(const Contexte& contexte, const Object& demandeur, std::function<void(Result<ImagesIU>)> suite);

} // namespace tarvel::jeuVue::iu
