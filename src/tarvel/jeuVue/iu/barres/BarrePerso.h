#pragma once

#include "tarvel/jeuVue/iu/barres/Barre.h"

#include <memory>

namespace tarvel::jeuVue::iu {

/// The bar of the character sheet, the bestiary and the hero's automatic mode.
class BarrePerso : public Barre {
public:
    BarrePerso(const Contexte& contexte, Container& conteneur);

    std::shared_ptr<Bouton> boutonPersonnage;
    std::shared_ptr<Bouton> boutonBestiaire;
    std::shared_ptr<Bouton> boutonModeAutoOff;
    std::shared_ptr<Bouton> boutonModeAutoOn;

private:
    std::shared_ptr<Bouton> creer(std::string_view region, std::string cleTexte, const EventType<BarreEvent>& demande);
    void montrer_mode(const std::shared_ptr<Bouton>& boutonMode);
};

} // namespace tarvel::jeuVue::iu
