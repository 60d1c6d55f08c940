#pragma once

#include "platform/core/Object.h"
#include "tarvel/jeuModele/evenements/Evenements.h"
#include "tarvel/jeuModele/finPartie/FinPartie.h"

#include <memory>
#include <optional>

namespace tarvel::messages {
struct Protocole;
}

namespace tarvel::jeuModele {

class Informations;
class Monde;
class Vagues;
struct Configuration;

/// What happens to a world, as opposed to what is in it: it owns the waves, the mission's scripted events and the judge
/// of the game's end, and ties them to the registry, the hero and the interface.
class Deroulement : public platform::Object {
public:
    Deroulement(Monde& monde, messages::Protocole& protocole, Informations& informations);
    ~Deroulement() override;

    /// Takes over the waves of a saved world, if it had any. Call it before `init`.
    void adopter_vagues(std::unique_ptr<Vagues> vagues);

    /// Starts the waves and the judge, once the world is peopled. A loss is written into `config`, which stays with the
    /// game, so that a world saved after it cannot be won once resumed.
    void init(Configuration& config);

    /// Starts the mission's script, whose first event may fire at once. Its checks are attached after every publisher,
    /// so the interface hears of a change before the event that it triggers.
    void lancer_evenements(const Configuration& config);

    /// Sends that many monsters at once, or a wave of the usual size for 0.
    void envoyer_vague(const Configuration& config, int nombre);

    /// Null in a game that has had no wave and expects none.
    const Vagues* vagues() const { return _vagues.get(); }

    void pause();
    void reprendre();
    void terminer();

private:
    void creer_vagues(const Configuration& config);
    void suivre_ville_du_heros();
    void brancher_causes();
    void verifier_gagne();
    void verifier_perdu();
    void annoncer_fin(bool gagne);

    Monde& _monde;
    messages::Protocole& _protocole;
    Informations& _informations;
    Configuration* _config = nullptr;
    std::unique_ptr<Vagues> _vagues;
    std::optional<FinPartie> _finPartie;
    Evenements _evenements;
};

} // namespace tarvel::jeuModele
