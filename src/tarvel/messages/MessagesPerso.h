#pragma once

// The records that describe the entities on the map. `id` is the entity's id.

#include <string>

namespace tarvel::messages {

struct MessagePersoCreer {
    int id = 0;
    std::string race{};
    bool cliquable = false;
    bool ennemi = false;
    bool cliquableMort = false;   ///< A ghost hero may tap it.
    bool cliquableBlesse = false; ///< It may be tapped while it is damaged.
    bool serviteur = false;       ///< It takes the player's orders.
    int x = 0;
    int y = 0;
    int largeur = 0;
    int hauteur = 0;
    std::string anim{};
    int decalageY = 0;
};

struct MessagePersoDeplacer {
    int id = 0;
    int x = 0;
    int y = 0;
    int pas = 0; ///< The frame of the walk cycle.

    bool operator==(const MessagePersoDeplacer&) const = default;
};

struct MessagePersoActualiser {
    int id = 0;
};

struct MessagePersoActualiserTexte {
    int id = 0;
    std::string texte{};
};

struct MessagePersoBooleen {
    int id = 0;
    bool booleen = false;
};

/// A visual effect at a point of the world.
struct MessageEffet {
    int x = 0;
    int y = 0;
    std::string effet{};
    double volume = 0;
    double rotation = 0;
    int score = 0; ///< A number shown with the effect; 0 for none.
    double echelleX = 1;
    double echelleY = 1;
};

} // namespace tarvel::messages
