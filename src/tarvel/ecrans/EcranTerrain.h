#pragma once

#include "tarvel/ecrans/EcranFormulaire.h"

namespace tarvel::ecrans {

/// How rich the land is, and the way to the choice of a map.
class EcranTerrain : public EcranFormulaire {
public:
    explicit EcranTerrain(const commun::Services& services);

private:
    void enregistrer() override;

    std::shared_ptr<Stepper> _ressources;
};

} // namespace tarvel::ecrans
