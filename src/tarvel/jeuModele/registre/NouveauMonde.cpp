/*
 * Peoples a new world from its configuration: towns with their heroes, lairs and inhabitants, then
 * stocks, prebuilt entities and scattered land resources. The order in `init` matters, because
 * each stage works on what the earlier ones put in the registry. `init2` is a separate later step
 * that hands out items to the entities `init` created. Records or places that cannot be found cost
 * the entry concerned and do not stop the rest.
 */
#include "tarvel/jeuModele/registre/NouveauMonde.h"

#include "platform/core/EventLoop.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "tarvel/fiches/Fiche.h"
#include "tarvel/jeuModele/Donnees.h"
#include "tarvel/jeuModele/Monde.h"
#include "tarvel/jeuModele/Persos.h"
#include "tarvel/jeuModele/Terrain.h"
#include "tarvel/jeuModele/TirageAlea.h"
#include "tarvel/jeuModele/perso/BatimentDonjon.h"
#include "tarvel/jeuModele/perso/Fondations.h"
#include "tarvel/jeuModele/perso/Joueur.h"
#include "tarvel/jeuModele/perso/Soldat.h"
#include "tarvel/jeuModele/perso/composants/CaracteristiquePrimaire.h"
#include "tarvel/jeuModele/perso/composants/Ressource.h"
#include "tarvel/jeuModele/perso/evenements/CreationPersoEvent.h"
#include "tarvel/jeuModele/registre/Creations.h"
#include "tarvel/jeuModele/registre/Effectifs.h"
#include "tarvel/jeuModele/registre/Emplacements.h"
#include "tarvel/jeuModele/ville/Ville.h"

#include <cmath>

