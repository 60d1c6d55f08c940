#pragma once

#include "tarvel/jeuModele/sauvegarde/Releves.h"

namespace tarvel::jeuModele {

class Monde;
struct Configuration;

/// Makes the saved entities again, with fresh ids, in a world that has its ground and its towns but no entity yet. Each
/// starts idle, as a new one of its kind does. One whose record has since gone, or changed its type, is left out.
void charger_persos(Monde& monde, const Configuration& config, const releves::Population& population);

} // namespace tarvel::jeuModele
