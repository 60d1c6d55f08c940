#pragma once

// The player's orders. `id` is always the entity that is to act.

#include <string>
#include <vector>

namespace tarvel::messages {

struct MessageJoueur {
    int id = 0;
};

struct MessageJoueurDeplacer {
    int id = 0;
    double x = 0;
    double y = 0;
};

struct MessageJoueurAllerPerso {
    int id = 0;
    int cibleId = 0;
};

struct MessageJoueurCreerPerso {
    int id = 0;
    std::string creation{};
};

struct MessageJoueurCreerObjet {
    int id = 0;
    int atelier = 0; ///< The workshop's entity id or, for an upgrade, the item's place in the inventory.
    int choix = 0;
    bool amelioration = false;
};

struct MessageJoueurUtiliserRessource {
    int id = 0;
    std::string ressource{};
    int quantite = 0;
};

struct MessageJoueurUtiliserObjet {
    static constexpr int EFFACER_RACCOURCI = -2;
    static constexpr int ACTION_RACCOURCI = -1;
    static constexpr int ACTION_UTILISER = 0;
    static constexpr int ACTION_DEPOSER = 1;
    static constexpr int ACTION_DETRUIRE = 2;
    static constexpr int ACTION_VENDRE = 3;
    static constexpr int ACTION_EQUIPER_GAUCHE = 4;
    static constexpr int ACTION_AMELIORER = 5;
    static constexpr int ACTION_RECYCLER = 6;

    int id = 0;
    int action = ACTION_UTILISER;
    int idObjet = 0; ///< The item's place in the inventory.
    bool gauche = false;
};

struct MessageJoueurRecupererCaracteristiquePrimaire {
    int id = 0;
    std::string carac{};
};

/// Opens, moves or (with `actif` false) closes the placement check. While it is open the simulation answers every
/// frame.
struct MessageJoueurVerifierEmplacement {
    bool actif = true;
    std::vector<int> x{};
    std::vector<int> y{};
    int largeur = 0;
    int hauteur = 0;
};

/// Builds one piece per entry of the three lists, which have the same length.
struct MessageJoueurValiderEmplacement {
    int id = 0;
    std::vector<std::string> creations{};
    std::vector<int> x{};
    std::vector<int> y{};
};

struct MessageJoueurDonnerOrdre {
    static constexpr int ORDRE_AGRESSIF = 0;
    static constexpr int ORDRE_DEFENSIF = 1;
    static constexpr int ORDRE_PATROUILLE = 2;
    static constexpr int ORDRE_ARRET = 3;

    int ordre = ORDRE_AGRESSIF;
    std::vector<int> soldats{};
};

/// The part of the world that the screen shows, in world pixels.
struct MessageJoueurVision {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;

    bool operator==(const MessageJoueurVision&) const = default;
};

} // namespace tarvel::messages
