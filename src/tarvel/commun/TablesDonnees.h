#pragma once

#include "tarvel/fiches/Fiche.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tarvel::commun {

/// The game-data records as everyone reads them: merged, linked, and listed by kind. Lists are in `no` order, but for
/// skills and items, which are in the order of their names.
struct TablesDonnees {
    using Liste = std::vector<fiches::FichePtr>;

    std::map<std::string, fiches::FichePtr, std::less<>> donnees;

    Liste donneesEpoques;
    Liste donneesRacesJouables;
    Liste donneesCaracteristiquesPrimaires;
    Liste donneesCaracteristiquesSecondaires;
    Liste donneesCompetences;
    Liste donneesRessources;
    Liste donneesMaisonsConstructibles;
    Liste donneesRessourcesTerrain;
    Liste donneesRessourcesTerrainConstructibles;
    Liste donneesBatimentsConstructibles;
    Liste donneesAteliersConstructibles;
    Liste donneesObjets;
    Liste donneesTerrains;
    Liste donneesPeuples;

    /// By item id; `file` is relative to the application folder.
    std::map<std::string, fiches::Mount, std::less<>> donneesMontures;
    std::vector<std::string> donneesMasques;
    std::vector<std::string> donneesDecors;

    int nbDonnees() const { return static_cast<int>(donnees.size()); }
    /// Null for an unknown id.
    const fiches::Fiche* trouver(std::string_view id) const;
    /// The first kind without which no game can be played and of which there is no record; empty when all is well.
    std::string_view genre_manquant() const;

    /// Folds the lower-case accented a and e, and nothing else, for sorting names.
    static std::string noAccent(std::string_view texte);
    /// Lists records that are already linked. `langue` orders the skills and the items.
    static TablesDonnees classer(std::vector<fiches::Fiche> fiches, std::string_view langue);
};

} // namespace tarvel::commun
