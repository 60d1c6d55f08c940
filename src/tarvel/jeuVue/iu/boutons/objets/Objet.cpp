/*
 * Requests an item's picture from the context and shows the bitmap once it is delivered.
 */
#include "tarvel/jeuVue/iu/boutons/objets/Objet.h"

#include "platform/graphics/Bitmap.h"

namespace tarvel::jeuVue::iu {

void Objet::afficher(std::string_view id)
{
    _contexte.charger_image(id, *this, [this](Bitmap image) { set_texture(Texture(std::move(image))); });
}

} // namespace tarvel::jeuVue::iu
