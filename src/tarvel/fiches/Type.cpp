#include "tarvel/fiches/Type.h"

#include <utility>

namespace tarvel::fiches {

namespace {

constexpr std::pair<Type, std::string_view> NOMS[] = {
    {Type::age, "age"},
    {Type::animal, "animal"},
    {Type::barrack, "barrack"},
    {Type::buildingMonster, "buildingMonster"},
    {Type::defenseTower, "defenseTower"},
    {Type::dungeon, "dungeon"},
    {Type::effect, "effect"},
    {Type::faction, "faction"},
    {Type::ground, "ground"},
    {Type::house, "house"},
    {Type::item, "item"},
    {Type::landRessource, "landRessource"},
    {Type::missile, "missile"},
    {Type::monster, "monster"},
    {Type::playable, "playable"},
    {Type::prebuild, "prebuild"},
    {Type::primaryCharacteristic, "primaryCharacteristic"},
    {Type::ressource, "ressource"},
    {Type::resurrectTower, "resurrectTower"},
    {Type::secondaryCharacteristic, "secondaryCharacteristic"},
    {Type::skill, "skill"},
    {Type::wall, "wall"},
    {Type::workshop, "workshop"},
};

} // namespace

Type type_depuis_nom(std::string_view nom)
{
    for (const auto& [type, candidat] : NOMS) {
        if (candidat == nom) {
            return type;
        }
    }
    return Type::other;
}

std::string_view nom_du_type(Type type)
{
    for (const auto& [candidat, nom] : NOMS) {
        if (candidat == type) {
            return nom;
        }
    }
    return "other";
}

bool est_batiment(Type type)
{
    return type == Type::workshop || type == Type::defenseTower || type == Type::resurrectTower ||
           type == Type::buildingMonster || type == Type::house || type == Type::barrack || type == Type::wall;
}

} // namespace tarvel::fiches
