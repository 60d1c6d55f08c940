#pragma once

#include "platform/core/EventDispatcher.h"
#include "tarvel/Plateforme.h"

#include <string>

namespace tarvel::fiches {
struct Fiche;
}

namespace tarvel::jeuModele {

class Perso;

/// Raised by an entity to have another one made.
struct CreationPersoEvent {
    static constexpr EventType<CreationPersoEvent> CREER{"creerPerso"};

    const fiches::Fiche* creation = nullptr; ///< Never null once raised.
    int x = 0;
    int y = 0;
    int equipe = 0;
    double bonusCreation = 1;
    std::string anim{};
    bool rechercheEmplacement = true; ///< Any free place nearby will do.
    Perso* demandeur = nullptr;       ///< Null when the registry itself asks.
};

} // namespace tarvel::jeuModele
