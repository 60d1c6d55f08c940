/*
 * Makes one decision for a townsperson, from a fixed order of needs and a few random draws.
 * decider settles death, wounds and arms first, then either continues the fight or calls occuper,
 * which stops at the first need that claims the decision; projects come last. The item, soldier or
 * building planned is stored on the townsperson, so that later decisions advance it step by step.
 * A building thus passes from choisir_projet to construire_batiment, and its site then to
 * reparer_batiment.
 */
#include "tarvel/jeuModele/ia/Habitant.h"

#include "platform/core/Numbers.h"
#include "tarvel/fiches/Fiche.h"
#include "tarvel/jeuModele/Persos.h"
#include "tarvel/jeuModele/grille/GrilleSpatiale.h"
#include "tarvel/jeuModele/ia/Approvisionnement.h"
#include "tarvel/jeuModele/ia/Equipement.h"
#include "tarvel/jeuModele/ia/IA.h"
#include "tarvel/jeuModele/ia/Soins.h"
#include "tarvel/jeuModele/ia/Tirage.h"
#include "tarvel/jeuModele/perso/Animal.h"
#include "tarvel/jeuModele/perso/Artisan.h"
#include "tarvel/jeuModele/perso/BatimentMobile.h"
#include "tarvel/jeuModele/perso/BatimentResurrection.h"
#include "tarvel/jeuModele/perso/Fondations.h"
#include "tarvel/jeuModele/perso/composants/CaracteristiquePrimaire.h"
#include "tarvel/jeuModele/perso/composants/ObjetEquipe.h"

#include <algorithm>

