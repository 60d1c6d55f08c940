/*
 * Compares the running world with rules that must hold between any two turns. It goes from the
 * single entity and its goods to the counts of the population and of each town's soldiers, then to
 * the searches for a nearby entity. Kept counters are checked against a fresh count over the
 * registry, and the fast searches against linear ones. The checks do not stop at the first
 * failure, so one call can report several, and nothing in the world is changed.
 */
#include "soak/Invariants.h"

#include "support/RecherchesLineaires.h"
#include "tarvel/fiches/Fiche.h"
#include "tarvel/jeuModele/Monde.h"
#include "tarvel/jeuModele/Persos.h"
#include "tarvel/jeuModele/ia/IA.h"
#include "tarvel/jeuModele/perso/BatimentCaserne.h"
#include "tarvel/jeuModele/perso/Joueur.h"
#include "tarvel/jeuModele/perso/composants/CaracteristiquePrimaireArtisan.h"
#include "tarvel/jeuModele/perso/composants/Objet.h"
#include "tarvel/jeuModele/perso/composants/Ressource.h"
#include "tarvel/jeuModele/registre/Effectifs.h"
#include "tarvel/jeuModele/ville/Ville.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cmath>

namespace tarvel::jeuModele {

namespace {

std::string nom(const Perso& perso)
{
    return fmt::format("{} {}", perso.race(), perso.id);
}

// Both ends are included. It is a named function so that the predicate assertions can print the
// three values when it fails.
bool entre(int valeur, int minimum, int maximum)
{
    return valeur >= minimum && valeur <= maximum;
}

void verifier_biens(const Artisan& artisan)
{
    for (const Ressource& stock : artisan.ressources) {
        EXPECT_PRED3(entre, stock.quantite(), 0, stock.quantiteMax()) << stock.id << " of " << nom(artisan);
    }
    for (const auto& objet : artisan.objets) {
        // An item whose sheet sets no maximum does not stack, so its capacity is 1. The lower
        // bound is 1 as well: a used-up entry must have left the inventory, whereas a stock may
        // stay at 0.
        const int capacite = objet->donnees->maxQuantity ? objet->quantiteMax() : 1;
        EXPECT_PRED3(entre, objet->quantite(), 1, capacite) << objet->id << " of " << nom(artisan);
    }
    for (const CaracteristiquePrimaireArtisan& jauge : artisan.caracteristiquesPrimaires) {
        EXPECT_LE(jauge.score(), jauge.scoreMax()) << jauge.id << " of " << nom(artisan);
        EXPECT_GE(jauge.recuperation, 0) << jauge.id << " of " << nom(artisan);
    }
}

void verifier_entite(const Perso& perso)
{
    EXPECT_TRUE(std::isfinite(perso.x()) && std::isfinite(perso.y())) << nom(perso);
    // The registry may not hold a destroyed entity once a turn is over.
    EXPECT_FALSE(perso.detruit()) << nom(perso);
    if (const auto* artisan = perso.comme<Artisan>()) {
        // Exactly one of the two must be true: an artisan that dies stays in the registry as a
        // ghost.
        EXPECT_NE(artisan->vivant(), artisan->fantome) << nom(perso);
        // Having no home is fine; keeping a pointer to a destroyed one is not.
        EXPECT_FALSE(artisan->maison() && artisan->maison()->detruit()) << nom(perso);
        verifier_biens(*artisan);
    } else if (const auto* vivant = perso.comme<Vivant>()) {
        // Other living things leave no ghost, so one with no life left should already be out of
        // the registry.
        EXPECT_PRED3(entre, vivant->vie->score(), 1, vivant->vie->scoreMax()) << nom(perso);
    }
}

void verifier_population(const Persos& persos, int limiteMonstres)
{
    int amis = 0;
    int ennemis = 0;
    // Whoever is not on the hero's side counts as an enemy, whichever side that is.
    const auto compter = [&](int equipe) { ++(equipe == persos.joueur->equipe ? amis : ennemis); };
    for (const Vivant& perso : persos.combattants) {
        if (perso.est(Classe::Combattant) && !perso.est(Classe::Serviteur) && perso.vivant()) {
            compter(perso.equipe);
        }
    }
    const Effectifs& effectifs = persos.effectifs();
    // Those still waiting to appear belong to the totals too: 12 hostile fighters on the map and 3
    // in the queue must give 15.
    for (const VaguesCreerPerso& demande : effectifs.monstresEnAttente()) {
        compter(demande.equipe);
    }
    EXPECT_EQ(persos.nbVillageois(), amis);
    EXPECT_EQ(persos.nbMonstres(), ennemis);

    if (!effectifs.monstresEnAttente().empty()) {
        // Waiting is allowed only while the cap is reached. With a cap of 12, a queue beside 11
        // active monsters is a failure.
        EXPECT_GE(effectifs.nbMonstresActifs(), limiteMonstres) << "monsters wait although there is room";
    }
}

void verifier_soldats(const Persos& persos, const Ville& ville)
{
    int dehors = 0;
    for (const Vivant& perso : persos.combattants) {
        // A soldier belongs to the town of its side, so the town is looked up for each one and
        // compared by address.
        dehors += perso.est(Classe::Soldat) && persos.ville_de(perso.equipe) == &ville ? 1 : 0;
    }
    int casernes = 0;
    for (const BatimentCaserne& caserne : persos.batimentCaserne) {
        casernes += persos.ville_de(caserne.equipe) == &ville ? static_cast<int>(caserne.garnison.size()) : 0;
    }
    EXPECT_EQ(ville.nbSoldatsActifs, dehors) << "town " << ville.no;
    // Soldiers in a garrison count in the total but not against the maximum: with 2 outside and 1
    // inside, the active count is 2 and the total 3.
    EXPECT_EQ(ville.nbSoldats, dehors + casernes) << "town " << ville.no;
    EXPECT_LE(dehors, ville.nbSoldatsMax) << "town " << ville.no;
}

/// An entity that moved or died behind the grid's back would show here.
void verifier_grille(const Monde& monde)
{
    const RecherchesLineaires passe(monde.persos());
    const Perso& heros = *monde.persos().joueur;
    // The linear search asks every entity and serves as the reference. Both must name the same
    // entity, or both find none.
    EXPECT_EQ(monde.ia().trouver_cible_proche(heros), passe.trouver_cible_proche(heros, IA::SANS_LIMITE));
    EXPECT_EQ(monde.ia().trouver_blesse_proche(heros), passe.trouver_blesse_proche(heros, IA::SANS_LIMITE));
}

} // namespace

// The limit must be the one the game was started with, otherwise the check on waiting monsters is
// meaningless. The world must have a hero.
void verifier_invariants(const Monde& monde, int limiteMonstres)
{
    const Persos& persos = monde.persos();
    for (const Perso& perso : persos.persos) {
        verifier_entite(perso);
    }
    verifier_population(persos, limiteMonstres);
    for (const auto& ville : persos.villes) {
        verifier_soldats(persos, *ville);
    }
    verifier_grille(monde);
}

} // namespace tarvel::jeuModele
