#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Json.h"
#include "platform/core/Result.h"
#include "tarvel/fiches/Table.h"
#include "tarvel/messages/Apparence.h"

#include <optional>
#include <string>
#include <vector>

namespace tarvel::jeuModele {

class Monde;

/// The game configuration, as far as it says how a world is peopled. The towns' epochs, the waves and the scripted
/// events read their own keys from `json`. Unless a field says otherwise, 0 and "" mean that its key was absent.
struct Configuration {
    /// An entry of `towns`.
    struct Ville {
        int x = 0; ///< In tiles.
        int y = 0;
        int equipe = 0; ///< Its `equip`, else its own number.
        int habitants = 0;
        int peuple = 0; ///< Always the number of a faction, if there is any.
        int derniereEpoque = 0;
        std::optional<int> stockUniforme; ///< `startingRessources` as one number for every resource.
        fiches::Quantites stocks;
        fiches::Quantites objets;
    };

    /// An entry of `characters`: one of the first town's people.
    struct Personnage {
        std::string race;
        platform::Vec2 position;
        std::optional<messages::Apparence> apparence;
        int vie = 0; ///< Added to the life.
        fiches::Quantites objets;
    };

    /// An entry of `prebuild`: something that stands on the map from the start.
    struct Prefabrique {
        std::string id;
        platform::Vec2 position;
        platform::Vec2 dispersion; ///< How far it may stray from `position`, either way on each axis.
        int proprietaire = 0;      ///< An entity id.
        double avancement = 0;     ///< The share already built, for a building site.
        int ordre = 0;
        int vieMax = 0;
        int vie = 0; ///< Added to the life.
    };

    /// Fails when no game could be played with it. A faction left to chance is drawn here and written into `json`, so
    /// that a saved world keeps it.
    static platform::Result<Configuration> lire(platform::Json json, const Monde& monde);

    /// The heroes' character records; there is at least one.
    const platform::Json& heros() const { return platform::json::get(json, "persos"); }

    platform::Json json;
    std::vector<Ville> villes; ///< At least one.
    std::vector<Personnage> personnages;
    std::vector<Prefabrique> prefabriques;
    int nbRessources = 0;
    int nbMonstresMax = 0;
    int nbVagues = 0;
};

} // namespace tarvel::jeuModele
