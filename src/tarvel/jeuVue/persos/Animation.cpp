/*
 * Cuts a texture into equal frames and plays or holds them in a clip. The cut strip is registered
 * under `fichier()`, where the next sprite with the same file looks first. `finir_chargement2`
 * builds the clip, and `jouer` relies on it having run.
 */
#include "tarvel/jeuVue/persos/Animation.h"

#include "platform/core/Numbers.h"
#include "platform/display/FrameClip.h"
#include "tarvel/commun/Chargement.h"
#include "tarvel/commun/Services.h"

#include <algorithm>

namespace tarvel::jeuVue {

// The strip's width is divided by this count, so it is kept at 1 or more.
Animation::Animation(const commun::Services& services, int etapes, bool stop)
    : Perso(services), _etapes(std::max(1, etapes)), _stop(stop)
{
}

void Animation::finir_chargement2(const Texture& texture)
{
    commun::Assets& assets = services().chargement.assets;
    const TextureAtlas* bande = assets.charger_textureAtlas(fichier());
    if (!bande) {
        // A strip 320 wide with 8 steps gives frames 40 wide.
        const AtlasLayout& decoupe =
            assets.charger_xmlAtlasDecor(to_int(texture.width() / _etapes), to_int(texture.height()), _etapes);
        bande = &assets.enregistrer_textureAtlas(fichier(), {texture, decoupe});
    }

    _animation = add<FrameClip>(animateur(), bande->textures());
    // With a height of 60 and a `qualite` of 2, the top lies at -120 for a stopped sprite and at
    // -60 for the other kind.
    _animation->set_position(-largeur * 0.5 * qualite, -hauteur * (_stop ? 1 : 0.5) * qualite);
    if (!_stop)
        _animation->play();
    finir_chargement4();
}

void Animation::changer_etape(int etape)
{
    if (_animation)
        _animation->set_frame(etape);
}

void Animation::definir_loop(bool loop)
{
    if (_animation)
        _animation->set_loop(loop);
}

void Animation::RAZ()
{
    if (_animation)
        _animation->set_position(0, 0);
}

void Animation::jouer()
{
    // Rewinds first, so that a clip left on a later frame plays from its beginning.
    _animation->set_frame(0);
    _animation->play();
}

} // namespace tarvel::jeuVue
