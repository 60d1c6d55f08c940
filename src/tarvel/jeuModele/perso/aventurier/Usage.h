#pragma once

namespace tarvel::fiches {
struct Use;
}

namespace tarvel::jeuModele {

class Aventurier;

/// Does what a use record says to its user: summons, recovery, timed items, the costs and the effect. A use that is
/// refused changes nothing: the user says why, and the answer is false.
bool appliquer_usage(Aventurier& aventurier, const fiches::Use& usage);

} // namespace tarvel::jeuModele
