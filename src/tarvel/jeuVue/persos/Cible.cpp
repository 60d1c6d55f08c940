/*
 * Moves a mark to the target and chooses its picture from the kind of action. A single endless
 * tween, made in the constructor, runs while there is a picture and pauses while there is none.
 * `init` fills the textures that `actualiser` picks from, so it has to find the atlas before a
 * mark can appear.
 */
#include "tarvel/jeuVue/persos/Cible.h"

#include "platform/display/Stage.h"
#include "tarvel/commun/Chargement.h"
#include "tarvel/commun/Services.h"
#include "tarvel/messages/MessagesInfos.h"

namespace tarvel::jeuVue {

namespace {

constexpr double CENTRE = 32;
constexpr double ECHELLE_MAX = 0.5;
constexpr double ECHELLE_MIN = 0.25;
constexpr double DUREE_PULSATION = 0.5;

} // namespace

Cible::Cible(const commun::Services& services) : _services(services)
{
    set_touchable(false);
    // Scaling works around the pivot, so the mark shrinks toward the target point and not toward a
    // corner.
    set_pivot(CENTRE, CENTRE);
    set_scale(ECHELLE_MAX);
    // The scale swings between 0.5 and 0.25, and a swing there and back takes two passes of 0.5.
    _pulsation =
        services.stage.animator().tween(*this, DUREE_PULSATION).scale_to(ECHELLE_MIN).yoyo().repeat(Tween::FOREVER);
    // There is no picture yet: `changer_curseur` resumes the tween when one is set.
    _pulsation.pause();
}

void Cible::init()
{
    // Without the atlas the textures stay empty, and a later call can still fill them.
    if (const TextureAtlas* atlas = _services.chargement.assets.charger_textureAtlas(commun::Assets::ATLAS_IU)) {
        _curseurDeplacement = atlas->texture("moveCursor");
        _curseurTravail = atlas->texture("workCursor");
        _curseurAttaque = atlas->texture("attackCursor");
    }
}

void Cible::actualiser(const messages::MessageJoueurCible& cible)
{
    using Message = messages::MessageJoueurCible;

    set_position(cible.cibleX, cible.cibleY);
    // A stop clears the picture with an empty texture. A type that no branch names keeps the
    // current picture, though the mark has already moved.
    if (cible.type == Message::ACTION_ARRET)
        changer_curseur({});
    else if (cible.type == Message::ACTION_DEPLACEMENT)
        changer_curseur(_curseurDeplacement);
    else if (cible.type == Message::ACTION_TRAVAIL)
        changer_curseur(_curseurTravail);
    else if (cible.type == Message::ACTION_CHASSE || cible.type == Message::ACTION_ATTAQUE)
        changer_curseur(_curseurAttaque);
}

void Cible::changer_curseur(const Texture& curseur)
{
    set_texture(curseur);
    if (curseur)
        _pulsation.resume();
    else
        _pulsation.pause();
}

} // namespace tarvel::jeuVue