namespace tarvel::jeuModele {

using fiches::Type;

namespace {

/// How far from its town's site an inhabitant may start, on each axis.
constexpr double RAYON_VILLE = 160;

/// The search for a place beside an owner starts just behind its feet.
constexpr int DERRIERE_PROPRIETAIRE = -2;

/// After that many draws in a row that find no room, the map is taken to be full.
constexpr int ESSAIS_PAR_RESSOURCE = 1000;

// Zero means the middle of the map, not the first cell: on a map 3000 pixels wide, 0 gives 1500,
// while cell 5 of 40 pixels gives 200.
double coordonnee_du_site(int numeroCase, int tailleCase, int tailleCarte)
{
    return numeroCase != 0 ? static_cast<double>(numeroCase) * tailleCase : tailleCarte / 2.0;
}

// Accepts null and entities that are not adventurers, and gives them nothing, so callers can pass
// a lookup's result directly.
void donner_objets(Perso* perso, const fiches::Quantites& objets)
{
    if (auto* aventurier = perso ? perso->comme<Aventurier>() : nullptr) {
        for (const auto& [id, quantite] : objets) {
            aventurier->ajouter_objet(id, quantite);
        }
    }
}

void personnaliser(Vivant& habitant, const Configuration::Personnage& personnage)
{
    if (auto* aventurier = habitant.comme<Aventurier>(); aventurier && personnage.apparence) {
        aventurier->charger_apparence(*personnage.apparence);
    }
    // Zero stands for a life left unset, and the one from creation is kept.
    if (personnage.vie != 0) {
        habitant.editer_vie(personnage.vie);
    }
}

void regler_vie(Vivant& vivant, const Configuration::Prefabrique& entree)
{
    // The maximum comes first and also fills the life; a separate life value then replaces it. An
    // entry with a maximum of 200 and no life starts at 200 of 200.
    if (entree.vieMax != 0) {
        vivant.vie->definir_scoreMax(entree.vieMax);
        vivant.vie->definir_score(entree.vieMax);
    }
    if (entree.vie != 0) {
        vivant.editer_vie(entree.vie);
    }
}

} // namespace

NouveauMonde::NouveauMonde(Monde& monde, const Configuration& config)
    : _monde(monde), _persos(monde.persos()), _config(config)
{
}

void NouveauMonde::init()
{
    // The towns must be loaded before anyone is created, as later stages look them up by side or
    // number.
    _persos.charger_villes(_config);
    for (int no = 0; no < std::ssize(_config.villes); ++no) {
        peupler_ville(no);
    }
    // Done before the prebuilt entities exist, so a prebuilt townsperson gets no share of the
    // town's stocks.
    donner_stocks();
    for (const Configuration::Prefabrique& entree : _config.prefabriques) {
        prefabriquer(entree);
    }
    // Sown after towns and prebuilt entities, so that resources take the room these leave.
    semer_ressources();
    _persos.actualiser_epoques();
    // Last, because it counts the entities created above and needs the prebuilt monsters already
    // marked as active.
    _persos.effectifs().init(_config.nbMonstresMax);
}

// Items add up: a described character gets those of its town, then its own.
void NouveauMonde::init2()
{
    for (Vivant& perso : _persos.combattants) {
        if (const Configuration::Ville* ville = ville_de(perso)) {
            donner_objets(&perso, ville->objets);
        }
    }
    // As everywhere in a mission, the characters are taken to follow the hero in id order.
    int id = 0;
    for (const Configuration::Personnage& personnage : _config.personnages) {
        // The first entry goes to id 1, the second to id 2. An entry without items still uses up
        // its number.
        donner_objets(_persos.persos.trouver(++id), personnage.objets);
    }
}

void NouveauMonde::peupler_ville(int no)
{
    const Configuration::Ville& ville = _config.villes[no];
    const Terrain& terrain = _monde.terrain();
    const Vec2 site{coordonnee_du_site(ville.x, Terrain::LARGEUR_CASE, terrain.largeur()),
                    coordonnee_du_site(ville.y, Terrain::HAUTEUR_CASE, terrain.hauteur())};
    if (no == 0) {
        for (const Json& personnage : _config.heros()) {
            _persos.creer_joueur(personnage, site, ville.equipe);
        }
    }

    const Fiche* repaire = peuple(no) ? _monde.donnees().trouver(peuple(no)->dungeon) : nullptr;
    // A town whose people has no lair record, or one of another type, simply goes without.
    if (repaire && repaire->type == Type::dungeon) {
        auto& donjon =
            *_persos.creer_perso(*repaire, {.position = site, .equipe = ville.equipe})->comme<BatimentDonjon>();
        donjon.init_vagues(ville.habitants);
        donjon.ville = no;
    }
    // The hero counts among the first town's inhabitants: with one hero, a figure of 5 creates 4
    // others.
    creer_habitants(no, site, no == 0 ? ville.habitants - 1 : ville.habitants);
}

void NouveauMonde::creer_habitants(int no, Vec2 site, int nombre)
{
    const auto situer = [this](double impose, double centre) -> double {
        // Each axis is settled separately, so an entry may fix x and leave y to chance. With a
        // centre of 1000, a draw of 0.75 gives 1000 + 0.5 * 160 = 1080.
        return impose != 0 ? impose : round_int(centre + (2 * _monde.alea() - 1) * RAYON_VILLE);
    };
    const Configuration::Personnage anonyme;
    const Fiche* race = nullptr;
    for (int rang = 0; rang < nombre; ++rang) {
        // Descriptions apply to the first town alone, and those beyond its number of inhabitants
        // are not used.
        const bool decrit = no == 0 && rang < std::ssize(_config.personnages);
        const Configuration::Personnage& personnage = decrit ? _config.personnages[rang] : anonyme;
        // An entry that names no race takes that of the one before it.
        if (!personnage.race.empty()) {
            race = _monde.donnees().trouver(personnage.race);
        } else if (!decrit || !race) {
            // An undescribed inhabitant is drawn afresh each time, although `race` still holds the
            // previous one. A described one without a race draws only when there is none to
            // inherit.
            race = tirer_habitant(no);
        }
        if (!race) {
            // An unknown race loses its place: nobody is created instead, and the town starts
            // smaller.
            continue;
        }

        const Vec2 place{situer(personnage.position.x, site.x), situer(personnage.position.y, site.y)};
        Perso* perso = _persos.creer_perso(*race, {.position = place, .equipe = _config.villes[no].equipe, .ia = true});
        if (auto* habitant = perso ? perso->comme<Vivant>() : nullptr) {
            // `Effectifs::init` relies on this number to include the first town's monsters in the
            // friendly maximum.
            habitant->ville = no;
            personnaliser(*habitant, personnage);
        }
    }
}

// A people with playable characters draws evenly among the playable races; otherwise, or without
// any people, a monster is drawn for the town's current age.
const Fiche* NouveauMonde::tirer_habitant(int no) const
{
    const Donnees& donnees = _monde.donnees();
    if (peuple(no) && peuple(no)->playableCharacters) {
        return donnees.trouver(donnees.racesJouables[_monde.boucle().random().index(donnees.racesJouables.size())]);
    }
    return TirageAlea(donnees.monstres, _persos.villes[no]->epoqueActuelle()).tirage(_monde);
}

const Fiche* NouveauMonde::peuple(int no) const
{
    const auto& peuples = _monde.donnees().peuples;
    // The index is not checked, so the configured people must exist whenever the table is not
    // empty.
    return peuples.empty() ? nullptr : peuples[_config.villes[no].peuple];
}

/// The town whose starting stocks and items a townsperson gets: that of its side.
const Configuration::Ville* NouveauMonde::ville_de(const Perso& perso) const
{
    // Null for anyone but a townsperson, which lets `donner_stocks` use the cast to `Artisan`
    // without a test.
    const Ville* ville = perso.est(Classe::Artisan) ? _persos.ville_de(perso.equipe) : nullptr;
    return ville ? &_config.villes[ville->no] : nullptr;
}

void NouveauMonde::donner_stocks()
{
    for (Vivant& perso : _persos.combattants) {
        const Configuration::Ville* ville = ville_de(perso);
        if (!ville) {
            continue;
        }
        for (Ressource& ressource : perso.comme<Artisan>()->ressources) {
            // A uniform stock overrides the individual ones: at 50, each resource starts at 50
            // whatever `stocks` says.
            ressource.definir_quantite(ville->stockUniforme.value_or(fiches::valeur_ou(ville->stocks, ressource.id)));
        }
    }
}

void NouveauMonde::prefabriquer(const Configuration::Prefabrique& entree)
{
    const Fiche* fiche = _monde.donnees().trouver(entree.id);
    Perso* proprietaire = entree.proprietaire != 0 ? _persos.persos.trouver(entree.proprietaire) : nullptr;
    const auto place = fiche ? placer(entree, *fiche, proprietaire) : std::nullopt;
    if (!place) {
        log::warn("The prebuilt \"{}\" is left out: it has no record or no place", entree.id);
        return;
    }
    // Non-zero progress asks for a building site instead of a finished entity. A site needs an
    // owner, and an entry without one creates nothing.
    if (entree.avancement != 0) {
        if (proprietaire) {
            entamer_chantier(*fiche, *place, *proprietaire, entree.avancement);
        }
        return;
    }

    // An owner passes on its side, except to animals, and turns a monster into a soldier unless
    // its record names a behaviour.
    Perso* perso = _persos.creer_perso(
        *fiche, {.position = *place,
                 .equipe = proprietaire && fiche->type != Type::animal ? proprietaire->equipe : SANS_EQUIPE,
                 .ia = fiche->type == Type::monster || fiche->type == Type::buildingMonster,
                 .soldat = proprietaire != nullptr});
    if (!perso) {
        return;
    }
    if (proprietaire) {
        confier(*perso, *proprietaire, entree.ordre);
    } else {
        // An ownerless monster takes up room under the cap, as a wave's would; `compter_actif`
        // ignores other entities.
        _persos.effectifs().compter_actif(*perso);
    }
    if (auto* vivant = perso->comme<Vivant>()) {
        regler_vie(*vivant, entree);
    }
}

std::optional<Vec2> NouveauMonde::placer(const Configuration::Prefabrique& entree, const Fiche& fiche,
                                         const Perso* proprietaire) const
{
    // Both coordinates must be non-zero to count as a position; otherwise a place is sought beside
    // the owner. A given position is taken without checking that it is free.
    if (entree.position.x != 0 && entree.position.y != 0) {
        // With a spread of 50, a draw of 0.25 shifts the entity by -25. A zero spread draws
        // nothing.
        const auto ecart = [this](double rayon) { return rayon != 0 ? (2 * _monde.alea() - 1) * rayon : 0; };
        return entree.position + Vec2{ecart(entree.dispersion.x), ecart(entree.dispersion.y)};
    }
    if (proprietaire) {
        return trouver_position_libre_construction_illimite(*proprietaire, fiche.width, fiche.height,
                                                            DERRIERE_PROPRIETAIRE);
    }
    return std::nullopt;
}

// The place is already settled, so the creation is told not to look for another.
void NouveauMonde::entamer_chantier(const Fiche& fiche, Vec2 place, Perso& proprietaire, double avancement)
{
    Perso* perso = _persos.creations().perso_creer_perso({.creation = &fiche,
                                                          .x = to_int(place.x),
                                                          .y = to_int(place.y),
                                                          .equipe = proprietaire.equipe,
                                                          .rechercheEmplacement = false,
                                                          .demandeur = &proprietaire});
    if (auto* chantier = perso ? perso->comme<Fondations>() : nullptr) {
        // Progress is a fraction, held between 0 and 1: with 300 left to build, 0.5 does 150 at
        // once.
        chantier->construire(to_int(bounded(avancement, 0.0, 1.0) * chantier->constructionRestante()));
    }
}

void NouveauMonde::confier(Perso& perso, Perso& proprietaire, int ordre)
{
    auto* habitant = proprietaire.comme<Artisan>();
    if (habitant && perso.est(Classe::Maison)) {
        attribuer_maison(*habitant, *perso.comme<Vivant>());
    }
    auto* soldat = perso.comme<Soldat>();
    // The order's numeric value must lie above `ORDRE_ATTAQUE` and no higher than `ORDRE_ARRET`,
    // so the sequence of those constants matters. Other values leave the soldier as it was
    // created.
    if (soldat && ordre > Serviteur::ORDRE_ATTAQUE && ordre <= Serviteur::ORDRE_ARRET) {
        soldat->arreter();
        soldat->definir_origine(to_int(soldat->x()), to_int(soldat->y()), proprietaire.x(), proprietaire.y());
        soldat->ordre = ordre;
        soldat->revenirPositionOrigine = false;
    }
}

// Needs at least one town, whose last age limits the draw. An empty table sows nothing and gives
// no warning.
void NouveauMonde::semer_ressources()
{
    const TirageAlea tirage(_monde.donnees().ressourcesTerrain, _config.villes.front().derniereEpoque);
    const Terrain& terrain = _monde.terrain();
    int reste = tirage.vide() ? 0 : _config.nbRessources;
    // Failures are counted in a row and cleared by each success, so the total number of draws may
    // go well beyond the limit. Each try draws a new resource too, and a smaller one may fit where
    // a larger did not.
    for (int echecs = 0; reste > 0 && echecs < ESSAIS_PAR_RESSOURCE;) {
        const Fiche& fiche = *tirage.tirage(_monde);
        // The ranges keep the whole footprint on the map, given its anchor at the bottom centre.
        // On a map 1000 wide, a resource 100 wide gets an x from 50 to 949.
        const double x = std::trunc(_monde.alea() * (terrain.largeur() - fiche.width) + fiche.width * 0.5);
        const double y = std::trunc(_monde.alea() * (terrain.hauteur() - fiche.height) + fiche.height);
        if (!position_libre_contruction(_monde, fiche.width, fiche.height, to_int(x), to_int(y))) {
            ++echecs;
            continue;
        }
        // Wild herds are on side 0, whose missiles therefore fly past them.
        _persos.creer_perso(fiche, {.position = {x, y}, .equipe = fiche.hasProduce ? 0 : SANS_EQUIPE});
        --reste;
        echecs = 0;
    }
    if (reste > 0) {
        log::warn("The map has no room for the last {} land resources", reste);
    }
}

} // namespace tarvel::jeuModele
