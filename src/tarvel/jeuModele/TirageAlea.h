#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

namespace tarvel::fiches {
struct Fiche;
}

namespace tarvel::jeuModele {

class Monde;

/// A weighted draw among records: each comes out in proportion to its `rate`, provided its epoch has come.
class TirageAlea {
public:
    static constexpr int SANS_LIMITE = std::numeric_limits<int>::max();

    explicit TirageAlea(std::span<const fiches::Fiche* const> fiches, int epoqueLimite = SANS_LIMITE);

    /// The record drawn, or null when no record has a chance. An empty draw spends no random number.
    const fiches::Fiche* tirage(const Monde& monde) const;

    /// The record that the uniform number `alea`, in [0, 1), stands for.
    const fiches::Fiche* tirage(double alea) const;

    bool vide() const { return _chances.empty(); }

private:
    struct Chance {
        const fiches::Fiche* fiche;
        std::int64_t cumul; ///< The rates up to this record's own, included.
    };

    std::vector<Chance> _chances;
};

} // namespace tarvel::jeuModele
