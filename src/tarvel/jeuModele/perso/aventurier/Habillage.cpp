/*
 * Puts an item on or takes it off, after clearing the rivals that it cannot be worn with. The
 * constructor shares ownership of them all, since an item can leave the adventurer while the
 * change is under way. Each piece goes through `changer`, and `conclure` rebuilds the bonuses
 * once, when all have moved.
 */
#include "tarvel/jeuModele/perso/aventurier/Habillage.h"

#include "tarvel/jeuModele/perso/Aventurier.h"
#include "tarvel/jeuModele/perso/composants/ObjetEquipe.h"

namespace tarvel::jeuModele {

Habillage::Habillage(Aventurier& aventurier, ObjetEquipe& objet) : _aventurier(aventurier), _objet(share(objet))
{
    for (ObjetEquipe* porte : aventurier.objets_portes()) {
        if (porte != &objet && porte->donnees->category == objet.donnees->category) {
            _rivaux.push_back(share(*porte));
        }
    }
}

void Habillage::basculer(bool placeLibre)
{
    const bool mettre = !_objet->equipe;
    if (!mettre || faire_place(placeLibre)) {
        changer(*_objet, mettre);
        conclure();
    }
}

void Habillage::basculer_en_main(bool gauche)
{
    const bool mettre = !_objet->equipe;
    if (mettre) {
        for (const auto& rival : _rivaux) {
            // A one-handed rival in the other hand may stay beside a one-handed item; any other
            // rival goes.
            if (!partage_les_mains(*rival) || rival->gauche == gauche) {
                changer(*rival, false);
            }
        }
        _objet->gauche = gauche;
    }
    changer(*_objet, mettre);
    conclure();
}

bool Habillage::partage_les_mains(const ObjetEquipe& autre) const
{
    return _objet->donnees->oneHand && autre.donnees->oneHand;
}

bool Habillage::faire_place(bool placeLibre)
{
    ObjetEquipe* mainDroite = nullptr;
    ObjetEquipe* mainGauche = nullptr;
    for (const auto& rival : _rivaux) {
        if (partage_les_mains(*rival)) {
            (rival->gauche ? mainGauche : mainDroite) = rival.get();
        } else if (placeLibre) {
            // Under `placeLibre` nothing has been taken off by this point, so a refusal leaves the
            // outfit as it was.
            return false;
        } else {
            changer(*rival, false);
        }
    }
    if (mainDroite && mainGauche) {
        if (placeLibre) {
            return false;
        }
        changer(*mainGauche, false);
    }
    // The right hand is filled first. When both were full, the left rival has just made way, so
    // the item goes left.
    if (_objet->donnees->oneHand) {
        _objet->gauche = mainDroite != nullptr;
    }
    return true;
}

void Habillage::changer(ObjetEquipe& objet, bool porte)
{
    // Taking off a rival can have removed this item, so its presence is checked each time.
    if (objet.equipe != porte && _aventurier.numero_objet(objet) != Aventurier::ABSENT) {
        _apparenceChangee = _apparenceChangee || objet.changeApparence;
        _aventurier.equiper_objet(objet, porte);
    }
}

void Habillage::conclure()
{
    _aventurier.actualiser_bonus();
    if (_apparenceChangee) {
        _aventurier.actualiser_apparence();
    }
}

} // namespace tarvel::jeuModele
