#pragma once

#include <string>
#include <string_view>

namespace platform {
struct SystemInfo;
}

namespace tarvel::commun::Fonctions {

std::string premiere_lettre_maj(std::string_view texte);

/// The one desktop test: every desktop-only default, bound and behaviour rests on it.
bool version_ordinateur(const platform::SystemInfo& systeme);

/// The largest unit that the duration exceeds, cut to a whole number: "45s", "60s", "1m", "1h".
std::string formatter_temps(int secondes);

} // namespace tarvel::commun::Fonctions
