/*
 * Runs a building site from its first unit to the building it asks for. The constructor turns the
 * building's costs into debts and a total of units, and each delivery then lowers a debt, raises
 * the life and may change the picture. When the units built reach the total, the site requests the
 * building at its own place and dies.
 */
#include "tarvel/jeuModele/perso/Fondations.h"

#include "platform/core/Numbers.h"
#include "tarvel/fiches/Fiche.h"
#include "tarvel/jeuModele/perso/Minuteur.h"
#include "tarvel/jeuModele/perso/Tresor.h"
#include "tarvel/jeuModele/perso/composants/CaracteristiquePrimaire.h"
#include "tarvel/jeuModele/perso/evenements/CreationPersoEvent.h"

#include <algorithm>
#include <utility>

namespace tarvel::jeuModele {

Fondations::Fondations(Monde& sonMonde, double temps, const Fiche& batiment, double bonus, int camp,
                       std::string animation, Perso* fondateur)
    : Vivant(sonMonde), travailDuree(to_int(temps * Minuteur::SECONDE)), creation(&batiment), bonusCreation(bonus),
      anim(std::move(animation)), createur(fondateur ? share(*fondateur) : nullptr)
{
    equipe = camp;
    if (!batiment.build) {
        return;
    }
    // Costs of 3 and 2 leave debts of 2 and 1, a total of 5 and 2 units already built, so 3
    // remain.
    for (const auto& [ressource, cout] : batiment.build->costRessource) {
        coutRessource.push_back({ressource, cout - 1});
        tempsTotal = to_int(static_cast<double>(tempsTotal) + cout);
        ++tempsConstruction;
    }
    // A resource without a record sorts as 0, and equal numbers keep the order of the costs.
    std::ranges::stable_sort(coutRessource, {}, [this](const Dette& dette) {
        const Fiche* ressource = trouver_fiche(dette.nom);
        return ressource ? ressource->no : 0;
    });
}

void Fondations::init(const Fiche& donnee)
{
    Vivant::init(donnee);
    derniereEtape = donnee.steps;
    // The life comes from the building to be raised, so it replaces what the base call took from
    // the stage kind.
    vie->definir_scoreMax(creation->health);
    vie->definir_score(vie_batie());
    signaler(PersosEvent::ACTUALISER_VIE);
}

/// The life that the units built so far have given, whatever has been lost since.
int Fondations::vie_batie() const
{
    const int vieCreation = creation->health;
    if (tempsTotal <= 0) {
        return vieCreation;
    }
    // A health of 100 over 30 units gives 3 points a unit, so 30 after 10 units.
    if (const int vieParConstruction = vieCreation / tempsTotal; vieParConstruction > 0) {
        return to_int(static_cast<double>(vieParConstruction) * tempsConstruction);
    }
    // Less than a point a unit: whole points would add up to a building that is dead when it is finished.
    return std::max(1, to_int(static_cast<double>(vieCreation) * tempsConstruction / tempsTotal));
}

void Fondations::construire(int unites)
{
    if (detruit()) {
        return;
    }
    if (!coutRessource.empty()) {
        coutRessource.front().quantite -= unites;
        if (coutRessource.front().quantite <= 0) {
            coutRessource.erase(coutRessource.begin());
        }
    }
    const int avant = vie_batie();
    tempsConstruction = to_int(static_cast<double>(tempsConstruction) + unites);
    // Only the difference is added, so that damage stays: a site that has earned 30 and lost 12
    // goes from 18 to 21 with a unit worth 3.
    vie->recuperer(vie_batie() - avant);
    signaler(PersosEvent::ACTUALISER_VIE);

    if (tempsConstruction >= tempsTotal) {
        finir();
        return;
    }
    // With 4 steps and a total of 20, 10 units give step 2.
    const int atteinte = to_int(static_cast<double>(tempsConstruction) * derniereEtape / tempsTotal);
    if (atteinte != etape) {
        etape = atteinte;
        signaler(PersosEvent::ACTUALISER_ETAPE);
    }
}

void Fondations::finir()
{
    demander_creation({creation, to_int(x()), to_int(y()), equipe, bonusCreation, anim});
    mourir();
}

void Fondations::gerer_mort(Perso& tueur)
{
    Vivant::gerer_mort(tueur);
    Tresor::piller_fondations(*this);
}

void Fondations::apres_destruction()
{
    Vivant::apres_destruction();
    createur.reset();
}

} // namespace tarvel::jeuModele
