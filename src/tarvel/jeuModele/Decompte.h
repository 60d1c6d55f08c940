#pragma once

#include "platform/core/Timer.h"
#include "tarvel/Plateforme.h"

namespace tarvel::jeuModele {

/// A timer that counts down to an end. It always lasts at least one tick, where a plain timer asked for none would
/// run for ever.
class Decompte : public Timer {
public:
    static constexpr double SECONDE = 1000;

    Decompte(EventLoop& boucle, const Object& proprietaire, double periode = SECONDE);

    /// Stops, and makes ready to count that many ticks.
    void armer(int duree);
    void prolonger(int duree);

    int restant() const { return count() - ticks(); }

    /// Goes on after a `stop`. A countdown that is over, or was never armed, stays still.
    void reprendre();
};

} // namespace tarvel::jeuModele
