#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Json.h"
#include "tarvel/Plateforme.h"
#include "tarvel/fiches/Table.h"

#include <string>

namespace tarvel::jeuModele {

class Donnees;

struct BestiaireEvent {
    static constexpr EventType<BestiaireEvent> ACTUALISER_NOMBRE{"actualiser_nombre"};

    std::string id;
    int nombre = 0;
};

/// How many creatures of each kind the hero has killed, over all its games.
class Bestiaire : public EventDispatcher {
public:
    explicit Bestiaire(const Donnees& donnees) : _donnees(donnees) {}

    /// Counts kills, under the kind's `changeBestiary` when it has one.
    void ajouter(const std::string& id, int nombre = 1);

    /// Adds the saved counts to those held.
    void charger(const Json& partie);
    Json sauvegarde() const;

    void recuperer_infos();
    void detruire() { _victimes.clear(); }

private:
    const Donnees& _donnees;
    fiches::Quantites _victimes;
};

} // namespace tarvel::jeuModele
