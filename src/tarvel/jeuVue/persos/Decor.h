#pragma once

#include "tarvel/jeuVue/persos/Perso.h"

#include <memory>

namespace platform {
class Image;
}

namespace tarvel::jeuVue {

/// A still picture that stands on its bottom centre.
class Decor : public Perso {
public:
    using Perso::Perso;

    /// From then on the picture is centred on the origin, so that a projectile turns about its middle.
    void definir_rotation(double rotation) override;

protected:
    void finir_chargement2(const Texture& texture) override;

private:
    void centrer();

    std::shared_ptr<Image> _image;
};

} // namespace tarvel::jeuVue
