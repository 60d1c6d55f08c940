#pragma once

#include "platform/display/Container.h"
#include "platform/graphics/Bitmap.h"
#include "tarvel/commun/Services.h"

namespace platform {
class Image;
}

namespace tarvel::ecrans {

/// The hero as its layers compose it, in a captioned panel. Its bounds are those of the picture.
class ApercuPersonnalisation : public Container {
public:
    /// `proportions` stretch the figure shown as its race is stretched in the world.
    ApercuPersonnalisation(const commun::Services& services, Vec2 proportions);

    void afficher(Bitmap image);
    /// As it was given, unstretched; empty until then.
    const Bitmap& image() const { return _image; }

    Rect local_bounds() const override;

private:
    Bitmap _image;
    std::shared_ptr<Image> _figure;
};

} // namespace tarvel::ecrans