namespace tarvel::jeuModele {

using fiches::Fiche;

namespace {

// How full a gauge is when it comes before wounds, and before the town.
constexpr double SEUIL_URGENT = 0.1;
constexpr double SEUIL_BAS = 0.5;

// The odds of each impulse, at one decision.
constexpr double CHANCE_TRESOR = 0.02;
constexpr double CHANCE_MONTURE = 0.1;
constexpr double CHANCE_REPARER = 0.5;
constexpr double CHANCE_MAISON = 0.05;
constexpr double CHANCE_PROJET_OBJET = 0.95;
constexpr double CHANCE_PROJET_SOLDAT = 0.15;
constexpr double CHANCE_COMBAT_PROCHE = 0.95;

// The odds of risking a fight in an epoch where nobody can be brought back.
constexpr double COURAGE_DEFENSE = 0.65;
constexpr double COURAGE_CONQUETE = 0.5;

constexpr double RAYON_MONTURE = 192;
constexpr double RAYON_REPARATION = 1024;
constexpr int RAYON_COMBAT = 512;

bool chantier_de(const Perso& batiment, const Fiche* genre)
{
    const auto* chantier = batiment.comme<Fondations>();
    return chantier && chantier->creation == genre;
}

bool futur_sanctuaire(const Perso& chantier)
{
    // The cast holds because the searches that use this test are limited to Role::CHANTIER.
    return static_cast<const Fondations&>(chantier).creation->type == fiches::Type::resurrectTower;
}

bool a_reparer(const Perso& perso)
{
    const auto& batiment = static_cast<const Vivant&>(perso);
    const auto* golem = batiment.comme<BatimentMobile>();
    // A mobile building qualifies while it is idle, not while it is busy.
    return batiment.vivant() && batiment.blesse() && (!golem || golem->enAttente());
}

/// A town can use any number of these, so several may be raised at once.
bool est_defense(const Fiche& genre)
{
    return genre.category == "defenseTower" || genre.category == "buildingMonster";
}

} // namespace

// _catalogues is initialised through _ia, so _ia has to be declared before it in the class.
Habitant::Habitant(Monde& monde, Artisan& artisan)
    : _monde(monde), _ia(monde.ia()), _catalogues(_ia.catalogues()), _artisan(artisan)
{
}

void Habitant::decider()
{
    if (!_artisan.vivant()) {
        if (_artisan.enAttente()) {
            _ia.trouver_batimentResurrection(_artisan);
        }
        return;
    }
    if (blesse()) {
        Soins soins(_monde, _artisan);
        soins.recuperer_caracteristiquePrimaire(Vivant::CARAC_VIE);
        soins.prevoir_remede(Vivant::CARAC_VIE);
    }
    if (_artisan.iaMemoireCible) {
        // It backed off to shoot from a distance, and now turns round.
        if (!_artisan.iaArmesDistancesPreferees.empty() && !_artisan.iaArmesDistancesMunitionsNecessaires) {
            attaquer(IA::SANS_LIMITE);
        }
        // Cleared even when there was nothing to shoot with, so turning round is tried once.
        _artisan.iaMemoireCible = false;
    }
    Equipement(_monde, _artisan).gerer_equipement();
    // Loot can wait for a fight that the player has ordered.
    if (_monde.alea() <= CHANCE_TRESOR && !_artisan.suitOrdre) {
        _ia.trouver_tresor_proche(_artisan);
    }

    // The state is tested after the steps above, since an attack ordered there can end the rest.
    if (_artisan.enAttente()) {
        occuper();
    } else if (_artisan.enCombat()) {
        poursuivre_combat();
    }
}

void Habitant::occuper()
{
    Soins soins(_monde, _artisan);
    // The results have opposite senses: trouver_monture gives true when it has given an order,
    // while the methods after it give true when the next need may have its turn.
    if (trouver_monture() || !soins.recuperer_caracteristiques(SEUIL_URGENT)) {
        return;
    }
    if (blesse()) {
        soins.trouver_ressource_procheCarac(Vivant::CARAC_VIE, false);
        return;
    }
    // The needs are tested in turn, and the first that gives false ends the decision. A gauge at
    // 0.3 passes the earlier threshold of 0.1 and is seen to here.
    if (!soins.recuperer_caracteristiques(SEUIL_BAS) || !reparer_batiment() || !construire_maison()) {
        return;
    }
    chercher_combat();
    // chercher_combat returns nothing; a fight that it started shows in the townsperson no longer
    // waiting.
    if (_artisan.enAttente()) {
        avancer_projets();
    }
}

void Habitant::poursuivre_combat()
{
    if (blesse()) {
        _ia.recuperer_caracteristiquePrimaire(_artisan, Vivant::CARAC_VIE);
    } else if (!_artisan.suitOrdre && !_artisan.cibleCombat->est<Animal>()) {
        // Moves on to the nearest target, which may differ from the present one. An ordered fight
        // and a hunt are left alone, or the game would be abandoned for another target.
        attaquer(IA::SANS_LIMITE);
    }
}

bool Habitant::blesse() const
{
    return _artisan.vie->resteRecuperer() > 0;
}

void Habitant::attaquer(int rayon)
{
    if (Vivant* cible = _ia.trouver_cible_proche(_artisan, rayon)) {
        _artisan.attaquer(*cible);
    }
}

void Habitant::chercher_combat()
{
    const int epoque = _artisan.epoque;
    const bool sansRetour = _catalogues.batimentsResurrectionEpoques[epoque].empty();
    const bool approvisionne = !_artisan.iaArmesDistancesMunitionsNecessaires;

    // An aggressive side attacks if it has a finished resurrection building or, where the epoch
    // offers none, if it has ammunition, a ranged weapon of this very epoch and a draw under 0.65.
    // Any other side needs complete equipment on top of the building or, where the epoch offers
    // none, ammunition and a draw under 0.5.
    if (_ia.agressif()) {
        const bool bienArme =
            approvisionne && std::ranges::any_of(_artisan.iaArmesDistancesPreferees,
                                                 [&](const ObjetEquipe* arme) { return arme->donnees->age == epoque; });
        if (possede_batiments_resurrection(false) || (sansRetour && bienArme && _monde.alea() < COURAGE_DEFENSE)) {
            attaquer(_monde.alea() < CHANCE_COMBAT_PROCHE ? RAYON_COMBAT : IA::SANS_LIMITE);
        }
    } else if ((_artisan.iaEquipementAuMax && possede_batiments_resurrection(false)) ||
               (sansRetour && approvisionne && _monde.alea() < COURAGE_CONQUETE)) {
        attaquer(IA::SANS_LIMITE);
    }
}

bool Habitant::trouver_monture()
{
    if (_artisan.monture || _monde.alea() >= CHANCE_MONTURE) {
        return false;
    }
    for (Mobile& monture : _monde.persos().montures) {
        // The first living mount of the list within 192 is taken, not the nearest.
        if (monture.vivant() && _artisan.distance(monture) < RAYON_MONTURE) {
            _artisan.aller_travailler(monture);
            return true;
        }
    }
    return false;
}

bool Habitant::reparer_batiment()
{
    Vivant* batiment = chantier_de_resurrection();
    batiment = batiment ? batiment : batiment_abime();
    // A building of the planned kind is worked on whenever it is the one found; for others a draw
    // under 0.5 is needed. Kinds are matched by address.
    if (batiment && (_monde.alea() < CHANCE_REPARER || &genre_de(*batiment) == _artisan.iaConstruireBatiment)) {
        Approvisionnement(_monde, _artisan).reparer_batiment2(*batiment);
        return false;
    }
    return true;
}

Vivant* Habitant::chantier_de_resurrection() const
{
    const Recherche recherche{Role::CHANTIER, Camp::ami_de(_artisan.equipe), _artisan.position(), RAYON_REPARATION};
    return static_cast<Vivant*>(_monde.grille().plus_proche(recherche, futur_sanctuaire).perso);
}

Vivant* Habitant::batiment_abime() const
{
    // A site of what it means to build comes first, however far it is.
    if (_artisan.iaConstruireBatiment) {
        for (Vivant& batiment : _monde.persos().batiments) {
            if (batiment.equipe == _artisan.equipe && chantier_de(batiment, _artisan.iaConstruireBatiment) &&
                a_reparer(batiment)) {
                return &batiment;
            }
        }
    }
    const Recherche recherche{Role::BATIMENT, Camp::ami_de(_artisan.equipe), _artisan.position(), RAYON_REPARATION};
    return static_cast<Vivant*>(_monde.grille().plus_proche(recherche, a_reparer).perso);
}

bool Habitant::construire_maison()
{
    if (_monde.alea() > CHANCE_MAISON) {
        return true;
    }
    const Vivant* maison = _artisan.maison();
    if (maison && maison->est<Fondations>()) {
        // The house is still a site: fetch what a start lacks or, when nothing is lacking, go home
        // to it. Either way the decision is spent.
        if (!Approvisionnement(_monde, _artisan).rassembler_materiaux(genre_de(*maison))) {
            _artisan.rentrer_maison();
        }
        return false;
    }
    if (maison && _artisan.maisonEpoque >= _artisan.epoque) {
        return true;
    }
    const Fiche* genre = tirer(_monde, _catalogues.maisonsEpoques[_artisan.epoque]);
    // A kind no newer than the present house changes nothing: with a house of epoch 2, one of age
    // 2 is refused and one of age 3 replaces it.
    if (genre && (!maison || genre->age > _artisan.maisonEpoque)) {
        _artisan.demolir_maison();
        _artisan.iaConstruireBatiment = genre;
    }
    return true;
}

// A project that leads nowhere is dropped, or it would keep the townsperson from all others.
void Habitant::avancer_projets()
{
    // One project advances in a decision, an item before a soldier and a soldier before a
    // building. A new one is merely noted by choisir_projet and acted on later.
    Approvisionnement recherche(_monde, _artisan);
    if (const Fiche* objet = _artisan.iaConstruireObjet) {
        recherche.fabriquer_objet(*objet);
        if (recherche.impasse()) {
            _artisan.iaConstruireObjet = nullptr;
        }
    } else if (const Fiche* soldat = _artisan.iaConstruireSoldat) {
        recherche.recruter_soldat(*soldat);
        if (recherche.impasse()) {
            _artisan.iaConstruireSoldat = nullptr;
        }
    } else if (const Fiche* genre = _artisan.iaConstruireBatiment) {
        construire_batiment(*genre);
    } else {
        choisir_projet();
    }
}

void Habitant::choisir_projet()
{
    const int epoque = _artisan.epoque;
    const bool protege = possede_batiments_resurrection();
    // The second draw matters after the first has failed: with even draws between 0 and 1, a
    // protected side picks a soldier in 0.05 * 0.15 = 0.75% of cases and a building in 4.25%.
    // Without protection it is a building every time.
    if (_monde.alea() < CHANCE_PROJET_OBJET && protege) {
        _artisan.iaConstruireObjet = Equipement(_monde, _artisan).choisir_objet_a_fabriquer();
    } else if (_monde.alea() < CHANCE_PROJET_SOLDAT && protege) {
        _artisan.iaConstruireSoldat = tirer(_monde, _catalogues.soldatsEpoques[epoque]);
    } else {
        const Catalogues::Fiches& tours = _catalogues.toursDefenseEpoques[epoque];
        const Catalogues::Fiches& sanctuaires = _catalogues.batimentsResurrectionEpoques[epoque];
        // An unprotected side plans a resurrection building first; towers come once it is
        // protected or where the epoch has no such building.
        const bool tour = !tours.empty() && (sanctuaires.empty() || protege);
        _artisan.iaConstruireBatiment = tirer(_monde, tour ? tours : sanctuaires);
    }
}

void Habitant::construire_batiment(const Fiche& genre)
{
    Approvisionnement recherche(_monde, _artisan);
    if (!_artisan.peut_payer_creation(genre)) {
        recherche.rassembler_materiaux(genre);
        if (recherche.impasse()) {
            _artisan.iaConstruireBatiment = nullptr;
        }
    } else if (est_defense(genre) || manque_batiment(genre)) {
        // The plan stays set after the founding: batiment_abime uses it to find the site from
        // afar, and reparer_batiment2 clears it.
        recherche.fonder(genre);
    } else {
        _artisan.iaConstruireBatiment = nullptr;
    }
}

bool Habitant::possede_batiments_resurrection(bool chantiersCompris) const
{
    for (const BatimentResurrection& sanctuaire : _monde.persos().batimentResurrection) {
        // Finished buildings are matched on the exact side, sites through Camp::ami_de and without
        // a radius.
        if (sanctuaire.equipe == _artisan.equipe) {
            return true;
        }
    }
    const Recherche partout{Role::CHANTIER, Camp::ami_de(_artisan.equipe), _artisan.position()};
    return chantiersCompris && _monde.grille().plus_proche(partout, futur_sanctuaire).perso;
}

/// Nobody, of whatever side, is building that kind at the moment. Finished ones do not count.
bool Habitant::manque_batiment(const Fiche& genre) const
{
    // When this finds a site, construire_batiment drops its plan, except for defences, for which
    // it does not ask.
    const Recherche partout{Role::CHANTIER, Camp::tous(), _artisan.position()};
    return !_monde.grille().plus_proche(partout, [&](const Perso& p) { return chantier_de(p, &genre); }).perso;
}

} // namespace tarvel::jeuModele
