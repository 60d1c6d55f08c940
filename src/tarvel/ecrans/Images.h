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

/// Answers on a later turn, and not at all once `demandeur` is gone. A picture that cannot be had is empty: the menus
/// do without it, and the log says which and why.
void charger_image(const Folder& dossier, const std::string& fichier, const Object& demandeur,
                   std::function<void(Bitmap)> suite);
/// The same for a portrait or a world's picture from the player's files: only a PNG or JPEG file whose header and size
/// fit `sauvegardes::COTE_IMAGE_LUE_MAX` is read whole, and it comes scaled down to `sauvegardes::COTE_IMAGE_MAX`. A
/// missing one is no fault, and leaves no line.
void charger_image_du_joueur(const Folder& dossier, const std::string& fichier, const Object& demandeur,
                             std::function<void(Bitmap)> suite);

/// The same at once.
Bitmap lire_image(const Folder& dossier, const std::string& fichier);

} // namespace tarvel::ecrans
