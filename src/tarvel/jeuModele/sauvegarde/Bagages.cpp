/*
 * Gives a townsperson its saved belongings in a fixed order: items, then stocks, then gauges. The
 * items go first because wearing them settles the bonuses, and stocks and gauges are set against
 * the limits that result. Wearable items are gained, taken off again, and given their saved state
 * only once all are there; a record whose item could not be gained is dropped.
 */
#include "tarvel/jeuModele/sauvegarde/Bagages.h"

#include "platform/core/Numbers.h"
#include "tarvel/fiches/Fiche.h"
#include "tarvel/jeuModele/Monde.h"
#include "tarvel/jeuModele/ia/IA.h"
#include "tarvel/jeuModele/perso/Artisan.h"
#include "tarvel/jeuModele/perso/composants/CaracteristiquePrimaireArtisan.h"
#include "tarvel/jeuModele/perso/composants/ObjetEquipe.h"
#include "tarvel/jeuModele/perso/composants/Ressource.h"
#include "tarvel/jeuModele/perso/evenements/PersosEvent.h"

#include <algorithm>

namespace tarvel::jeuModele {

namespace {

// Returns the item that the gain appended, or null when the id is not an item's or the list did
// not grow. The size is compared because a gain may add nothing.
std::shared_ptr<Objet> ajouter(Artisan& artisan, const releves::Possession& releve)
{
    const Fiche* fiche = artisan.trouver_fiche(releve.id);
    if (!fiche || fiche->type != fiches::Type::item) {
        return nullptr;
    }
    const std::size_t nombre = artisan.objets.size();
    if (releve.sorte == releves::Possession::TEMPORAIRE) {
        // For a timed item the saved quantity is its seconds left, handed over here, so
        // `rendre_objets` skips it when it sets quantities.
        artisan.gagner_objet_temporaire(releve.id, releve.quantite);
    } else {
        artisan.ajouter_objet2(releve.id);
    }
    return artisan.objets.size() > nombre ? artisan.objets.back() : nullptr;
}

void rendre_objets(Artisan& artisan, const std::vector<releves::Possession>& releves)
{
    // Each item comes off again as soon as it is gained, or the next one could displace it, and spend it.
    std::vector<std::pair<std::shared_ptr<Objet>, const releves::Possession*>> rendus;
    for (const releves::Possession& releve : releves) {
        if (auto objet = ajouter(artisan, releve)) {
            if (auto* equipement = dynamic_cast<ObjetEquipe*>(objet.get())) {
                equipement->equipe = false;
            }
            rendus.emplace_back(std::move(objet), &releve);
        }
    }

    for (const auto& [objet, releve] : rendus) {
        if (auto* equipement = dynamic_cast<ObjetEquipe*>(objet.get())) {
            equipement->equipe = releve->equipe;
            equipement->gauche = releve->gauche;
        }
    }
    artisan.actualiser_bonus();
    artisan.actualiser_apparence();

    for (const auto& [objet, releve] : rendus) {
        if (objet->donnees->maxQuantity && releve->sorte != releves::Possession::TEMPORAIRE) {
            objet->definir_quantite(std::max(releve->quantite, 0));
        }
    }
    artisan.monde.ia().verifier_munitions(artisan);
}

void rendre_jauges(Artisan& artisan, const releves::Villageois& releve)
{
    const bool fantome = releve.vie.score <= 0;
    if (fantome) {
        // Done before the gauges are set, so that the saved shares have the last word.
        artisan.succomber();
    }
    for (CaracteristiquePrimaire& jauge : artisan.caracteristiquesPrimaires) {
        const auto entamee = std::ranges::find(releve.jauges, jauge.id, &releves::PartJauge::id);
        // A gauge without a saved share was full. For life, a share of 0.01 with a maximum of 50
        // is raised to 1/50 = 0.02, one point, so that a living townsperson does not load dead; a
        // ghost gets 0.
        double coef = entamee != releve.jauges.end() ? bounded(entamee->coef, 0.0, 1.0) : 1;
        if (&jauge == artisan.vie.get()) {
            // Today's hero may have a smaller maximum, of which the saved share is less than a point.
            coef = fantome ? 0 : std::max(coef, 1.0 / std::max(jauge.scoreMax(), 1));
        }
        jauge.definir_coef(coef);
    }
    artisan.signaler(PersosEvent::ACTUALISER_VIE);
}

} // namespace

void rendre_bagages(Artisan& artisan, const releves::Villageois& releve)
{
    rendre_objets(artisan, releve.objets);
    for (const releves::Reserve& reserve : releve.reserves) {
        if (Ressource* ressource = artisan.ressources.trouver(reserve.id)) {
            ressource->definir_quantite(std::max(reserve.quantite, 0));
        }
    }
    rendre_jauges(artisan, releve);
}

} // namespace tarvel::jeuModele
