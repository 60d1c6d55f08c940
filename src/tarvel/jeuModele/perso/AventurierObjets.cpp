// An adventurer's inventory: gaining, finding, using and losing items.

#include "tarvel/jeuModele/perso/Aventurier.h"

#include "platform/core/EventLoop.h"
#include "platform/core/Numbers.h"
#include "tarvel/jeuModele/Donnees.h"
#include "tarvel/jeuModele/Monde.h"
#include "tarvel/jeuModele/ia/Catalogues.h"
#include "tarvel/jeuModele/ia/IA.h"
#include "tarvel/jeuModele/perso/aventurier/Habillage.h"
#include "tarvel/jeuModele/perso/aventurier/Usage.h"
#include "tarvel/jeuModele/perso/composants/Competence.h"
#include "tarvel/jeuModele/perso/composants/ObjetTemporaire.h"
#include "tarvel/jeuModele/perso/composants/Rechargements.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace tarvel::jeuModele {

Objet* Aventurier::objet(int no) const
{
    // A negative number such as `ABSENT` gives null, so callers can pass the result of
    // possede_objet or numero_objet straight in.
    return no >= 0 && std::cmp_less(no, objets.size()) ? objets[static_cast<std::size_t>(no)].get() : nullptr;
}

int Aventurier::possede_objet(std::string_view idObjet) const
{
    const auto place = std::ranges::find_if(objets, [idObjet](const auto& entree) { return entree->id == idObjet; });
    return place == objets.end() ? ABSENT : static_cast<int>(place - objets.begin());
}

int Aventurier::numero_objet(const Objet& entree) const
{
    // Entries are compared by address: two copies of one item keep distinct numbers, and an entry
    // already removed gives `ABSENT`.
    const auto place = std::ranges::find(objets, &entree, &std::shared_ptr<Objet>::get);
    return place == objets.end() ? ABSENT : static_cast<int>(place - objets.begin());
}

bool Aventurier::possede_categorie(std::string_view categorie) const
{
    int mains = 0;
    for (const auto& entree : objets) {
        if (entree->donnees->category == categorie) {
            mains += entree->donnees->oneHand ? 1 : 2;
        }
    }
    return mains >= 2;
}

int Aventurier::possede_categorie_epoque(std::string_view categorie) const
{
    // Starting below 0 keeps an item of age 0 apart from having no item at all.
    int derniere = ABSENT;
    for (const auto& entree : objets) {
        if (entree->donnees->category == categorie) {
            derniere = std::max(derniere, entree->donnees->age);
        }
    }
    return derniere;
}

int Aventurier::quantite_objet(std::string_view idObjet) const
{
    int total = 0;
    for (const auto& entree : objets) {
        if (entree->id == idObjet) {
            // Items that do not stack are given no quantity by ajouter_objet2, so each entry
            // counts for at least one: quantities of 0, 0 and 5 make 7.
            total += std::max(entree->quantite(), 1);
        }
    }
    return total;
}

std::vector<ObjetEquipe*> Aventurier::objets_portes() const
{
    // These pointers are borrowed from `objets`. The list does not follow later changes of
    // equipment, nor does it keep a removed entry alive.
    std::vector<ObjetEquipe*> portes;
    for (const auto& entree : objets) {
        if (auto* equipement = dynamic_cast<ObjetEquipe*>(entree.get()); equipement && equipement->equipe) {
            portes.push_back(equipement);
        }
    }
    return portes;
}

void Aventurier::pour_chaque_objet_temporaire(void (ObjetTemporaire::*operation)())
{
    // The operation runs while `objets` is being walked, so it must neither add nor remove an
    // entry.
    for (const auto& entree : objets) {
        if (auto* temporaire = dynamic_cast<ObjetTemporaire*>(entree.get())) {
            (temporaire->*operation)();
        }
    }
}

bool Aventurier::ajouter_objet(std::string_view idObjet, int nombre)
{
    const Fiche* donnee = trouver_fiche(idObjet);
    if (!donnee) {
        return true;
    }
    if (!donnee->maxQuantity) {
        std::shared_ptr<Objet> dernier;
        // A gift of 0 or -3 still adds one copy, and one of 500 adds 100. At least one turn is
        // needed, as `dernier` is dereferenced below.
        for (int n = 0; n < std::clamp(nombre, 1, EXEMPLAIRES_MAX); ++n) {
            dernier = ajouter_objet2(idObjet);
        }
        // The gain is applied once for the whole gift, through the last copy, however many were
        // added.
        if (donnee->gainUse) {
            utiliser_objet3(*dernier, *donnee->gainUse);
        }
        return true;
    }
    const int no = possede_objet(idObjet);
    if (no == ABSENT) {
        ajouter_objet2(idObjet, nombre);
        return true;
    }
    // The quantity is edited without dropping the entry, so its number still holds on the next
    // line.
    editer_quantite_objet(no, nombre);
    return !objet(no)->plein();
}

