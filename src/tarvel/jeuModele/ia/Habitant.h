#pragma once

namespace tarvel::fiches {
struct Fiche;
}

namespace tarvel::jeuModele {

class Artisan;
class Catalogues;
class IA;
class Monde;
class Vivant;

/// One decision of a townsperson. It looks after itself first, then after its town, then fights or gets on with its
/// projects: an item to craft, a soldier to recruit, a building to raise. Nothing else steers a town.
class Habitant {
public:
    Habitant(Monde& monde, Artisan& artisan);

    void decider();

private:
    void occuper();
    void poursuivre_combat();
    bool blesse() const;
    void attaquer(int rayon);
    void chercher_combat();

    /// True when it has gone for a mount.
    bool trouver_monture();

    // These two are true when the decision may go on, and false when they have found it work.
    bool reparer_batiment();
    bool construire_maison();

    Vivant* chantier_de_resurrection() const;
    Vivant* batiment_abime() const;

    void avancer_projets();
    void choisir_projet();
    void construire_batiment(const fiches::Fiche& genre);

    bool possede_batiments_resurrection(bool chantiersCompris = true) const;
    bool manque_batiment(const fiches::Fiche& genre) const;

    Monde& _monde;
    const IA& _ia;
    const Catalogues& _catalogues;
    Artisan& _artisan;
};

} // namespace tarvel::jeuModele
