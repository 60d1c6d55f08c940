#pragma once

#include "tarvel/commun/EcranEvent.h"
#include "tarvel/sauvegardes/ChargementPartie.h"

namespace tarvel::ecrans {

/// The screen from which the chosen kind of game is started; the home screen while none is chosen.
inline const EventType<commun::EcranEvent>& ecran_du_mode(const sauvegardes::ChargementPartie& mode)
{
    if (mode.campagne)
        return commun::EcranEvent::CAMPAGNE;
    if (mode.partiePersonnalisee || mode.versus)
        return commun::EcranEvent::PARTIE;
    return mode.chargerMonde ? commun::EcranEvent::CHARGER_PARTIE : commun::EcranEvent::ACCUEIL;
}

} // namespace tarvel::ecrans
