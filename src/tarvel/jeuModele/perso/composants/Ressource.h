#pragma once

#include "platform/core/EventDispatcher.h"
#include "tarvel/Plateforme.h"

#include <limits>
#include <string>

namespace tarvel::jeuModele {

/// News of one of the hero's stocks, or of what is left in a place of work.
struct RessourceEvent {
    static constexpr EventType<RessourceEvent> ACTUALISER_QUANTITE{"actualiser_quantite"};
    static constexpr EventType<RessourceEvent> ACTUALISER_QUANTITE_MAX{"actualiser_quantite_max"};

    std::string id;
    int quantite = 0;
};

/// What a townsperson carries of one resource. The amount never exceeds the capacity, but may fall below 0.
class Ressource : public EventDispatcher {
public:
    static constexpr int CAPACITE_ILLIMITEE = std::numeric_limits<int>::max();

    Ressource(std::string idRessource, int quantiteMax, bool estIllimite);

    const std::string id;
    const bool illimite;

    int quantite() const { return _quantite; }
    virtual void definir_quantite(int quantite);

    int quantiteMax() const { return _quantiteMax; }
    virtual void definir_quantiteMax(int quantiteMax);

    bool plein() const { return _quantite == _quantiteMax; }

private:
    int _quantite = 0;
    int _quantiteMax;
};

} // namespace tarvel::jeuModele
