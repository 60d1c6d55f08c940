#pragma once

#include "platform/display/Container.h"
#include "platform/display/PushButton.h"
#include "tarvel/jeuVue/iu/Contexte.h"
#include "tarvel/jeuVue/iu/barres/BarreEvent.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class ScrollContainer;
}

namespace tarvel::jeuVue::iu {

class Bouton;

/// A command bar: rows of buttons under a title, which slide up from the bottom edge and scroll sideways when they do
/// not all fit.
class Barre : public Container {
public:
    /// The bar puts itself into `conteneur` while it shows; `bouton` is the size of one button before scaling.
    Barre(const Contexte& contexte, std::string titre, Container& conteneur, Vec2 bouton);

    /// Shows a hidden bar and hides a shown one. With `forcer` it always slides in anew.
    void afficher(bool forcer = false);
    /// Slides a shown bar out. A slide under way, in or out, is cut short and the bar leaves from where it is with a
    /// plain ease-in; from rest it first draws back a little.
    void effacer();
    /// True from the start of the slide in to the end of the slide out.
    bool affichee() const { return parent() != nullptr; }

    void changer_titre(std::string titre);
    virtual void recadrer(double echelle);

    std::shared_ptr<PushButton> btFermer;
    std::shared_ptr<PushButton> btFermer2;
    std::shared_ptr<PushButton> btGauche;
    std::shared_ptr<PushButton> btDroite;

protected:
    static constexpr double ESPACEMENT = 8;

    virtual void disparaitre();

    const Contexte& contexte() const { return _contexte; }
    double echelle() const { return _echelle; }
    /// `bouton` here includes the room kept under each row.
    void definir_grille(Vec2 bouton, int nbLignes);
    /// Replaces the buttons shown, and scrolls back to the first.
    void montrer(std::vector<std::shared_ptr<Bouton>> boutons);

private:
    void placer_titre();
    void positionner_boutons();
    void defiler(int sens);
    void actualiser();
    double y_visible() const;

    Contexte _contexte;
    Container& _conteneur;
    Vec2 _bouton;
    int _nbLignes = 1;
    double _echelle = 1;
    std::shared_ptr<TextField> _titre;
    std::shared_ptr<ScrollContainer> _groupe;
    std::vector<std::shared_ptr<Bouton>> _boutonsMontres;
    Tween _tweenPosition;
    bool _sortante = false;
};

} // namespace tarvel::jeuVue::iu
