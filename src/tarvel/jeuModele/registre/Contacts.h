#pragma once

#include "platform/core/Object.h"

namespace tarvel::jeuModele {

class Artisan;
class Mobile;
class Monde;
class Perso;
class Persos;
struct PersosEvent;

/// What a walker runs into at each of its steps, heard on the registry, which hands the step on to the host from here
/// too. Neighbours come from the spatial grid, in id order.
class Contacts : public platform::Object {
public:
    Contacts(Monde& monde, Persos& persos);

private:
    /// What a step meets, and whether the host hears of the step before or after.
    enum class Rencontre {
        AUCUNE,
        POUSSEE_AVANT, ///< soldiers and golems push aside, then the step is handed on
        POUSSEE_APRES, ///< the step of a wave's monster is handed on, then it pushes aside
        RAMASSAGE,     ///< the step of a townsperson or hero is handed on, then it picks up the loot in reach
    };

    /// The one place that settles it, for every kind of walker.
    Rencontre rencontre(const Perso& marcheur) const;

    void suivre_pas(const PersosEvent& pas);

    /// A soldier, a golem or a wave monster pushes aside those of these kinds that stand within its own radius.
    void gerer_collisions(const Mobile& marcheur);

    /// A living townsperson takes all the loot within its reach.
    void ramasser_tresors(Artisan& artisan);

    Monde& _monde;
    Persos& _persos;
};

} // namespace tarvel::jeuModele
