/*
 * Lets the base class apply its cap, then announces the resulting figures.
 */
#include "tarvel/jeuModele/perso/composants/RessourceJoueur.h"

namespace tarvel::jeuModele {

void RessourceJoueur::definir_quantite(int quantite)
{
    Ressource::definir_quantite(quantite);
    annoncer_quantite();
}

void RessourceJoueur::definir_quantiteMax(int quantiteMax)
{
    // Compared before the base call, which cuts the amount. With 30 held, a capacity of 20
    // announces both figures, one of 40 the capacity alone.
    const bool deborde = quantite() > quantiteMax;
    Ressource::definir_quantiteMax(quantiteMax);
    if (deborde) {
        annoncer_quantite();
    }
    annoncer_capacite();
}

void RessourceJoueur::recuperer_infos()
{
    annoncer_quantite();
    annoncer_capacite();
}

} // namespace tarvel::jeuModele
