#pragma once

#include "tarvel/jeuModele/evenements/Causes.h"
#include "tarvel/jeuModele/evenements/Consequences.h"

namespace tarvel::jeuModele {

/// One scripted event of a mission.
struct Evenement {
    Causes conditions;
    Consequences consequences;
};

} // namespace tarvel::jeuModele
