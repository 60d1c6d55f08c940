#pragma once

#include "platform/core/VirtualClock.h"
#include "support/simulation/FichesDEssai.h"
#include "support/simulation/Vue.h"
#include "tarvel/jeuModele/Donnees.h"
#include "tarvel/jeuModele/MainJeu.h"
#include "tarvel/jeuModele/Persos.h"
#include "tarvel/jeuModele/perso/Joueur.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace tarvel::essais {

/// A square map of the first ground, that many tiles to a side.
messages::GrilleTerrain prairie(int cote);

/// The names of the classes of entities, in the order of their bits.
std::span<const std::string_view> noms_des_classes();
/// The class that an entity was made as: the last of the list whose bit it carries, since bases come first.
std::string_view classe_faite(const jeuModele::Perso& perso);

/// A whole game on the virtual clock, played over the real protocol. Change the settings, call `demarrer`, then give
/// orders through `protocole` or act on the entities, `avancer`, and look at the world or at what `vue` was told.
///
/// As it comes, the hero stands alone at (2048, 2048), the centre of a meadow, with empty hands.
class Partie {
    VirtualClock _horloge;
    EventLoop _boucleVue{_horloge};
    std::shared_ptr<messages::Protocole> _protocole = std::make_shared<messages::Protocole>();

public:
    Partie();
    ~Partie();

    // The settings.
    Json fiches = fiches_d_essai();
    Json config = config_d_essai();
    messages::GrilleTerrain terrain = prairie(128);
    Bytes sauvegarde; ///< A saved world to resume in place of a new one.
    std::uint64_t graine = 1;
    std::optional<std::uint16_t> port;

    messages::Protocole& protocole = *_protocole;
    Vue vue{_boucleVue, protocole};

    /// Starts the simulation and sends it nothing.
    void lancer();
    /// Starts it and has the world built, which stays paused.
    void construire();
    /// The same, and resumes.
    void demarrer();

    /// Lets that many milliseconds go by, with the interface's heartbeat. With 0 it only delivers the messages.
    void avancer(double duree = 0);
    void avancer_sans_battement(double duree) { _horloge.advance(duree); }
    /// Plays until `fini` holds, for `limite` milliseconds at most, and tells whether it does.
    bool avancer_jusqu_a(const std::function<bool()>& fini, double limite);

    /// Asks for a save and gives its bytes, or none when it failed.
    Bytes sauvegarder();

    jeuModele::MainJeu& hote() { return *_hote; }
    jeuModele::Monde& monde() { return _hote->monde(); }
    jeuModele::Persos& persos() { return monde().persos(); }
    jeuModele::Joueur& heros() { return *persos().joueur; }
    Random& hasard() { return monde().boucle().random(); }
    /// An unknown id fails the test with the file to add it to.
    const fiches::Fiche& fiche(std::string_view id);

    /// Makes an entity through the registry; it stays readable to the end of the test. By default it is hostile and
    /// does nothing by itself. A record that makes no `T` fails the test, which names the class and the file to mend.
    template <class T = jeuModele::Perso>
    T& creer(std::string_view id, const jeuModele::Naissance& naissance)
    {
        return static_cast<T&>(creer(id, naissance, jeuModele::classe_de<T>()));
    }

    /// The entities of that class, in id order.
    template <class T>
    std::vector<T*> tous()
    {
        std::vector<T*> trouves;
        for (jeuModele::Perso& perso : persos().persos) {
            if (T* trouve = perso.comme<T>()) {
                trouves.push_back(trouve);
            }
        }
        return trouves;
    }

private:
    jeuModele::Perso& creer(std::string_view id, const jeuModele::Naissance& naissance, jeuModele::Classe classe);

    std::unique_ptr<EventLoop> _boucleSimulation;
    std::unique_ptr<jeuModele::MainJeu> _hote;
    std::vector<std::shared_ptr<jeuModele::Perso>> _gardes;
};

} // namespace tarvel::essais
