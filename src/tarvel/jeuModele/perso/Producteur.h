#pragma once

#include "tarvel/fiches/Travail.h"

#include <span>
#include <string_view>

namespace tarvel::fiches {
struct Fiche;
}

namespace tarvel::jeuModele {

class Perso;

/// What land resources, herd animals and workshops share: a list of things that townsfolk can make there, and a stock
/// that the work may use up.
class Producteur {
public:
    int quantite() const { return _quantite; }
    /// At 0 or below the entity dies.
    void definir_quantite(int quantite);
    /// Multiplies the stock and its maximum, silently.
    void ajouter_bonus(double bonus);

    /// Whether some entry gives that resource.
    bool possede_ressource(std::string_view ressource) const;
    /// The entry of that rank, or null.
    const fiches::Production* entree(int rang) const;

    int quantiteMax = 0;
    bool quantiteLimite = false;
    std::span<const fiches::Production> production;

protected:
    explicit Producteur(Perso& perso) : _perso(perso) {}
    ~Producteur() = default;

    void init_production(const fiches::Fiche& donnee);
    /// The stock changed, and some is left.
    virtual void signaler_quantite();

private:
    Perso& _perso;
    int _quantite = 0;
};

} // namespace tarvel::jeuModele
