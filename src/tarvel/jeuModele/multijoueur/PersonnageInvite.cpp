/*
 * Decides whether a character record received from a guest may become a hero.
 * personnage_acceptable() looks up the race, then passes each part of the record to a small
 * predicate, and one failure refuses the whole record. Parts that are null are accepted, except
 * the race and the name. Nothing is corrected or changed here.
 */
#include "tarvel/jeuModele/multijoueur/PersonnageInvite.h"

#include "platform/core/Utf8.h"
#include "tarvel/Plateforme.h"
#include "tarvel/fiches/Fiche.h"
#include "tarvel/jeuModele/Donnees.h"
#include "tarvel/messages/Apparence.h"

#include <algorithm>
#include <limits>

namespace tarvel::jeuModele {

namespace {

constexpr std::size_t LONGUEUR_NOM_MAX = 64;
constexpr double COMPTE_MAX = std::numeric_limits<std::int32_t>::max();
constexpr int COULEUR_MAX = 0xFFFFFF;

bool nom_acceptable(const Json& nom)
{
    // The pointer is null when the value is not a string; the encoding is checked before the
    // length is measured.
    const auto* texte = nom.get_ptr<const std::string*>();
    return texte && utf8::is_valid(*texte) && utf8::length(*texte) <= LONGUEUR_NOM_MAX;
}

/// A table {id: {cle: count}}, in which a count may be left out.
bool comptes_acceptables(const Json& table, std::string_view cle)
{
    const auto acceptable = [cle](const Json& entree) {
        const Json& valeur = json::get(entree, cle);
        // A value that gives no number becomes -1 and so fails the range test; only null is let
        // through without one.
        const double compte = json::as_number(valeur).value_or(-1);
        return valeur.is_null() || (compte >= 0 && compte <= COMPTE_MAX);
    };
    return table.is_object() && std::all_of(table.begin(), table.end(), acceptable);
}

bool experience_acceptable(const Json& liste)
{
    const auto acceptable = [](const Json& table) { return comptes_acceptables(table, "xp"); };
    return liste.is_null() || (liste.is_array() && std::all_of(liste.begin(), liste.end(), acceptable));
}

bool apparence_acceptable(const Json& valeur, const Fiche& race)
{
    const auto convient = [](const messages::CoucheApparence& choix, const fiches::Layer& couche) {
        // A colour left out counts as 0 and passes. A layer with 4 images takes indices up to 3,
        // or SANS_IMAGE.
        const int couleur = choix.c.value_or(0);
        return choix.f >= messages::CoucheApparence::SANS_IMAGE && choix.f < couche.nb && couleur >= 0 &&
               couleur <= COULEUR_MAX;
    };
    const auto apparence = messages::apparence_de_json(valeur);
    // The look needs exactly as many layers as the race has pictures, matched in order.
    return valeur.is_null() || (apparence && std::ranges::equal(*apparence, race.pictures, convient));
}

} // namespace

bool personnage_acceptable(const Json& personnage, const Donnees& donnees)
{
    const Fiche* race = donnees.trouver(json::text(personnage, "race"));
    const Json& bestiaire = json::get(personnage, "bestiary");
    // The race is tested first because the last check dereferences it.
    return race && race->type == fiches::Type::playable && nom_acceptable(json::get(personnage, "name")) &&
           experience_acceptable(json::get(personnage, "caracs")) &&
           experience_acceptable(json::get(personnage, "caracs2")) &&
           experience_acceptable(json::get(personnage, "skills")) &&
           (bestiaire.is_null() || comptes_acceptables(bestiaire, "quantity")) &&
           apparence_acceptable(json::get(personnage, "apparence"), *race);
}

} // namespace tarvel::jeuModele
