#include "tarvel/ecrans/ImageEncadree.h"

#include "platform/controls/Theme.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"

namespace tarvel::ecrans {

ImageEncadree::ImageEncadree(Bitmap image)
    : _cadre{0, 0, static_cast<double>(image.width()), static_cast<double>(image.height())}
{
    // In proportion, so that frames look alike however their pictures are scaled.
    const double filet = _cadre.height / 128;
    for (const auto& [epaisseur, couleur] : {std::pair{2 * filet, Theme::DIM_TEXT}, std::pair{filet / 2, BLACK}}) {
        const Rect bord = _cadre.inflated(epaisseur, epaisseur);
        add<Quad>(bord.width, bord.height, couleur)->set_position(bord.position());
    }
    add<Image>(Texture(std::move(image)));
}

} // namespace tarvel::ecrans
