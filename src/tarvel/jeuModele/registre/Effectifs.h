#pragma once

#include "platform/core/Object.h"
#include "tarvel/jeuModele/vagues/VaguesCreerPerso.h"

#include <deque>
#include <unordered_set>

namespace tarvel::fiches {
struct Fiche;
}

namespace tarvel::jeuModele {

class Artisan;
class BatimentCaserne;
class Monde;
class Perso;
class Persos;
class Soldat;
struct PersosEvent;

/// A fighter that is neither a townsperson nor anybody's servant.
bool est_monstre(const Perso& perso);

/// The registry's head counts: those shown to the player, and those held against the monster cap and each town's
/// soldier cap. Monsters over the cap wait in a queue and soldiers in their barracks; each death lets one of them in.
/// Every change of a shown count is raised on the registry, where it hears the lairs' monsters and the ghosts.
class Effectifs : public platform::Object {
public:
    Effectifs(Monde& monde, Persos& persos);

    /// Hostile creatures and rival townsfolk, waiting monsters included.
    int nbMonstres() const { return _nbMonstres; }
    /// The living townsfolk and the monsters of the hero's side.
    int nbVillageois() const { return _nbVillageois; }
    int nbVillageoisMax() const { return _nbVillageoisMax; }
    int nbMonstresActifs() const { return _nbMonstresActifs; }
    const std::deque<VaguesCreerPerso>& monstresEnAttente() const { return _monstresEnAttente; }

    /// Sets the monster cap and the queue, and takes the shown counts from the world as it has just been peopled.
    void init(int nbMonstresMax, const std::vector<VaguesCreerPerso>& enAttente = {});

    /// Takes the monsters of a wave or of a lair.
    void ajouter_vague(const VaguesCreerPersoEvent& vague);

    /// Holds a monster against the cap until it dies. A town's first inhabitants are not.
    void compter_actif(const Perso& monstre);

    /// Counts a soldier that has come onto the map.
    void enroler(const Soldat& soldat);

    /// Counts a recruit that is to wait in the barracks.
    void mettre_en_garnison(BatimentCaserne& caserne, const fiches::Fiche& recrue);

    void ajouter_invite();
    void retirer_invite(const Artisan& invite);

    /// A townsperson has become a ghost, or has come back.
    void fantome_perso(const PersosEvent& event);

    /// An entity is being destroyed, and is still registered.
    void verifier_fin_partie(Perso& perso);

private:
    bool allie(int equipe) const;
    const fiches::Fiche* fiche_de(const VaguesCreerPerso& demande) const;
    void compter(int equipe, int variation);
    void definir_villageois(int nombre, int maximum);
    void creer_agresseur(const VaguesCreerPerso& demande);
    void retirer_monstre(const Perso& monstre);
    void retirer_soldat(const Perso& soldat);
    void dissoudre_garnison(BatimentCaserne& caserne);
    void annuler_attentes(int equipe);

    Monde& _monde;
    Persos& _persos;
    int _nbVillageois = 0;
    int _nbVillageoisMax = 0;
    int _nbMonstres = 0;
    int _nbMonstresActifs = 0;
    int _nbMonstresMax = 0;
    std::unordered_set<int> _actifs; ///< The ids of the living monsters that raised `_nbMonstresActifs`.
    std::deque<VaguesCreerPerso> _monstresEnAttente;
};

} // namespace tarvel::jeuModele
