#pragma once

#include "headless/Contenu.h"
#include "headless/Lancement.h"
#include "platform/core/Timer.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tarvel::jeuModele {
class MainJeu;
class Monde;
} // namespace tarvel::jeuModele

namespace tarvel::jeuVue {
class Carte;
}

namespace tarvel::messages {
struct Protocole;
}

namespace tarvel::headless {

enum class Issue { EN_COURS, GAGNEE, PERDUE };

/// Where a game stands. All but the monsters are counted on the hero's side, and only the living.
struct Bilan {
    Issue issue = Issue::EN_COURS;
    double minutes = 0;
    int epoque = 0;
    int villageois = 0; ///< The hero included.
    int batiments = 0;  ///< Finished ones; golems count as soldiers.
    int soldats = 0;
    int monstres = 0;

    Json rapport() const;
};

/// One game, played on the virtual clock by a stand-in for the game view: it feeds the simulation over the real
/// protocol, keeps the heartbeat going, and hands the hero to the computer. The same seed gives the same game.
class Partie : public Object {
public:
    /// The content must outlive the game.
    Partie(const Contenu& contenu, Lancement lancement);
    ~Partie() override;

    /// Builds the world and lets it run. Nothing else may be called when that fails.
    Result<> demarrer();

    /// Plays until the game is decided, for that many more game minutes at most.
    Issue jouer(double minutes);
    /// Lets that many milliseconds go by, decided or not.
    void avancer(double duree) { _horloge.advance(duree); }

    Bilan bilan() const;
    Result<Bytes> sauvegarder();

    /// What the mission's script has sent so far.
    const std::vector<Json>& evenements() const { return _evenements; }

    /// For tests that give orders, or look closer.
    messages::Protocole& protocole() { return *_protocole; }
    jeuModele::Monde& monde() const;

private:
    void ecouter();
    void choisir_heros();
    Result<jeuVue::Carte> preparer_carte();
    Result<jeuVue::Carte> reprendre_carte();
    void appliquer_limites();
    int envoyer_donnees();

    const Contenu& _contenu;
    Lancement _lancement;
    VirtualClock _horloge;
    EventLoop _vue;
    EventLoop _simulation;
    std::shared_ptr<messages::Protocole> _protocole;
    std::unique_ptr<jeuModele::MainJeu> _hote;
    Timer _battement;

    Issue _issue = Issue::EN_COURS;
    std::optional<Error> _echec;
    Bytes _sauvegarde;
    std::vector<Json> _evenements;
};

} // namespace tarvel::headless
