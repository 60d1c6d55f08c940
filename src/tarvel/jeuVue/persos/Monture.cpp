/*
 * Puts a second Mobile, the mount, in the rider's own display and shares out the calls: the mount
 * takes the steps, both take the direction, and the rider's figure only shifts up and down.
 * Mounting starts by removing the old mount, so an unknown id simply dismounts. _fiche points into
 * donneesMontures, whose entry must stay in place during the ride.
 */
#include "tarvel/jeuVue/persos/Monture.h"

#include "platform/core/Numbers.h"
#include "tarvel/commun/Chargement.h"
#include "tarvel/commun/Services.h"

namespace tarvel::jeuVue {

namespace {

/// How far into the saddle a rider sinks when the ground has swallowed the mount's legs.
constexpr int ENFONCEMENT_SELLE = 4;

} // namespace

void Monture::definir_monture(std::string_view idObjet)
{
    effacer_monture();
    const auto& montures = services().chargement.donneesMontures;
    if (const auto fiche = montures.find(idObjet); fiche != montures.end())
        monter(fiche->second);
}

void Monture::monter(const fiches::Mount& fiche)
{
    _fiche = &fiche;
    _apparenceMonture = std::make_shared<Mobile>(services());
    _apparenceMonture->largeur = fiche.width;
    _apparenceMonture->hauteur = fiche.height;
    _apparenceMonture->decalerY(decalageY());
    // Registered before charger, which raises the event inside the call when the picture is
    // already loaded.
    _apparenceMonture->on(PersoEvent::FINIR_CHARGEMENT, *this, &Monture::finir_chargement_monture);
    _apparenceMonture->charger(fiche.file);

    se_tenir_debout();
    figure().set_x(fiche.x);
    if (fiche.y != 0)
        asseoir(decalageY());
}

void Monture::finir_chargement_monture()
{
    // The mount inherits the rider's scale, which already divides by the rider's quality. With a
    // rider at 2 and a mount at 1, a scale of 2 under 0.5 shows it at 1.
    _apparenceMonture->set_scale(qualite / _apparenceMonture->qualite);
    orienter(orientation());
}

void Monture::effacer_monture()
{
    if (!_apparenceMonture)
        return;
    _apparenceMonture->detruire();
    _apparenceMonture.reset();
    _fiche = nullptr;
    _decalage1 = _decalage2 = 0;
    figure().set_position(0, 0);
    // Brings back the ground's cut, which asseoir had lifted.
    enfoncer(decalageY());
}

void Monture::definir_pas(int pas)
{
    if (!_apparenceMonture)
        return Mobile::definir_pas(pas);
    _apparenceMonture->definir_pas(pas);
    figure().set_y(pas % 2 == 1 ? _decalage2 : _decalage1);
}

void Monture::orienter(int orientation)
{
    Mobile::orienter(orientation);
    if (!_apparenceMonture)
        return;
    const int sens = this->orientation();
    _apparenceMonture->orienter(sens);
    // A true entry draws the mount over the rider; otherwise it goes beneath, but above the
    // circle.
    if (_fiche->plans[static_cast<std::size_t>(sens)])
        add_child(_apparenceMonture);
    else
        add_child_at(_apparenceMonture, cercle() ? 1 : 0);
}

void Monture::decalerY(int decalage)
{
    Mobile::decalerY(decalage);
    if (_apparenceMonture) {
        _apparenceMonture->decalerY(decalage);
        asseoir(decalage);
    }
}

void Monture::asseoir(int decalage)
{
    // Ground deeper than the seat sinks the mount alone: the rider stays just above the seat, whole.
    const bool profond = decalage + _fiche->y > 0;
    // For a seat at y -20, an offset of 5 gives -15, while an offset of 30 is too deep and gives
    // -16 whatever the depth.
    const int hauteur = profond ? _fiche->y + ENFONCEMENT_SELLE : decalage + _fiche->y;
    enfoncer(0);
    _decalage1 = to_int(hauteur * qualite);
    _decalage2 = to_int((hauteur + _fiche->stepY) * qualite);
    figure().set_y(_decalage1);
}

} // namespace tarvel::jeuVue
