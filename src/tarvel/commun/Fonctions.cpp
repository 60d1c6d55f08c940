/*
 * Small helpers without state for texts, durations and the platform test.
 */
#include "tarvel/commun/Fonctions.h"

#include "platform/core/Utf8.h"
#include "platform/window/Window.h"
#include "tarvel/Plateforme.h"

namespace tarvel::commun::Fonctions {

std::string premiere_lettre_maj(std::string_view texte)
{
    // Cut by UTF-8 character rather than by byte, so an accented first letter stays whole.
    return utf8::to_upper(utf8::substr(texte, 0, 1)) + utf8::substr(texte, 1);
}

bool version_ordinateur(const SystemInfo& systeme)
{
    return systeme.desktop;
}

std::string formatter_temps(int secondes)
{
    constexpr int MINUTE = 60;
    constexpr int HEURE = 3600;
    // The comparison is strict: 3600 gives "60m", while 5400 gives "1h".
    if (secondes > HEURE)
        return std::to_string(secondes / HEURE) + "h";
    if (secondes > MINUTE)
        return std::to_string(secondes / MINUTE) + "m";
    return std::to_string(secondes) + "s";
}

} // namespace tarvel::commun::Fonctions
