#pragma once

#include "tarvel/fiches/Combat.h"
#include "tarvel/jeuModele/perso/Minuteur.h"
#include "tarvel/jeuModele/perso/Perso.h"

#include <memory>
#include <optional>

namespace tarvel::jeuModele {

class Vivant;

/// A missile that flies straight for one and a half times its range, and hits the first enemy that it touches.
class Projectile : public Perso {
public:
    static constexpr int INTERVAL_DEPLACEMENT = 80;

    explicit Projectile(Monde& sonMonde);

    void init(const Fiche& donnee) override;

    /// Leaves after `delai` seconds for the target's middle, turned by `angle` unless that is NaN.
    void aller(const Perso& cible, int score, int portee, double angle, double delai = 0);
    /// Prepares a flight of that many steps, at least one. Without a launch, it begins when the game resumes.
    void init_deplacement(int nbPas);
    int pas_restants() const { return _deplacementTimer.restants(); }

    double vitesse = 0;
    double rotation = 0;
    double dx = 0; ///< The move of one step.
    double dy = 0;
    double l = 0; ///< How far the target was, for a launch without an angle.
    int attaque = 0;
    std::shared_ptr<Vivant> lanceur; ///< A fighter or a tower, dead or alive; none after a load.
    int noAttaque = 0;
    bool orientation = true; ///< The picture turns with the heading.
    bool transperce = false; ///< Goes on after a kill, with what is left of its attack.
    const Fiche* animFin = nullptr;
    std::optional<fiches::Penality> penalite;

protected:
    virtual void deplacer();
    /// The flight has run out.
    virtual void finir_deplacement();
    /// Deals its damage, and tells how much.
    virtual int toucher(Vivant& cible);

    void decoller(int score, int portee, double delai);
    /// Takes its step from its heading and from the speed factor of the moment.
    void actualiser_rotation();
    double cap_vers(const Perso& cible) const { return (cible.milieu() - position()).angle(); }
    /// Hits whatever it touches; false when there is nothing.
    bool percuter();
    int toucher_par_lanceur(Vivant& cible);
    void avancer();
    void animer_deplacement();

    void apres_reprise() override;
    void apres_destruction() override;

    Minuteur _deplacementTimer;

private:
    Minuteur _delaiTimer;
    const Fiche* _effet = nullptr;
    const Fiche* _effetDeplacement = nullptr;
};

} // namespace tarvel::jeuModele
