#pragma once

#include <string_view>

namespace tarvel::fiches {

/// The kinds of record that the code tells apart, spelt as the `type` key spells them. Any other kind (a sound, a
/// tooltip) is `other` and can only be reached by its id.
enum class Type {
    other,
    age,
    animal,
    barrack,
    buildingMonster,
    defenseTower,
    dungeon,
    effect,
    faction,
    ground,
    house,
    item,
    landRessource,
    missile,
    monster,
    playable,
    prebuild,
    primaryCharacteristic,
    ressource,
    resurrectTower,
    secondaryCharacteristic,
    skill,
    wall,
    workshop,
};

Type type_depuis_nom(std::string_view nom);
std::string_view nom_du_type(Type type);

/// True for the kinds raised through a building site. Lairs are not among them.
bool est_batiment(Type type);

} // namespace tarvel::fiches
