#pragma once

#include "tarvel/commun/TablesDonnees.h"

#include <string>
#include <vector>

namespace tarvel::commun {
class Langues;
}

namespace tarvel::ecrans {

/// What the content offers to a new hero, in the player's language.
class CataloguePerso {
public:
    /// A job or an expertise.
    struct Titre {
        std::string label;
        std::string id;
    };

    CataloguePerso(const commun::TablesDonnees& donnees, const commun::Langues& langues)
        : _donnees(donnees), _langues(langues)
    {
    }

    /// A race that has one sex only is offered under both.
    std::vector<fiches::FichePtr> races(bool masculin) const;
    /// These two are sorted by title, after a first entry with no id that stands for none.
    std::vector<Titre> metiers(bool masculin) const { return titres("craft", "noJob", masculin); }
    std::vector<Titre> expertises(bool masculin) const { return titres("proficiency", "noExpertise", masculin); }
    /// The characteristics and the skills with which a hero of that race starts, one to a line.
    std::string statistiques(const fiches::Fiche& race) const;

private:
    std::vector<Titre> titres(std::string_view categorie, std::string_view cleAucun, bool masculin) const;
    std::string texte(std::string_view cle) const;
    std::string ligne_score(const fiches::Fiche& race, const fiches::Fiche& sujet, double base = 0) const;

    const commun::TablesDonnees& _donnees;
    const commun::Langues& _langues;
};

} // namespace tarvel::ecrans
