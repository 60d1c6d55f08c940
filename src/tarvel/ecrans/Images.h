#pragma once

#include "platform/core/Object.h"
#include "platform/graphics/Bitmap.h"
#include "tarvel/Plateforme.h"

#include <functional>
#include <string>

namespace platform {
class Folder;
}

namespace tarvel::ecrans {

/// Answers on a later turn, and not at all once `demandeur` is gone. A picture that cannot be had, or that claims a
/// side longer than `coteMax`, is empty: the menus do without it.
void charger_image(const Folder& dossier, const std::string& fichier, const Object& demandeur,
                   std::function<void(Bitmap)> suite, int coteMax = Bitmap::MAX_SIDE);

/// The same at once.
Bitmap lire_image(const Folder& dossier, const std::string& fichier);

} // namespace tarvel::ecrans
