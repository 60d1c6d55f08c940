#pragma once

#include "platform/core/Json.h"
#include "platform/core/Numbers.h"
#include "tarvel/jeuModele/perso/composants/Niveaux.h"
#include "tarvel/jeuModele/perso/composants/SauvegardeXp.h"

namespace tarvel::jeuModele {

/// What the hero's gauges, secondary characteristics and skills share, written once: experience that climbs levels,
/// the news of it, and its part of the character record. `Score` is the component that derives from it: a dispatcher
/// with an `id`, whose news are `Event`s.
template <class Score, class Event>
class ScoreJoueur {
public:
    using Valeur = decltype(Event::score);

    const Niveaux& progression() const { return _progression; }
    double xp() const { return _progression.xp(); }
    Json sauvegarde() const { return sauvegarde_xp(soi().id, xp()); }

protected:
    /// Takes the experience. For each level that it climbs, `gagner` raises the scores and returns the number that the
    /// level's news carries; the thresholds and the level follow. The experience, cut toward zero, is told last.
    template <class Gagner>
    void monter(double xp, Gagner gagner)
    {
        _progression.definir_xp(xp);
        while (_progression.monter()) {
            const Valeur score = gagner();
            annoncer_seuils();
            signaler(Event::GAIN_NIVEAU, score);
        }
        signaler(Event::ACTUALISER_XP, to_int(_progression.xp()));
    }

    /// The experience of the level reached and of the next.
    void annoncer_seuils()
    {
        signaler(Event::ACTUALISER_XP_MIN, static_cast<Valeur>(_progression.xpNivPrecedent()));
        signaler(Event::ACTUALISER_XP_MAX, static_cast<Valeur>(_progression.xpNivSuivant()));
    }

    void signaler(const typename Event::Type& type, Valeur valeur)
    {
        soi().emit(type, {.id = soi().id, .score = valeur});
    }

private:
    friend Score;
    ScoreJoueur() = default;

    const Score& soi() const { return static_cast<const Score&>(*this); }
    Score& soi() { return static_cast<Score&>(*this); }

    Niveaux _progression;
};

} // namespace tarvel::jeuModele
