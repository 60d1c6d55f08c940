#pragma once

#include "tarvel/messages/Apparence.h"

namespace tarvel::fiches {
struct Fiche;
}

namespace tarvel::jeuModele {

class Monde;

/// A random look for that race. From 0 up, `couleurEquipe` picks the colour of every layer of the clothes' group,
/// counted back from the end of each layer's list.
messages::Apparence tirer_apparence(const Monde& monde, const fiches::Fiche& race, int couleurEquipe);

/// Replaces the layers that the item has pictures for.
void habiller(messages::Apparence& apparence, const fiches::Fiche& race, const fiches::Fiche& objet);

} // namespace tarvel::jeuModele
