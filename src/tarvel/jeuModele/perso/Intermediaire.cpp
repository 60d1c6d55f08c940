/*
 * Waits out a countdown, then asks for the entity it stands for at its own place and dies.
 */
#include "tarvel/jeuModele/perso/Intermediaire.h"

#include "platform/core/Numbers.h"
#include "tarvel/jeuModele/perso/evenements/CreationPersoEvent.h"

#include <utility>

namespace tarvel::jeuModele {

Intermediaire::Intermediaire(Monde& sonMonde, double temps, const Fiche& resultat, double bonus, int camp,
                             std::string animation)
    : Perso(sonMonde), creation(&resultat), bonusCreation(bonus), anim(std::move(animation)),
      _timer(*this, Minuteur::SECONDE)
{
    equipe = camp;
    // The timer ticks once a second, so the number of ticks is the number of seconds: 5 means five
    // ticks before finir.
    _timer.definir_nombre(to_int(temps));
    _timer.a_la_fin([this] { finir(); });
    _timer.demarrer();
}

void Intermediaire::finir()
{
    demander_creation({creation, to_int(x()), to_int(y()), equipe, bonusCreation, anim});
    mourir();
}

} // namespace tarvel::jeuModele
