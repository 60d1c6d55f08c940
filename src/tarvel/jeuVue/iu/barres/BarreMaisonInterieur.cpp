/*
 * Shows its one button from construction on and turns a click into `BarreEvent::DEMOLIR_MAISON`,
 * leaving the demolition itself to whoever listens to the bar.
 */
#include "tarvel/jeuVue/iu/barres/BarreMaisonInterieur.h"

#include "tarvel/jeuVue/iu/boutons/Bouton.h"

namespace tarvel::jeuVue::iu {

BarreMaisonInterieur::BarreMaisonInterieur(const Contexte& contexte, Container& conteneur)
    : Barre(contexte, contexte.texte("game.homeInterior"), conteneur, {128, 128}),
      boutonDemolir(std::make_shared<Bouton>(contexte, contexte.region("demolishHome")))
{
    boutonDemolir->on(BoutonEvent::CLIQUE, *this, [this] { emit(BarreEvent::DEMOLIR_MAISON); });
    montrer({boutonDemolir});
}

} // namespace tarvel::jeuVue::iu
