#pragma once

#include "platform/controls/Stepper.h"
#include "platform/core/Json.h"
#include "tarvel/ecrans/villes/ChoixVitesse.h"

#include <memory>

namespace tarvel::ecrans {

/// The course of a town, which the one town of a custom game and every row of the skirmish table set alike: its
/// starting resources, first and last epochs, and the speed of its epochs. The screen makes and places the controls;
/// these show them a town of the set-up record and write them back under its keys.
struct ReglagesVille {
    static constexpr int RESSOURCES_MAX = 100;
    static constexpr int PAS_RESSOURCES = 5;

    std::shared_ptr<Stepper> ressourcesDepart;
    std::shared_ptr<Picker> choixEpoqueDepart;
    std::shared_ptr<Picker> choixEpoqueFin;
    std::shared_ptr<ChoixVitesse> choixVitesseEpoques;

    void afficher(const Json& ville) const;
    /// After the town's other settings, and in place of those that it already has.
    void enregistrer(Json& ville) const;
};

} // namespace tarvel::ecrans
