/*
 * Carries a town through its epochs on a countdown of ticks. Construction keeps the first and last
 * epochs within those that the data tables hold, and starts the countdown when there is an epoch
 * to go to. Each tick announces the progress; each completion moves on to the next epoch and arms
 * the countdown again until the last is reached. A load calls `restaurer` on a town already built.
 */
#include "tarvel/jeuModele/ville/Ville.h"

#include "platform/core/Numbers.h"
#include "tarvel/fiches/Fiche.h"
#include "tarvel/jeuModele/Donnees.h"
#include "tarvel/jeuModele/Monde.h"

#include <algorithm>
#include <limits>

namespace tarvel::jeuModele {

namespace {

constexpr double PERIODE = 1500;
constexpr int SOLDATS_PAR_DEFAUT = 50;

int derniere_epoque(const Donnees& donnees)
{
    return static_cast<int>(donnees.epoques.size()) - 1;
}

int epoque_existante(const Donnees& donnees, int epoque)
{
    return bounded(epoque, 0, derniere_epoque(donnees));
}

} // namespace

// The order of declaration matters: `epoqueDepart` comes before `_donnees` and so asks the world
// for the tables, while `_epoqueActuelle` and `_epoqueFin` read members already set.
Ville::Ville(Monde& monde, int numero, const Json& config, int positionX, int positionY)
    : no(numero), x(positionX), y(positionY), peuple(json::integer(config, "faction")),
      epoqueDepart(epoque_existante(monde.donnees(), json::integer(config, "startingAge"))),
      nbSoldatsMax(json::integer(config, "soldiersLimit")), _donnees(monde.donnees()), _epoqueActuelle(epoqueDepart),
      _epoqueFin(epoque_existante(_donnees, json::integer(config, "endingAge", derniere_epoque(_donnees)))),
      _vitesseChangementEpoque(json::number(config, "speedAge")), _temps(monde.boucle(), *this, PERIODE)
{
    if (nbSoldatsMax == 0) {
        nbSoldatsMax = SOLDATS_PAR_DEFAUT;
    }
    if (_vitesseChangementEpoque <= 0) {
        _vitesseChangementEpoque = 1;
    }
    if (possede_decompte()) {
        _temps.on_tick([this] { annoncer_progres(); });
        _temps.on_complete([this] { changer_epoque(); });
        _temps.armer(duree_epoque());
        _temps.start();
    }
}

void Ville::restaurer(int epoque, int ticksEcoules)
{
    _epoqueActuelle = epoque_existante(_donnees, epoque);
    if (!possede_decompte()) {
        return;
    }
    // Read before arming, so that a town whose countdown was stopped stays so.
    const bool enMarche = _temps.running();
    // The number comes from a file, and at least one tick will be added to it.
    _decalageCompteur = bounded(ticksEcoules, 0, std::numeric_limits<int>::max() - 1);
    // With an epoch of 100 ticks and 30 already spent, the countdown is armed for 70;
    // `ticks_ecoules` and `annoncer_progres` add the 30 back, so the progress goes on from 0.3.
    _temps.armer(duree_epoque() - _decalageCompteur);
    if (enMarche) {
        reprendre();
    }
}

void Ville::definir_actif(bool actif)
{
    _actif = actif;
    if (actif) {
        reprendre();
    } else {
        pause();
    }
}

void Ville::recuperer_infos()
{
    emit(EpoqueEvent::ACTUALISER_NO_EPOQUE, {_epoqueActuelle, this});
    if (possede_decompte()) {
        annoncer_progres();
    }
}

void Ville::reprendre()
{
    if (_actif && _epoqueActuelle < _epoqueFin) {
        _temps.reprendre();
    }
}

void Ville::detruire()
{
    // Switched off rather than just paused, so that a later `reprendre` does nothing.
    definir_actif(false);
    remove_listeners();
}

int Ville::duree_epoque() const
{
    // A time of 300 at speed 2 gives 150 ticks. At least one tick is kept, however high the speed.
    return std::max(to_int(_donnees.epoques[_epoqueActuelle]->time / _vitesseChangementEpoque), 1);
}

// A town that has reached its last epoch shows it as complete, loaded or not.
void Ville::annoncer_progres()
{
    const double duree = static_cast<double>(_temps.count()) + _decalageCompteur;
    emit(ProgressionEpoqueEvent::ACTUALISER_TEMPS, {_epoqueActuelle < _epoqueFin ? ticks_ecoules() / duree : 1, this});
}

// The next countdown starts before the notice, whose listeners may switch it off.
void Ville::changer_epoque()
{
    ++_epoqueActuelle;
    _decalageCompteur = 0;
    if (_epoqueActuelle < _epoqueFin) {
        _temps.armer(duree_epoque());
        reprendre();
    }
    emit(EpoqueEvent::ACTUALISER_NO_EPOQUE, {_epoqueActuelle, this});
}

} // namespace tarvel::jeuModele
