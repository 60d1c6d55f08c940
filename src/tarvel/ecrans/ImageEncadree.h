#pragma once

#include "platform/display/Container.h"
#include "platform/graphics/Bitmap.h"
#include "tarvel/Plateforme.h"

namespace tarvel::ecrans {

/// A picture in a thin brass frame, which lies outside its bounds.
class ImageEncadree : public Container {
public:
    explicit ImageEncadree(Bitmap image);

    Rect local_bounds() const override { return _cadre; }

private:
    Rect _cadre;
};

} // namespace tarvel::ecrans
