#pragma once

#include "platform/core/Json.h"
#include "platform/files/Files.h"
#include "tarvel/Plateforme.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Bitmap;
}

/// What the stores have in common.
namespace tarvel::sauvegardes {

/// The longest side of a picture that the stores write: a larger one is scaled down first.
constexpr int COTE_IMAGE_MAX = 2048;
/// The longest side of a picture read back from the folder, which older builds wrote at the screen's own size: a
/// longer one is refused unread, and one longer than `COTE_IMAGE_MAX` is scaled down once read.
constexpr int COTE_IMAGE_LUE_MAX = 4096;

/// Whether a name chosen by the player can serve as a file name on any system the files may be copied to.
bool nom_valide(std::string_view nom);

/// The files of `dossier` that have exactly that extension and a valid name.
std::vector<FileEntry> lister_fichiers(const Folder& stockage, std::string_view dossier, std::string_view extension);

/// How many damaged copies of one file of preferences are kept, the newest: enough to hold the player's own file
/// through a few starts that damage it again, few enough that a file damaged at every start does not fill the folder.
constexpr std::size_t COPIES_ABIMEES = 5;

/// The object in a file of preferences. A missing file gives an empty one; so does an unreadable file, which is first
/// renamed NAME.n.bad, n one more than the newest copy beside it, so that the next save does not destroy it; only the
/// `COPIES_ABIMEES` newest copies stay.
Json lire_preferences(StorageFolder& stockage, const std::string& fichier);

Bytes octets_json(const Json& valeur);

/// Scales down to `COTE_IMAGE_MAX`, compresses and writes, all in the background. An empty picture is a failed write.
void ecrire_image(StorageFolder& stockage, const std::string& fichier, Bitmap image, StorageFolder::Done fin = {},
                  StorageFolder::IfFailed siEchec = StorageFolder::IfFailed::KEEP_OLD);

/// Gives `cle` its default unless it holds a finite number.
void completer_nombre(Json& groupe, const char* cle, Json defaut);

} // namespace tarvel::sauvegardes
