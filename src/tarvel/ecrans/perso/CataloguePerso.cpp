/*
 * Turns the content tables into what hero creation shows: the races offered for a sex, the sorted
 * job and expertise titles, and the text of a race's starting scores. Each call reads the tables
 * and the current language anew and keeps no result. Only references to both are held, so they
 * must outlive the catalogue.
 */
#include "tarvel/ecrans/perso/CataloguePerso.h"

#include "platform/core/Numbers.h"
#include "tarvel/commun/Fonctions.h"
#include "tarvel/commun/Langues.h"

#include <algorithm>

namespace tarvel::ecrans {

using commun::Fonctions::premiere_lettre_maj;

namespace {

/// Speeds are shown as the character sheet shows them.
constexpr double FACTEUR_VITESSE = 20;
// A race's skill scores are offsets from this base: 15 is shown as 115, and -10 as 90.
constexpr double BASE_COMPETENCE = 100;

std::string ligne(std::string_view nom, double valeur)
{
    return "\n" + premiere_lettre_maj(nom) + " : " + format_number(valeur);
}

} // namespace

std::vector<fiches::FichePtr> CataloguePerso::races(bool masculin) const
{
    std::vector<fiches::FichePtr> offertes = _donnees.donneesRacesJouables;
    // Erases from a copy of the list, so the tables stay whole. For a male hero, a race with
    // otherSex set and the sex "F" is dropped.
    std::erase_if(offertes, [masculin](const fiches::FichePtr& race) {
        return race->otherSex && race->sex != (masculin ? "M" : "F");
    });
    return offertes;
}

std::string CataloguePerso::statistiques(const fiches::Fiche& race) const
{
    std::string lignes = texte("startingCharacteristics");
    for (const fiches::FichePtr& caracteristique : _donnees.donneesCaracteristiquesPrimaires)
        lignes += ligne_score(race, *caracteristique);
    for (const fiches::FichePtr& caracteristique : _donnees.donneesCaracteristiquesSecondaires) {
        lignes += ligne_score(race, *caracteristique);
        // The speed line follows the place of defense in the table, even when the defense score is
        // zero and has no line itself. A speed of 1.5 is shown as 30.
        if (caracteristique->id == "defense")
            lignes += ligne(_langues.texte("game.character.speed"), race.speed * FACTEUR_VITESSE);
    }

    std::string competences;
    for (const fiches::FichePtr& competence : _donnees.donneesCompetences)
        competences += ligne_score(race, *competence, BASE_COMPETENCE);
    return competences.empty() ? lignes : lignes + "\n\n" + texte("startingSkills") + competences;
}

std::vector<CataloguePerso::Titre> CataloguePerso::titres(std::string_view categorie, std::string_view cleAucun,
                                                          bool masculin) const
{
    std::vector<Titre> liste;
    for (const fiches::FichePtr& competence : _donnees.donneesCompetences) {
        if (competence->category != categorie)
            continue;
        const fiches::Texte& accorde = masculin ? competence->jobM : competence->jobF;
        liste.push_back({(accorde.empty() ? competence->job : accorde).en(_langues.courante), competence->id});
    }
    // Titles that compare equal keep their order in the table.
    std::ranges::stable_sort(liste, {},
                             [](const Titre& titre) { return commun::TablesDonnees::noAccent(titre.label); });
    for (Titre& titre : liste)
        titre.label = premiere_lettre_maj(titre.label);
    // Inserted after the sort, so it stays first whatever its label.
    liste.insert(liste.begin(), {texte(cleAucun), ""});
    return liste;
}

std::string CataloguePerso::texte(std::string_view cle) const
{
    return _langues.texte("screens.createCharacter." + std::string(cle));
}

std::string CataloguePerso::ligne_score(const fiches::Fiche& race, const fiches::Fiche& sujet, double base) const
{
    const double score = fiches::valeur_ou(race.scores, sujet.id);
    // A zero score gives no line, even for a skill, which would otherwise read 100. statistiques()
    // relies on this to leave out the skills heading when there is nothing under it.
    return score == 0 ? "" : ligne(sujet.name.en(_langues.courante), base + score);
}

} // namespace tarvel::ecrans
