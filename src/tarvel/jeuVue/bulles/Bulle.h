#pragma once

#include "platform/core/Timer.h"
#include "platform/display/TextField.h"
#include "tarvel/Plateforme.h"

#include <cstdint>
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

    Bulle(const commun::Services& services, std::uint64_t rang);

    /// Starts its time again.
    void definir_texte(const std::string& texte);
    /// Above the speaker's head, where it stands unless something is in the way. It keeps its last move from there
    /// until the next `decaler`.
    void placer_sur(const Perso& perso);
    /// That far from its place above the head.
    void decaler(Vec2 ecart);
    /// What its letters cover, in its parent.
    Rect lettres() const;
    /// What they would cover at its place above the head.
    Rect lettres_a_sa_place() const;
    /// Older bubbles have smaller ranks, and keep their place when a new one comes in the way.
    std::uint64_t rang() const { return _rang; }

private:
    Timer _duree;
    std::uint64_t _rang;
    Vec2 _place;
    Vec2 _decalage;
};

} // namespace tarvel::jeuVue
