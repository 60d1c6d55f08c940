#pragma once

#include "platform/core/Result.h"
#include "tarvel/Plateforme.h"

namespace platform {
class Folder;
class Fonts;
} // namespace platform

/// The names by which texts ask for their fonts, and the faces that stand behind them.
namespace tarvel::commun::Polices {

/// The game view's and the in-game interface's: tintable, with a dark outline.
constexpr const char* fontName = "policedefaut";
/// The damage numbers': heavier, and outlined too.
constexpr const char* DEGATS = "policedegats";
/// The menus'.
constexpr const char* MENUS = "SourceSansProSemibold2";
constexpr const char* SIMPLE = "Verdana";
constexpr const char* MANUSCRITE = "MV Boli";

/// Fails on the first face that cannot be read.
Result<> enregistrer(Fonts& polices, const Folder& application);

} // namespace tarvel::commun::Polices
