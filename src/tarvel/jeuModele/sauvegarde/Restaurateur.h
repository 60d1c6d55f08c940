#pragma once

#include "tarvel/jeuModele/sauvegarde/Releves.h"

namespace tarvel::fiches {
struct Fiche;
}

namespace tarvel::jeuModele {

class Monde;
class Perso;

/// Makes the entity of one saved record again, with the record's fields. Null when nothing could be made, because the
/// record's type has changed since or the entity does not survive the fields that it is given.
Perso* restaurer(Monde& monde, const releves::Entite& entite, const fiches::Fiche& fiche);

} // namespace tarvel::jeuModele
