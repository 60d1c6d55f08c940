#pragma once

#include "platform/controls/Picker.h"
#include "tarvel/Plateforme.h"

namespace tarvel::ecrans {

/// The speed of a town's epochs. It starts at half speed.
class ChoixVitesse : public Picker {
public:
    explicit ChoixVitesse(const Theme& theme);

    double vitesse() const;
    /// A speed that is not offered leaves the selection alone.
    void definir_vitesse(double vitesse);
};

} // namespace tarvel::ecrans
