#pragma once

#include "platform/core/Geometry.h"
#include "tarvel/Plateforme.h"

#include <memory>

namespace tarvel::fiches {
struct Fiche;
struct Kill;
struct Penality;
} // namespace tarvel::fiches

namespace tarvel::jeuModele {

class Perso;
class Vivant;

/// One blow, copied out of the attack or the missile that deals it: the experience that a blow earns can rebuild that
/// attack before the blow is over.
struct Coup {
    int score = 0;
    const fiches::Fiche* effet = nullptr;
    int no = 0; ///< The number of the attack.
    const fiches::Penality* penalite = nullptr;

    // Melee blows only.
    const fiches::Fiche* effetLigne = nullptr;
    Vec2 origine{}; ///< Where the line effect starts, from the attacker's feet.
    const fiches::Kill* effetTueur = nullptr;
};

/// 5 to 15 times the score over the defence, rounded up; 0 against a defence of 0.
int tirer_degats(int score, const Vivant& cible);

/// A random point in the middle half of the target's picture.
Vec2 tirer_point_impact(const Vivant& cible);

/// What a target that survives a blow does: it strikes back, recoils and takes the penalty.
void faire_reagir(Vivant& cible, Vivant& auteur, int degats, const fiches::Penality* penalite);

/// What fighters and towers share: a target, and a damage rule that their missiles call back.
class Attaquant {
public:
    /// Deals the blow and gives the damage done.
    virtual int toucher3(Vivant& cible, const Coup& coup) = 0;

    std::shared_ptr<Vivant> cibleCombat; ///< May have died since it was chosen.

protected:
    ~Attaquant() = default;
};

} // namespace tarvel::jeuModele
