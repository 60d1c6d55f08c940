#pragma once

#include "platform/core/Json.h"
#include "tarvel/Plateforme.h"

namespace platform {
class Random;
}

namespace tarvel::commun {
struct TablesDonnees;
}

namespace tarvel::jeuVue {

/// Turns the `face` of a configured character into the `apparence` list that the simulation reads. A layer that the
/// face leaves open gets a picture at random. A character without a face is left for the simulation to dress.
void editer_apparence(Json& perso, const commun::TablesDonnees& donnees, Random& alea);

} // namespace tarvel::jeuVue
