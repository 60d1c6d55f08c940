#pragma once

#include "platform/display/Container.h"
#include "tarvel/jeuVue/iu/Contexte.h"
#include "tarvel/jeuVue/iu/Legende.h"

#include <memory>

namespace tarvel::jeuVue::iu {

class Jauge;

/// The town's epoch, over its progress towards the next.
class JaugeEpoque : public Container, public Legende {
public:
    explicit JaugeEpoque(const Contexte& contexte);

    void definir_noEpoque(int noEpoque);
    /// From 0 to 1, at which the epoch stops progressing.
    void definir_temps(double progression);

private:
    Contexte _contexte;
    std::shared_ptr<Jauge> _jauge;
    std::shared_ptr<TextField> _nom;
};

} // namespace tarvel::jeuVue::iu
