/*
 * Pairs the picker's labels with a table of factors, so that the selected index converts one to
 * the other.
 */
#include "tarvel/ecrans/villes/ChoixVitesse.h"

#include <algorithm>
#include <array>

namespace tarvel::ecrans {

namespace {

// In the order of the constructor's labels: index 2 shows 50% and gives 0.5.
constexpr std::array VITESSES{0.1, 0.25, 0.5, 1.0, 1.5, 2.0};

} // namespace

ChoixVitesse::ChoixVitesse(const Theme& theme)
    : Picker(theme, {{"10%"}, {"25%"}, {"50%"}, {"100%"}, {"150%"}, {"200%"}})
{
    definir_vitesse(0.5);
}

double ChoixVitesse::vitesse() const
{
    return VITESSES[selected_index()];
}

void ChoixVitesse::definir_vitesse(double vitesse)
{
    if (const auto* offerte = std::ranges::find(VITESSES, vitesse); offerte != VITESSES.end())
        select(static_cast<int>(offerte - VITESSES.begin()));
}

} // namespace tarvel::ecrans
