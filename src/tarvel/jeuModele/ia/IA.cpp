/*
 * Decides what a computer-run entity does next and passes it on as an attack, a walk or a return
 * to its post. Fighters, healers and servants are settled here: one under orders is left alone,
 * otherwise the inherited Recherches queries look for a target, and an idle one may stroll or go
 * back. Townspeople are handed to short-lived Habitant, Soins and Equipement objects. init0() has
 * to fill the catalogues before init() draws from them.
 */
#include "tarvel/jeuModele/ia/IA.h"

#include "tarvel/jeuModele/Monde.h"
#include "tarvel/jeuModele/Persos.h"
#include "tarvel/jeuModele/ia/Catalogues.h"
#include "tarvel/jeuModele/ia/Equipement.h"
#include "tarvel/jeuModele/ia/Habitant.h"
#include "tarvel/jeuModele/ia/Soins.h"
#include "tarvel/jeuModele/ia/Tirage.h"
#include "tarvel/jeuModele/perso/Artisan.h"
#include "tarvel/jeuModele/perso/BatimentOffensif.h"
#include "tarvel/jeuModele/perso/Guerisseur.h"
#include "tarvel/jeuModele/perso/Mur.h"

#include <algorithm>

namespace tarvel::jeuModele {

namespace {

constexpr std::string_view CARAC_ENDURANCE = "stamina";

// Monsters
constexpr double CHANCE_DE_CHERCHER = 0.9;
constexpr int MARGE_DE_RIPOSTE = 64;

/// How far a monster looks for a victim: usually near, now and then far.
struct Flair {
    double chancePres;
    int pres;
    int loin;
};
constexpr Flair FLAIR_AGRESSIF{0.95, 768, Recherches::SANS_LIMITE};
constexpr Flair FLAIR_CALME{0.99, 512, 2048};

// Soldiers and healers
constexpr int RAYON_DEFENSE = 128;
constexpr int RAYON_PATROUILLE = 512;
constexpr int RAYON_SOINS_ATTAQUE = 1024;

bool aux_ordres(const Serviteur& serviteur)
{
    return serviteur.suitOrdre || serviteur.ordre == Serviteur::ORDRE_ARRET;
}

// Outside an attack order the radius never drops below the servant's own reach: defending with a
// reach of 200 gives 200, not 128.
int rayon_de_garde(const Serviteur& serviteur, int rayonAttaque)
{
    if (serviteur.ordre == Serviteur::ORDRE_ATTAQUE) {
        return rayonAttaque;
    }
    return std::max(serviteur.ordre == Serviteur::ORDRE_DEFENSE ? RAYON_DEFENSE : RAYON_PATROUILLE, serviteur.portee);
}

bool doit_rentrer(const Serviteur& serviteur)
{
    return serviteur.enAttente() && serviteur.ordre != Serviteur::ORDRE_PATROUILLE && serviteur.revenirPositionOrigine;
}

/// What is worth leaving a target for: whatever strikes back or bars the way.
bool merite_riposte(const Vivant& cible)
{
    return cible.est<Combattant>() || cible.est<BatimentOffensif>() || cible.est<Mur>();
}

} // namespace

// The empty catalogues keep catalogues() from dereferencing null before init0() has run.
IA::IA(Monde& monde) : Recherches(monde), _catalogues(std::make_unique<Catalogues>()) {}

// Defined here because the header only forward-declares Catalogues, and unique_ptr needs the
// complete type to destroy it.
IA::~IA() = default;

void IA::init0()
{
    // Replaces the whole object, so a reference taken from catalogues() before this call dangles.
    _catalogues = std::make_unique<Catalogues>(monde().donnees());
}

void IA::init()
{
    for (Vivant& combattant : monde().persos().combattants) {
        if (auto* artisan = combattant.comme<Artisan>()) {
            artisan->iaConstruireObjet =
                tirer(monde(), _catalogues->consommablesEpoques[artisan->epoque][CARAC_ENDURANCE]);
        }
    }
}

bool IA::agressif() const
{
    return monde().persos().villes.size() == 1;
}

void IA::gerer_mobile(Mobile& mobile) const
{
    if (mobile.enAttente()) {
        deplacement_aleatoire(mobile);
    }
}

void IA::gerer_combattant(Combattant& combattant) const
{
    if (combattant.suitOrdre) {
        return;
    }
    // A draw of 0.9 or more gives up the search for this decision; gerer_mobile() then moves the
    // fighter only if it is idle.
    if (monde().alea() >= CHANCE_DE_CHERCHER) {
        gerer_mobile(combattant);
    } else if (!combattant.enCombat()) {
        if (Vivant* cible = trouver_cible_proche(combattant, rayon_de_chasse())) {
            combattant.attaquer(*cible);
        }
    } else if (Vivant* cible = trouver_cible_proche(combattant, combattant.portee + MARGE_DE_RIPOSTE)) {
        // Only the nearest target is examined. If it is, say, a plain building, the current fight
        // goes on, even with a fighter standing just behind it.
        if (merite_riposte(*cible)) {
            combattant.attaquer(*cible);
        }
    }
}

void IA::gerer_guerisseur(Guerisseur& guerisseur) const
{
    if (aux_ordres(guerisseur)) {
        return;
    }
    if (Combattant* blesse = trouver_blesse_proche(guerisseur, rayon_de_garde(guerisseur, RAYON_SOINS_ATTAQUE))) {
        // Healing goes through the attack order, aimed at an ally.
        guerisseur.attaquer(*blesse);
    } else if (doit_rentrer(guerisseur)) {
        guerisseur.revenir_origine();
    } else {
        gerer_mobile(guerisseur);
    }
}

void IA::gerer_serviteur(Serviteur& serviteur) const
{
    if (aux_ordres(serviteur)) {
        return;
    }
    if (Vivant* cible = trouver_cible_proche(serviteur, rayon_de_garde(serviteur, SANS_LIMITE))) {
        serviteur.attaquer(*cible);
    }
    // This runs even after an attack order. Both branches test enAttente(), so they move the
    // servant only if it is still idle.
    if (serviteur.ordre == Serviteur::ORDRE_PATROUILLE) {
        gerer_mobile(serviteur);
    } else if (doit_rentrer(serviteur)) {
        serviteur.revenir_origine();
    }
}

void IA::gerer_artisan(Artisan& artisan) const
{
    Habitant(monde(), artisan).decider();
}

void IA::recuperer_caracteristiquePrimaire(Artisan& artisan, std::string_view carac) const
{
    Soins(monde(), artisan).recuperer_caracteristiquePrimaire(carac);
}

void IA::verifier_munitions(Aventurier& aventurier) const
{
    Equipement(monde(), aventurier).verifier_munitions();
}

int IA::rayon_de_chasse() const
{
    const Flair& flair = agressif() ? FLAIR_AGRESSIF : FLAIR_CALME;
    // The draw is made anew at each call, so the radius varies between decisions: with several
    // towns, 0.5 gives 512 and 0.995 gives 2048.
    return monde().alea() < flair.chancePres ? flair.pres : flair.loin;
}

} // namespace tarvel::jeuModele
