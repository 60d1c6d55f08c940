#pragma once

#include "tarvel/fiches/Table.h"

#include <optional>
#include <string>
#include <vector>

namespace tarvel::fiches {

/// A timed handicap given by a hit.
struct Penality {
    std::string id;
    int time = 0; ///< seconds
};

/// The options of a missile; `penality` also applies to melee hits.
struct Special {
    double selfGuided = 0; ///< radians turned per step; 0 flies straight
    double angle = 0;
    double fixedAngle = 0;
    bool pierce = false;
    std::string endingAnim;
    std::optional<Penality> penality;
    std::optional<Quantites> back; ///< present on a returning missile: the items given back when it is caught
};

/// An effect shown at some scale.
struct ScaledEffect {
    std::string name;
    double scale = 1;
};

/// An entry of a `create` list.
struct Creation {
    std::string id;
    Formule power;
};

/// What a melee kill leaves behind.
struct Kill {
    std::vector<Creation> create;
    std::optional<ScaledEffect> effect;
};

/// What one blow of a weapon costs.
struct AttackCost {
    Quantites costItem;
    Quantites costPrimaryCharacteristic;
};

/// The keys that describe one attack. Fighters, towers, weapons, the entries of `addItems` and those of `attacks` all
/// share them, so an attack can point at any of these as its cost record.
struct Attack {
    std::string id;                       ///< empty in a sub-record
    int attack = 0;                       ///< `attack` written as a number: the score
    std::optional<AttackCost> attackCost; ///< `attack` written as an object, on a weapon
    double attackTime = 0;                ///< seconds; 0 when absent
    double attackDelay = 0;
    int attackDX = 0;
    int attackDY = 0;
    int range = 0;
    std::string missile;
    std::string attackEffect;
    std::string effect;
    std::string effectLine;
    /// A weapon's `attacks` entries write their missile options directly; they are gathered here too.
    std::optional<Special> special;
    std::optional<Kill> kill;
    /// A fighter's extra attacks, or the missiles that a weapon launches together.
    std::vector<Attack> attacks;
};

/// The keys through which a worn item, an entry of its `addItems` or a house changes its owner.
struct Equipment : Attack {
    Table<Montant> bonus;
    Quantites bonusRegeneration;
    std::string bonusSkill;
    bool oneHand = false;
};

/// The gun of a turret.
struct RotateTower {
    double speed = 0; ///< radians per turning tick
    double startingRotation = 0;
    double x = 0;
    double y = 0;
    double length = 0;
    std::string effect;
    std::string file;
    int steps = 1;
    int width = 0;
    int height = 0;
    double pivotX = 0;
    double pivotY = 0;
};

/// The groups of monsters that a lair sends out.
struct Spawn {
    int interval = 0; ///< seconds
    bool all = false; ///< `monsters` is the text "all"
    std::vector<std::string> monsters;
    double baseNumber = 0;
    double coefPopulation = 0;
};

/// A new soldier's walk to its rally point: the `move` of `created`.
struct Move {
    int x = 0;
    int y = 0;
    int randomX = 0;
    int randomY = 0;
};

struct Created {
    std::optional<Move> move;
};

/// What an entity leaves when it is killed.
struct Death {
    struct Remains {
        std::string name;
        double quantity = 0;
    };

    std::optional<Remains> build;
    std::optional<ScaledEffect> effect;
};

} // namespace tarvel::fiches
