#pragma once

#include "platform/display/Container.h"
#include "tarvel/ecrans/Ecran.h"

#include <initializer_list>

namespace platform {
class Navigator;
class ScrollContainer;
} // namespace platform
namespace tarvel::sauvegardes {
struct ChargementPartie;
}

namespace tarvel::ecrans {

/// The root of the menus: it turns what each screen raises into the next screen, and hands `ConfigEvent::JEU` and
/// `EcranEvent::OPTIONS` on to its owner. It opens on the screen from which the last game was started.
class EcranPrincipal : public Container {
public:
    explicit EcranPrincipal(const commun::Services& services);

    /// The name of the event that leads to the screen shown; empty while there is none.
    std::string_view ecran_actif() const;

private:
    using Mode = bool sauvegardes::ChargementPartie::*;

    void construire();
    void inscrire_ecrans();
    void inscrire_accueil();
    /// `sorties` are the screens to which this one may lead.
    template <class Type>
    void inscrire(const Destination& id, std::initializer_list<const Destination*> sorties);
    void afficher(const Destination& ecran);
    void recadrer();

    /// The way into each kind of game, which first sees to it that there is a hero.
    void choisir_mode(Mode mode);
    void afficher_campagne();
    void afficher_partie();
    void afficher_versus();
    void afficher_chargement();

    void jouer(const commun::ConfigEvent& depart);
    void afficher_options();
    void quitter();

    const commun::Services& _services;
    std::shared_ptr<ScrollContainer> _conteneur;
    std::shared_ptr<Navigator> _navigateur;
};

} // namespace tarvel::ecrans
