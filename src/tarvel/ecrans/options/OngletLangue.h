#pragma once

#include "tarvel/ecrans/options/Onglet.h"

namespace tarvel::ecrans {

/// A flag for each language, the chosen one in a frame. The choice takes effect at the next start.
class OngletLangue : public Onglet {
public:
    explicit OngletLangue(const commun::Services& services);

    void enregistrer() override;

private:
    /// Loads the flags one after another, from that position on.
    void charger_drapeau(std::size_t position);
    void choisir(std::string langue, const DisplayObject& drapeau);

    std::string _langueChoisie;
    std::shared_ptr<Image> _cadre;
};

} // namespace tarvel::ecrans
