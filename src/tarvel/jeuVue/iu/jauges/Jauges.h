#pragma once

#include "tarvel/jeuVue/Plans.h"

#include <memory>
#include <unordered_map>

namespace tarvel::jeuVue {
class Perso;
}

namespace tarvel::jeuVue::iu {

class Jauge;

/// The bars over the entities: life under the wounded, progress over a worker, and stock beside the hero's work target.
/// A null sprite stands for an entity that is not drawn.
class Jauges : public Plans {
public:
    using Plans::Plans;

    /// The level of an entity that is not drawn waits for `verifier_vie`.
    void actualiser_vie(int id, double vie, const Perso* perso);
    void verifier_vie(const Perso& perso);
    void actualiser_travail(int id, double coef, const Perso* perso);
    /// The bar stands on the side away from the hero.
    void actualiser_travail_quantite(int id, double niveau, const Perso* perso, bool joueurAGauche);

    bool blesse(int id) const { return _vies.contains(id); }
    void actualiser_position(const Perso& perso);
    void actualiser_visible(int id, bool visible);
    /// Forgets an entity that is gone.
    void effacer(int id);

private:
    using Table = std::unordered_map<int, std::shared_ptr<Jauge>>;

    static void retirer(Table& jauges, int id);

    Table _vies;
    Table _travaux;
    Table _quantites;
    std::unordered_map<int, double> _memoireJauges;
};

} // namespace tarvel::jeuVue::iu
