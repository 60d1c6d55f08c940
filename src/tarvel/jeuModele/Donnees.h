#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tarvel::fiches {
struct Fiche;
}

namespace tarvel::jeuModele {

using fiches::Fiche;

/// The game-data records of one game, by id and by kind, with the language and the in-game texts. It is filled while
/// the game loads and only read afterwards; a record stays at the same address until the game ends.
class Donnees {
public:
    using Fiches = std::vector<const Fiche*>;
    using Ids = std::vector<std::string>;

    /// Counts the record, keys it by id and files it by kind.
    void ajouter_donnee(std::shared_ptr<const Fiche> fiche);

    /// Sorts the lists whose positions mean something. Call it after the last record.
    void finaliser();

    /// The record of that id, or null: mods and missions take records away that others still name.
    const Fiche* trouver(std::string_view id) const;

    /// The in-game text of that key in the current language, or "" when the table lacks it.
    std::string texte(std::string_view cle) const;

    std::string langue; ///< Upper-case language code; empty until it arrives.
    std::map<std::string, std::string, std::less<>> traduction;
    int nbDonnees = 0; ///< Every arrival counts, a repeated id too.

    // Sorted by `no`: the position is the characteristic's rank, the epoch, the ground byte, the faction number.
    Fiches caracteristiquesPrimaires;
    Fiches epoques;
    Fiches terrains;
    Fiches peuples;

    // In arrival order.
    Fiches toutes;
    Fiches caracteristiquesSecondaires;
    Fiches ressourcesTerrain; ///< Land resources and animals.
    Fiches ressources;
    Fiches monstres;
    Fiches competences;
    Fiches objets;
    Ids racesJouables;

    // In arrival order, and only what can be built.
    Ids maisons;
    Ids toursDefense; ///< Towers and golems.
    Ids soldats;      ///< What the barracks recruit, each once.
    Ids batimentsResurrection;

private:
    void classer(const Fiche& fiche);
    void classer_constructible(const Fiche& fiche);
    void noter_recrues(const Fiche& caserne);

    std::vector<std::shared_ptr<const Fiche>> _fiches;
    std::unordered_map<std::string_view, const Fiche*> _donnees; ///< The keys point into `_fiches`.
};

} // namespace tarvel::jeuModele
