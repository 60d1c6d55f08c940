#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tarvel::fiches {
struct Fiche;
struct Production;
} // namespace tarvel::fiches

namespace tarvel::jeuModele {

class Donnees;

/// Lists keyed by record id. A key that was never filled reads as an empty list.
template <typename T>
struct Listes {
    std::map<std::string, std::vector<T>, std::less<>> parCle;

    const std::vector<T>& operator[](std::string_view cle) const
    {
        static const std::vector<T> AUCUN;
        const auto liste = parCle.find(cle);
        return liste == parCle.end() ? AUCUN : liste->second;
    }

    void ajouter(const std::string& cle, T valeur) { parCle[cle].push_back(valeur); }
};

/// One value for each epoch. An epoch that does not exist reads as empty.
template <typename T>
struct ParEpoque {
    std::vector<T> valeurs;

    const T& operator[](int epoque) const
    {
        static const T AUCUN{};
        const auto rang = static_cast<std::size_t>(epoque);
        return rang < valeurs.size() ? valeurs[rang] : AUCUN;
    }

    T& ouvrir_epoque() { return valeurs.emplace_back(); }
};

/// A kind of producer and the entry of its production list to ask for.
struct Source {
    const fiches::Fiche* producteur = nullptr;
    int no = 0;
};

/// A resource that restores a characteristic, by `score` points a unit.
struct Aliment {
    const fiches::Fiche* ressource = nullptr;
    int score = 0;
};

/// The answers to what townsfolk keep asking: what exists at an epoch, what restores a characteristic, who makes a
/// thing and from what. They are derived once from the records, and an id that names no record is left out.
class Catalogues {
public:
    using Fiches = std::vector<const fiches::Fiche*>;

    /// Equipment, in the order in which townsfolk want it.
    static constexpr std::array<std::string_view, 9> categoriesPriorites{"body", "mount", "head", "feet", "hand",
                                                                         "belt", "back",  "ring", "neck"};
    static constexpr std::string_view CATEGORIE_ARME = "weapon";
    static constexpr std::string_view CATEGORIE_COMESTIBLE = "edible";
    static constexpr int PORTEE_ARME_DISTANCE = 100;

    Catalogues() = default;
    explicit Catalogues(const Donnees& donnees);

    /// True when every entry that yields the resource has a resource cost.
    bool exige_matieres(std::string_view ressource) const;

    std::vector<std::string> caracteristiquesPrimaires; ///< In `no` order, without the life.

    // By characteristic
    Listes<Aliment> ressourcesCarac;
    Listes<Source> ressourcesTerrainCarac;
    Listes<const fiches::Fiche*> objetsCarac;

    // By what is made
    Listes<Source> persoRessource;
    Listes<const fiches::Fiche*> matieresPremieres;
    std::map<std::string, bool, std::less<>> matieresPremieresObligatoires;
    Listes<Source> objetsAteliers;
    Listes<Source> soldatsAteliers;

    // Of that epoch or older
    ParEpoque<Fiches> maisonsEpoques;
    ParEpoque<Fiches> toursDefenseEpoques;
    ParEpoque<Fiches> soldatsEpoques;
    ParEpoque<Fiches> batimentsResurrectionEpoques;
    ParEpoque<Fiches> objetsEpoques;
    ParEpoque<Listes<const fiches::Fiche*>> consommablesEpoques; ///< By characteristic.
    ParEpoque<Listes<const fiches::Fiche*>> munitionsEpoques;    ///< By weapon.

    // Of exactly that epoch
    ParEpoque<Fiches> objetsArmesDistanceEpoques;
    ParEpoque<Fiches> objetsArmesContactEpoques;
    ParEpoque<Listes<const fiches::Fiche*>> objetsCategories; ///< By category.

private:
    void classer_remedes(const Donnees& donnees);
    void classer_producteur(const Donnees& donnees, const fiches::Fiche& producteur);
    void noter_matieres(const Donnees& donnees, const std::string& ressource, const fiches::Production& entree);
    void classer_depouille(const Donnees& donnees, const fiches::Fiche& producteur);
    void ecarter_commerces(const Donnees& donnees);
    void classer_atelier(const Donnees& donnees, const fiches::Fiche& atelier);
    void classer_epoque(const Donnees& donnees, int epoque);
    void classer_objet(const fiches::Fiche& objet, int epoque);
    void classer_munitions(const Donnees& donnees, int epoque);
};

} // namespace tarvel::jeuModele
