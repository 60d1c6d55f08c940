#pragma once

#include <string>

namespace tarvel::sauvegardes {

/// Which kind of game is being prepared or played, and where the campaign stands. In memory only: it lasts through a
/// game, so that the menus reopen where the player left them.
struct ChargementPartie {
    bool campagne = false;
    bool partiePersonnalisee = false;
    bool versus = false;
    bool chargerMonde = false;

    std::string idMission;
    bool derniereMission = false;
    bool afficherEpilogue = false;
    /// From 1 to 6.
    int difficulte = 1;
};

} // namespace tarvel::sauvegardes