std::shared_ptr<Objet> Aventurier::ajouter_objet2(std::string_view idObjet, int quantite)
{
    const Fiche* donnee = trouver_fiche(idObjet);
    if (!donnee) {
        return nullptr;
    }
    const std::shared_ptr<Objet> entree =
        donnee->equip ? std::make_shared<ObjetEquipe>(*donnee) : std::make_shared<Objet>(*donnee);
    if (donnee->maxQuantity) {
        // The maximum is worked out from the skills first, so that it is in place when the
        // quantity is set.
        entree->actualiser_quantite_max(competences);
        entree->definir_quantite(quantite);
    }
    // The player's choice of equipment is never overruled.
    ranger_objet(entree, !ia);
    // The weapon lists are rebuilt from `objets`, so this has to follow the storing of the entry.
    actualiser_preferences_ia();
    return entree;
}

void Aventurier::ranger_objet(const std::shared_ptr<Objet>& entree, bool placeLibre)
{
    // Stored before it is put on, so that the entry already has a number and can be found among
    // the worn items while Habillage works.
    objets.push_back(entree);
    if (auto* equipement = dynamic_cast<ObjetEquipe*>(entree.get())) {
        Habillage(*this, *equipement).basculer(placeLibre);
    }
}

void Aventurier::gagner_objet_temporaire(std::string_view idObjet, int secondes)
{
    // The cast gives null both for an item that it does not hold and for one held in an untimed
    // form; either way a new timed entry is made.
    if (auto* enCours = dynamic_cast<ObjetTemporaire*>(objet(possede_objet(idObjet)))) {
        enCours->augmenterTemps(secondes);
    } else if (const Fiche* donnee = trouver_fiche(idObjet)) {
        const auto entree = creer_objet_temporaire(*donnee);
        entree->definir_tempsRestant(secondes);
        // A pause stops only the items held when it begins, so one gained during it is stopped
        // here. The resumption restarts it with the others.
        if (en_pause()) {
            entree->arreter();
        }
        entree->on(ObjetTemporaireEvent::DISSIPER, *this, &Aventurier::perdre_objet_temporaire);
        // Worn items may make way for a timed one, even for the player, whereas ajouter_objet2
        // spares the player's equipment.
        ranger_objet(entree, false);
    }
}

void Aventurier::perdre_objet_temporaire(const ObjetTemporaireEvent& fin)
{
    // If the entry has already gone, its number is `ABSENT` and nothing happens.
    supprimer_objet(numero_objet(*fin.objet));
}

void Aventurier::utiliser_objet(int no, bool placeLibre)
{
    if (auto* equipement = dynamic_cast<ObjetEquipe*>(objet(no))) {
        Habillage(*this, *equipement).basculer(placeLibre);
    } else {
        utiliser_objet2(no);
    }
}

void Aventurier::utiliser_objet_equipe(int no, bool gauche)
{
    if (auto* equipement = dynamic_cast<ObjetEquipe*>(objet(no))) {
        Habillage(*this, *equipement).basculer_en_main(gauche);
    } else {
        utiliser_objet2(no);
    }
}

void Aventurier::desequiper(std::string_view idObjet)
{
    for (ObjetEquipe* porte : objets_portes()) {
        if (porte->id == idObjet) {
            Habillage(*this, *porte).basculer(false);
            // Taking an item off can run its `unequip` use and remove entries, so the rest of this
            // list of borrowed pointers is not walked.
            return;
        }
    }
}

void Aventurier::equiper_objet(ObjetEquipe& entree, bool porte)
{
    // The flag changes before the `unequip` use runs: should that use spend the item,
    // supprimer_objet finds it no longer worn and skips rebuilding the bonuses.
    entree.equipe = porte;
    if (!porte && entree.donnees->unequip) {
        utiliser_objet3(entree, *entree.donnees->unequip);
    }
}

void Aventurier::utiliser_objet2(int no)
{
    if (Objet* entree = objet(no); entree && entree->donnees->use) {
        utiliser_objet3(*entree, *entree->donnees->use);
    }
}

void Aventurier::utiliser_objet3(Objet& entree, const fiches::Use& usage)
{
    // A refused use ends here and costs nothing: no cooldown starts and no quantity is spent.
    if (!utiliser_objet4(usage, 1)) {
        return;
    }
    if (usage.resurrect != 0) {
        // The value is a share of the maximum life: 0.5 with a maximum of 80 gives back 40.
        rendre_vie(usage.resurrect);
    }
    if (usage.cooldown) {
        rechargement->ajouter(usage.cooldown->id, usage.cooldown->time);
    }
    // By now the entry may have another number, or none.
    if (usage.quantity != 0) {
        supprimer_quantite_objet(numero_objet(entree), usage.quantity);
        // Only a loss is reported as consumption; a use that adds to the stack is not.
        if (usage.quantity < 0) {
            apres_consommation(usage);
        }
    } else if (auto* equipement = dynamic_cast<ObjetEquipe*>(&entree);
               usage.equip && equipement && !equipement->equipe) {
        // utiliser_objet switches equipment on or off, so the test that the item is not worn keeps
        // this from taking it off.
        utiliser_objet(numero_objet(entree));
    }
}

