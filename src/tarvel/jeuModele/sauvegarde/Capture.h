#pragma once

#include "tarvel/jeuModele/sauvegarde/Releves.h"

#include <string_view>

namespace tarvel::jeuModele {

class Perso;
class Persos;

/// Notes what a world file keeps of the entities, the towns and the waiting monsters.
releves::Population sauvegarder_persos(const Persos& persos);

/// The code of the record that keeps such an entity in a world file; empty for one of a class that none keeps, which
/// the file leaves out.
std::string_view code_de(const Perso& perso);

} // namespace tarvel::jeuModele
