#pragma once

namespace tarvel::jeuModele {

class Monde;

/// Fails the running test for each thing that should hold of any world, at any time, and does not.
void verifier_invariants(const Monde& monde, int limiteMonstres);

} // namespace tarvel::jeuModele
