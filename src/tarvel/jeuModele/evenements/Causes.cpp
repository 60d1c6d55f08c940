/*
 * Reads the causes of a scripted event once, from JSON, into minimums by id and single
 * comparisons, then tests them against the live world on demand. Reading also records in _besoins
 * which kinds the script names. Callers need that record, because a kind of minimum that the
 * script leaves out passes its test. The world is held by pointer and must outlive the object.
 */
#include "tarvel/jeuModele/evenements/Causes.h"

#include "tarvel/jeuModele/Monde.h"
#include "tarvel/jeuModele/Persos.h"
#include "tarvel/jeuModele/perso/Fondations.h"
#include "tarvel/jeuModele/perso/Joueur.h"
#include "tarvel/jeuModele/perso/composants/Ressource.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace tarvel::jeuModele {

namespace {

// Tried in this order, so an object with several operators is read by the first that holds a
// number. Comparaison keeps a view of the entry, which refers to a literal and so stays valid.
constexpr std::array<std::string_view, 5> OPERATEURS{"=", ">=", "<=", ">", "<"};

void lire_minimums(const Json& objet, fiches::Table<double>& minimums)
{
    if (objet.is_object()) {
        for (const auto& [id, nombre] : objet.items()) {
            minimums.emplace_back(id, json::as_number(nombre).value_or(0));
        }
    }
}

template <typename Compteur>
bool atteints(const fiches::Table<double>& minimums, Compteur compter)
{
    return std::ranges::all_of(minimums, [&](const auto& minimum) { return compter(minimum.first) >= minimum.second; });
}

} // namespace

Causes::Causes(const Json& causes, const Monde& monde) : _monde(&monde), _aucune(causes.empty())
{
    for (const Json& cause : causes) {
        lire(cause);
    }
}

bool Causes::verifier(Cause cause) const
{
    const Persos& persos = _monde->persos();
    switch (cause) {
    case Cause::RESSOURCES:
        return verifier_ressources();
    case Cause::MAISON:
        return verifier_maison();
    case Cause::OBJETS:
        return verifier_objets();
    case Cause::PERSOS:
        return atteints(_presents, [&](const std::string& id) { return persos.nombre_persos(id); });
    case Cause::NB_PERSOS:
        return comparer(persos.nbVillageois(), _nbPersos);
    case Cause::NB_MONSTRES:
        return comparer(persos.nbMonstres(), _nbMonstres);
    case Cause::EPOQUE:
        // An epoch that was not read equals no number, so the test then fails.
        return _epoque == persos.joueur->epoque;
    }
    return false;
}

bool Causes::verifier_tout() const
{
    // An event that does have causes must pass all five, and the two head counts and the epoch
    // fail when not given. House and items take no part in this test.
    constexpr std::array AU_DEPART{Cause::RESSOURCES, Cause::PERSOS, Cause::NB_PERSOS, Cause::NB_MONSTRES,
                                   Cause::EPOQUE};
    return _aucune || std::ranges::all_of(AU_DEPART, [this](Cause cause) { return verifier(cause); });
}

std::optional<Causes::Comparaison> Causes::lire_comparaison(const Json& objet)
{
    for (const std::string_view operateur : OPERATEURS) {
        if (const auto nombre = json::as_number(json::get(objet, operateur))) {
            return Comparaison{operateur, *nombre};
        }
    }
    return std::nullopt;
}

bool Causes::comparer(int valeur, const std::optional<Comparaison>& comparaison)
{
    if (!comparaison) {
        return false;
    }
    // An operator spells out the outcomes that it accepts.
    const char issue = valeur < comparaison->nombre ? '<' : valeur > comparaison->nombre ? '>' : '=';
    // With >= and 5, a value of 5 gives = and 7 gives >, both found in the operator; 4 gives <,
    // which is not.
    return comparaison->operateur.find(issue) != std::string_view::npos;
}

// Minimums add up over the causes. Of the kinds that compare a number, only the first cause counts.
void Causes::lire(const Json& cause)
{
    const auto cle = [&](std::string_view nom, Cause genre) -> const Json& {
        const Json& valeur = json::get(cause, nom);
        // The kind is noted as soon as the key holds a truthy value, even if no usable number is
        // then read from it.
        if (json::truthy(valeur)) {
            _besoins.ajouter(genre);
        }
        return valeur;
    };
    lire_minimums(cle("playerResource", Cause::RESSOURCES), _ressources);
    lire_minimums(cle("playerItem", Cause::OBJETS), _objets);
    lire_minimums(cle("inGame", Cause::PERSOS), _presents);
    cle("playerHouse", Cause::MAISON);
    if (!_nbPersos) {
        _nbPersos = lire_comparaison(cle("aliveCharacters", Cause::NB_PERSOS));
    }
    if (!_nbMonstres) {
        _nbMonstres = lire_comparaison(cle("aliveMonsters", Cause::NB_MONSTRES));
    }
    if (const Json& epoque = cle("age", Cause::EPOQUE); !_epoque && json::truthy(epoque)) {
        _epoque = json::as_number(epoque);
    }
}

bool Causes::verifier_ressources() const
{
    return atteints(_ressources, [&](const std::string& id) {
        const Ressource* stock = _monde->persos().joueur->ressources.trouver(id);
        // A resource that the player does not hold counts as 0.
        return stock ? stock->quantite() : 0;
    });
}

bool Causes::verifier_maison() const
{
    const Vivant* maison = _monde->persos().joueur->maison();
    // Without a house cause this passes; with one, foundations do not count as a house.
    return !_besoins.contient(Cause::MAISON) || (maison && !maison->est<Fondations>());
}

bool Causes::verifier_objets() const
{
    return atteints(_objets, [&](const std::string& id) { return _monde->persos().joueur->quantite_objet(id); });
}

} // namespace tarvel::jeuModele
