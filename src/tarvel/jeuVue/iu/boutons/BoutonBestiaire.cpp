/*
 * Fills a list row with a creature's name and its count, changing the name to the plural from two
 * upwards if the record has one. The name is not set back to the singular when a lower count
 * follows.
 */
#include "tarvel/jeuVue/iu/boutons/BoutonBestiaire.h"

#include "tarvel/commun/Fonctions.h"
#include "tarvel/fiches/Fiche.h"

namespace tarvel::jeuVue::iu {

BoutonBestiaire::BoutonBestiaire(const Contexte& contexte, const std::string& idCreature, int nombre)
    : BoutonLigne(contexte, idCreature, contexte.region("wideButton").height()), nom(contexte.titre(idCreature))
{
    definir_nombre(nombre);
}

void BoutonBestiaire::definir_nombre(int nombre)
{
    const std::string& pluriel = contexte().local(contexte().fiche(id)->pluralName);
    if (nombre >= 2 && !pluriel.empty())
        txtNom().set_text(commun::Fonctions::premiere_lettre_maj(pluriel));
    afficher_nombre(nombre);
}

} // namespace tarvel::jeuVue::iu
