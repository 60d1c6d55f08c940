#pragma once

#include "platform/core/EventLoop.h"
#include "tarvel/commun/Services.h"

#include <functional>

namespace tarvel::ecrans {

/// Keeps the loading picture up while a screen reads its files: until `finir`, or until the screen is gone.
class AttenteChargement : public Object {
public:
    /// `construire` is called on the second frame from now, once the picture has been seen.
    AttenteChargement(const commun::Services& services, std::function<void()> construire);
    ~AttenteChargement() override { finir(); }

    void finir();

private:
    void compter_image();

    EventLoop& _loop;
    EventDispatcher& _bus;
    /// Null once the picture has been taken away, or the application is closing.
    Watch _affiche;
    std::function<void()> _construire;
    int _imagesRestantes = 2;
};

} // namespace tarvel::ecrans
