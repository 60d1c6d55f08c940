#pragma once

#include "tarvel/jeuModele/perso/Batiment.h"

namespace tarvel::jeuModele {

/// A house. Its record gives its owner bonuses, as a worn item's does.
class Maison : public Batiment {
public:
    static constexpr Classe CLASSE = Classe::Maison;
    static constexpr int SANS_PROPRIETAIRE = -1;

    explicit Maison(Monde& sonMonde) : Batiment(sonMonde) { ajouter_classe(CLASSE); }

    int proprietaire = SANS_PROPRIETAIRE; ///< An entity id.
};

} // namespace tarvel::jeuModele
