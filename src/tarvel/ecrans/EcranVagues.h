#pragma once

#include "platform/controls/Picker.h"
#include "tarvel/ecrans/EcranFormulaire.h"

namespace tarvel::ecrans {

/// The monster waves of a custom game, with the time that they last and the monsters that they bring.
class EcranVagues : public EcranFormulaire {
public:
    explicit EcranVagues(const commun::Services& services);

private:
    void actualiser();
    std::string duree(int minutes) const;
    void enregistrer() override;
    void recadrer() override;

    std::shared_ptr<Stepper> _premierTemps;
    std::shared_ptr<Stepper> _nombreVagues;
    std::shared_ptr<Stepper> _tempsVagues;
    std::shared_ptr<Stepper> _nombreMonstres;
    std::shared_ptr<Stepper> _monstresSupplementaires;
    std::shared_ptr<Picker> _direction;
    std::shared_ptr<Label> _monstresTotal;
    std::shared_ptr<Label> _tempsTotal;
};

} // namespace tarvel::ecrans
