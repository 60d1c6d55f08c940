#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Json.h"
#include "tarvel/jeuModele/Decompte.h"

namespace tarvel::jeuModele {

class Donnees;
class Monde;
class Ville;

/// The epoch that a town has reached.
struct EpoqueEvent {
    static constexpr EventType<EpoqueEvent> ACTUALISER_NO_EPOQUE{"actualiserNoEpoque"};

    int noEpoque = 0;
    Ville* ville = nullptr;
};

/// How far a town has gone through its epoch.
struct ProgressionEpoqueEvent {
    static constexpr EventType<ProgressionEpoqueEvent> ACTUALISER_TEMPS{"actualiserTemps"};

    double progression = 0; ///< From 0 to 1.
    Ville* ville = nullptr;
};

/// One side's settlement: its people, its soldier counts and the epoch that it has reached. A town plans nothing; its
/// townsfolk decide everything for themselves.
class Ville : public EventDispatcher {
public:
    /// `config` is the town's entry of the game configuration. The epoch countdown starts at once.
    Ville(Monde& monde, int numero, const Json& config, int positionX, int positionY);

    const int no;
    int x;
    int y;
    const int peuple;
    const int epoqueDepart;
    int nbSoldats = 0; ///< Those waiting in a barracks included.
    int nbSoldatsActifs = 0;
    int nbSoldatsMax;

    int epoqueActuelle() const { return _epoqueActuelle; }

    /// False for a town that starts in its last epoch.
    bool possede_decompte() const { return epoqueDepart < _epoqueFin; }
    /// The ticks spent in the current epoch, those before a load included.
    int ticks_ecoules() const { return _decalageCompteur + _temps.ticks(); }
    /// Puts the town back where a saved world left it, without a notice.
    void restaurer(int epoque, int ticksEcoules);

    /// The switch of the mission scripts: while it is off, resuming the game does not resume the countdown.
    bool actif() const { return _actif; }
    void definir_actif(bool actif);

    void recuperer_infos();
    void pause() { _temps.stop(); }
    void reprendre();
    void detruire();

private:
    int duree_epoque() const;
    void annoncer_progres();
    void changer_epoque();

    const Donnees& _donnees;
    int _epoqueActuelle;
    int _epoqueFin;
    double _vitesseChangementEpoque;
    int _decalageCompteur = 0;
    bool _actif = true;
    Decompte _temps;
};

} // namespace tarvel::jeuModele
