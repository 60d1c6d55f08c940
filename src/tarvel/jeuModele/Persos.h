#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Geometry.h"
#include "platform/core/Json.h"
#include "tarvel/jeuModele/TablePersos.h"
#include "tarvel/jeuModele/registre/Naissance.h"
#include "tarvel/jeuModele/registre/PersosCreerEvent.h"

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tarvel::fiches {
struct Fiche;
}

namespace tarvel::jeuModele {

class BatimentCaserne;
class BatimentDonjon;
class BatimentResurrection;
class Contacts;
class Creations;
class Effectifs;
class Joueur;
class Mobile;
class Monde;
class Perso;
class Tresor;
class Ville;
class Vivant;
struct Configuration;
struct PersosEvent;

/// The registry: it owns every entity and town of the world, files the entities by role, and is the parent of their
/// events: whatever an entity raises is raised on the registry first, for the host to publish. It has no timer. What
/// entities ask for is the business of its collaborators, which listen here and pick the entities that concern them:
/// Creations makes things, Effectifs keeps the counts and caps, Contacts handles what walkers run into.
///
/// An entity ends its own life and the registry only forgets it; it stays readable to the end of that turn.
class Persos : public platform::EventDispatcher {
public:
    explicit Persos(Monde& monde);
    ~Persos() override;

    Creations& creations() const { return *_creations; }
    Effectifs& effectifs() const { return *_effectifs; }

    /// Makes an entity of the class that the record's type calls for; null for a type that is not made this way.
    Perso* creer_perso(const fiches::Fiche& fiche, const Naissance& naissance);

    /// The steps common to every creation, for an entity just constructed: it is placed, initialised from the record,
    /// registered and announced, and its behaviour clock starts.
    void creer_perso2(const std::shared_ptr<Perso>& perso, const fiches::Fiche& fiche, const Naissance& naissance);

    /// Makes a hero from a character record whose `race` is a playable one. The first is the player's own.
    Joueur& creer_joueur(const platform::Json& personnage, platform::Vec2 position, int equipe);

    /// A guest's hero, near that town and on the side of its number.
    Joueur& ajouter_nouveau_joueur(int noVille, const platform::Json& personnage);
    void supprimer_joueur(Joueur& invite);

    /// Makes the configuration's towns.
    void charger_villes(const Configuration& config);

    /// The town that answers for a side: the one of that number or, past the last, the first town on that side. Null
    /// when the side has none, as is the case of the waves.
    Ville* ville_de(int equipe) const;

    /// Gives the townsfolk and the lairs the epoch of their town, once a world is built or loaded.
    void actualiser_epoques();

    /// How many entities were made from that record; those with a life count only while they live.
    int nombre_persos(std::string_view race) const;

    int nbMonstres() const;
    int nbVillageois() const;
    int nbVillageoisMax() const;

    /// Whatever is made during a pause is paused too.
    void pause();
    void reprendre();

    /// Ends the world: destroys every entity, which no longer counts as a death, and every town.
    void detruire();

    /// Switch the behaviour of every townsperson but the player's hero.
    void pause_ia();
    void reprendre_ia();

    // For reading only: the registry alone changes these.
    TablePersos<Perso> persos;
    TablePersos<Mobile> persosCollisions; ///< Soldiers, golems and wave monsters: they push one another apart.
    TablePersos<Perso> ressourceTerrain;  ///< Land resources, animals that are no mounts, workshops and barracks.
    TablePersos<Mobile> montures;
    TablePersos<Vivant> combattants; ///< Fighters of every kind, golems, towers and lairs.
    TablePersos<Vivant> batiments;   ///< Buildings, building sites and golems.
    TablePersos<BatimentResurrection> batimentResurrection;
    TablePersos<BatimentCaserne> batimentCaserne;
    TablePersos<BatimentDonjon> donjons;
    TablePersos<Tresor> tresors;
    std::vector<std::shared_ptr<Ville>> villes;
    std::shared_ptr<Joueur> joueur; ///< The player's hero; null until the world is built.

private:
    void creer_perso3(const std::shared_ptr<Perso>& perso, const Naissance& naissance);
    void classer(Perso& perso, const Naissance& naissance);
    void detruire_perso(const PersosEvent& event);
    void liberer_batiment(Perso& batiment);
    void declasser(const Perso& perso);
    void actualiser_epoque(const Ville& ville);

    Monde& _monde;
    std::unordered_map<int, std::shared_ptr<Perso>> _possedes;
    std::vector<int> _equipesDesVilles;
    bool _enPause = false;
    std::unique_ptr<Creations> _creations;
    std::unique_ptr<Effectifs> _effectifs;
    std::unique_ptr<Contacts> _contacts;
};

} // namespace tarvel::jeuModele
