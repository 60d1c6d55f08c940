/*
 * Keeps a townsperson's gauges above a threshold, first with what it carries, then by sending it
 * out for supplies. recuperer_caracteristiques() leads: it consumes for every low gauge, checks
 * them again, and for the first one still low starts a trip and plans a remedy to craft.
 */
#include "tarvel/jeuModele/ia/Soins.h"

#include "platform/core/Numbers.h"
#include "tarvel/fiches/Fiche.h"
#include "tarvel/jeuModele/ia/Approvisionnement.h"
#include "tarvel/jeuModele/ia/IA.h"
#include "tarvel/jeuModele/ia/Tirage.h"
#include "tarvel/jeuModele/perso/Artisan.h"
#include "tarvel/jeuModele/perso/composants/CaracteristiquePrimaireArtisan.h"
#include "tarvel/jeuModele/perso/composants/Ressource.h"

#include <algorithm>

namespace tarvel::jeuModele {

// Holds a reference to the current catalogues, so build it after IA::init0() and do not keep it
// across another call.
Soins::Soins(Monde& monde, Artisan& artisan) : _monde(monde), _catalogues(monde.ia().catalogues()), _artisan(artisan) {}

bool Soins::recuperer_caracteristiques(double seuil)
{
    for (const std::string& carac : _catalogues.caracteristiquesPrimaires) {
        if (_artisan.caracteristiquesPrimaires.trouver(carac)->coef() <= seuil) {
            recuperer_caracteristiquePrimaire(carac);
        }
    }
    for (const std::string& carac : _catalogues.caracteristiquesPrimaires) {
        const auto& jauge = *_artisan.caracteristiquesPrimaires.trouver(carac);
        // Recovery still under way counts as gained. A score of 30 with 40 to come out of 100
        // gives 0.7, so a threshold of 0.5 sends nobody out.
        const double attendu = static_cast<double>(jauge.score()) + jauge.recuperation;
        if (jauge.scoreMax() > 0 && attendu / jauge.scoreMax() <= seuil) {
            trouver_ressource_procheCarac(carac);
            prevoir_remede(carac);
            return false;
        }
    }
    return true;
}

void Soins::recuperer_caracteristiquePrimaire(std::string_view carac)
{
    const CaracteristiquePrimaireArtisan* jauge = _artisan.caracteristiquesPrimaires.trouver(carac);
    if (!jauge || jauge->resteRecuperer() <= 0) {
        return;
    }
    for (const fiches::Fiche* remede : _catalogues.objetsCarac[carac]) {
        if (const int position = _artisan.possede_objet(remede->id); position >= 0) {
            _artisan.utiliser_objet2(position);
            // One item per call, even if the gauge is not full afterwards.
            return;
        }
    }
    for (const auto& [aliment, points] : _catalogues.ressourcesCarac[carac]) {
        if (points <= 0) {
            continue;
        }
        // At least one unit is wanted, however small the need. Missing 60 with 20 points a unit
        // and no bonus asks for 3; with 2 in stock, both go and the next food is tried.
        const double besoin = std::max(jauge->resteRecuperer() / (points * jauge->bonusEquipement()), 1.0);
        const int unites = std::min(to_int(besoin), _artisan.ressources.trouver(aliment->id)->quantite());
        if (unites > 0) {
            _artisan.utiliser_ressource(aliment->id, unites);
            if (jauge->resteRecuperer() <= 0) {
                return;
            }
        }
    }
}

void Soins::trouver_ressource_procheCarac(std::string_view carac, bool ignorerDanger)
{
    const std::vector<Source>& sources = _catalogues.ressourcesTerrainCarac[carac];
    if (!sources.empty()) {
        Approvisionnement(_monde, _artisan)
            .trouver_ressourceTerrain_proche(sources[tirer_rang(_monde, sources)], ignorerDanger);
    }
}

void Soins::prevoir_remede(std::string_view carac)
{
    const fiches::Fiche* projet = _artisan.iaConstruireObjet;
    // A project that restores any gauge is kept, even if it is not this one.
    if (projet && projet->use && !projet->use->gainPrimaryCharacteristic.empty()) {
        return;
    }
    if (const fiches::Fiche* remede = tirer(_monde, _catalogues.consommablesEpoques[_artisan.epoque][carac])) {
        _artisan.iaConstruireObjet = remede;
    }
}

} // namespace tarvel::jeuModele
