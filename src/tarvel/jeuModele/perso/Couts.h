#pragma once

#include "platform/core/Numbers.h"
#include "tarvel/fiches/Fiche.h"
#include "tarvel/jeuModele/perso/TableComposants.h"
#include "tarvel/jeuModele/perso/composants/CaracteristiquePrimaireArtisan.h"
#include "tarvel/jeuModele/perso/composants/Ressource.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace tarvel::jeuModele {

// Costs are met from a character's gauges or from its stocks, by the same rules. A cost that names something the
// character does not have cannot be paid.

/// Which of a record's speech lists to say.
using Replique = fiches::Paroles fiches::Fiche::*;

/// A cost that cannot be met.
struct Manque {
    std::string_view id;
    int possede = 0;

    /// "I have none", or "I have too little".
    Replique replique() const { return possede < 1 ? &fiches::Fiche::zero : &fiches::Fiche::lack; }
    /// The same at that tick of a job: after the first one, having none is having run out.
    Replique replique(int tic) const { return possede < 1 && tic > 1 ? &fiches::Fiche::out : replique(); }
};

inline int solde(const CaracteristiquePrimaireArtisan* jauge)
{
    return jauge ? jauge->score() : 0;
}

inline int solde(const Ressource* stock)
{
    return stock ? stock->quantite() : 0;
}

inline void definir_solde(CaracteristiquePrimaireArtisan& jauge, int valeur)
{
    jauge.definir_score(valeur);
}

inline void definir_solde(Ressource& stock, int valeur)
{
    stock.definir_quantite(valeur);
}

/// Adds to one gauge or stock, if the character has it.
template <class T>
void crediter(const TableComposants<T>& table, std::string_view id, double montant)
{
    if (T* compte = table.trouver(id)) {
        definir_solde(*compte, to_int(solde(compte) + montant));
    }
}

/// The first cost that cannot be paid even once.
template <class T>
std::optional<Manque> trouver_manque(const TableComposants<T>& table, const fiches::Quantites& couts)
{
    for (const auto& [id, cout] : couts) {
        const T* compte = table.trouver(id);
        if (!compte || solde(compte) < cout) {
            return Manque{id, solde(compte)};
        }
    }
    return std::nullopt;
}

/// How many of the units wanted can be paid for.
template <class T>
int unites_payables(const TableComposants<T>& table, const fiches::Quantites& couts, int unites)
{
    for (const auto& [id, cout] : couts) {
        if (cout > 0) {
            unites = std::min(unites, solde(table.trouver(id)) / cout);
        }
    }
    return unites;
}

template <class T>
void payer(const TableComposants<T>& table, const fiches::Quantites& couts, int unites = 1)
{
    for (const auto& [id, cout] : couts) {
        crediter(table, id, -static_cast<double>(cout) * unites);
    }
}

} // namespace tarvel::jeuModele
