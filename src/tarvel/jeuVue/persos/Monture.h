#pragma once

#include "tarvel/jeuVue/persos/Mobile.h"

namespace tarvel::fiches {
struct Mount;
}

namespace tarvel::jeuVue {

/// A character of a playable race, who may ride. On a mount the rider keeps the standing pose, and rises and falls with
/// the animal's stride.
class Monture : public Mobile {
public:
    using Mobile::Mobile;

    /// The id of a mount item. "", like an item that has no mount, puts the rider on the ground.
    void definir_monture(std::string_view idObjet);

    void definir_pas(int pas) override;
    void orienter(int orientation) override;
    void decalerY(int decalage) override;

private:
    void monter(const fiches::Mount& fiche);
    void effacer_monture();
    void finir_chargement_monture();
    /// Seats the rider on a mount that stands `decalage` world pixels deep in the ground.
    void asseoir(int decalage);

    const fiches::Mount* _fiche = nullptr;
    std::shared_ptr<Mobile> _apparenceMonture;
    /// The rider's height on the standing frames, and on the striding ones.
    int _decalage1 = 0;
    int _decalage2 = 0;
};

} // namespace tarvel::jeuVue
