#pragma once

#include "tarvel/fiches/Combat.h"
#include "tarvel/fiches/Images.h"
#include "tarvel/fiches/Lecteur.h"
#include "tarvel/fiches/Travail.h"

// The parsers of the groups of keys that a record nests. Private to `lire_fiche`.

namespace tarvel::fiches {

/// World pixels: no picture or footprint is larger than a texture.
constexpr int TAILLE_MAX = 4096;
/// Frames of a strip; a building site's stage travels as a signed byte.
constexpr int IMAGES_MAX = 127;

Equipment lire_equipment(const Lecteur& l);
RotateTower lire_rotate_tower(const Lecteur& l);
Spawn lire_spawn(const Lecteur& l);
Move lire_move(const Lecteur& l);
Death lire_death(const Lecteur& l);

Experience lire_experience(const Lecteur& l);
Production lire_production(const Lecteur& l);
Build lire_build(const Lecteur& l);
Repair lire_repair(const Lecteur& l);
Use lire_use(const Lecteur& l);

Picture lire_picture(const Lecteur& l);
/// Every layer of every group of a race's `pictures`, in order.
std::vector<Layer> lire_layers(const Lecteur& groupes);
Appearance lire_appearance(const Lecteur& l);
Mount lire_mount(const Lecteur& l);
Decor lire_decor(const Lecteur& l);

} // namespace tarvel::fiches
