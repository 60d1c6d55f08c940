#pragma once

#include "tarvel/jeuModele/Monde.h"

#include <vector>

namespace tarvel::fiches {
struct Fiche;
}

namespace tarvel::jeuModele {

/// One element of a list that is not empty, drawn uniformly.
template <typename T>
std::size_t tirer_rang(const Monde& monde, const std::vector<T>& liste)
{
    return static_cast<std::size_t>(monde.alea() * static_cast<double>(liste.size()));
}

/// One record of the list, drawn uniformly; null, and no draw, when the list is empty.
inline const fiches::Fiche* tirer(const Monde& monde, const std::vector<const fiches::Fiche*>& liste)
{
    return liste.empty() ? nullptr : liste[tirer_rang(monde, liste)];
}

} // namespace tarvel::jeuModele
