/*
 * Gives a set-up form its list, its header and a confirm button; both buttons lead back to
 * `PARTIE`, but only confirming saves.
 */
#include "tarvel/ecrans/EcranFormulaire.h"

#include "tarvel/ecrans/Erreur.h"
#include "tarvel/sauvegardes/Sauvegardes.h"

namespace tarvel::ecrans {

EcranFormulaire::EcranFormulaire(const commun::Services& services, std::string_view textes)
    : Ecran(services, textes), _liste(add<List>(theme()))
{
    relier(creer_entete(), EcranEvent::PARTIE);
    creer_bouton_principal(texte("validateButton")).on(ControlEvent::TRIGGERED, *this, &EcranFormulaire::valider);
}

void EcranFormulaire::recadrer()
{
    _liste->place(contenu(), echelle());
}

void EcranFormulaire::valider()
{
    // This must come before `sauver`, which writes out the set-up record. The screen is then left
    // whether or not the saving succeeds.
    enregistrer();
    sauvegardes().partie.sauver(Erreur::si_echec(services(), "game.errors.saveSetUp"));
    emit(EcranEvent::PARTIE);
}

} // namespace tarvel::ecrans
