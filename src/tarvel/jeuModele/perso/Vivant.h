#pragma once

#include "tarvel/jeuModele/perso/Perso.h"

#include <memory>

namespace tarvel::jeuModele {

class Attaquant;
class CaracteristiquePrimaire;

/// An entity that has life, and so can be hurt and killed.
class Vivant : public Perso {
public:
    static constexpr std::string_view CARAC_VIE = "health";

    explicit Vivant(Monde& sonMonde);

    void init(const Fiche& donnee) override;

    /// Null unless it is a fighter or a tower.
    virtual Attaquant* attaquant() { return nullptr; }

    /// Adds to the life; it dies at 0 or below.
    void editer_vie(int variation);
    /// Sets the life; it dies at 0 or below.
    virtual void charger_vie(int score);
    bool blesse() const;
    bool vivant() const;
    /// Alive and in the open.
    bool attaquable() const { return visible && vivant(); }

    /// Loses that much life. When it is the last of it, the consequences of the death come first.
    void subir(int degats, Perso& auteur);
    /// What a violent death leaves behind, without the death itself.
    virtual void gerer_mort(Perso& tueur);
    /// Told after each blow of a fighter that hurt it.
    virtual void toucher5(int /*degats*/) {}

    std::shared_ptr<CaracteristiquePrimaire> vie;
    int defense = 0; ///< Divides the damage; 0 cannot be hurt.
    int ville = 0;

protected:
    virtual std::shared_ptr<CaracteristiquePrimaire> creer_vie(int score);
    /// Runs after each change of the life.
    virtual void actualiser_vie();
    /// Multiplies the quantity of what its death leaves.
    virtual double bonus_depouille() const { return 1; }
    void apres_destruction() override;
};

} // namespace tarvel::jeuModele
