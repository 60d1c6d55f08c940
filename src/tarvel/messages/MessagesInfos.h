#pragma once

// What the interface is told about the player's own hero and town.

#include <optional>
#include <string>
#include <variant>

namespace tarvel::messages {

/// A text for the message area.
struct MessageDebug {
    static constexpr int MESSAGE_DEBUG = 0;
    static constexpr int MESSAGE_NORMAL = 1;
    static constexpr int MESSAGE_IMPORTANT = 2;
    static constexpr int MESSAGE_ALERTE = 3;

    std::string texte{};
    int type = MESSAGE_DEBUG;
};

struct MessageInfosScore {
    std::string id{}; ///< The characteristic or skill.
    int score = 0;
};

/// One of the hero's stocks: on the quantity channel what it holds, on the capacity channel what it can hold, as the
/// stock's event tells them.
struct MessageInfosRessource {
    std::string id{}; ///< The resource.
    int quantite = 0;
};

/// One of the hero's cooldowns, as the cooldown's event tells it, every second until it ends.
struct MessageInfosRechargement {
    std::string id{}; ///< The cooldown's key, shared by every item that it holds back.
    int temps = 0;    ///< Whole seconds left; 0 once it has ended.
};

/// One row of the hero's bestiary, as the bestiary's event tells it.
struct MessageInfosBestiaire {
    std::string id{}; ///< The creature's kind.
    int nombre = 0;   ///< How many of them the hero has killed.
};

/// How far the hero's work has gone, as its work gauge tells it.
struct MessageInfosTravail {
    int id = 0;      ///< The hero's entity.
    double coef = 0; ///< From 0 to 1; 0 when the work stops.
};

/// One of the world's counters that the registry keeps: the townsfolk, the room for them, or the monsters.
struct MessageInfosMonde {
    int nombre = 0;
};

/// One of the wave scheduler's counters: on its three channels the seconds until the next wave, the number of the
/// last wave sent, and the number of waves.
struct MessageInfosVague {
    int nombre = 0;
};

/// The epoch that the hero's town has reached.
struct MessageInfosEpoque {
    int noEpoque = 0;
};

/// One of the hero's information lines.
struct MessageJoueurDonnees {
    static constexpr int ATTAQUE = 0;
    static constexpr int DEFENSE = 1;
    static constexpr int VITESSE = 2;
    static constexpr int NOM = 3;
    static constexpr int RACE = 4;
    static constexpr int NIVEAU = 5;
    static constexpr int MAISON = 6;      ///< "true" or "false".
    static constexpr int DANS_MAISON = 7; ///< "true" or "false".
    static constexpr int FINI_MAISON = 8; ///< No text.

    int typeInfos = ATTAQUE;
    std::string infos{};
};

/// What the hero is after, and where.
struct MessageJoueurCible {
    static constexpr int ACTION_ARRET = 0;
    static constexpr int ACTION_DEPLACEMENT = 1;
    static constexpr int ACTION_TRAVAIL = 2;
    static constexpr int ACTION_CHASSE = 3;
    static constexpr int ACTION_ATTAQUE = 4;

    int type = ACTION_ARRET;
    double cibleX = 0;
    double cibleY = 0;
};

/// How much is left at what the hero works at, as the hero's event tells it; 0 of 0 clears the display.
struct MessageCibleQuantite {
    int id = 0; ///< The work target.
    int quantite = 0;
    int quantiteMax = 0;
};

/// A new entry of the hero's inventory.
struct ObjetAjoute {
    std::string id{};
    bool equipe = false;
    bool gauche = false;
    std::optional<int> duree{}; ///< Seconds left, for a timed item.
};

/// A change in the hero's inventory.
struct MessageObjetDonnees {
    using Donnees = std::variant<std::monostate, ObjetAjoute, bool, int>;

    static constexpr int AJOUTER = 0; ///< `deltaQuantite` is the stack's quantity, `donnees` an ObjetAjoute.
    static constexpr int ACTUALISER = 1;
    static constexpr int EQUIPER = 2;    ///< `donnees` is the left-hand flag.
    static constexpr int DESEQUIPER = 3; ///< `donnees` is the left-hand flag.
    static constexpr int QUANTITE = 4;   ///< `deltaQuantite` is the change, `donnees` the new quantity.
    static constexpr int SUPPRIMER = 5;
    static constexpr int DUREE = 6; ///< `donnees` is the number of seconds left.
    static constexpr int RECHARGEMENT = 7;

    int action = AJOUTER;
    int id = 0; ///< The item's place in the inventory.
    int deltaQuantite = 0;
    Donnees donnees{};
};

} // namespace tarvel::messages