bool Aventurier::utiliser_objet4(const fiches::Use& usage, int /*nombre*/)
{
    return appliquer_usage(*this, usage);
}

void Aventurier::utiliser_objets_mort()
{
    // Uses may remove entries from `objets`. This copy keeps the walk valid and the entries alive
    // until the end.
    const std::vector<std::shared_ptr<Objet>> tenus = objets;
    const auto sauveur = std::ranges::find_if(tenus, [](const auto& entree) {
        return entree->donnees->deathUse && entree->donnees->deathUse->resurrect != 0;
    });
    if (sauveur != tenus.end()) {
        // An item that brings back life is used alone, so the others are not spent: with a plain
        // `deathUse` in place 0 and a resurrecting one in place 2, only the latter is used.
        utiliser_objet3(**sauveur, *(*sauveur)->donnees->deathUse);
        return;
    }
    for (const auto& entree : tenus) {
        // An earlier use may have removed this entry, which the copy still holds, so its place is
        // looked up again.
        if (entree->donnees->deathUse && numero_objet(*entree) != ABSENT) {
            utiliser_objet3(*entree, *entree->donnees->deathUse);
        }
    }
}

void Aventurier::editer_quantite_objet(int no, int variation)
{
    // The number must be that of an existing entry, since the result is dereferenced at once; the
    // callers here make sure of it beforehand.
    Objet& entree = *objet(no);
    // Adding as double keeps a huge gift to a large stack from overflowing an int before to_int
    // converts the sum.
    entree.definir_quantite(to_int(static_cast<double>(entree.quantite()) + variation));
}

bool Aventurier::supprimer_quantite_objet(int no, int variation)
{
    const Objet* entree = objet(no);
    if (!entree) {
        return false;
    }
    // With 3 held, a change of -3 or -5 removes the entry, while -2 leaves 1.
    const bool epuise = variation <= -entree->quantite();
    if (epuise) {
        supprimer_objet(no);
    } else {
        editer_quantite_objet(no, variation);
    }
    return epuise;
}

void Aventurier::perdre_objet(std::string_view idObjet, int variation)
{
    supprimer_quantite_objet(possede_objet(idObjet), variation);
}

void Aventurier::supprimer_objet(int no)
{
    Objet* entree = objet(no);
    if (!entree) {
        return;
    }
    // An item without a `lost` line goes silently, because parler ignores an empty text.
    parler(entree->donnees->lost.en(monde.donnees().langue));
    // Whoever is using it, further up the stack, still reads it.
    monde.boucle().retain(share(*entree));
    entree->detruire();
    objets.erase(objets.begin() + no);
    // The weapon lists hold borrowed pointers, so they are rebuilt right after the removal;
    // otherwise they could still name the lost entry.
    actualiser_preferences_ia();
    iaArmesDistancesMunitionsNecessaires = true;

    // The event loop still holds the entry, so it can be read after the erase. Rebuilding only now
    // leaves its bonuses and its look out of the result.
    if (const auto* equipement = dynamic_cast<ObjetEquipe*>(entree); equipement && equipement->equipe) {
        actualiser_bonus();
        if (equipement->changeApparence) {
            actualiser_apparence();
        }
    }
}

void Aventurier::actualiser_preferences_ia()
{
    iaArmesDistancesPreferees.clear();
    iaArmesContactPreferees.clear();
    for (const auto& entree : objets) {
        // Weapons in the bag are listed as well as worn ones, and a range exactly at the threshold
        // counts as a distance weapon.
        if (auto* arme = dynamic_cast<ObjetEquipe*>(entree.get());
            arme && arme->donnees->category == Catalogues::CATEGORIE_ARME) {
            (arme->donnees->range >= Catalogues::PORTEE_ARME_DISTANCE ? iaArmesDistancesPreferees
                                                                      : iaArmesContactPreferees)
                .push_back(arme);
        }
    }
    for (auto* armes : {&iaArmesDistancesPreferees, &iaArmesContactPreferees}) {
        // A stable sort keeps weapons of one age in inventory order: ages 1, 3, 3 become 3, 3, 1,
        // with the earlier of the two 3s first.
        std::ranges::stable_sort(*armes, std::greater{}, [](const ObjetEquipe* arme) { return arme->donnees->age; });
    }
    monde.ia().verifier_munitions(*this);
}

} // namespace tarvel::jeuModele
