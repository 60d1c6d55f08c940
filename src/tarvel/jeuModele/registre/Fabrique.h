#pragma once

#include <memory>

namespace tarvel::fiches {
struct Fiche;
}

namespace tarvel::jeuModele {

class Monde;
class Perso;
struct Naissance;

/// Constructs the class of entity that a record calls for, with its side and its behaviour flag but not yet
/// initialised. Null for a record that stands for no entity, and for missiles and building stages, which Creations
/// makes.
std::shared_ptr<Perso> fabriquer(Monde& monde, const fiches::Fiche& fiche, const Naissance& naissance);

} // namespace tarvel::jeuModele
