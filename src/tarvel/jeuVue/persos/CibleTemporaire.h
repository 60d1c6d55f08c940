#pragma once

#include "tarvel/jeuVue/persos/Cible.h"
#include "tarvel/messages/MessagesInfos.h"

namespace tarvel::jeuVue {

/// Shows where a soldier has just been sent: it pulses once, then removes itself.
class CibleTemporaire : public Cible {
public:
    using Cible::Cible;

    void afficher(Vec2 point, bool attaque)
    {
        using Message = messages::MessageJoueurCible;

        init();
        actualiser({attaque ? Message::ACTION_ATTAQUE : Message::ACTION_DEPLACEMENT, point.x, point.y});
        pulsation().repeat(2).on_complete([this] { remove_from_parent(); }).resume();
    }
};

} // namespace tarvel::jeuVue
