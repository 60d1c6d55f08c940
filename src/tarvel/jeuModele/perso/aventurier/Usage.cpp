/*
 * Tests a use record against its user, then carries it out. `verifier` checks the cooldown, the
 * costs and the room for summons in that order, and the first failure speaks and ends the use.
 * After that come the summons, the recovery, the timed items and the payment, with no further
 * refusal. Amounts grow with the user's characteristics and skills.
 */
#include "tarvel/jeuModele/perso/aventurier/Usage.h"

#include "platform/core/Numbers.h"
#include "tarvel/jeuModele/Donnees.h"
#include "tarvel/jeuModele/Monde.h"
#include "tarvel/jeuModele/ia/IA.h"
#include "tarvel/jeuModele/perso/Aventurier.h"
#include "tarvel/jeuModele/perso/Couts.h"
#include "tarvel/jeuModele/perso/composants/CaracteristiqueSecondaire.h"
#include "tarvel/jeuModele/perso/composants/Competence.h"
#include "tarvel/jeuModele/perso/composants/Rechargements.h"
#include "tarvel/jeuModele/perso/evenements/CreationPersoEvent.h"

namespace tarvel::jeuModele {

namespace {

bool peut_invoquer(const Aventurier& aventurier, const std::vector<fiches::Creation>& creations)
{
    // `creations` must not be empty. Its first record speaks for the whole list: an animal skips
    // the limit, while anything else, even an id without a record, is tested with the full count,
    // so three creations are asked for as 3 at once.
    const Fiche* premiere = aventurier.trouver_fiche(creations.front().id);
    return (premiere && premiere->type == fiches::Type::animal) ||
           aventurier.monde.ia().peut_invoquer(aventurier.equipe, static_cast<int>(creations.size()));
}

bool verifier(Aventurier& aventurier, const fiches::Use& usage)
{
    if (usage.cooldown && aventurier.rechargement->en_cours(usage.cooldown->id)) {
        aventurier.parler_depuis_donnee(usage.cooldown->off);
        return false;
    }
    if (const auto manque = trouver_manque(aventurier.caracteristiquesPrimaires, usage.costPrimaryCharacteristic)) {
        aventurier.parler_de(manque->id, manque->replique());
        return false;
    }
    if (!usage.create.empty() && !peut_invoquer(aventurier, usage.create)) {
        aventurier.parler(usage.tooMany.en(aventurier.monde.donnees().langue));
        return false;
    }
    return true;
}

void invoquer(Aventurier& aventurier, const fiches::Creation& creation)
{
    aventurier.demander_creation({.creation = aventurier.trouver_fiche(creation.id),
                                  .x = to_int(aventurier.x()),
                                  .y = to_int(aventurier.y()),
                                  .equipe = aventurier.equipe,
                                  .bonusCreation = static_cast<double>(aventurier.cumuler(creation.power))});
}

void restaurer(const Aventurier& aventurier, CaracteristiquePrimaireArtisan& jauge, const fiches::Formule& formule)
{
    for (const auto& [idCarac, facteur] : formule) {
        if (const auto* carac = aventurier.caracteristiquesSecondaires.trouver(idCarac)) {
            // Each term recovers by itself: a score of 20 with a factor of 0.5 and an equipment
            // factor of 1.5 gives 15. Characteristics that the user lacks are passed over.
            jauge.recuperer(to_int(carac->score() * facteur * jauge.bonusEquipement()));
        }
    }
}

void enchanter(Aventurier& aventurier, std::string_view idObjet, const fiches::Formule& duree)
{
    for (const auto& [idCompetence, facteur] : duree) {
        if (const auto* competence = aventurier.competences.trouver(idCompetence)) {
            // Each known skill makes its own gift of the item: a score of 30 with a factor of 2
            // gives a duration of 60.
            aventurier.gagner_objet_temporaire(idObjet, to_int(competence->score() * facteur));
        }
    }
}

} // namespace

bool appliquer_usage(Aventurier& aventurier, const fiches::Use& usage)
{
    if (!verifier(aventurier, usage)) {
        return false;
    }
    for (const fiches::Creation& creation : usage.create) {
        invoquer(aventurier, creation);
    }
    for (const auto& [idJauge, formule] : usage.gainPrimaryCharacteristic) {
        if (auto* jauge = aventurier.caracteristiquesPrimaires.trouver(idJauge)) {
            restaurer(aventurier, *jauge, formule);
        }
    }
    for (const auto& [idObjet, duree] : usage.gainTemporaryItem) {
        enchanter(aventurier, idObjet, duree);
    }
    // The costs were tested on the gauges as they stood before the recovery, so a use cannot rely
    // on its own gain to be affordable.
    payer(aventurier.caracteristiquesPrimaires, usage.costPrimaryCharacteristic);
    aventurier.montrer_effet(aventurier.milieu(), aventurier.trouver_fiche(usage.effect));
    return true;
}

} // namespace tarvel::jeuModele
