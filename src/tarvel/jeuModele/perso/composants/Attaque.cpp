/*
 * Times an attack's cooldown with a one-shot timer. `_attaqueEnCours` stays true while the timer
 * is merely frozen, which lets `reprendre` tell a paused cooldown from an ended one.
 */
#include "tarvel/jeuModele/perso/composants/Attaque.h"

namespace tarvel::jeuModele {

namespace {

constexpr double SECONDE = 1000;

} // namespace

Attaque::Attaque(EventLoop& boucle, std::shared_ptr<platform::Arena> memoire, int numero)
    : EventDispatcher(std::move(memoire)), no(numero), _timerAttaque(boucle, *this, SECONDE, 1)
{
    _timerAttaque.on_complete([this] { terminer(); });
}

void Attaque::definir_tempsAttaque(double secondes)
{
    _timerAttaque.reset();
    _timerAttaque.set_period(secondes * SECONDE);
}

void Attaque::demarrer()
{
    if (!_detruite) {
        _attaqueEnCours = true;
        _timerAttaque.restart();
    }
}

void Attaque::arreter()
{
    _timerAttaque.stop();
    _attaqueEnCours = false;
}

void Attaque::reprendre()
{
    if (_attaqueEnCours && !_timerAttaque.running()) {
        demarrer();
    }
}

void Attaque::copier(const Attaque& autre)
{
    _timerAttaque.reset();
    _timerAttaque.set_period(autre._timerAttaque.period());
    static_cast<ProfilAttaque&>(*this) = autre;
}

void Attaque::detruire()
{
    // Set for good, so that neither `demarrer` nor `reprendre` can start the timer again.
    _detruite = true;
    _timerAttaque.stop();
    coutAttaque = nullptr;
}

void Attaque::terminer()
{
    // Cleared before the notice, so that a listener can strike and start the next cooldown from
    // inside it.
    _attaqueEnCours = false;
    emit(AttaqueEvent::ATTAQUER, {this});
}

} // namespace tarvel::jeuModele
