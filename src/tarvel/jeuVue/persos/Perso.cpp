/*
 * Carries what all sprites share: loading a picture, scaling it back to world size, stacking state
 * tints and playing short effects. charger leads to the subclass's finir_chargement2, which ends
 * in finir_chargement4; that call fixes the resting scale in _echelle and opens the way for
 * animer. Effects start from or return to that scale, and detruire closes the sprite for good.
 */
#include "tarvel/jeuVue/persos/Perso.h"

#include "platform/core/EventLoop.h"
#include "platform/display/Stage.h"
#include "tarvel/commun/Chargement.h"
#include "tarvel/commun/Services.h"

#include <ranges>

namespace tarvel::jeuVue {

namespace {

constexpr double DUREE_ANIMATION = 1;
constexpr double ANGLE_SECOUSSE = 0.1;
constexpr double ECHELLE_NAISSANTE = 0.01;
constexpr double HAUTEUR_CHUTE = 24;

} // namespace

Perso::Perso(const commun::Services& services) : qualite(services.graphismes.qualitePersos), _services(services)
{
    set_touchable(false);
}

Animator& Perso::animateur() const
{
    return _services.stage.animator();
}

void Perso::teinter(messages::EtatPerso etat, const std::optional<ColorMatrix>& teinte)
{
    if (teinte)
        _teintes.insert_or_assign(etat, *teinte);
    else
        _teintes.erase(etat);
    if (_teintes.empty())
        return set_color_matrix(std::nullopt);
    ColorMatrix ensemble;
    // The map goes through the states in enum order, and each matrix is multiplied on the left, so
    // a later state works on the result of the earlier ones.
    for (const ColorMatrix& sienne : std::views::values(_teintes))
        ensemble = sienne * ensemble;
    set_color_matrix(ensemble);
}

void Perso::charger(const std::string& fichier)
{
    _fichier = fichier;
    // The height asked for covers the whole file: 48 high at quality 2 with 4 rows asks for 384.
    _services.chargement.images.charger_texture({fichier, fichier, qualite * hauteur * nb_lignes()}, *this,
                                                [this](const Texture& texture) {
                                                    if (texture && !_detruit)
                                                        finir_chargement2(texture);
                                                });
}

void Perso::finir_chargement4(Vec2 proportions)
{
    _echelle = proportions / qualite;
    // Set before the event, so that a listener can already call animer.
    _animable = true;
    set_scale(_echelle.x, _echelle.y);
    emit(PersoEvent::FINIR_CHARGEMENT);
}

void Perso::animer(std::string_view nom)
{
    if (!_animable)
        return;
    if (nom == "shake")
        secouer();
    else if (nom == "pop")
        surgir();
    else if (nom == "loot")
        tomber();
    else
        jouer();
}

void Perso::secouer()
{
    // A "pop" cut short would otherwise leave the sprite at a partial scale.
    immobiliser();
    set_rotation(_services.loop.random().chance(0.5) ? -ANGLE_SECOUSSE : ANGLE_SECOUSSE);
    animateur().tween(*this, DUREE_ANIMATION, Easing::OUT_BACK).rotate_to(0);
}

void Perso::surgir()
{
    set_scale(ECHELLE_NAISSANTE);
    animateur().tween(*this, DUREE_ANIMATION, Easing::OUT_BACK).scale_to(_echelle.x, _echelle.y);
}

void Perso::tomber()
{
    Random& alea = _services.loop.random();
    const Vec2 sol = position();
    // A draw of 0.5 starts the fall 36 pixels above the resting place.
    set_y(sol.y - HAUTEUR_CHUTE * (1 + alea.next()));
    animateur().tween(*this, DUREE_ANIMATION + alea.next(), Easing::OUT_ELASTIC).move_to(sol);
}

void Perso::immobiliser()
{
    // Tweens stop where they are: only the scale is put back, not the position or the rotation.
    animateur().stop_tweens(*this);
    set_scale(_echelle.x, _echelle.y);
}

void Perso::detruire()
{
    // A picture that arrives after this is ignored by the callback in charger.
    _detruit = true;
    _animable = false;
    remove_listeners();
    animateur().stop_tweens(*this);
    remove_from_parent();
}

} // namespace tarvel::jeuVue
