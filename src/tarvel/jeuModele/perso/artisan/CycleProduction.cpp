/*
 * Runs one tick of a worker's production at a resource or workshop. peut_produire decides whether
 * work may go on, and executer performs the tick: it checks again, draws the units, pays, hands
 * out the gains, updates the producer's stock and settles what comes next. The units drawn scale
 * the cost, the gains and the stock change alike. When the target is used up, another of its kind
 * is sought nearby.
 */
#include "tarvel/jeuModele/perso/artisan/CycleProduction.h"

#include "tarvel/jeuModele/Monde.h"
#include "tarvel/jeuModele/ia/IA.h"
#include "tarvel/jeuModele/perso/Artisan.h"
#include "tarvel/jeuModele/perso/Couts.h"
#include "tarvel/jeuModele/perso/Producteur.h"
#include "tarvel/jeuModele/perso/composants/Objet.h"
#include "tarvel/jeuModele/perso/evenements/CreationPersoEvent.h"

#include <algorithm>

namespace tarvel::jeuModele {

namespace {

/// How far a worker goes for the next tree.
constexpr int RAYON_CIBLE_SUIVANTE = 176;

/// The last of these gains when every one is full, else nothing. A gain that has no record does not count.
template <class EstPlein>
std::optional<std::string_view> tout_plein(const Artisan& artisan, const fiches::Quantites& gains, EstPlein estPlein)
{
    // Stays empty when there are no gains, or none with a record, so such an entry never counts as
    // full. With two gains, one full and one not, the result is also nothing: work goes on while
    // anything can still be stored.
    std::optional<std::string_view> dernier;
    for (const auto& [id, nombre] : gains) {
        if (!artisan.trouver_fiche(id)) {
            continue;
        }
        if (!estPlein(id)) {
            return std::nullopt;
        }
        dernier = id;
    }
    return dernier;
}

std::optional<std::string_view> stocks_pleins(const Artisan& artisan, const fiches::Production& entree)
{
    return tout_plein(artisan, entree.gainRessource, [&](std::string_view id) {
        const Ressource* stock = artisan.ressources.trouver(id);
        // A resource for which the worker has no stock entry is not full.
        return stock && stock->plein();
    });
}

std::optional<std::string_view> piles_pleines(const Artisan& artisan, const fiches::Production& entree)
{
    return tout_plein(artisan, entree.gainItem, [&](std::string_view id) {
        const Objet* pile = artisan.objet(artisan.possede_objet(id));
        // Likewise, an item that the worker does not own yet leaves room.
        return pile && pile->plein();
    });
}

} // namespace

// The first obstacle found is the one reported: characteristics, then resources, then full stocks.
// Without an entry the answer is false, and the worker says nothing. Full item piles are not
// looked at here; verifier does that at the tick.
bool CycleProduction::peut_produire(Artisan& artisan, const fiches::Production* entree)
{
    if (!entree) {
        return false;
    }
    if (const auto manque = trouver_manque(artisan.caracteristiquesPrimaires, entree->costPrimaryCharacteristic)) {
        return artisan.refuser(manque->id, &Fiche::zero);
    }
    if (const auto manque = trouver_manque(artisan.ressources, entree->costRessource)) {
        return artisan.refuser(manque->id, manque->replique());
    }
    if (const auto plein = stocks_pleins(artisan, *entree)) {
        return artisan.refuser(*plein, &Fiche::full);
    }
    return true;
}

// Needs cibleTravailRace to be set, as the search goes by its id.
void CycleProduction::remplacer_cible(Artisan& artisan)
{
    const std::string& race = artisan.cibleTravailRace->id;
    if (Perso* suivante = artisan.monde.ia().trouver_ressource_proche2(artisan, race, true, RAYON_CIBLE_SUIVANTE)) {
        artisan.aller_travailler(*suivante);
    } else {
        artisan.cibleTravail.reset();
        artisan.arreter_travail();
    }
}

// The worker must have a target, and that target must be a producer. Whether this is an upgrade is
// noted now, because continuer still needs to know after the item has been removed.
CycleProduction::CycleProduction(Artisan& artisan, const fiches::Production& entree)
    : _artisan(artisan), _entree(entree), _cible(*artisan.cibleTravail), _producteur(*_cible.producteur()),
      _amelioration(artisan._choixAmeliorationObjet.has_value())
{
}

void CycleProduction::executer(int tic)
{
    // Played before the checks, so even a tick that is refused shows it.
    if (!_entree.anim.empty()) {
        _cible.animer(_entree.anim);
    }
    if (!verifier(tic)) {
        return;
    }
    const int unites = tirer_unites();
    // With 0 units nothing is paid or gained, and the piles are not reported as full.
    const bool pilesPleines = unites > 0 && gagner(unites);
    if (_producteur.quantiteLimite) {
        // The quantity is added, so an entry that uses up stock has a negative one: 5 in stock, -1
        // a unit and 3 units leave 2.
        _producteur.definir_quantite(to_int(_producteur.quantite() + static_cast<double>(_entree.quantity) * unites));
    }
    if (pilesPleines) {
        const auto plein =
            _entree.gainRessource.empty() ? piles_pleines(_artisan, _entree) : stocks_pleins(_artisan, _entree);
        if (plein) {
            arreter_car_plein(*plein);
        }
    }
    continuer();
}

bool CycleProduction::verifier(int tic)
{
    if (const auto manque = trouver_manque(_artisan.caracteristiquesPrimaires, _entree.costPrimaryCharacteristic)) {
        _artisan.parler_de(manque->id, manque->replique());
        _artisan.arreter_travail();
        return false;
    }
    if (const auto manque = trouver_manque(_artisan.ressources, _entree.costRessource)) {
        _artisan.arreter_travail();
        _artisan.parler_de(manque->id, manque->replique(tic));
        return false;
    }
    // Resources and items are judged apart, so one full group is enough to stop: with every
    // resource gained full, room for the items does not help.
    for (const auto pleins : {stocks_pleins, piles_pleines}) {
        if (const auto plein = pleins(_artisan, _entree)) {
            arreter_car_plein(*plein);
            return false;
        }
    }
    return true;
}

int CycleProduction::tirer_unites() const
{
    const int unites = _artisan.tirer_unites(_entree);
    const int payables = unites_payables(_artisan.ressources, _entree.costRessource, unites);
    // If 4 units are drawn, 3 can be paid for and a limited producer holds 2, the result is 2; an
    // unlimited one gives 3.
    return _producteur.quantiteLimite ? std::min(payables, _producteur.quantite()) : payables;
}

bool CycleProduction::gagner(int unites)
{
    if (_amelioration) {
        // Paying could shift the numbers, and losing the item could cut the stocks that are to pay.
        const Objet& ancien = *_artisan.objet(_artisan._choixAmeliorationObjet->no);
        _artisan.payer_travail(_entree, unites);
        _artisan.supprimer_objet(_artisan.numero_objet(ancien));
    } else {
        _artisan.payer_travail(_entree, unites);
    }

    for (const auto& [id, nombre] : _entree.gainRessource) {
        crediter(_artisan.ressources, id, static_cast<double>(nombre) * unites);
    }
    // Stays true when the entry gains no items at all, so that executer goes on to check the
    // stocks of a purely resource-giving entry.
    bool pilesPleines = true;
    for (const auto& [id, nombre] : _entree.gainItem) {
        if (const Fiche* objet = _artisan.trouver_fiche(id)) {
            // The call is made for every item, whatever the flag already holds; a short-circuit
            // would lose the later gains.
            pilesPleines &= !_artisan.ajouter_objet(id, to_int(static_cast<double>(nombre) * unites));
            // The order set in iaConstruireObjet is fulfilled, so it is cleared.
            if (objet == _artisan.iaConstruireObjet) {
                _artisan.iaConstruireObjet = nullptr;
            }
        }
    }
    recruter();
    return pilesPleines;
}

void CycleProduction::recruter()
{
    for (const auto& [id, nombre] : _entree.createCharacter) {
        const Fiche* recrue = _artisan.trouver_fiche(id);
        // The number is per tick and does not grow with the units drawn.
        for (int n = 0; n < nombre; ++n) {
            _artisan.demander_creation({.creation = recrue,
                                        .x = to_int(_cible.x()),
                                        .y = to_int(_cible.y()),
                                        .equipe = _artisan.equipe,
                                        .rechercheEmplacement = false});
        }
        if (recrue == _artisan.iaConstruireSoldat) {
            _artisan.iaConstruireSoldat = nullptr;
        }
    }
}

void CycleProduction::arreter_car_plein(std::string_view id)
{
    _artisan.arreter_travail();
    _artisan.parler_de(id, &Fiche::full);
}

void CycleProduction::continuer()
{
    // An upgrade has used up its item, and a cost in life can kill.
    if (!_entree.repeat || _amelioration || !_artisan.vivant()) {
        _artisan.arreter_travail();
        return;
    }
    // A target that is no longer visible counts as used up.
    const bool epuisee = !_cible.visible;
    if (epuisee) {
        Perso* suivante =
            _artisan.monde.ia().trouver_ressource_proche2(_artisan, _cible.race(), _artisan.ia, RAYON_CIBLE_SUIVANTE);
        // Without a successor the target becomes null. aller_travailler below needs one, so
        // production_choisie has to return null in that case, which makes peut_produire false.
        _artisan.cibleTravail = suivante ? share(*suivante) : nullptr;
    }
    if (!peut_produire(_artisan, _artisan.production_choisie())) {
        _artisan.arreter_travail();
    } else if (epuisee) {
        _artisan.aller_travailler(*_artisan.cibleTravail);
    }
}

} // namespace tarvel::jeuModele
