/*
 * Works back from a wish to an order: from the thing wanted to a source in the catalogues, then to
 * the nearest place of that kind, and, when the place or its price is missing, to the resource
 * lacking first. The methods call one another recursively along that chain. _entrepris remembers
 * the kinds already attempted and so keeps the recursion finite, while _impasse records a dead
 * end. Neither is reset, so an object serves a single decision.
 */
#include "tarvel/jeuModele/ia/Approvisionnement.h"

#include "tarvel/fiches/Fiche.h"
#include "tarvel/jeuModele/ia/IA.h"
#include "tarvel/jeuModele/ia/Tirage.h"
#include "tarvel/jeuModele/perso/Animal.h"
#include "tarvel/jeuModele/perso/Artisan.h"
#include "tarvel/jeuModele/perso/Fondations.h"
#include "tarvel/jeuModele/perso/composants/Ressource.h"

#include <algorithm>

namespace tarvel::jeuModele {

using fiches::Fiche;

namespace {

/// It can be planted or bred.
bool se_cultive(const Fiche& genre)
{
    return genre.build && (genre.type == fiches::Type::landRessource || genre.type == fiches::Type::animal);
}

} // namespace

// The result refers to a record, not to the building, so callers can compare its address with that
// of a planned kind. A site must have its creation set.
const Fiche& genre_de(const Vivant& batiment)
{
    const auto* chantier = batiment.comme<Fondations>();
    return chantier ? *chantier->creation : *batiment.fiche;
}

Approvisionnement::Approvisionnement(Monde& monde, Artisan& artisan) : _monde(monde), _ia(monde.ia()), _artisan(artisan)
{
}

void Approvisionnement::fabriquer_objet(const Fiche& objet)
{
    trouver_creation(_ia.catalogues().objetsAteliers[objet.id]);
}

void Approvisionnement::recruter_soldat(const Fiche& soldat)
{
    trouver_creation(_ia.catalogues().soldatsAteliers[soldat.id]);
}

// One unit of each resource satisfies the test, not the full cost. True means that something was
// lacking, even if the search for it ended in an impasse without an order.
bool Approvisionnement::rassembler_materiaux(const Fiche& genre)
{
    const std::string* manque = materiau_manquant(genre);
    if (manque) {
        trouver_ressource(*manque);
    }
    return manque != nullptr;
}

void Approvisionnement::fonder(const Fiche& genre)
{
    _artisan.creer_perso(genre);
    _ia.gerer_mobile(_artisan);
}

void Approvisionnement::reparer_batiment2(Vivant& batiment)
{
    const Fiche& genre = genre_de(batiment);
    if (!entreprendre(genre)) {
        return;
    }
    _artisan.iaConstruireBatiment = nullptr;
    if (_artisan.peut_payer_creation(genre)) {
        _artisan.aller_reparer(batiment);
    } else {
        rassembler_materiaux(genre);
    }
}

void Approvisionnement::trouver_ressourceTerrain_proche(const Source& source, bool ignorerDanger)
{
    Perso* lieu = _ia.trouver_ressource_proche2(_artisan, source.producteur->id, ignorerDanger);
    // When danger counts, a missing place is treated like an unsafe one: flee, and if fuir gives
    // false, start over with danger ignored. That second call cannot come back to this branch.
    if (!ignorerDanger && !(lieu && _ia.zone_sure(lieu->x(), lieu->y(), _artisan.equipe))) {
        if (!_ia.fuir(_artisan)) {
            trouver_ressourceTerrain_proche(source);
        }
    } else if (lieu) {
        exploiter(*lieu, source.no);
    } else {
        creer_producteur(*source.producteur);
    }
}

const std::string* Approvisionnement::besoin_ressource_construction(const fiches::Quantites& cout, bool uneUnite) const
{
    for (const auto& [ressource, quantite] : cout) {
        // With 3 units held and a cost of 10, the resource is lacking for a full payment (3 < 10)
        // but not for a start (3 >= 1).
        if (stock(ressource) < (uneUnite ? 1 : quantite)) {
            return &ressource;
        }
    }
    return nullptr;
}

// One unit of each resource is enough to start a building: the rest is brought to the site.
const std::string* Approvisionnement::materiau_manquant(const Fiche& genre) const
{
    return genre.build ? besoin_ressource_construction(genre.build->costRessource, true) : nullptr;
}

int Approvisionnement::stock(std::string_view ressource) const
{
    const Ressource* reserve = _artisan.ressources.trouver(ressource);
    return reserve ? reserve->quantite() : 0;
}

void Approvisionnement::trouver_creation(const std::vector<Source>& sources)
{
    if (sources.empty()) {
        _impasse = true;
        return;
    }
    const auto& [atelier, no] = sources[tirer_rang(_monde, sources)];
    Perso* lieu = _ia.trouver_ressource_proche2(_artisan, atelier->id);
    if (!lieu) {
        if (!rassembler_materiaux(*atelier)) {
            creer_atelier(*atelier);
        }
    } else if (auto* chantier = lieu->comme<Fondations>()) {
        reparer_batiment2(*chantier);
    } else if (const std::string* manque = besoin_ressource_construction(atelier->produce[no].costRessource, false)) {
        // The entry has to be paid in full, unlike a site, which starts with one unit of each
        // resource.
        trouver_ressource(*manque);
    } else {
        _artisan.creer_objet(*lieu, no);
    }
}

void Approvisionnement::trouver_ressource(const std::string& ressource, const Fiche* aEviter)
{
    const std::vector<Source>& sources = _ia.catalogues().persoRessource[remonter_matieres(ressource)];
    // none_of is true for an empty list too, so both cases count as an impasse. With sources that
    // are out of reach the search still goes on.
    if (std::ranges::none_of(sources, [this](const Source& source) { return accessible(*source.producteur); })) {
        _impasse = true;
    }
    if (sources.empty()) {
        return;
    }
    std::size_t rang = tirer_rang(_monde, sources);
    if (sources[rang].producteur == aEviter) {
        // Steps to the following source, wrapping round: with 3 sources rank 2 becomes 0. A lone
        // source gives (0 + 1) % 1 = 0 and is kept.
        rang = (rang + 1) % sources.size();
    }
    trouver_ressourceTerrain_proche(sources[rang]);
}

/// The resource to fetch first: that one, or the raw material that it lacks, or what that lacks in turn.
const std::string& Approvisionnement::remonter_matieres(const std::string& ressource) const
{
    const Catalogues& catalogues = _ia.catalogues();
    Catalogues::Fiches suivies;
    // A material is followed once at most, otherwise two resources made from each other would keep
    // the loop below turning.
    const auto manque = [&](const Fiche* matiere) {
        return stock(matiere->id) == 0 && std::ranges::find(suivies, matiere) == suivies.end();
    };

    const std::string* voulue = &ressource;
    // Planks made from wood lead to wood when none is in stock. With one unit of wood held, the
    // loop stops at the planks.
    while (catalogues.exige_matieres(*voulue)) {
        const Catalogues::Fiches& matieres = catalogues.matieresPremieres[*voulue];
        const auto matiere = std::ranges::find_if(matieres, manque);
        if (matiere == matieres.end()) {
            break;
        }
        suivies.push_back(*matiere);
        voulue = &(*matiere)->id;
    }
    return *voulue;
}

void Approvisionnement::exploiter(Perso& lieu, int no)
{
    if (auto* gibier = lieu.comme<Animal>()) {
        // The entry number goes unused here: for game it can refer to the production list of the
        // remains, see Catalogues::classer_depouille.
        _artisan.attaquer(*gibier);
    } else if (auto* chantier = lieu.comme<Fondations>()) {
        reparer_batiment2(*chantier);
    } else {
        _artisan.aller_travailler(lieu);
        _artisan.creer_objet(lieu, no);
    }
}

/// The townsperson knows how to make such a producer, or there is one nearby.
bool Approvisionnement::accessible(const Fiche& genre) const
{
    const bool faisable = genre.type == fiches::Type::workshop || se_cultive(genre);
    return (faisable && _artisan.epoque >= genre.age) || _ia.trouver_ressource_proche2(_artisan, genre.id);
}

void Approvisionnement::creer_producteur(const Fiche& genre)
{
    const bool connu = _artisan.epoque >= genre.age;
    if (genre.type == fiches::Type::workshop) {
        if (connu) {
            creer_atelier(genre);
        }
    } else if (se_cultive(genre)) {
        if (connu) {
            _artisan.creer_perso(genre);
        }
        _ia.deplacement_aleatoire(_artisan);
    }
}

void Approvisionnement::creer_atelier(const Fiche& genre)
{
    if (!entreprendre(genre)) {
        return;
    }
    if (_artisan.peut_payer_creation(genre)) {
        fonder(genre);
    } else if (const std::string* manque = materiau_manquant(genre)) {
        trouver_ressource(*manque, &genre);
    }
}

/// False when the search has come back to a kind that it is already trying to build: a workshop costs what it makes.
bool Approvisionnement::entreprendre(const Fiche& genre)
{
    // Kinds are compared by address and stay listed for the whole search. Workshops and building
    // sites share the list, so a second attempt through either path is refused.
    if (std::ranges::find(_entrepris, &genre) != _entrepris.end()) {
        _impasse = true;
        return false;
    }
    _entrepris.push_back(&genre);
    return true;
}

} // namespace tarvel::jeuModele
