#pragma once

#include <string_view>

namespace tarvel::fiches {

/// Every kind of record that the code tells apart, spelt as the `type` key spells it, once: with what it stands for on
/// the map. `donnee`: nothing, it is read only. `entite`: an entity of its own. `batiment`: an entity that a building
/// site raises (lairs are not among them). `etape`: an entity that the registry makes on its own, a missile or a
/// building stage, and never from a record alone. Any other kind (a sound, a tooltip) is `other` and can only be
/// reached by its id.
#define TARVEL_TYPES_FICHES(TYPE)                                                                                      \
    TYPE(age, donnee)                                                                                                  \
    TYPE(animal, entite)                                                                                               \
    TYPE(barrack, batiment)                                                                                            \
    TYPE(buildingMonster, batiment)                                                                                    \
    TYPE(defenseTower, batiment)                                                                                       \
    TYPE(dungeon, entite)                                                                                              \
    TYPE(effect, donnee)                                                                                               \
    TYPE(faction, donnee)                                                                                              \
    TYPE(ground, donnee)                                                                                               \
    TYPE(house, batiment)                                                                                              \
    TYPE(item, entite)                                                                                                 \
    TYPE(landRessource, entite)                                                                                        \
    TYPE(missile, etape)                                                                                               \
    TYPE(monster, entite)                                                                                              \
    TYPE(playable, entite)                                                                                             \
    TYPE(prebuild, etape)                                                                                              \
    TYPE(primaryCharacteristic, donnee)                                                                                \
    TYPE(ressource, entite)                                                                                            \
    TYPE(resurrectTower, batiment)                                                                                     \
    TYPE(secondaryCharacteristic, donnee)                                                                              \
    TYPE(skill, donnee)                                                                                                \
    TYPE(wall, batiment)                                                                                               \
    TYPE(workshop, batiment)

#define TARVEL_NOMMER_TYPE(nom, sorte) nom,
enum class Type { other, TARVEL_TYPES_FICHES(TARVEL_NOMMER_TYPE) };
#undef TARVEL_NOMMER_TYPE

/// What a kind of record stands for on the map (see `TARVEL_TYPES_FICHES`).
enum class Sorte { donnee, entite, batiment, etape };

Sorte sorte_de(Type type);

Type type_depuis_nom(std::string_view nom);
std::string_view nom_du_type(Type type);

/// True for the kinds raised through a building site. Lairs are not among them.
bool est_batiment(Type type);
/// True for the kinds that stand for something on the map, whoever makes it.
bool est_entite(Type type);

} // namespace tarvel::fiches
