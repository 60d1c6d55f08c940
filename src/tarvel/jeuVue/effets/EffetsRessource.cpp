/*
 * Adds one moving label per change of resource and counts those added since the last frame, gains
 * and losses apart, to place each beside the one before.
 */
#include "tarvel/jeuVue/effets/EffetsRessource.h"

#include "platform/core/EventLoop.h"
#include "tarvel/jeuVue/effets/EffetRessource.h"

namespace tarvel::jeuVue {

namespace {

constexpr double ECART = 64;

} // namespace

EffetsRessource::EffetsRessource(const iu::Contexte& contexte) : _contexte(contexte)
{
    set_touchable(false);
}

void EffetsRessource::ajouter_effet(Vec2 point, double echelle, std::string_view id, int quantite, int animation)
{
    // A quantity of zero is counted with the losses. At scale 1, the third gain of a frame starts
    // 128 to the right.
    int& rang = quantite > 0 ? _nbRessourcesPositives : _nbRessourcesNegatives;
    add<EffetRessource>(_contexte, point + Vec2{rang++ * ECART * echelle, 0}, echelle, id, quantite, animation);
    _contexte.loop().on(FrameEvent::FRAME, *this, &EffetsRessource::finir_image);
}

void EffetsRessource::finir_image()
{
    _nbRessourcesPositives = 0;
    _nbRessourcesNegatives = 0;
    _contexte.loop().off(FrameEvent::FRAME, *this);
}

} // namespace tarvel::jeuVue
