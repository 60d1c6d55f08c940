/*
 * Ties a platform timer to the life of its entity. Each instance puts itself at the head of the
 * entity's chain, which the entity walks to freeze, thaw or stop them all.
 */
#include "tarvel/jeuModele/perso/Minuteur.h"

#include "tarvel/jeuModele/Monde.h"
#include "tarvel/jeuModele/perso/Perso.h"

#include <algorithm>
#include <utility>

namespace tarvel::jeuModele {

Minuteur::Minuteur(Perso& perso, double periode, Timer::Callback tic, int nombre)
    : _timer(perso.monde.boucle(), perso, periode, nombre, std::move(tic)), _perso(perso),
      _suivant(std::exchange(perso._minuteurs, this))
{
}

void Minuteur::demarrer()
{
    if (_perso.detruit()) {
        return;
    }
    if (_perso.en_pause()) {
        _gele = true;
    } else {
        _timer.start();
    }
}

void Minuteur::arreter()
{
    _gele = false;
    _timer.stop();
}

void Minuteur::relancer()
{
    _timer.reset();
    demarrer();
}

void Minuteur::definir_nombre(int nombre)
{
    _timer.set_count(std::max(nombre, 1));
}

void Minuteur::geler()
{
    // Remembers whether it was running, so that a timer stopped before the pause stays stopped
    // after it.
    _gele = _timer.running();
    _timer.stop();
}

void Minuteur::degeler()
{
    if (std::exchange(_gele, false)) {
        _timer.start();
    }
}

} // namespace tarvel::jeuModele
