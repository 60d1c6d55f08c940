#pragma once

#include "tarvel/jeuModele/sauvegarde/Releves.h"

namespace tarvel::jeuModele {

class Artisan;

/// Gives a townsperson just made its saved items, stocks and gauges, skipping the ids that are no longer known. It must
/// already have its house, which like its gear raises the limits that these are cut to.
void rendre_bagages(Artisan& artisan, const releves::Villageois& releve);

} // namespace tarvel::jeuModele
