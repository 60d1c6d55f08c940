#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Timer.h"
#include "tarvel/Plateforme.h"

#include <memory>

namespace tarvel::fiches {
struct Attack;
struct Fiche;
struct Kill;
} // namespace tarvel::fiches

namespace tarvel::jeuModele {

class Attaque;

struct AttaqueEvent {
    static constexpr EventType<AttaqueEvent> ATTAQUER{"attaquer"};

    Attaque* attaque = nullptr;
};

/// What an attack does. It is a plain value, so a blow can keep a copy while the attack is rebuilt under it.
struct ProfilAttaque {
    int score = 0;
    int portee = 0;
    int attaqueDX = 0; ///< Where a missile starts, from the attacker's feet.
    int attaqueDY = 0;
    double delai = 0; ///< Seconds before a missile leaves.
    const fiches::Fiche* effet = nullptr;
    const fiches::Fiche* effetLigne = nullptr;
    const fiches::Fiche* projectile = nullptr; ///< Null for a melee attack.
    const fiches::Kill* effetTueur = nullptr;
    const fiches::Attack* coutAttaque = nullptr; ///< The attack's own record: its costs and special options.
    bool attaquesMultiples = false;              ///< It launches every missile of that record's `attacks` at once.
    bool aDistance = false;                      ///< It shoots, even when its missile's record is missing.

    void armer(const fiches::Fiche* missile)
    {
        aDistance = true;
        projectile = missile;
    }
};

/// One of a fighter's attacks and its cooldown, at whose end it raises `ATTAQUER`.
class Attaque : public EventDispatcher, public ProfilAttaque {
public:
    /// Its listeners go to `memoire`, with the entity's.
    Attaque(EventLoop& boucle, std::shared_ptr<platform::Arena> memoire, int numero = 0);

    int no; ///< 0 for the main attack, then 1, 2 ... for the extra ones.

    /// The cooldown is not over: the attack cannot strike.
    bool attaqueEnCours() const { return _attaqueEnCours; }

    /// The cooldown, in seconds. Setting it halts a running one, which stays not over until `demarrer` or `arreter`.
    double tempsAttaque() const { return _timerAttaque.period() * 0.001; }
    void definir_tempsAttaque(double secondes);

    /// Starts the cooldown from its beginning.
    void demarrer();
    /// Ends it without a notice: the attack may strike at once.
    void arreter();

    /// Freezes a running cooldown, which then runs in full from the resumption.
    void pause() { _timerAttaque.stop(); }
    void reprendre();

    /// Takes what the other attack does and how often, but neither its number nor its running cooldown.
    void copier(const Attaque& autre);

    void detruire();

private:
    void terminer();

    Timer _timerAttaque;
    bool _attaqueEnCours = false;
    bool _detruite = false;
};

} // namespace tarvel::jeuModele
