/*
 * Keeps a night picture over the map at an opacity that follows the counts of monsters and
 * villagers. A change of either count goes through `actualiser`, which starts a new fade from the
 * opacity on show. The picture loads on its own time, so an opacity may be set before there is
 * anything to see.
 */
#include "tarvel/jeuVue/climat/Climat.h"

#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/graphics/Bitmap.h"
#include "tarvel/commun/Chargement.h"
#include "tarvel/commun/Services.h"

#include <algorithm>

namespace tarvel::jeuVue {

namespace {

constexpr const char* FICHIER = "images/night.png";
constexpr double COTE_IMAGE = 320;
constexpr double POIDS_ENNEMIS = 0.9;
constexpr double POIDS_AMIS = 0.45;
constexpr double DUREE_FONDU = 3;

} // namespace

Climat::Climat(const commun::Services& services, Vec2 tailleCarte) : _services(services), _image(add<Image>())
{
    set_touchable(false);
    // Twice the map's longer side: it covers the map wherever the hero stands.
    set_scale(2 * std::max(tailleCarte.x, tailleCarte.y) / COTE_IMAGE);
    set_pivot(COTE_IMAGE / 2, COTE_IMAGE / 2);
    _image->set_blend_mode(BlendMode::MULTIPLY);
    _image->set_alpha(0);
    services.chargement.images.lire(FICHIER, *this, [this](Result<Bitmap> nuit) {
        if (nuit)
            _image->set_texture(Texture(*std::move(nuit)));
    });
}

void Climat::definir_ennemis(int nombre)
{
    _ennemis = nombre;
    _ennemisMax = std::max(_ennemisMax, nombre);
    actualiser();
}

void Climat::definir_amis(int nombre)
{
    _amis = std::max(nombre, 1);
    actualiser();
}

double Climat::opacite() const
{
    return _image->alpha();
}

void Climat::actualiser()
{
    // Stopped before anything else, or a fade under way would go on changing the opacity after it
    // is set to 0.
    _fondu.stop();
    if (!_services.graphismes.nuit)
        return _image->set_alpha(0);
    // The weights come first so that the divisions are done in doubles: 5 monsters for a peak of
    // 10 and 2 villagers of 4 aim at 0.45 - 0.225 = 0.225.
    const double lumiere = amisMax > 0 ? POIDS_AMIS * _amis / amisMax : 0;
    _fondu = _services.stage.animator().tween(*_image, DUREE_FONDU);
    _fondu.fade_to(POIDS_ENNEMIS * _ennemis / _ennemisMax - lumiere);
}

} // namespace tarvel::jeuVue
