#pragma once

#include "tarvel/jeuModele/ia/Recherches.h"

#include <memory>
#include <string_view>

namespace tarvel::jeuModele {

class Aventurier;
class Catalogues;
class Guerisseur;
class Serviteur;

/// The computer's behaviour in one game. It has no timer and remembers no entity: each entity calls its routine from
/// its own behaviour clock, the routine looks at the world once and gives an order, and the entity carries it out.
class IA : public Recherches {
public:
    explicit IA(Monde& monde);
    ~IA();

    /// Builds the catalogues. Call it once the records are there, before the world is built.
    void init0();

    /// Gives every townsperson a first crafting project. Call it once the world is built or loaded.
    void init();

    const Catalogues& catalogues() const { return *_catalogues; }

    /// With a single town there is only one fight to be had, and everybody looks further for it.
    bool agressif() const;

    // One decision each.
    void gerer_mobile(Mobile& mobile) const;
    void gerer_combattant(Combattant& combattant) const;
    void gerer_guerisseur(Guerisseur& guerisseur) const;
    void gerer_serviteur(Serviteur& serviteur) const;
    void gerer_artisan(Artisan& artisan) const;

    /// Restores a gauge with an item or with the resources that the townsperson holds.
    void recuperer_caracteristiquePrimaire(Artisan& artisan, std::string_view carac) const;

    /// Notes on the adventurer whether its preferred ranged weapons are short of ammunition.
    void verifier_munitions(Aventurier& aventurier) const;

private:
    int rayon_de_chasse() const;

    std::unique_ptr<const Catalogues> _catalogues;
};

} // namespace tarvel::jeuModele
