#pragma once

namespace tarvel::fiches {
struct Fiche;
struct Repair;
} // namespace tarvel::fiches

namespace tarvel::jeuModele {

class Vivant;

/// What buildings and golems share: townsfolk give them their life back, unit by unit.
class Reparable {
public:
    /// Damaged, and of a kind that can be mended.
    bool reparable() const;
    void reparer(int unites);
    /// The units still needed.
    int reparationRestante() const;

    const fiches::Repair* repair = nullptr; ///< The costs and the skill of one unit; null when it cannot be mended.
    int reparationVie = 0;                  ///< The life that one unit gives.
    int constructionDuree = 0;              ///< Milliseconds between two ticks of work.

protected:
    explicit Reparable(Vivant& vivant) : _vivant(vivant) {}
    ~Reparable() = default;

    void init_reparation(const fiches::Fiche& donnee);

private:
    Vivant& _vivant;
};

} // namespace tarvel::jeuModele
