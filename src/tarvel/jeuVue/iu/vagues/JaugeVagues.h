#pragma once

#include "platform/display/Container.h"
#include "platform/display/Image.h"
#include "tarvel/jeuVue/iu/Contexte.h"
#include "tarvel/jeuVue/iu/Legende.h"

#include <memory>

namespace tarvel::jeuVue::iu {

/// The number of the coming wave and its countdown. It shows from the first countdown until the last wave has left.
class JaugeVagues : public Container, public Legende {
public:
    explicit JaugeVagues(const Contexte& contexte);

    /// Adds the background, once the atlas has loaded.
    void init();
    /// How many waves have been sent.
    void definir_numero(int numero);
    void definir_nbVagues(int nombre);
    void definir_temps(int secondes);

private:
    void actualiser_numero();

    Contexte _contexte;
    int _numero = 1;
    int _nbVagues = 99;
    std::shared_ptr<Image> _fond;
    std::shared_ptr<TextField> _txtVague;
    std::shared_ptr<TextField> _txtTemps;
};

} // namespace tarvel::jeuVue::iu
