/*
 * Limits hits to a disc as wide as the picture: a touch in a corner gets null.
 */
#include "tarvel/jeuVue/iu/boutons/BoutonCercle.h"

#include "platform/core/Geometry.h"

namespace tarvel::jeuVue::iu {

DisplayObject* BoutonCercle::pick(Vec2 point)
{
    const Rect cadre = local_bounds();
    return distance(point, cadre.center()) <= cadre.width / 2 ? this : nullptr;
}

} // namespace tarvel::jeuVue::iu
