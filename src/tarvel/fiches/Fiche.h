#pragma once

#include "tarvel/fiches/Combat.h"
#include "tarvel/fiches/Images.h"
#include "tarvel/fiches/Table.h"
#include "tarvel/fiches/Textes.h"
#include "tarvel/fiches/Travail.h"
#include "tarvel/fiches/Type.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tarvel::fiches {

/// A game-data record, parsed once and then only read, by both threads. Fields are named as their keys
/// (docs/content.md describes them). An absent key leaves 0, false or an empty value. A key whose meaning depends on
/// the kind of record has one field for each meaning. The `id`, attack and bonus keys come from the bases.
struct Fiche : Equipment {
    Type type = Type::other;
    std::string chemin; ///< folder of the record's file, with its final separator
    double no = 0;
    int age = 0;
    Texte name;
    Texte pluralName;
    Texte description;
    std::string category;

    // Size and pictures
    int width = 0;
    int height = 0;
    int visualWidth = 0;
    int visualHeight = 0;
    Picture picture;
    int frames = 0;
    int steps = 0;
    double rotate = 0;
    int color = 0;

    // Life and movement
    int health = 0;
    int defense = 0;
    double speed = 0;
    bool flying = false;
    std::optional<Death> death; ///< of an entity; an item's is `deathUse`

    // Monsters and soldiers
    int rate = 0;
    std::string ai;
    bool kamikaze = false;
    std::string changeBestiary;
    std::string healingEffect;
    Created created;

    // Races
    std::string sex;
    bool otherSex = false;
    double scale = 0;
    double scaleX = 0;
    double scaleY = 0;
    std::vector<Layer> pictures;
    Table<double> scores; ///< every number of the record: look a characteristic or a skill up by its id

    // Characteristics and skills
    int defaultScore = 0;       ///< of a characteristic
    std::string defaultScoreId; ///< a skill's `defaultScore`: the characteristic that gives its base
    double timeRegeneration = 0;
    double timeRecovery = 0;
    double autoRecovery = 0;
    Texte autoRestoreOn;
    Texte autoRestoreOff;
    std::vector<std::string> skills; ///< filled by the loader
    Texte job;
    Texte jobM;
    Texte jobF;

    // Speech
    Paroles zero;
    Paroles lack;
    Paroles out;
    Paroles full;
    Texte lost;

    // Resources and items
    std::optional<Formule> maxQuantity; ///< present on whatever stacks; an empty formula when `infinity` is set
    bool infinity = false;              ///< `maxQuantity` is the text "infinity"
    Quantites gain;                     ///< of a resource: points by primary characteristic; an item's is `gainUse`
    bool disableRawMaterial = false;
    bool equip = false;
    bool sell = false;
    std::optional<Use> use;
    std::optional<Use> gainUse;
    std::optional<Use> deathUse;
    std::optional<Use> unequip;
    std::optional<Use> recycle;
    std::vector<Production> upgrade;
    std::vector<Equipment> addItems;
    Table<Appearance> appearance;
    double bonusSpeed = 0;
    std::optional<Mount> mount; ///< on a mount item; present but blank on an animal that can be ridden

    // Experience earned while an item is worn
    std::optional<Experience> xpAttack;
    std::optional<Experience> xpDefense;
    Table<Experience> xpPrimaryCharacteristic;
    Table<Experience> xpSecondaryCharacteristic;
    Table<Experience> xpSkill;

    // Building and producing
    std::optional<Build> build;
    std::optional<Repair> repair;
    std::vector<Production> produce;
    bool hasProduce = false; ///< the key is there, even as an empty list
    int quantity = 0;        ///< limited stock; 0 is endless
    Texte title;
    std::string buttonsType;
    int lines = 1;

    // Shrines, turrets and lairs
    int resurrect = 0; ///< number of uses; 0 is endless
    double resurrectTime = 0;
    double healthResurrection = 0;
    std::string effectResurrection;
    std::optional<RotateTower> rotateTower;
    int regeneration = 0;
    std::optional<Spawn> spawn;

    // Missiles, effects and sounds
    std::string moveEffect;
    bool noOrientation = false;
    std::string sound;
    std::vector<std::string> files;

    // Grounds
    bool buildable = false;
    int translateY = 0;
    std::string mask;
    std::vector<Decor> random;

    // Epochs
    double time = 0;
    Texte message;
    std::string label;

    // Factions
    bool playableCharacters = false;
    std::string dungeon;

    /// Offered to the player and to the townsfolk.
    bool constructible() const { return build && build->buildable; }

    int largeur_visuelle() const { return visualWidth != 0 ? visualWidth : width; }
    int hauteur_visuelle() const { return visualHeight != 0 ? visualHeight : height; }

    /// A race's starting score in a characteristic, or its modifier of a skill; 0 when it gives none.
    int score(std::string_view idScore) const { return static_cast<int>(valeur_ou(scores, idScore)); }
};

/// Records never change once loaded, so the two threads share them.
using FichePtr = std::shared_ptr<const Fiche>;

} // namespace tarvel::fiches
