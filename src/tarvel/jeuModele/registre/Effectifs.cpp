/*
 * Keeps two sets of tallies in step: the friend and enemy counts shown to the player, and those
 * that limit how many monsters and soldiers stand on the map. `init` takes the shown counts from
 * the peopled world; afterwards waves enter through `ajouter_vague`, ghosts through
 * `fantome_perso`, and destroyed entities through `verifier_fin_partie`, which picks the matching
 * removal. A waiting monster is already in the shown count, so letting it in must not count it
 * again. The hero must exist before anything is counted, since sides are judged against its own.
 */
#include "tarvel/jeuModele/registre/Effectifs.h"

#include "tarvel/fiches/Fiche.h"
#include "tarvel/jeuModele/Donnees.h"
#include "tarvel/jeuModele/Monde.h"
#include "tarvel/jeuModele/Persos.h"
#include "tarvel/jeuModele/finPartie/FinPartie.h"
#include "tarvel/jeuModele/perso/BatimentCaserne.h"
#include "tarvel/jeuModele/perso/Joueur.h"
#include "tarvel/jeuModele/perso/Soldat.h"
#include "tarvel/jeuModele/perso/evenements/PersosEvent.h"
#include "tarvel/jeuModele/registre/Creations.h"
#include "tarvel/jeuModele/registre/MessageEvent.h"
#include "tarvel/jeuModele/vagues/Vagues.h"
#include "tarvel/jeuModele/vagues/VaguesActualiserEvent.h"
#include "tarvel/jeuModele/ville/Ville.h"

