#pragma once

#include "platform/core/EventDispatcher.h"
#include "tarvel/jeuModele/Decompte.h"

#include <string>
#include <string_view>

namespace tarvel::jeuModele {

class Penalite;

struct PenaliteEvent {
    static constexpr EventType<PenaliteEvent> TERMINER{"complete"};

    const Penalite* penalite = nullptr;
};

/// A handicap left by a hit. Its time starts at once, and runs on during a pause.
class Penalite : public EventDispatcher {
public:
    static constexpr std::string_view TYPE_RALENTISSEMENT = "slowdown";
    static constexpr int COULEUR_RALENTISSEMENT = 0x0066CC;

    Penalite(EventLoop& boucle, std::string_view typePenalite, int secondes);

    const std::string type;

    int couleur() const { return type == TYPE_RALENTISSEMENT ? COULEUR_RALENTISSEMENT : 0; }
    int tempsRestant() const { return _timer.restant(); }
    void ajouter_temps(int secondes) { _timer.prolonger(secondes); }

private:
    Decompte _timer;
};

} // namespace tarvel::jeuModele
