#pragma once

#include "tarvel/ecrans/EcranFormulaire.h"
#include "tarvel/ecrans/villes/ChoixVitesse.h"

namespace tarvel::ecrans {

/// The one town of a custom game.
class EcranVille : public EcranFormulaire {
public:
    explicit EcranVille(const commun::Services& services);

private:
    void enregistrer() override;

    std::shared_ptr<Stepper> _villageois;
    std::shared_ptr<Stepper> _ressourcesDepart;
    std::shared_ptr<Picker> _choixEpoqueDepart;
    std::shared_ptr<Picker> _choixEpoqueFin;
    std::shared_ptr<ChoixVitesse> _choixVitesseEpoques;
};

} // namespace tarvel::ecrans
