#pragma once

#include "platform/display/Container.h"
#include "tarvel/jeuVue/iu/Contexte.h"
#include "tarvel/messages/MessagesInfos.h"

#include <array>
#include <memory>

namespace tarvel::jeuVue::iu {

/// The hero's attack, defence and speed, under the gauges.
class InfosJoueur : public Container {
public:
    explicit InfosJoueur(const Contexte& contexte);

    /// Adds the icons, once the atlas has loaded.
    void init();
    void actualiser(const messages::MessageJoueurDonnees& infos);

private:
    Contexte _contexte;
    std::array<std::shared_ptr<TextField>, 3> _textes;
};

} // namespace tarvel::jeuVue::iu
