#pragma once

namespace tarvel::fiches {
struct Fiche;
}

namespace tarvel::jeuModele {

class Aventurier;
class Catalogues;
class Monde;
class ObjetEquipe;

/// How a computer-driven adventurer arms itself: what it wants made next, and what it holds in a fight.
class Equipement {
public:
    Equipement(Monde& monde, Aventurier& aventurier);

    /// Weapons first, then ammunition, then newer weapons, then the rest of the equipment, and at last any usable
    /// item. Null when the rule that decides has nothing to offer this time.
    const fiches::Fiche* choisir_objet_a_fabriquer();

    void verifier_munitions();

    /// In a fight, takes in hand the weapons that suit the distance. At rest, uses an item that gives a boon.
    void gerer_equipement();

private:
    const fiches::Fiche* choisir_munition();
    const fiches::Fiche* munition_a_completer(const ObjetEquipe& arme) const;
    const fiches::Fiche* choisir_piece_manquante() const;
    const fiches::Fiche* choisir_piece_demodee() const;
    const fiches::Fiche* choisir_superflu();
    bool approvisionnee(const ObjetEquipe& arme) const;

    void prendre_armes(bool aDistance);
    void prendre_en_main(const ObjetEquipe& arme, bool verifierCout);
    void utiliser_bienfait();

    Monde& _monde;
    const Catalogues& _catalogues;
    Aventurier& _aventurier;
};

} // namespace tarvel::jeuModele
