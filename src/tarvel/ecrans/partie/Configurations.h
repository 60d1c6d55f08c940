#pragma once

#include "platform/core/Json.h"
#include "tarvel/Plateforme.h"

#include <string>
#include <string_view>

/// The four ways of building the configuration that starts a game. None of them needs a display.
namespace tarvel::ecrans {

/// The map name that stands for a map drawn when the game starts.
inline constexpr std::string_view CARTE_ALEATOIRE = "random.png";

/// What the new-game screen adds to the set-up record.
struct ChoixPartie {
    std::string heros;
    int limiteVillageois = 0;
    /// The map that the preview shows, and its area in tiles.
    std::string carte;
    int surface = 0;
};

/// The map stored for a custom game (one town) or for a skirmish; empty when none was chosen.
std::string carte_choisie(const Json& reglages, int nbVilles);
void retenir_carte(Json& reglages, int nbVilles, std::string_view carte);

/// Both builders leave the map to play in the set-up record's `land.map`, where the game view looks for it.
Json configurer_partie_personnalisee(Json& reglages, const ChoixPartie& choix);
Json configurer_versus(Json& reglages, const ChoixPartie& choix, int nbVilles);

/// By how much a difficulty (counted from 0) multiplies the monsters of each wave.
double multiplicateur_difficulte(int difficulte);
Json configurer_mission(Json config, std::string_view chemin, int difficulte, std::string_view heros);

/// A saved world is resumed with the current hero, whoever founded it.
Json configurer_monde(Json config, std::string_view monde, std::string_view heros);

/// True when the configuration holds the towns, waves and land without which no game starts.
bool configuration_complete(const Json& config);

} // namespace tarvel::ecrans
