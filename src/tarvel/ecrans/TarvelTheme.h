#pragma once

#include "platform/controls/Theme.h"
#include "tarvel/commun/Polices.h"

namespace tarvel::ecrans {

/// The controls' theme in the menus' typeface.
class TarvelTheme : public Theme {
public:
    explicit TarvelTheme(const Fonts& polices) : Theme(polices, commun::Polices::MENUS) {}
};

} // namespace tarvel::ecrans
