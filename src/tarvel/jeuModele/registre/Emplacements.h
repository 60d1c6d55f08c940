#pragma once

#include "platform/core/Geometry.h"

#include <optional>

// Where something can be built. A footprint is anchored at its bottom centre, as an entity is.

namespace tarvel::jeuModele {

class Monde;
class Perso;

/// Whether the ground allows the footprint and no building, site, golem or land resource meets it, even by an edge.
bool position_libre_contruction(const Monde& monde, int largeur, int hauteur, int x, int y);

/// A free place near the entity, starting `decalageY` below its feet. The hero's is sought finely, and very near.
std::optional<platform::Vec2> trouver_position_libre_construction(const Perso& perso, int largeur, int hauteur,
                                                                  int decalageY);

/// The same, looking as far as the size of the map warrants.
std::optional<platform::Vec2> trouver_position_libre_construction_illimite(const Perso& perso, int largeur, int hauteur,
                                                                           int decalageY);

} // namespace tarvel::jeuModele
