/*
 * Sends random player orders into a running game through its protocol. Each call picks one of four
 * families of orders, the family picks an order, and small helpers draw its fields from the live
 * world or, now and then, from absurd values. All the draws come from the caller's generator, so
 * their number and order are part of what a seed reproduces. The object keeps references to the
 * game's world and hero, so it must not outlive that game.
 */
#include "soak/Agitateur.h"

#include "platform/core/Numbers.h"
#include "tarvel/fiches/Fiche.h"
#include "tarvel/jeuModele/Donnees.h"
#include "tarvel/jeuModele/Monde.h"
#include "tarvel/jeuModele/Persos.h"
#include "tarvel/jeuModele/ia/Catalogues.h"
#include "tarvel/jeuModele/ia/IA.h"
#include "tarvel/jeuModele/perso/BatimentCaserne.h"
#include "tarvel/jeuModele/perso/Joueur.h"
#include "tarvel/jeuModele/perso/composants/Ressource.h"
#include "tarvel/messages/Protocole.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <limits>

namespace tarvel::headless {

namespace {

// Rolled anew for each field, so an order with several fields goes wrong more often: with three
// plain numbers, 1 - 0.94³ is about 17%.
constexpr double CHANCE_DE_DERAILLER = 0.06;
constexpr double PORTEE = 300;

using Entier = std::numeric_limits<int>;
using Reel = std::numeric_limits<double>;
// The extremes overflow under the simplest arithmetic: int has no positive counterpart for its
// minimum, and adding 1 to its maximum does not fit.
constexpr std::array ENTIERS_ABSURDES{-1, -2, 1'000'000, Entier::min(), Entier::max()};
// NaN compares false with everything, so a range check written as two rejections lets it through.
// The largest finite value becomes infinite once squared, as in a distance.
constexpr std::array REELS_ABSURDES{-5000.0, 1e12, Reel::max(), Reel::lowest(), Reel::infinity(), Reel::quiet_NaN()};

// Returns a reference into the list, which must therefore not be empty and must outlive the
// result.
template <class Liste>
const auto& parmi(Random& hasard, const Liste& liste)
{
    return liste[hasard.index(liste.size())];
}

} // namespace

// The hero is dereferenced here, so the game must have been started already. After a load a new
// object is needed, since the hero and the world are others.
Agitateur::Agitateur(Partie& partie, Random& hasard)
    : _hasard(hasard), _protocole(partie.protocole()), _monde(partie.monde()), _heros(*_monde.persos().joueur)
{
    std::ranges::copy_if(_monde.donnees().toutes, std::back_inserter(_constructibles),
                         [](const fiches::Fiche* fiche) { return fiche->build.has_value(); });
    // Keeps the items that the catalogue gives at least one workshop.
    std::ranges::copy_if(_monde.donnees().objets, std::back_inserter(_fabricables), [this](const fiches::Fiche* objet) {
        return !_monde.ia().catalogues().objetsAteliers[objet->id].empty();
    });
}

void Agitateur::ordonner()
{
    constexpr std::array FAMILLES{&Agitateur::diriger, &Agitateur::travailler, &Agitateur::consommer,
                                  &Agitateur::regler};
    (this->*parmi(_hasard, FAMILLES))();
}

void Agitateur::combler_heros()
{
    for (jeuModele::Ressource& ressource : _heros.ressources) {
        // Sets the stock rather than adding to it: a maximum of 200 gives 200, a maximum of 2000
        // gives 500, even if more was there.
        ressource.definir_quantite(std::min(ressource.quantiteMax(), 500));
    }
    // The four draws are independent, so the same item may come up twice.
    for (int i = 0; i < 4; ++i) {
        _heros.ajouter_objet(parmi(_hasard, _fabricables)->id, _hasard.chance(0.5) ? 1 : 3);
    }
}

void Agitateur::diriger()
{
    // Six draws for five orders: 4 and 5 both end in the default, which makes walking to an entity
    // twice as likely as any other order here.
    switch (_hasard.index(6)) {
    case 0:
        // Braced lists are evaluated from left to right, so the fields use up the generator in a
        // fixed order. Plain function arguments would leave that order to the compiler.
        return _protocole.messageJoueurDeplacer.send({acteur(), autour(_heros.x()), autour(_heros.y())});
    case 1:
        return _protocole.messageJoueurAttaquerEnnemiProche.send({acteur()});
    case 2:
        return _protocole.messageJoueurRevivre.send({acteur()});
    case 3:
        return _protocole.messageJoueurDonnerOrdre.send(
            {entier(4), {id_dans(_monde.persos().persosCollisions), cible()}});
    default:
        return _protocole.messageJoueurAllerPerso.send({acteur(), cible()});
    }
}

void Agitateur::travailler()
{
    const jeuModele::Persos& persos = _monde.persos();
    switch (_hasard.index(7)) {
    case 0:
        return _protocole.messageJoueurCreerPerso.send({acteur(), id_parmi(_constructibles)});
    case 1: {
        const std::string genre = id_parmi(_constructibles);
        // Two places of the same kind, with two x and two y. Now and then three kinds are sent for
        // the two places, so the lists differ in length.
        return _protocole.messageJoueurValiderEmplacement.send({acteur(),
                                                                std::vector(deraille() ? 3 : 2, genre),
                                                                {pixel_autour(_heros.x()), pixel_autour(_heros.x())},
                                                                {pixel_autour(_heros.y()), pixel_autour(_heros.y())}});
    }
    case 2:
        return _protocole.messageJoueurCreerObjet.send({acteur(), id_dans(persos.batiments), entier(6)});
    case 3:
        return _protocole.messageJoueurCreerObjet.send({acteur(), id_dans(persos.batimentCaserne), entier(2)});
    case 4:
        // Here the second field is the rank of an item in the hero's inventory instead of a
        // building's id, and the last field marks the difference.
        return _protocole.messageJoueurCreerObjet.send({acteur(), rang_objet(), entier(2), true});
    case 5:
        return _protocole.messageJoueurAllerPerso.send({acteur(), id_dans(persos.batiments)});
    default:
        return (_hasard.chance(0.8) ? _protocole.messageJoueurRentrerMaison : _protocole.messageJoueurDemolirMaison)
            .send({acteur()});
    }
}

void Agitateur::consommer()
{
    const jeuModele::Donnees& donnees = _monde.donnees();
    switch (_hasard.index(5)) {
    case 0:
        return _protocole.messageJoueurUtiliserRessource.send({acteur(), id_parmi(donnees.ressources), entier(20)});
    case 1:
        return _protocole.messageJoueurRecupererCaracteristiquePrimaire.send(
            {acteur(), id_parmi(donnees.caracteristiquesPrimaires)});
    case 2:
        return _protocole.messageJoueurUtiliserObjet.send({acteur(), entier(8), rang_objet(), _hasard.chance(0.5)});
    default:
        return _protocole.messageJoueurUtiliserObjet.send(
            {acteur(), _hasard.chance(0.5) ? -1 : 0, rang_objet(), _hasard.chance(0.5)});
    }
}

void Agitateur::regler()
{
    switch (_hasard.index(5)) {
    case 0:
        return _protocole.messageJoueurModeAuto.send({acteur(), _hasard.chance(0.7)});
    case 1:
        // Each edge is drawn around a centre already shifted by 300. For a hero at x = 1000 the
        // left edge falls in 400 to 1000 and the right one in 1000 to 1600, so ordinary draws do
        // not cross.
        return _protocole.messageJoueurVision.send(
            {pixel_autour(_heros.x() - PORTEE), pixel_autour(_heros.y() - PORTEE), pixel_autour(_heros.x() + PORTEE),
             pixel_autour(_heros.y() + PORTEE)});
    case 2:
        return _protocole.messageJoueurVerifierEmplacement.send(
            {_hasard.chance(0.3), {pixel_autour(_heros.x())}, {pixel_autour(_heros.y())}, entier(128), entier(128)});
    case 3:
        return _protocole.messageJoueurActualiser.send({acteur()});
    default:
        // One draw in five leads here and one in twenty of those sends a wave, about 1 order in
        // 400 overall. The other times no order is sent.
        if (_hasard.chance(0.05)) {
            // The cast comes before the subtraction, so a draw of 0 gives -1 and not a huge
            // unsigned value. The range is -1 to 2.
            _protocole.messageJeuEnvoyerVague.send({static_cast<int>(_hasard.index(4)) - 1});
        }
    }
}

bool Agitateur::deraille()
{
    return _hasard.chance(CHANCE_DE_DERAILLER);
}

int Agitateur::entier(int borne)
{
    // A bound of 0, as for the rank of an item when the hero carries none, gives 0 and not an
    // error.
    return deraille() ? parmi(_hasard, ENTIERS_ABSURDES) : to_int(_hasard.next() * borne);
}

int Agitateur::acteur()
{
    if (deraille()) {
        return cible();
    }
    // The hero acts in about three orders out of four (0.94 × 0.8); most of the others go to some
    // fighter, of any side.
    return _hasard.chance(0.8) ? _heros.id : id_dans(_monde.persos().combattants);
}

int Agitateur::cible()
{
    return id_dans(_monde.persos().persos);
}

int Agitateur::rang_objet()
{
    return entier(static_cast<int>(_heros.objets.size()));
}

double Agitateur::autour(double centre)
{
    // Maps the draw onto both sides of the centre: 0 gives -300, 0.5 gives 0, 0.75 gives +150.
    return deraille() ? parmi(_hasard, REELS_ABSURDES) : centre + (_hasard.next() * 2 - 1) * PORTEE;
}

int Agitateur::pixel_autour(double centre)
{
    // Can go wrong twice, here with an absurd integer or inside the call with an absurd real,
    // about 12% together. The conversion therefore also receives infinities and NaN.
    return deraille() ? parmi(_hasard, ENTIERS_ABSURDES) : to_int(autour(centre));
}

std::string Agitateur::id_parmi(const std::vector<const fiches::Fiche*>& fiches)
{
    if (deraille()) {
        // Mostly a real sheet of any kind, which exists but may not fit the order; one time in
        // five an id meant to match nothing.
        return _hasard.chance(0.8) ? parmi(_hasard, _monde.donnees().toutes)->id : "nothing";
    }
    return parmi(_hasard, fiches)->id;
}

template <class Table>
int Agitateur::id_dans(const Table& table)
{
    std::size_t reste = _hasard.index(table.size());
    if (!deraille()) {
        // Walks to the drawn entry, so a table needs only a size and iteration. An empty table
        // skips the loop and falls through to the arbitrary number below.
        for (const jeuModele::Perso& perso : table) {
            if (reste-- == 0) {
                return perso.id;
            }
        }
    }
    return entier(1000);
}

} // namespace tarvel::headless
