#pragma once

#include "tarvel/jeuVue/iu/jauges/Jauge.h"

namespace tarvel::jeuVue::iu {

/// The life bar of a wounded entity, which goes from green to red as it empties.
class JaugeVie : public Jauge {
public:
    static constexpr double HAUTEUR = 8;
    static constexpr Rgb COULEUR_BIEN = 0x009900;
    static constexpr Rgb COULEUR_MOYEN = 0xFF6600;
    static constexpr Rgb COULEUR_MAL = 0x990000;

    explicit JaugeVie(double largeur) : Jauge(largeur, HAUTEUR, COULEUR_BIEN) {}

    void definir_niveau(double niveau) override
    {
        Jauge::definir_niveau(niveau);
        definir_couleur(niveau > SEUIL_BIEN ? COULEUR_BIEN : niveau > SEUIL_MOYEN ? COULEUR_MOYEN : COULEUR_MAL);
    }

private:
    static constexpr double SEUIL_BIEN = 0.7;
    static constexpr double SEUIL_MOYEN = 0.3;
};

} // namespace tarvel::jeuVue::iu
