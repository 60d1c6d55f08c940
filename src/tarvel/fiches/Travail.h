#pragma once

#include "tarvel/fiches/Combat.h"
#include "tarvel/fiches/Table.h"
#include "tarvel/fiches/Textes.h"

#include <optional>
#include <string>
#include <vector>

namespace tarvel::fiches {

/// The experience that an action earns the hero.
struct Experience {
    Formule xpSecondaryCharacteristic;
    Formule xpSkill;
};

/// The keys shared by every kind of work: producing, upgrading, building and repairing.
struct Work : Experience {
    Quantites costRessource;
    Quantites costPrimaryCharacteristic;
    std::string bonusSkill;
    std::string sound;
};

/// An entry of `produce` or `upgrade`.
struct Production : Work {
    double time = 0; ///< seconds
    std::string bonusTimeSkill;
    Quantites gainRessource;
    Quantites gainItem;
    Quantites createCharacter;
    int quantity = 0; ///< change of the target's stock per unit made
    bool repeat = false;
    std::string anim;
    int age = 0;
    std::string workshop;
    std::optional<int> no; ///< where the entry joins its workshop's list
};

/// The stage through which a thing is raised.
struct Prebuild {
    std::string id;
    double time = 0; ///< seconds
    std::string anim;
};

struct Build : Work {
    bool buildable = false;
    bool chooseLocation = false;
    int locationStep = 0;
    std::optional<Prebuild> prebuild;
};

struct Repair : Work {
    int health = 0;
    double time = 0; ///< seconds
};

struct Cooldown {
    std::string id;
    int time = 0; ///< seconds
    Paroles off;
};

/// What happens when an item is used, gained, taken off, recycled or held at death.
struct Use : Experience {
    std::optional<Cooldown> cooldown;
    Quantites costPrimaryCharacteristic;
    std::vector<Creation> create;
    Texte tooMany;
    Table<Formule> gainPrimaryCharacteristic;
    Table<Formule> gainTemporaryItem;
    Table<Montant> gainRessource;
    std::string effect;
    double resurrect = 0; ///< fraction of the maximum life
    int quantity = 0;
    bool equip = false;
};

} // namespace tarvel::fiches
