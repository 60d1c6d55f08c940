/*
 * Carries out what a scripted event does when it fires. The consequences are walked in list order
 * and each key goes to its handler: switches and actions change the simulation at once, while
 * speech, texts and keys of other names are gathered into one object, returned for display. The
 * values in it are arrays, and a key met again in a later consequence replaces the earlier value.
 * Ids that name no entity, or one of the wrong type, have no effect. The stored list is not used
 * up, so a second call would repeat the effects.
 */
#include "tarvel/jeuModele/evenements/Consequences.h"

#include "platform/core/Numbers.h"
#include "tarvel/fiches/Fiche.h"
#include "tarvel/jeuModele/Donnees.h"
#include "tarvel/jeuModele/Monde.h"
#include "tarvel/jeuModele/Persos.h"
#include "tarvel/jeuModele/finPartie/FinPartie.h"
#include "tarvel/jeuModele/ia/IA.h"
#include "tarvel/jeuModele/perso/Joueur.h"
#include "tarvel/jeuModele/perso/composants/CaracteristiquePrimaire.h"
#include "tarvel/jeuModele/vagues/Vagues.h"
#include "tarvel/jeuModele/ville/Ville.h"

#include <string>

namespace tarvel::jeuModele {

namespace {

constexpr std::string_view ACTIVER = "enable_";
constexpr std::string_view DESACTIVER = "disable_";
constexpr std::string_view NOM_JOUEUR = "[playerName]";
constexpr std::string_view RACE_JOUEUR = "[playerRace]";

/// The entity that a script names by its id, when it exists and is a `Classe`.
template <typename Classe>
Classe* designe(const Monde& monde, const Json& objet, std::string_view cle)
{
    const auto id = json::as_number(json::get(objet, cle));
    Perso* perso = id ? monde.persos().persos.trouver(to_int(*id)) : nullptr;
    return perso ? perso->comme<Classe>() : nullptr;
}

// Does nothing when either side is missing, so callers pass on the results of their lookups
// untested.
void lancer_attaque(Combattant* attaquant, Vivant* cible)
{
    if (attaquant && cible) {
        attaquant->attaquer(*cible);
        attaquant->preparer_attaques();
    }
}

// A marker that comes back later in the text stays as written.
void remplacer_une_fois(std::string& texte, std::string_view repere, std::string_view valeur)
{
    if (const auto position = texte.find(repere); position != std::string::npos) {
        texte.replace(position, repere.size(), valeur);
    }
}

} // namespace

Json Consequences::recuperer_evenement() const
{
    Json infos = Json::object();
    for (const Json& consequence : _liste) {
        if (consequence.is_object()) {
            for (const auto& [cle, valeur] : consequence.items()) {
                appliquer(cle, valeur, infos);
            }
        }
    }
    return infos;
}

void Consequences::appliquer(const std::string& cle, const Json& valeur, Json& infos) const
{
    if (cle == "game") {
        for (const Json& interrupteur : valeur) {
            basculer(interrupteur);
        }
    } else if (cle == "actions") {
        for (const Json& action : valeur) {
            agir(action);
        }
    } else if (cle == "speech") {
        Json& repliques = infos[cle] = Json::array();
        for (const Json& ligne : valeur) {
            repliques.push_back(replique(ligne));
        }
    } else if (cle == "goal" || cle == "message") {
        infos[cle] = Json::array({json::text(valeur, _monde->donnees().langue)});
    } else {
        // Keys with no handler pass through as they are, each in an array of one.
        infos[cle] = Json::array();
        infos[cle].push_back(valeur);
    }
}

void Consequences::basculer(const Json& interrupteur) const
{
    if (interrupteur.is_string()) {
        const std::string_view nom = interrupteur.get_ref<const std::string&>();
        // enable_wave becomes the option wave with true, disable_wave the same option with false;
        // a string with neither prefix does nothing.
        if (nom.starts_with(ACTIVER)) {
            basculer_option(nom.substr(ACTIVER.size()), true);
        } else if (nom.starts_with(DESACTIVER)) {
            basculer_option(nom.substr(DESACTIVER.size()), false);
        }
    } else if (interrupteur.contains("killPlayer")) {
        if (auto* victime = designe<Aventurier>(*_monde, interrupteur, "killPlayer")) {
            victime->vie->definir_score(0);
        }
    } else if (_vagues) {
        // The present direction serves as the default when the switch gives none.
        _vagues->direction = json::integer(interrupteur, "wave_direction", _vagues->direction);
    }
}

void Consequences::basculer_option(std::string_view option, bool actif) const
{
    Persos& persos = _monde->persos();
    if (option == "ai") {
        actif ? persos.reprendre_ia() : persos.pause_ia();
    } else if (option == "wave" && _vagues) {
        _vagues->definir_actif(actif);
    } else if (option == "age") {
        // Acts on the first town of the list, which must therefore not be empty.
        persos.villes.front()->definir_actif(actif);
    } else if (option == "playerDeathLosing") {
        _finPartie->perduSiJoueurMort = actif;
    }
}

void Consequences::agir(const Json& action) const
{
    // The three orders are tested one after another, so a single action may carry several.
    if (auto* attaquant = designe<Combattant>(*_monde, action, "attackNearest")) {
        lancer_attaque(attaquant, _monde->ia().trouver_ennemi_proche(*attaquant));
    }
    const Json& duel = json::get(action, "attack");
    lancer_attaque(designe<Combattant>(*_monde, duel, "nb"), designe<Vivant>(*_monde, duel, "to"));
    // Held to it as by an order, so that no one met on the way turns it aside: that enemy is the prey's to meet.
    if (auto* proie = designe<Vivant>(*_monde, action, "attackedByNearest"); proie && proie->attaquable()) {
        Vivant* ennemi = _monde->ia().trouver_ennemi_proche(*proie);
        // When the nearest enemy cannot fight, no other is looked for and nothing is launched.
        if (auto* chasseur = ennemi ? ennemi->comme<Combattant>() : nullptr) {
            lancer_attaque(chasseur, proie);
            chasseur->suitOrdre = true;
        }
    }
}

Json Consequences::replique(const Json& ligne) const
{
    const std::string& langue = _monde->donnees().langue;
    const Joueur& joueur = *_monde->persos().joueur;

    const std::string nom = json::text(json::get(ligne, "name"), langue);
    const Json& variantes = json::get(json::get(ligne, "text"), langue);
    // The variant for the player's gender, F or M, is preferred, with D as the fallback.
    std::string texte = json::text(variantes, joueur.feminin ? "F" : "M", json::text(variantes, "D"));
    remplacer_une_fois(texte, NOM_JOUEUR, joueur.nom);
    remplacer_une_fois(texte, RACE_JOUEUR, joueur.fiche->name.en(langue));

    // The speaker's name is replaced when it is the marker and nothing else; a marker inside a
    // longer name stays.
    Json replique{{"name", nom == NOM_JOUEUR ? joueur.nom : nom}, {"text", texte}};
    if (ligne.contains("bubble")) {
        replique["bubble"] = ligne["bubble"];
        // The display setting is copied along with a bubble and ignored without one.
        if (ligne.contains("display")) {
            replique["display"] = ligne["display"];
        }
    }
    return replique;
}

} // namespace tarvel::jeuModele
