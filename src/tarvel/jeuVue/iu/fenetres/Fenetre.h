#pragma once

#include "platform/display/Container.h"
#include "platform/display/Image.h"
#include "platform/display/PushButton.h"
#include "tarvel/jeuVue/iu/Contexte.h"
#include "tarvel/jeuVue/iu/fenetres/InfosEvent.h"

#include <memory>
#include <string>

namespace platform {
class ScrollContainer;
}

namespace tarvel::jeuVue::iu {

/// A window of the overlay. It grows out of the control that opens it, can be dragged by its title, stays on the stage
/// and keeps its place through a resize.
class Fenetre : public Container {
public:
    /// The window puts itself into `conteneur` while it shows. `place` is its centre, in fractions of the stage.
    Fenetre(const Contexte& contexte, std::string texteTitre, Container& conteneur, Texture fond,
            Vec2 place = {0.5, 0.5});

    /// Opens a hidden window; closes one that shows, even while it opens or closes.
    void afficher();
    /// Without an opener the window grows from the centre of the stage.
    void recadrer(double echelle, const DisplayObject* origine);

    /// The background: what hangs over the edge, such as a menu, does not count.
    Rect local_bounds() const override { return _fond->local_bounds(); }

    std::shared_ptr<TextField> titre;
    std::shared_ptr<PushButton> boutonFermer;

protected:
    static constexpr double HAUT_CONTENU = 78;
    static constexpr double ESPACEMENT = 6;

    const Contexte& contexte() const { return _contexte; }
    /// A scrolling area over all that lies under the title.
    std::shared_ptr<ScrollContainer> ajouter_liste(double gauche = 8);

private:
    void apparaitre();
    void disparaitre();
    void deplacer(const TouchEvent& evenement);
    /// The place of the open window, kept wholly on the stage.
    Vec2 position_visible() const;

    Contexte _contexte;
    Container& _conteneur;
    std::shared_ptr<Image> _fond;
    Vec2 _place;
    Vec2 _positionInvisible;
    double _echelleVisible = 1;
    Tween _tweenPosition;
    bool _sortante = false;
};

} // namespace tarvel::jeuVue::iu
