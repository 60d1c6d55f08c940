#pragma once

#include "platform/core/Timer.h"
#include "platform/display/TextField.h"
#include "tarvel/Plateforme.h"

#include <string>

namespace tarvel::commun {
struct Services;
}

namespace tarvel::jeuVue {

class Perso;

/// What one entity says, in bare letters above its head, for a time that grows with the text.
class Bulle : public TextField {
public:
    struct Event {};
    /// Its time is up.
    static constexpr EventType<Event> EFFACER{"effacer"};

    explicit Bulle(const commun::Services& services);

    /// Starts its time again.
    void definir_texte(const std::string& texte);
    void placer_sur(const Perso& perso);

private:
    Timer _duree;
};

} // namespace tarvel::jeuVue
