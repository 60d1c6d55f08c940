#pragma once

#include "tarvel/jeuModele/sauvegarde/Releves.h"

namespace tarvel::jeuModele {

class Persos;

/// Notes what a world file keeps of the entities, the towns and the waiting monsters.
releves::Population sauvegarder_persos(const Persos& persos);

} // namespace tarvel::jeuModele
