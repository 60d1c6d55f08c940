#pragma once

#include "platform/display/Container.h"
#include "platform/display/Tween.h"
#include "tarvel/jeuVue/iu/Contexte.h"

#include <string>

namespace tarvel::jeuVue::iu {

/// A large message that zooms in at the centre of the screen, then fades and removes itself. It plays only while it is
/// on the screen: a message that comes while the interface is off it (a mission's dialogue takes its place), or that
/// leaves with it before it has been shown in full, plays from the start when it comes back.
class MessageImportant : public Container {
public:
    explicit MessageImportant(const Contexte& contexte);

    /// An alert is red and stays longer.
    void afficher(std::string texte, double echelle, bool alerte);

private:
    void jouer();
    void suspendre();
    /// The fade has begun: the message has been read, or could have been.
    bool vu() const { return _disparition.progress() > 0; }

    Contexte _contexte;
    double _echelle = 1;
    bool _alerte = false;
    Tween _apparition;
    Tween _disparition;
};

} // namespace tarvel::jeuVue::iu
