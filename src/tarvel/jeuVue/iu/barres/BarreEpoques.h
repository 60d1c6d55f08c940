#pragma once

#include "platform/display/Container.h"
#include "tarvel/jeuVue/iu/Contexte.h"

#include <memory>
#include <vector>

namespace tarvel::jeuVue::iu {

class BoutonEpoque;

struct EpoqueEvent {
    static constexpr EventType<EpoqueEvent> EPOQUE{"epoque"};

    int choix = 0;
};

/// The epoch filter of a bar: a button that shows the current choice and unfolds the others above it.
class BarreEpoques : public Container {
public:
    BarreEpoques(const Contexte& contexte, int derniereEpoque);

    /// An epoch, or `BoutonEpoque::TOUTES`.
    int choix() const;
    void effacer_epoques();

private:
    void afficher_epoques();
    void choisir(int epoque);

    std::shared_ptr<BoutonEpoque> _boutonChoix;
    std::vector<std::shared_ptr<BoutonEpoque>> _boutons;
    bool _ouverte = false;
};

} // namespace tarvel::jeuVue::iu
