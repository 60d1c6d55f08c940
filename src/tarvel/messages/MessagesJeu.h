#pragma once

// The records that start, feed and end a game.

#include "platform/core/Bytes.h"
#include "platform/core/Json.h"

#include <string>

namespace tarvel::messages {

/// A message whose arrival is all that it says.
struct Signal {};

struct MessageEntier {
    int entier = 0;
};

/// One piece of what the simulation needs before it can build a world.
template <class T>
struct MessageDonnee {
    T donnee{};
};

struct MessageJeuDemarrer {
    platform::Json config{};
    int nbDonnees = 0;            ///< How many game-data records the simulation must hold before it starts.
    platform::Bytes sauvegarde{}; ///< The whole world file when `config` names a world.
};

struct MessageJeuQuitter {};

struct MessageJeuTerminee {
    bool gagne = false;
};

/// Says that a world could not be built or saved. After a failed start the simulation only waits for the quit message.
struct MessageJeuEchec {
    enum class Operation { DEMARRAGE, SAUVEGARDE };

    Operation operation = Operation::DEMARRAGE;
    std::string raison{}; ///< In English, for the log.
};

struct MessagePersoSauvegarder {
    std::string nom{};
    /// The game's part of the character record. Null when the game is quit with no hero: there is nothing to write.
    platform::Json donnees{};
    bool quitter = false; ///< The last save of a game, after which the view ends it.
};

} // namespace tarvel::messages
