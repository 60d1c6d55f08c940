/*
 * Chooses the next item that an adventurer should have made, and uses the items that suit a fight
 * or a rest. The choice runs through rules in order of priority: a weapon or ammunition rule whose
 * condition holds has the last word, even with a null draw, while the rules for pieces and extras
 * fall through to one another. The weapon lists and the flags for ammunition and complete
 * equipment live on the adventurer, so they carry over between decisions.
 */
#include "tarvel/jeuModele/ia/Equipement.h"

#include "platform/core/Numbers.h"
#include "tarvel/fiches/Fiche.h"
#include "tarvel/jeuModele/ia/Catalogues.h"
#include "tarvel/jeuModele/ia/IA.h"
#include "tarvel/jeuModele/ia/Tirage.h"
#include "tarvel/jeuModele/perso/Aventurier.h"
#include "tarvel/jeuModele/perso/composants/ObjetEquipe.h"

#include <algorithm>

namespace tarvel::jeuModele {

using fiches::Fiche;

namespace {

constexpr int RESERVE_COMESTIBLE = 5;
constexpr int RESERVE_MUNITIONS = 50;
constexpr double DISTANCE_DE_TIR = 100;

/// Held weapons of one sort, the newest first.
using Armes = std::vector<ObjetEquipe*>;

int reserve_voulue(const Fiche& munition)
{
    return munition.category == Catalogues::CATEGORIE_COMESTIBLE ? RESERVE_COMESTIBLE : RESERVE_MUNITIONS;
}

bool main_libre(const Armes& armes)
{
    // A lone one-handed weapon leaves room for another, a two-handed one does not.
    return armes.empty() || (armes.size() == 1 && armes[0]->donnees->oneHand);
}

/// The best weapon leaves a hand for the next one.
bool seconde_utile(const Armes& armes)
{
    return armes.size() > 1 && armes[0]->donnees->oneHand;
}

bool forment_une_paire(const Armes& armes)
{
    // A one-handed weapon followed by a two-handed one passes seconde_utile but is no pair.
    return seconde_utile(armes) && armes[1]->donnees->oneHand;
}

bool demodees(const Armes& armes, int epoque)
{
    // The list must not be empty. choisir_objet_a_fabriquer sees to that, as main_libre has
    // already caught the empty ones.
    return armes[0]->donnees->age < epoque || (seconde_utile(armes) && armes[1]->donnees->age < epoque);
}

} // namespace

Equipement::Equipement(Monde& monde, Aventurier& aventurier)
    : _monde(monde), _catalogues(monde.ia().catalogues()), _aventurier(aventurier)
{
}

const Fiche* Equipement::choisir_objet_a_fabriquer()
{
    const int epoque = _aventurier.epoque;
    const Armes& aDistance = _aventurier.iaArmesDistancesPreferees;
    const Armes& deContact = _aventurier.iaArmesContactPreferees;
    if (main_libre(aDistance)) {
        return tirer(_monde, _catalogues.objetsArmesDistanceEpoques[epoque]);
    }
    if (_aventurier.iaArmesDistancesMunitionsNecessaires) {
        return choisir_munition();
    }
    if (main_libre(deContact)) {
        return tirer(_monde, _catalogues.objetsArmesContactEpoques[epoque]);
    }
    if (demodees(aDistance, epoque)) {
        return tirer(_monde, _catalogues.objetsArmesDistanceEpoques[epoque]);
    }
    if (demodees(deContact, epoque)) {
        return tirer(_monde, _catalogues.objetsArmesContactEpoques[epoque]);
    }

    const Fiche* objet = nullptr;
    if (!_aventurier.iaEquipementAuMax) {
        objet = choisir_piece_manquante();
        objet = objet ? objet : choisir_piece_demodee();
    }
    objet = objet ? objet : choisir_superflu();
    // possede_objet gives a negative number for an item not held. Pieces and extras already owned
    // are refused here; weapons and ammunition, returned above, are not, as a second one may be
    // wanted.
    return objet && _aventurier.possede_objet(objet->id) < 0 ? objet : nullptr;
}

void Equipement::verifier_munitions()
{
    const Armes& armes = _aventurier.iaArmesDistancesPreferees;
    // A pair is judged by its second weapon, otherwise the first decides. Without a ranged weapon
    // the flag is cleared.
    _aventurier.iaArmesDistancesMunitionsNecessaires =
        !armes.empty() && !approvisionnee(*armes[forment_une_paire(armes) ? 1 : 0]);
}

void Equipement::gerer_equipement()
{
    if (_aventurier.enCombat() && _aventurier.iaPretAuCombat) {
        const bool loin = _aventurier.distance(*_aventurier.cibleCombat) > DISTANCE_DE_TIR;
        // At exactly 100 from the target the contact weapons are chosen, as they are at any
        // distance when no ranged weapon is held.
        prendre_armes(loin && !_aventurier.iaArmesDistancesPreferees.empty());
    } else if (_aventurier.enAttente()) {
        _aventurier.iaPretAuCombat = true;
        utiliser_bienfait();
    }
}

const Fiche* Equipement::choisir_munition()
{
    // A stack that only grew has not updated the flag.
    verifier_munitions();
    if (!_aventurier.iaArmesDistancesMunitionsNecessaires) {
        return nullptr;
    }
    const Armes& armes = _aventurier.iaArmesDistancesPreferees;
    const Fiche* munition = munition_a_completer(*armes[0]);
    return !munition && seconde_utile(armes) ? munition_a_completer(*armes[1]) : munition;
}

const Fiche* Equipement::munition_a_completer(const ObjetEquipe& arme) const
{
    const Fiche* munition = tirer(_monde, _catalogues.munitionsEpoques[_aventurier.epoque][arme.id]);
    // At 5 edibles more are still asked for, at 6 no longer, whereas approvisionnee is content
    // from 5 on.
    return munition && _aventurier.quantite_objet(munition->id) <= reserve_voulue(*munition) ? munition : nullptr;
}

const Fiche* Equipement::choisir_piece_manquante() const
{
    const auto categorie = std::ranges::find_if(
        Catalogues::categoriesPriorites, [&](std::string_view nom) { return !_aventurier.possede_categorie(nom); });
    if (categorie == Catalogues::categoriesPriorites.end()) {
        return nullptr;
    }
    // Goes back through the epochs until one offers a piece: at epoch 3, with nothing listed for 3
    // and 2, the piece comes from epoch 1.
    for (int epoque = _aventurier.epoque; epoque >= 0; --epoque) {
        if (const Fiche* piece = tirer(_monde, _catalogues.objetsCategories[epoque][*categorie])) {
            return piece;
        }
    }
    return nullptr;
}

const Fiche* Equipement::choisir_piece_demodee() const
{
    for (const std::string_view categorie : Catalogues::categoriesPriorites) {
        // The first outdated category decides, even if its list has nothing for this epoch.
        if (_aventurier.possede_categorie_epoque(categorie) < _aventurier.epoque) {
            return tirer(_monde, _catalogues.objetsCategories[_aventurier.epoque][categorie]);
        }
    }
    return nullptr;
}

const Fiche* Equipement::choisir_superflu()
{
    // Notes that no piece was left to make; while the flag stands, choisir_objet_a_fabriquer skips
    // the rules for pieces.
    _aventurier.iaEquipementAuMax = true;
    // At epoch 4 a draw of 0.5 gives 1 + 2 = 3. List 1 also holds the items of age 0, so starting
    // there leaves none out.
    const int epoque = 1 + to_int(_monde.alea() * _aventurier.epoque);
    return tirer(_monde, _catalogues.objetsEpoques[epoque]);
}

bool Equipement::approvisionnee(const ObjetEquipe& arme) const
{
    return std::ranges::any_of(_catalogues.munitionsEpoques[_aventurier.epoque][arme.id], [&](const Fiche* munition) {
        const int position = _aventurier.possede_objet(munition->id);
        return position >= 0 && _aventurier.objets[position]->quantite() >= reserve_voulue(*munition);
    });
}

void Equipement::prendre_armes(bool aDistance)
{
    // Taking a weapon in hand can use items up and so rebuild the list: it is read anew each time.
    const Armes& armes = aDistance ? _aventurier.iaArmesDistancesPreferees : _aventurier.iaArmesContactPreferees;
    if (!armes.empty()) {
        prendre_en_main(*armes[0], aDistance);
    }
    if (forment_une_paire(armes)) {
        prendre_en_main(*armes[1], aDistance);
    }
}

void Equipement::prendre_en_main(const ObjetEquipe& arme, bool verifierCout)
{
    // An equipped weapon is left alone rather than used again. For ranged weapons, a true result
    // of the check also keeps the weapon from being taken.
    if (arme.equipe ||
        (verifierCout && _aventurier.verifier_peut_attaquer(arme.donnees, Combattant::Controle::ESSAI))) {
        return;
    }
    _aventurier.utiliser_objet(_aventurier.numero_objet(arme));
}

void Equipement::utiliser_bienfait()
{
    const auto& objets = _aventurier.objets;
    const auto place = std::ranges::find_if(objets, [](const auto& objet) {
        return objet->donnees->use && !objet->donnees->use->gainTemporaryItem.empty();
    });
    // One item is used at each call, the first in the list that qualifies.
    if (place != objets.end()) {
        _aventurier.utiliser_objet(static_cast<int>(place - objets.begin()));
    }
}

} // namespace tarvel::jeuModele
