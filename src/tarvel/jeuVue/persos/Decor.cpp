/*
 * Stands a picture on the origin, or centres it there once a rotation is given, whichever of the
 * two comes first.
 */
#include "tarvel/jeuVue/persos/Decor.h"

#include "platform/display/Image.h"

namespace tarvel::jeuVue {

void Decor::definir_rotation(double rotation)
{
    centrer();
    set_rotation(rotation);
}

void Decor::finir_chargement2(const Texture& texture)
{
    _image = std::make_shared<Image>(texture);
    _image->set_position(-largeur * 0.5 * qualite, -hauteur * qualite);
    if (rotation() != 0)
        centrer();
    // Index 0 puts the picture behind children added before it loaded, such as a badge.
    add_child_at(_image, 0);
    finir_chargement4();
}

void Decor::centrer()
{
    if (_image)
        _image->set_y(-hauteur * 0.5 * qualite);
}

} // namespace tarvel::jeuVue
