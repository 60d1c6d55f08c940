#pragma once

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
