#pragma once

#include "tarvel/Plateforme.h"
#include "tarvel/fiches/Fiche.h"

#include <vector>

namespace platform {
class Folder;
}

namespace tarvel::commun {

/// Writes into merged records what follows from the others: each characteristic's skills, the workshops' whole
/// production lists, the picture files of every appearance layer, and the items' recycling yields. The records are in
/// id order and every link between them holds.
void lier_donnees(std::vector<fiches::Fiche>& fiches, const Folder& application);

} // namespace tarvel::commun
