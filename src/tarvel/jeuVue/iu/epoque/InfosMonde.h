#pragma once

#include "platform/display/Container.h"
#include "tarvel/jeuVue/iu/Contexte.h"

#include <memory>

namespace tarvel::jeuVue::iu {

/// The counts of townsfolk and of monsters. The first is red while some townsfolk wait to be revived.
class InfosMonde : public Container {
public:
    explicit InfosMonde(const Contexte& contexte);

    /// Adds the icons, once the atlas has loaded.
    void init();
    void actualiser_villageois(int nombre);
    void actualiser_villageoisMax(int nombre);
    void actualiser_monstres(int nombre);

private:
    Contexte _contexte;
    int _nbVillageois = 0;
    int _villageoisMax = 0;
    std::shared_ptr<TextField> _txtVillageois;
    std::shared_ptr<TextField> _txtMonstres;
};

} // namespace tarvel::jeuVue::iu
