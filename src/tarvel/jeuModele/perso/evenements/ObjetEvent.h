#pragma once

#include "platform/core/EventDispatcher.h"
#include "tarvel/Plateforme.h"
#include "tarvel/messages/MessagesInfos.h"

namespace tarvel::jeuModele {

/// Raised by a hero for a change in its inventory. The fields are those of `MessageObjetDonnees`.
struct ObjetEvent {
    static constexpr EventType<ObjetEvent> INFOS_OBJET{"infosObjet"};

    int action = 0;
    int id = 0; ///< The item's place in the inventory.
    int deltaQuantite = 0;
    messages::MessageObjetDonnees::Donnees donnnes{};
};

} // namespace tarvel::jeuModele
