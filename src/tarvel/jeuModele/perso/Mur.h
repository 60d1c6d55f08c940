#pragma once

#include "tarvel/jeuModele/perso/Batiment.h"

namespace tarvel::jeuModele {

/// A piece of wall: a plain building that fighters and builders tell from the others.
class Mur final : public Batiment {
public:
    explicit Mur(Monde& sonMonde) : Batiment(sonMonde) {}
};

} // namespace tarvel::jeuModele
