#pragma once

#include "platform/core/Json.h"
#include "platform/core/Object.h"
#include "tarvel/fiches/Fiche.h"
#include "tarvel/jeuModele/perso/composants/NiveauJoueur.h"

#include <string_view>
#include <vector>

namespace tarvel::jeuModele {

class Aventurier;
struct CaracteristiquePrimaireEvent;

/// How a hero learns. Work, blows and losses give experience to its characteristics and skills, the less the better
/// they already are, and what it wears turns each such gain into further ones.
class ExperienceJoueur : public Object {
public:
    static constexpr double COEF_XP_ATTAQUE = 7;
    static constexpr double COEF_XP_DEFENSE = 10;
    static constexpr double COEF_XP_ATTAQUE_COMPETENCE = 28;
    static constexpr double COEF_XP_DEFENSE_COMPETENCE = 40;

    explicit ExperienceJoueur(Aventurier& joueur) : _joueur(joueur) {}

    /// Reads and writes the `caracs`, `caracs2` and `skills` of a character record.
    void charger(const Json& personnage);
    void sauvegarder(Json& personnage) const;
    /// Has every characteristic, then every skill, tell its figures again.
    void annoncer_caracteristiques() const;
    void annoncer_competences() const;

    /// Takes note of what the hero now wears.
    void actualiser_declencheurs();

    /// The experience of a piece of work, and that of the worn items which it sets off.
    void gagner_xp(const fiches::Experience& travail, double facteur);
    /// The experience of that record alone.
    void gagner_xp_infos(const fiches::Experience& gains, double facteur = 1);
    void gagner_xp_attaque(int degats, int noAttaque);
    void gagner_xp_defense(int degats);
    void gagner_xp_caracteristiquesPrimaires(const CaracteristiquePrimaireEvent& perte);

    NiveauJoueur niveau;

private:
    using Declencheurs = fiches::Table<fiches::Experience> fiches::Fiche::*;

    double apprendre_carac(std::string_view id, double montant);
    double apprendre_competence(std::string_view id, double montant);
    void declencher(Declencheurs table, std::string_view id, double facteur);

    Aventurier& _joueur;
    /// Copied before it is walked: a skill that gains a level has it rebuilt.
    std::vector<const fiches::Fiche*> _portes;
};

} // namespace tarvel::jeuModele
