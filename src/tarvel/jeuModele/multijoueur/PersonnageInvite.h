#pragma once

#include "platform/core/Json.h"

namespace tarvel::jeuModele {

class Donnees;

/// Whether a character record that came over the network is fit to make a hero from: a playable race, a name of a
/// sensible length, experience and kill counts that are numbers within bounds, and a look, if any, that fits the race.
bool personnage_acceptable(const platform::Json& personnage, const Donnees& donnees);

} // namespace tarvel::jeuModele