namespace tarvel::jeuModele {

namespace {

/// The key of the alert for a wave from that edge; empty for a lair's group.
std::string_view cle_alerte(int origine)
{
    switch (origine) {
    case Vagues::ORIGINE_NORD:
        return "waveComingUp";
    case Vagues::ORIGINE_SUD:
        return "waveComingDown";
    case Vagues::ORIGINE_OUEST:
        return "waveComingLeft";
    case Vagues::ORIGINE_EST:
        return "waveComingRight";
    default:
        return {};
    }
}

} // namespace

bool est_monstre(const Perso& perso)
{
    return perso.est(Classe::Combattant) && !perso.est(Classe::Artisan | Classe::Serviteur);
}

// Monsters held against the cap must have gone through `compter_actif` before this runs, because
// the friendly maximum leaves out the ids in `_actifs`.
void Effectifs::init(int nbMonstresMax, const std::vector<VaguesCreerPerso>& enAttente)
{
    _nbMonstresMax = nbMonstresMax;
    int amis = 0;
    int amisMax = 0;
    int ennemis = 0;
    for (const Vivant& perso : _persos.combattants) {
        const bool villageois = perso.est(Classe::Artisan);
        if ((villageois || est_monstre(perso)) && perso.vivant()) {
            ++(allie(perso.equipe) ? amis : ennemis);
        }
        const bool monstreDeLaVille = est_monstre(perso) && perso.ville == 0 && !_actifs.contains(perso.id);
        // Life is not tested for the maximum: a dead townsperson of the hero's side counts here
        // but not in `amis`, giving for example 4 out of 5.
        if (allie(perso.equipe) && (villageois || monstreDeLaVille)) {
            ++amisMax;
        }
    }
    for (const VaguesCreerPerso& demande : enAttente) {
        if (fiche_de(demande)) {
            _monstresEnAttente.push_back(demande);
            ++(allie(demande.equipe) ? amis : ennemis);
        }
    }

    definir_villageois(amis, amisMax);
    _nbMonstres = ennemis;
    _persos.emit(VaguesActualiserEvent::ACTUALISER_NB_MONSTRES, {_nbMonstres});
}

Effectifs::Effectifs(Monde& monde, Persos& persos) : _monde(monde), _persos(persos)
{
    persos.on(VaguesCreerPersoEvent::CREER_PERSO, *this, &Effectifs::ajouter_vague);
    persos.on(PersosEvent::FANTOME, *this, &Effectifs::fantome_perso);
}

// Requests without a monster record are skipped. With a cap of 10 and 8 active, a wave of 5
// monsters puts 2 on the map and 3 in the queue, and the shown count rises by 5 at once.
void Effectifs::ajouter_vague(const VaguesCreerPersoEvent& vague)
{
    int nombre = 0;
    for (const VaguesCreerPerso& demande : vague.vaguesCreerPerso) {
        if (!fiche_de(demande)) {
            continue;
        }
        ++nombre;
        // Tested again for each request, since `creer_agresseur` raises the active count as it
        // goes.
        if (_nbMonstresActifs < _nbMonstresMax) {
            creer_agresseur(demande);
        } else {
            _monstresEnAttente.push_back(demande);
        }
    }
    if (nombre == 0) {
        return;
    }

    // The whole wave is counted on the side of its last request, so its requests are expected to
    // share one side.
    compter(vague.vaguesCreerPerso.back().equipe, nombre);
    if (const std::string_view cle = cle_alerte(vague.origine); !cle.empty()) {
        _persos.emit(MessageEvent::MESSAGE_ALERTE, {_monde.donnees().texte(cle)});
    }
}

// Call it once per monster: the set holds an id once, but the count would rise at each call and a
// single death would lower it by one.
void Effectifs::compter_actif(const Perso& monstre)
{
    if (est_monstre(monstre)) {
        _actifs.insert(monstre.id);
        ++_nbMonstresActifs;
    }
}

void Effectifs::enroler(const Soldat& soldat)
{
    if (Ville* ville = _persos.ville_de(soldat.equipe)) {
        ++ville->nbSoldats;
        ++ville->nbSoldatsActifs;
    }
}

// The recruit enters the town's total but not its active soldiers, which `enroler` raises for
// those on the map.
void Effectifs::mettre_en_garnison(BatimentCaserne& caserne, const Fiche& recrue)
{
    caserne.garnison.push_back(&recrue);
    if (Ville* ville = _persos.ville_de(caserne.equipe)) {
        ++ville->nbSoldats;
    }
    _persos.emit(PersosEvent::ACTUALISER_SOLDATS, {&caserne});
}

void Effectifs::ajouter_invite()
{
    definir_villageois(_nbVillageois + 1, _nbVillageoisMax + 1);
}

// A guest that is a ghost is first added back, so that the subtraction below does not count it
// twice. From 6 of 6, its death gives 5 of 6; here the count returns to 6, then both fall to 5.
void Effectifs::retirer_invite(const Artisan& invite)
{
    if (invite.fantome) {
        compter(invite.equipe, 1); // Its death has already been subtracted.
    }
    definir_villageois(_nbVillageois - 1, _nbVillageoisMax - 1);
}

void Effectifs::fantome_perso(const PersosEvent& event)
{
    // The event must carry a townsperson, as the cast is not checked.
    const Artisan& artisan = *event.perso->comme<Artisan>();
    // The player never sees another side's ghosts.
    _persos.emit(allie(artisan.equipe) ? PersosEvent::FANTOME_ALLIE : PersosEvent::VISIBLE, event);
    compter(artisan.equipe, artisan.fantome ? -1 : 1);
    // Raised after the count has changed, so that a listener reading it sees the new number.
    _persos.emit(FinPartieEvent::VERIFIER_FIN_PARTIE);
}

void Effectifs::verifier_fin_partie(Perso& perso)
{
    if (perso.est(Classe::Combattant | Classe::BatimentOffensif | Classe::BatimentResurrection)) {
        _persos.emit(FinPartieEvent::VERIFIER_FIN_PARTIE);
    }
    // Townspeople match none of these branches: their count already moved when they became ghosts.
    if (est_monstre(perso)) {
        retirer_monstre(perso);
    } else if (perso.est(Classe::Soldat)) {
        retirer_soldat(perso);
    } else if (perso.est(Classe::BatimentDonjon)) {
        annuler_attentes(perso.equipe);
    } else if (auto* caserne = perso.comme<BatimentCaserne>()) {
        dissoudre_garnison(*caserne);
    }
}

bool Effectifs::allie(int equipe) const
{
    return equipe == _persos.joueur->equipe;
}

// Null for an unknown race or a record that is not a monster. Requests are filtered through this
// before being created or queued, which is why `creer_agresseur` dereferences the result without a
// test.
const Fiche* Effectifs::fiche_de(const VaguesCreerPerso& demande) const
{
    const Fiche* fiche = _monde.donnees().trouver(demande.race);
    return fiche && fiche->type == fiches::Type::monster ? fiche : nullptr;
}

void Effectifs::compter(int equipe, int variation)
{
    if (allie(equipe)) {
        _nbVillageois += variation;
        _persos.emit(VaguesActualiserEvent::ACTUALISER_NB_VILLAGEOIS, {_nbVillageois});
    } else {
        _nbMonstres += variation;
        _persos.emit(VaguesActualiserEvent::ACTUALISER_NB_MONSTRES, {_nbMonstres});
    }
}

void Effectifs::definir_villageois(int nombre, int maximum)
{
    _nbVillageoisMax = maximum;
    _nbVillageois = nombre;
    _persos.emit(VaguesActualiserEvent::ACTUALISER_NB_VILLAGEOIS_MAX, {_nbVillageoisMax});
    _persos.emit(VaguesActualiserEvent::ACTUALISER_NB_VILLAGEOIS, {_nbVillageois});
}

void Effectifs::creer_agresseur(const VaguesCreerPerso& demande)
{
    const Vec2 entree{static_cast<double>(demande.x), static_cast<double>(demande.y)};
    Perso& monstre = *_persos.creer_perso(
        *fiche_de(demande), {.position = entree, .equipe = demande.equipe, .ia = true, .agresseur = true});
    monstre.comme<Mobile>()->aller(demande.destinationX, demande.destinationY);
    compter_actif(monstre);
}

void Effectifs::retirer_monstre(const Perso& monstre)
{
    // The death of any enemy makes room, even that of a rival town's inhabitant, which never took any.
    const bool faitPlace = _actifs.erase(monstre.id) > 0 || !allie(monstre.equipe);
    compter(monstre.equipe, -1);
    if (!faitPlace) {
        return;
    }
    // A free place is not certain even now: if prebuilt monsters brought the active count to 12
    // under a cap of 10, this death leaves 11 and nobody enters.
    --_nbMonstresActifs;
    if (!_monstresEnAttente.empty() && _nbMonstresActifs < _nbMonstresMax) {
        // Taken out of the queue before the creation, since `pop_front` destroys the element and a
        // reference to it would dangle.
        const VaguesCreerPerso demande = std::move(_monstresEnAttente.front());
        _monstresEnAttente.pop_front();
        creer_agresseur(demande);
    }
}

void Effectifs::retirer_soldat(const Perso& soldat)
{
    Ville* ville = _persos.ville_de(soldat.equipe);
    if (!ville) {
        return;
    }
    --ville->nbSoldats;
    // With a cap of 5, a drop from 6 active soldiers to 5 lets nobody out, while a drop from 5 to
    // 4 frees one recruit.
    if (--ville->nbSoldatsActifs >= ville->nbSoldatsMax) {
        return;
    }
    // The first barracks of that side with a garrison gives up its longest-waiting recruit, and
    // the search stops there: one death frees at most one.
    for (BatimentCaserne& caserne : _persos.batimentCaserne) {
        if (caserne.equipe == soldat.equipe && !caserne.garnison.empty()) {
            const Fiche& recrue = *caserne.garnison.front();
            caserne.garnison.pop_front();
            --ville->nbSoldats; // It is counted again as it comes out.
            _persos.creations().liberer_soldat(caserne, recrue);
            _persos.emit(PersosEvent::ACTUALISER_SOLDATS, {&caserne});
            return;
        }
    }
}

// The recruits are lost with their barracks. They leave the total alone, having never been counted
// as active.
void Effectifs::dissoudre_garnison(BatimentCaserne& caserne)
{
    if (Ville* ville = _persos.ville_de(caserne.equipe)) {
        ville->nbSoldats -= static_cast<int>(caserne.garnison.size());
    }
    caserne.garnison.clear();
}

// Drops the queued monsters of a side whose lair is destroyed and takes them off the shown count.
// Those already on the map stay, and are counted off as they die.
void Effectifs::annuler_attentes(int equipe)
{
    const auto nombre = std::erase_if(_monstresEnAttente,
                                      [equipe](const VaguesCreerPerso& demande) { return demande.equipe == equipe; });
    if (nombre > 0) {
        // The number is unsigned, so it is converted before the sign changes; negating it first
        // would wrap around.
        compter(equipe, -static_cast<int>(nombre));
    }
}

} // namespace tarvel::jeuModele
