/*
 * Shares out experience among the hero's components and, through `apprendre`, adds the same gain
 * to the overall level. Work enters by `gagner_xp`, blows by the attack and defence methods, and
 * losses by the primary characteristics. What a component earns from work can trigger the gains
 * listed by worn items; those go through `gagner_xp_infos`, which triggers nothing more, so the
 * chain stops there. The triggers read `_portes`, which `actualiser_declencheurs` must refresh
 * when the worn items change.
 */
#include "tarvel/jeuModele/perso/joueur/ExperienceJoueur.h"

#include "platform/core/Numbers.h"
#include "tarvel/jeuModele/perso/Aventurier.h"
#include "tarvel/jeuModele/perso/composants/Attaque.h"
#include "tarvel/jeuModele/perso/composants/CaracteristiquePrimaireJoueur.h"
#include "tarvel/jeuModele/perso/composants/CaracteristiqueSecondaireJoueur.h"
#include "tarvel/jeuModele/perso/composants/CompetenceJoueur.h"
#include "tarvel/jeuModele/perso/composants/ObjetEquipe.h"

#include <utility>

namespace tarvel::jeuModele {

namespace {

// Every component of a hero is of the class that learns.

CaracteristiquePrimaireJoueur& du_joueur(CaracteristiquePrimaireArtisan& jauge)
{
    // The cast is unchecked and rests wholly on the rule above; an object of another class would
    // make it undefined behaviour.
    return static_cast<CaracteristiquePrimaireJoueur&>(jauge);
}

CaracteristiqueSecondaireJoueur& du_joueur(CaracteristiqueSecondaire& carac)
{
    return static_cast<CaracteristiqueSecondaireJoueur&>(carac);
}

CompetenceJoueur& du_joueur(Competence& competence)
{
    return static_cast<CompetenceJoueur&>(competence);
}

/// Gives the component its share of the amount, and tells what that was. One at 0 cannot learn.
template <class T>
double apprendre(T* composant, double montant, NiveauJoueur& niveau)
{
    // A null component earns nothing, and the zero test also protects the division below.
    if (!composant || composant->coefBonus() == 0) {
        return 0;
    }
    auto& eleve = du_joueur(*composant);
    // A higher bonus slows learning: an amount of 10 with a gain coefficient of 2 and a bonus of 4
    // gives 5.
    const double gain = montant * eleve.coefGainXp / eleve.coefBonus();
    eleve.definir_xp(eleve.xp() + gain);
    niveau.definir_xp(niveau.xp() + gain);
    return gain;
}

// Restores experience from an array of objects keyed by component id. Components that the array
// does not name are left as they are, and a value that is not an array changes nothing.
template <class T>
void charger_table(const TableComposants<T>& table, const Json& liste, NiveauJoueur& niveau)
{
    if (!liste.is_array()) {
        return;
    }
    for (const Json& entree : liste) {
        for (T& composant : table) {
            if (entree.contains(composant.id)) {
                auto& eleve = du_joueur(composant);
                eleve.definir_xp(json::integer(json::get(entree, composant.id), "xp"));
                // The overall level is rebuilt as a running sum: components at 120 and 80 add 200
                // to it. Loading the same record twice would therefore count it twice.
                niveau.definir_xp(niveau.xp() + eleve.xp());
            }
        }
    }
}

// Writes one object per component, in the shape that `charger_table` reads.
template <class T>
Json sauvegarder_table(const TableComposants<T>& table)
{
    Json liste = Json::array();
    for (T& composant : table) {
        liste.push_back(du_joueur(composant).sauvegarde());
    }
    return liste;
}

template <class T>
void annoncer_table(const TableComposants<T>& table)
{
    for (T& composant : table) {
        du_joueur(composant).recuperer_infos();
    }
}

} // namespace

void ExperienceJoueur::charger(const Json& personnage)
{
    // These three keys must stay the same as those in `sauvegarder`, or saved experience would not
    // be found again.
    charger_table(_joueur.caracteristiquesPrimaires, json::get(personnage, "caracs"), niveau);
    charger_table(_joueur.caracteristiquesSecondaires, json::get(personnage, "caracs2"), niveau);
    charger_table(_joueur.competences, json::get(personnage, "skills"), niveau);
}

void ExperienceJoueur::sauvegarder(Json& personnage) const
{
    personnage["caracs"] = sauvegarder_table(_joueur.caracteristiquesPrimaires);
    personnage["caracs2"] = sauvegarder_table(_joueur.caracteristiquesSecondaires);
    personnage["skills"] = sauvegarder_table(_joueur.competences);
}

void ExperienceJoueur::annoncer_caracteristiques() const
{
    annoncer_table(_joueur.caracteristiquesPrimaires);
    annoncer_table(_joueur.caracteristiquesSecondaires);
}

void ExperienceJoueur::annoncer_competences() const
{
    annoncer_table(_joueur.competences);
}

void ExperienceJoueur::actualiser_declencheurs()
{
    // The order of the worn items is kept, because `gagner_xp_attaque` picks a record by its rank.
    _portes.clear();
    for (const ObjetEquipe* objet : _joueur.objets_portes()) {
        _portes.push_back(objet->donnees);
    }
}

double ExperienceJoueur::apprendre_carac(std::string_view id, double montant)
{
    return apprendre(_joueur.caracteristiquesSecondaires.trouver(id), montant, niveau);
}

double ExperienceJoueur::apprendre_competence(std::string_view id, double montant)
{
    return apprendre(_joueur.competences.trouver(id), montant, niveau);
}

void ExperienceJoueur::declencher(Declencheurs table, std::string_view id, double facteur)
{
    // The factor is often what a component has just learned, so one that learned nothing triggers
    // nothing.
    if (facteur == 0) {
        return;
    }
    // Walks a copy, so the loop stays valid even if a gain leads to `actualiser_declencheurs`,
    // which rebuilds `_portes`.
    for (const Fiche* porte : std::vector(_portes)) {
        if (const fiches::Experience* gains = fiches::trouver(porte->*table, id)) {
            gagner_xp_infos(*gains, facteur);
        }
    }
}

void ExperienceJoueur::gagner_xp(const fiches::Experience& travail, double facteur)
{
    for (const auto& [id, montant] : travail.xpSecondaryCharacteristic) {
        // Worn items are scaled by the gain really made, not by the amount offered: if 6 is
        // offered and 4 learned, their gains are multiplied by 4.
        declencher(&Fiche::xpSecondaryCharacteristic, id, apprendre_carac(id, montant * facteur));
    }
    for (const auto& [id, montant] : travail.xpSkill) {
        declencher(&Fiche::xpSkill, id, apprendre_competence(id, montant * facteur));
    }
}

void ExperienceJoueur::gagner_xp_infos(const fiches::Experience& gains, double facteur)
{
    for (const auto& [id, montant] : gains.xpSecondaryCharacteristic) {
        apprendre_carac(id, montant * facteur);
    }
    for (const auto& [id, montant] : gains.xpSkill) {
        apprendre_competence(id, montant * facteur);
    }
}

void ExperienceJoueur::gagner_xp_attaque(int degats, int noAttaque)
{
    // The attack that launched a missile may be gone by the time it lands.
    const auto& autres = _joueur.attaquesSupplementaires;
    // Number 0 is the main attack and the extra ones count from 1, so with two extras 2 is still
    // valid and 3 is dropped.
    if (std::cmp_greater(noAttaque, autres.size())) {
        return;
    }
    const int score = noAttaque == 0 ? _joueur.attaque.score : autres[static_cast<std::size_t>(noAttaque) - 1]->score;
    const CaracteristiqueSecondaire* carac = _joueur.caracteristiquesSecondaires.trouver(Aventurier::CARAC_ATTAQUE);
    // Both the score and the bonus are divisors further down.
    if (score == 0 || !carac || carac->coefBonus() == 0) {
        return;
    }
    // The blow is measured against the attack's score and shared among all attacks: 30 damage with
    // a score of 10 and one extra attack gives 30 / 10 / 2 = 1.5.
    const double coup = static_cast<double>(degats) / score / static_cast<double>(autres.size() + 1);
    apprendre_carac(Aventurier::CARAC_ATTAQUE, coup * COEF_XP_ATTAQUE);

    int rang = 0;
    for (const Fiche* porte : _portes) {
        // The rank advances only on records that have `xpAttack`, so attack 1 takes the second
        // such record, whatever else is worn between them. This relies on worn items and attacks
        // being in the same order.
        if (porte->xpAttack && rang++ == noAttaque) {
            gagner_xp_infos(*porte->xpAttack, coup / carac->coefBonus() * COEF_XP_ATTAQUE_COMPETENCE);
            return;
        }
    }
}

void ExperienceJoueur::gagner_xp_defense(int degats)
{
    CaracteristiqueSecondaire* carac = _joueur.caracteristiquesSecondaires.trouver(Aventurier::CARAC_DEFENSE);
    if (carac && _joueur.defense != 0) {
        // 20 damage against a defence of 40 counts as 0.5, so a stronger defence learns less from
        // the same blow.
        const double coup = static_cast<double>(degats) / _joueur.defense;
        auto& eleve = du_joueur(*carac);
        // Set directly rather than through `apprendre`: the gain is not divided by the bonus, and
        // `niveau` does not receive it.
        eleve.definir_xp(eleve.xp() + coup * COEF_XP_DEFENSE);
        for (const Fiche* porte : std::vector(_portes)) {
            if (porte->xpDefense && carac->coefBonus() != 0) {
                gagner_xp_infos(*porte->xpDefense, coup / carac->coefBonus() * COEF_XP_DEFENSE_COMPETENCE);
            }
        }
    }
    // Outside the test above, so damage taken triggers the life gains even for a hero with no
    // defence.
    declencher(&Fiche::xpPrimaryCharacteristic, Vivant::CARAC_VIE, degats);
}

void ExperienceJoueur::gagner_xp_caracteristiquesPrimaires(const CaracteristiquePrimaireEvent& perte)
{
    // The amount lost serves as the factor, so a loss of 5 multiplies the listed gains by 5.
    declencher(&Fiche::xpPrimaryCharacteristic, perte.id, perte.score);
}

} // namespace tarvel::jeuModele
