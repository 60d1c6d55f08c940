#pragma once

#include "platform/core/Numbers.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarvel::fiches {

/// A small map keyed by record id. It keeps the order in which the content wrote it, because costs are gathered and
/// bonuses applied in that order.
template <typename T>
using Table = std::vector<std::pair<std::string, T>>;

/// Record id to a number of units or points.
using Quantites = Table<int>;

/// Skill (or characteristic) id to the factor by which its score is multiplied.
using Formule = Table<double>;

/// Adds to `depart` each term of the formula: the score that `score(id)` gives times its factor, the sum cut to a
/// whole number after every term. An id with no score (`std::nullopt`) adds nothing. The gear, the carrying limits
/// and the tooltips all count this way, so that what the player is shown is what the simulation gets.
template <typename Score>
int sommer(const Formule& formule, int depart, Score&& score)
{
    int total = depart;
    for (const auto& [id, facteur] : formule) {
        if (const std::optional<int> valeur = score(id)) {
            total = platform::to_int(total + facteur * *valeur);
        }
    }
    return total;
}

/// The value under a key, or null.
template <typename T>
const T* trouver(const Table<T>& table, std::string_view cle)
{
    for (const auto& [id, valeur] : table) {
        if (id == cle) {
            return &valeur;
        }
    }
    return nullptr;
}

template <typename T>
bool contient(const Table<T>& table, std::string_view cle)
{
    return trouver(table, cle) != nullptr;
}

/// The value under a key, or the given one.
template <typename T>
T valeur_ou(const Table<T>& table, std::string_view cle, const T& defaut = {})
{
    const T* valeur = trouver(table, cle);
    return valeur ? *valeur : defaut;
}

/// An amount written either as a plain number or as a formula over skills.
struct Montant {
    double nombre = 0;
    Formule formule;

    bool est_formule() const { return !formule.empty(); }
};

} // namespace tarvel::fiches
