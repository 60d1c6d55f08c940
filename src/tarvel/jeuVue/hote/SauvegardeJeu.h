#pragma once

#include "platform/core/Bytes.h"
#include "platform/core/Object.h"
#include "platform/core/Timer.h"
#include "platform/files/Files.h"
#include "tarvel/Plateforme.h"

#include <ctime>
#include <deque>
#include <string>
#include <string_view>

namespace tarvel::messages {
struct MessageJeuEchec;
struct MessagePersoSauvegarder;
} // namespace tarvel::messages

namespace tarvel::jeuVue {

struct Scene;

/// Writes the player's files from what the simulation hands over: the world, on request and every few minutes outside
/// the campaign, and the hero. The player hears of a saved world only once it is on the disk, and of every failure.
class SauvegardeJeu : public Object {
public:
    explicit SauvegardeJeu(Scene& scene);

    /// Asks the simulation for the world.
    void sauvegarder() { demander(Cause::JOUEUR); }
    /// Completes the record with what only this side knows: the face, the campaign's progress and the gauges' switches.
    /// `fin`, when given, hears how the write went in place of the player, who is told of a failure otherwise.
    void sauvegarder_perso(const messages::MessagePersoSauvegarder& sauvegarde, StorageFolder::Done fin = {});

    /// The name of a world saved by hand at that local time: "2026-3-1 (9'5'7)".
    static std::string nom_du_monde(const std::tm& date);

private:
    enum class Cause { JOUEUR, MINUTERIE };

    void demander(Cause cause);
    Cause prendre_demande();
    void ecrire_monde(const Bytes& monde);
    void signaler_echec(const messages::MessageJeuEchec& echec);
    void alerter(std::string_view cleMessage);

    Scene& _scene;
    Timer _timerSauvegardeMonde;
    /// The requests not yet answered, oldest first.
    std::deque<Cause> _demandes;
    /// From the timer's request to the end of its write: a slow disk skips a period rather than falling behind.
    bool _sauvegardeAutoEnCours = false;
};

} // namespace tarvel::jeuVue
