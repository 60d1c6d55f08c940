/*
 * Turns clicks into requests and keeps three buttons on show, the third being one of two mode
 * buttons. The bar listens to the mode events it raises itself, and swaps that button in response.
 */
#include "tarvel/jeuVue/iu/barres/BarrePerso.h"

#include "tarvel/jeuVue/iu/Legende.h"
#include "tarvel/jeuVue/iu/boutons/Bouton.h"

namespace tarvel::jeuVue::iu {

// A mode button pictures the present state and asks for the opposite one: `autoModeOff` raises
// `MODE_AUTO_ON`, which puts `autoModeOn` in its place.
BarrePerso::BarrePerso(const Contexte& contexte, Container& conteneur)
    : Barre(contexte, contexte.texte("game.characterInformations"), conteneur, {128, 128}),
      boutonPersonnage(creer("CharacterButton2", "game.characterSheet", BarreEvent::AFFICHER_PERSONNAGE)),
      boutonBestiaire(creer("BestiaryButton", "game.bestiary", BarreEvent::AFFICHER_BESTIAIRE)),
      boutonModeAutoOff(creer("autoModeOff", "game.autoOff", BarreEvent::MODE_AUTO_ON)),
      boutonModeAutoOn(creer("autoModeOn", "game.autoOn", BarreEvent::MODE_AUTO_OFF))
{
    on(BarreEvent::MODE_AUTO_ON, *this, [this] { montrer_mode(boutonModeAutoOn); });
    on(BarreEvent::MODE_AUTO_OFF, *this, [this] { montrer_mode(boutonModeAutoOff); });
    montrer_mode(boutonModeAutoOff);
}

std::shared_ptr<Bouton> BarrePerso::creer(std::string_view region, std::string cleTexte,
                                          const EventType<BarreEvent>& demande)
{
    auto bouton = std::make_shared<AvecLegende<Bouton>>(contexte(), contexte().region(region));
    bouton->cleTexte = std::move(cleTexte);
    // `demande` is captured by reference, so it must outlive the button, as the static constants
    // of `BarreEvent` do.
    bouton->on(BoutonEvent::CLIQUE, *this, [this, &demande] { emit(demande); });
    return bouton;
}

void BarrePerso::montrer_mode(const std::shared_ptr<Bouton>& boutonMode)
{
    montrer({boutonPersonnage, boutonBestiaire, boutonMode});
}

} // namespace tarvel::jeuVue::iu
