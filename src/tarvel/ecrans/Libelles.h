#pragma once

#include "platform/controls/Picker.h"
#include "tarvel/commun/Fonctions.h"
#include "tarvel/fiches/Fiche.h"

#include <string_view>
#include <vector>

namespace tarvel::ecrans {

/// One picker item for each record: its name, with a capital.
inline std::vector<PickerItem> libelles(const std::vector<fiches::FichePtr>& fiches, std::string_view langue)
{
    std::vector<PickerItem> elements;
    for (const fiches::FichePtr& fiche : fiches)
        elements.push_back({commun::Fonctions::premiere_lettre_maj(fiche->name.en(langue))});
    return elements;
}

} // namespace tarvel::ecrans
