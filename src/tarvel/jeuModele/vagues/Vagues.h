#pragma once

#include "platform/core/Bytes.h"
#include "platform/core/Json.h"
#include "tarvel/jeuModele/Decompte.h"
#include "tarvel/jeuModele/vagues/VaguesActualiserEvent.h"
#include "tarvel/jeuModele/vagues/VaguesCreerPerso.h"

namespace tarvel::jeuModele {

class Monde;

/// Sends waves of monsters from the edges of the map towards its centre, on a countdown of whole seconds. It only asks
/// for the monsters, with `CREER_PERSO`: the registry makes them.
class Vagues : public EventDispatcher {
public:
    static constexpr int ORIGINE_AU_HASARD = 0;
    static constexpr int ORIGINE_NORD = 1;
    static constexpr int ORIGINE_SUD = 2;
    static constexpr int ORIGINE_OUEST = 3;
    static constexpr int ORIGINE_EST = 4;

    explicit Vagues(Monde& monde);

    int direction = ORIGINE_AU_HASARD; ///< Anything that is no edge draws one for each wave.
    int origine = 0;                   ///< The edge that the last wave came from.
    int epoque = 0;                    ///< Monsters are drawn from this epoch and the earlier ones.

    /// Reads the game configuration and gets the first countdown ready. The epoch is that of the player's town.
    void init_data(const Json& config);

    /// Starts the countdown and reports the three counters, when waves are still to come.
    void init();

    /// Scheduled waves remain.
    bool enCours() const { return _enCours; }

    /// The switch of the mission scripts: while it is off, resuming the game does not resume the countdown.
    bool actif() const { return _actif; }
    void definir_actif(bool actif);

    /// Sends that many monsters at once. With 0, it repeats the last wave's size and counts as one more wave.
    void envoyer_supplementaire(int nombre = 0);

    void pause() { _temps.stop(); }
    void reprendre();

    void sauvegarder(ByteWriter& octets) const;
    /// Follows `init_data`. `version` is the world file's, so that a field added later can be read from the files that
    /// hold it. Values that make no sense leave the reader failed.
    void charger(ByteReader& octets, int version);

    void detruire();

private:
    void terminer_decompte();
    int taille_vague(int no) const;
    void envoyer(int nombre);

    Monde& _monde;
    int _nombreVagues = 5;
    double _tempsVagues = 2; ///< Minutes.
    int _nombreMonstres = 10;
    int _monstresSupplementaires = 0;
    int _noVague = 0;
    bool _enCours = false;
    bool _actif = true;
    Decompte _temps;
};

} // namespace tarvel::jeuModele
