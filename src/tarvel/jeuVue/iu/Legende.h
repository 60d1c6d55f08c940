#pragma once

#include <string>

namespace tarvel::jeuVue::iu {

/// What the tooltip says while the pointer rests on a display object, or on anything inside it.
struct Legende {
    std::string idFiche;  ///< The record to name.
    std::string cleTexte; ///< Or else the key of a fixed text.
};

/// Gives a tooltip to a kind of display object that has none.
template <class Base>
class AvecLegende : public Base, public Legende {
public:
    using Base::Base;
};

} // namespace tarvel::jeuVue::iu
