#pragma once

#include "tarvel/jeuModele/perso/Batiment.h"

namespace tarvel::jeuModele {

/// A piece of wall: a plain building that fighters and builders tell from the others.
class Mur : public Batiment {
public:
    static constexpr Classe CLASSE = Classe::Mur;

    explicit Mur(Monde& sonMonde) : Batiment(sonMonde) { ajouter_classe(CLASSE); }
};

} // namespace tarvel::jeuModele
