#pragma once

#include "platform/core/Json.h"
#include "platform/core/Numbers.h"
#include "tarvel/Plateforme.h"

#include <string>

namespace tarvel::jeuModele {

/// A component's part of the character record.
inline Json sauvegarde_xp(const std::string& id, double xp)
{
    Json partie;
    partie[id]["xp"] = to_int(xp);
    return partie;
}

} // namespace tarvel::jeuModele
