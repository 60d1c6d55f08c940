#pragma once

#include "platform/core/Json.h"
#include "platform/display/Container.h"
#include "tarvel/jeuVue/iu/Contexte.h"
#include "tarvel/jeuVue/iu/caracteristiques/CaracteristiqueEvent.h"
#include "tarvel/messages/Scores.h"

#include <memory>
#include <string_view>
#include <vector>

namespace tarvel::jeuVue::iu {

class JaugeCaracteristiqueCercle;

/// The row of the hero's gauges, whose events it raises again. An id without a gauge is ignored.
class Caracteristiques : public Container {
public:
    explicit Caracteristiques(const Contexte& contexte);

    /// A gauge shows its score, its recovery and its maximum; the other fields are for the character sheet.
    void actualiser(messages::ChampScore champ, std::string_view id, int valeur);
    void actualiser_score(std::string_view id, int score);
    void actualiser_recuperation(std::string_view id, int score);
    void actualiser_scoreMax(std::string_view id, int maximum);

    /// Switches on, silently, the automatic gauges that `ui` names; all of them when it is null.
    void charger_configuration(const Json& ui);
    Json sauver_configuration() const;

    /// From left to right.
    std::vector<std::shared_ptr<JaugeCaracteristiqueCercle>> jauges;

private:
    JaugeCaracteristiqueCercle* jauge(std::string_view id) const;
};

} // namespace tarvel::jeuVue::iu
