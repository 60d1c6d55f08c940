#pragma once

#include "platform/display/Container.h"
#include "platform/display/Quad.h"
#include "tarvel/jeuVue/iu/Contexte.h"

#include <memory>
#include <string>

namespace tarvel::jeuVue {
class Perso;
}

namespace tarvel::jeuVue::iu {

/// The ghost of one thing to be built, over a footprint that is green when the place is free. Its origin is the bottom
/// centre of both.
class ApercuEmplacement : public Container {
public:
    ApercuEmplacement(const Contexte& contexte, const fiches::Fiche& fiche);
    ~ApercuEmplacement() override;

    void actualiser(bool libre);
    bool vert() const;

    const std::string creation;

private:
    std::shared_ptr<Perso> _image;
    std::shared_ptr<Quad> _emprise;
};

} // namespace tarvel::jeuVue::iu
