#pragma once

#include "platform/core/Object.h"

namespace tarvel::jeuModele {

class Monde;
class Persos;
struct PersosEvent;

/// What a walker runs into at each of its steps, heard on the registry. Neighbours come from the spatial grid, in id
/// order.
class Contacts : public platform::Object {
public:
    Contacts(Monde& monde, Persos& persos);

private:
    /// A soldier, a golem or a wave monster pushes aside those of these kinds that stand within its own radius.
    void gerer_collisions(const PersosEvent& pas);

    /// A living townsperson takes all the loot within its reach.
    void ramasser_tresors(const PersosEvent& pas);

    Monde& _monde;
    Persos& _persos;
};

} // namespace tarvel::jeuModele
