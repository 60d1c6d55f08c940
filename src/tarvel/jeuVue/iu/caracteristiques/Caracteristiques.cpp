/*
 * Lays out a gauge for each primary characteristic record and serves as the single point of
 * contact for them. Score messages go down to the gauge with the matching id, while gauge events
 * are emitted again from here under the same type. The automatic modes are saved to and restored
 * from a Json object keyed by gauge id.
 */
#include "tarvel/jeuVue/iu/caracteristiques/Caracteristiques.h"

#include "tarvel/commun/Chargement.h"
#include "tarvel/jeuVue/iu/caracteristiques/JaugeCaracteristiqueCercle.h"

namespace tarvel::jeuVue::iu {

Caracteristiques::Caracteristiques(const Contexte& contexte)
{
    for (const auto& fiche : contexte.chargement().donneesCaracteristiquesPrimaires) {
        const auto nouvelle = add<JaugeCaracteristiqueCercle>(contexte, *fiche);
        // The size is read before the new gauge is stored, so the third one, with two stored,
        // lands at 2 * 128 = 256.
        nouvelle->set_x(static_cast<double>(jauges.size()) * JaugeCaracteristiqueCercle::COTE);
        // The listener keeps a pointer to a static constant, which outlives the loop.
        for (const auto* type :
             {&CaracteristiqueEvent::RECUPERER, &CaracteristiqueEvent::AUTO_ON, &CaracteristiqueEvent::AUTO_OFF})
            nouvelle->on(*type, *this, [this, type](const CaracteristiqueEvent& evenement) { emit(*type, evenement); });
        jauges.push_back(nouvelle);
    }
}

JaugeCaracteristiqueCercle* Caracteristiques::jauge(std::string_view id) const
{
    // The result is null for an unknown id, so callers must test it.
    for (const auto& candidate : jauges) {
        if (candidate->id == id)
            return candidate.get();
    }
    return nullptr;
}

void Caracteristiques::actualiser(messages::ChampScore champ, std::string_view id, int valeur)
{
    using messages::ChampScore;
    if (champ == ChampScore::score)
        actualiser_score(id, valeur);
    else if (champ == ChampScore::recuperation)
        actualiser_recuperation(id, valeur);
    else if (champ == ChampScore::scoreMax)
        actualiser_scoreMax(id, valeur);
}

void Caracteristiques::actualiser_score(std::string_view id, int score)
{
    if (auto* trouvee = jauge(id))
        trouvee->actualiser_score(score);
}

void Caracteristiques::actualiser_recuperation(std::string_view id, int score)
{
    if (auto* trouvee = jauge(id))
        trouvee->actualiser_recuperation(score);
}

void Caracteristiques::actualiser_scoreMax(std::string_view id, int maximum)
{
    if (auto* trouvee = jauge(id))
        trouvee->actualiser_scoreMax(maximum);
}

void Caracteristiques::charger_configuration(const Json& ui)
{
    for (const auto& chacune : jauges) {
        // The call below inverts the mode, so a gauge that is already automatic has to be skipped
        // or it would be switched off.
        if (!chacune->automatique() && (ui.is_null() || json::truthy(ui, chacune->id)))
            chacune->activer_auto(false);
    }
}

Json Caracteristiques::sauver_configuration() const
{
    Json ui = Json::object();
    for (const auto& chacune : jauges)
        ui[chacune->id] = chacune->automatique();
    return ui;
}

} // namespace tarvel::jeuVue::iu
