#pragma once

#include "platform/core/Json.h"
#include "tarvel/Plateforme.h"

#include <string>
#include <string_view>
#include <utility>

namespace tarvel::jeuModele {

class FinPartie;
class Monde;
class Vagues;

/// What a scripted event does: switches and actions for the simulation, and something to show for the interface.
class Consequences {
public:
    Consequences(Json liste, Monde& monde, Vagues* vagues, FinPartie& finPartie)
        : _liste(std::move(liste)), _monde(&monde), _vagues(vagues), _finPartie(&finPartie)
    {
    }

    /// Applies the switches and the actions, and returns the rest, in the player's language.
    Json recuperer_evenement() const;

private:
    void appliquer(const std::string& cle, const Json& valeur, Json& infos) const;
    void basculer(const Json& interrupteur) const;
    void basculer_option(std::string_view option, bool actif) const;
    void agir(const Json& action) const;

    Json replique(const Json& ligne) const;

    Json _liste;
    Monde* _monde;
    Vagues* _vagues;
    FinPartie* _finPartie;
};

} // namespace tarvel::jeuModele
