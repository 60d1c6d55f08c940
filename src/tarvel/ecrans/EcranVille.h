#pragma once

#include "tarvel/ecrans/EcranFormulaire.h"
#include "tarvel/ecrans/villes/ReglagesVille.h"

namespace tarvel::ecrans {

/// The one town of a custom game.
class EcranVille : public EcranFormulaire {
public:
    explicit EcranVille(const commun::Services& services);

private:
    void enregistrer() override;

    std::shared_ptr<Stepper> _villageois;
    ReglagesVille _reglages;
};

} // namespace tarvel::ecrans
