#pragma once

#include "platform/core/Timer.h"
#include "platform/display/Container.h"
#include "platform/display/Image.h"
#include "tarvel/jeuVue/iu/Contexte.h"
#include "tarvel/jeuVue/iu/boutons/BoutonEvent.h"

#include <memory>
#include <optional>

namespace tarvel::jeuVue::iu {

/// A rectangular button whose background shrinks while pressed. A press that strays is dropped, so that lists of these
/// can be dragged. It raises `BoutonEvent`.
class Bouton : public Container {
public:
    Bouton(const Contexte& contexte, Texture texture);

    bool actif() const { return _actif; }
    /// An inactive button raises no click, but still reports a long press.
    void definir_actif(bool actif);
    void detruire();

    /// The background at rest: neither a press nor an overflowing text changes the button's size.
    Rect local_bounds() const override { return _fond->local_bounds(); }

    bool multiCliques = false;
    bool cliquesLongs = false;

protected:
    virtual void onTouch(const TouchEvent& evenement);
    virtual void cliquer();

    const Contexte& contexte() const { return _contexte; }
    Image& fond() { return *_fond; }
    /// Lays a small button over the top right corner, which raises `InfosEvent` for that record from this button.
    void ajouter_aide(std::string id, double marge = 2);

private:
    void presser(const Touch& toucher);
    void relacher();
    void repeter();
    void cliquer_long();

    Contexte _contexte;
    std::shared_ptr<Image> _fond;
    std::shared_ptr<Bouton> _boutonSecondaire;
    bool _actif = true;
    /// The touch that holds the button down, as it began.
    std::optional<Touch> _appui;
    Timer _timerRepetition;
    Timer _timerCliqueLong;
};

} // namespace tarvel::jeuVue::iu
