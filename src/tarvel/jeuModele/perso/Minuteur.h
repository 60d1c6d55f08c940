#pragma once

#include "platform/core/Timer.h"
#include "tarvel/Plateforme.h"

namespace tarvel::jeuModele {

class Perso;

/// A timer that follows its entity: it is frozen while the entity is paused, even when it is started then, and never
/// runs again once the entity is destroyed. After a pause it keeps its ticks and runs the one under way from its start.
/// It must be a member of the entity, or of something that lasts as long.
class Minuteur {
public:
    static constexpr double SECONDE = 1000;

    /// With no number of ticks it runs until it is stopped.
    Minuteur(Perso& perso, double periode, Timer::Callback tic = {}, int nombre = 0);

    void a_la_fin(Timer::Callback fin) { _timer.on_complete(std::move(fin)); }

    /// A running timer keeps its rhythm.
    void demarrer();
    /// Keeps the ticks counted.
    void arreter();
    /// Starts again from the first tick.
    void relancer();
    /// Also true while only a pause holds it.
    bool en_marche() const { return _gele || _timer.running(); }

    double periode() const { return _timer.period(); }
    void definir_periode(double periode) { _timer.set_period(periode); }
    int nombre() const { return _timer.count(); }
    /// At least one tick, so that it always ends.
    void definir_nombre(int nombre);
    int tics() const { return _timer.ticks(); }
    int restants() const { return nombre() - tics(); }

private:
    friend class Perso;

    void geler();
    void degeler();

    Timer _timer;
    Perso& _perso;
    Minuteur* _suivant; ///< The entity's timers form a chain.
    bool _gele = false;
};

} // namespace tarvel::jeuModele
