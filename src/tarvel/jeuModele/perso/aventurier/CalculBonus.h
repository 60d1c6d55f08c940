#pragma once

#include "tarvel/fiches/Combat.h"
#include "tarvel/jeuModele/perso/composants/Attaque.h"

#include <string_view>
#include <vector>

namespace tarvel::jeuModele {

class Aventurier;

/// One rebuild of an adventurer's derived figures: everything goes back to the kind's own values, then each worn item
/// and the house add theirs. Secondary characteristics come first and skills second, since most other bonuses grow with
/// a skill.
class CalculBonus {
public:
    explicit CalculBonus(Aventurier& aventurier);

    void executer();

private:
    /// A record that gives bonuses.
    struct Source {
        const fiches::Equipment* donnee;
        bool gauche;
    };

    struct Arme : ProfilAttaque {
        double tempsAttaque = 1;
    };

    void reinitialiser();
    void reinitialiser_competences();
    /// Calls `ajouter` with each whole amount that the bonus is worth.
    template <class Ajouter>
    void pour_chaque_montant(const fiches::Montant& bonus, Ajouter ajouter) const;
    void ajouter_bonus_carac_secondaire(const fiches::Equipment& donnee);
    void ajouter_bonus_competences(const fiches::Equipment& donnee);
    void ajouter_bonus(const Source& source);
    void ajouter_bonus_jauge(std::string_view idJauge, const fiches::Montant& bonus);
    void creer_arme(const Source& source, const fiches::Formule& force);
    void regler_derniere_arme(const fiches::Equipment& donnee);
    Arme mains_nues() const;
    void assembler_attaques();
    void appliquer_mouvement();

    Aventurier& _aventurier;
    std::vector<const fiches::Fiche*> _portes;
    std::vector<Source> _sources;
    std::vector<Arme> _armes;
};

} // namespace tarvel::jeuModele
