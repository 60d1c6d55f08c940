#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace tarvel::jeuModele {

/// Every class of entity, each after its bases: its one list. Each has one bit, its place in the list; an entity
/// carries the bits of its class and of all its bases, so that the type tests made at every step cost one `and`.
/// `Monde::creer` sets them, from the type, and makes no class that is missing here. The list declares the classes,
/// `ClassesEntites` and the names of `Classe`.
#define TARVEL_CLASSES_ENTITES(CLASSE)                                                                                 \
    CLASSE(Perso)                                                                                                      \
    CLASSE(Vivant)                                                                                                     \
    CLASSE(Mobile)                                                                                                     \
    CLASSE(Animal)                                                                                                     \
    CLASSE(RessourceMobile)                                                                                            \
    CLASSE(Combattant)                                                                                                 \
    CLASSE(CombattantAvance)                                                                                           \
    CLASSE(Serviteur)                                                                                                  \
    CLASSE(Soldat)                                                                                                     \
    CLASSE(Guerisseur)                                                                                                 \
    CLASSE(BatimentMobile)                                                                                             \
    CLASSE(Aventurier)                                                                                                 \
    CLASSE(Artisan)                                                                                                    \
    CLASSE(Joueur)                                                                                                     \
    CLASSE(Fondations)                                                                                                 \
    CLASSE(Batiment)                                                                                                   \
    CLASSE(BatimentResurrection)                                                                                       \
    CLASSE(Atelier)                                                                                                    \
    CLASSE(BatimentCaserne)                                                                                            \
    CLASSE(Maison)                                                                                                     \
    CLASSE(Mur)                                                                                                        \
    CLASSE(BatimentOffensif)                                                                                           \
    CLASSE(BatimentRotatif)                                                                                            \
    CLASSE(BatimentDonjon)                                                                                             \
    CLASSE(RessourceTerrain)                                                                                           \
    CLASSE(Tresor)                                                                                                     \
    CLASSE(Intermediaire)                                                                                              \
    CLASSE(Projectile)                                                                                                 \
    CLASSE(ProjectileRetour)                                                                                           \
    CLASSE(ProjectileAutoguide)

// No parentheses may enclose a class's name, nor a term of the sum below, which they would make a call.
#define TARVEL_DECLARER_CLASSE(Nom) class Nom; // NOLINT(bugprone-macro-parentheses)
TARVEL_CLASSES_ENTITES(TARVEL_DECLARER_CLASSE)
#undef TARVEL_DECLARER_CLASSE

template <class... Types>
struct ListeTypes {
    static constexpr std::size_t taille = sizeof...(Types);
};

/// Two lists end to end.
template <class... Premiers, class... Suivants>
constexpr ListeTypes<Premiers..., Suivants...> operator+(ListeTypes<Premiers...> /*premiers*/,
                                                         ListeTypes<Suivants...> /*suivants*/)
{
    return {};
}

#define TARVEL_AJOUTER_CLASSE(Nom) +ListeTypes<Nom>() // NOLINT(bugprone-macro-parentheses)
using ClassesEntites = decltype(ListeTypes<>() TARVEL_CLASSES_ENTITES(TARVEL_AJOUTER_CLASSE));
#undef TARVEL_AJOUTER_CLASSE

static_assert(ClassesEntites::taille <= 32, "the class bits are held in 32 bits");

namespace classes {

template <class T, class... Types>
constexpr std::size_t rang(ListeTypes<Types...> /*liste*/)
{
    constexpr bool trouve[] = {std::is_same_v<T, Types>...};
    std::size_t rang = 0;
    while (rang < sizeof...(Types) && !trouve[rang]) {
        ++rang;
    }
    return rang;
}

template <class... Types>
constexpr bool distinctes(ListeTypes<Types...> liste)
{
    std::size_t place = 0;
    return ((rang<Types>(liste) == place++) && ...);
}

static_assert(distinctes(ClassesEntites{}), "each class of entity is listed once");

/// Whether the class `T` is in the list: one that is not would carry no bit of its own, but those of its bases.
template <class T>
constexpr bool listee()
{
    return rang<T>(ClassesEntites{}) < ClassesEntites::taille;
}

/// The same, for the assertions and the constraint below: the compiler prints the name of what it finds false, with
/// the class, which so names the one that is missing.
template <class T>
constexpr bool dans_TARVEL_CLASSES_ENTITES = listee<T>();

template <class T>
constexpr bool dans_TARVEL_CLASSES_ENTITES_si_entite = !std::is_base_of_v<Perso, T> || listee<T>();

/// The bit of the class `T` alone.
template <class T>
constexpr std::uint32_t bit()
{
    static_assert(dans_TARVEL_CLASSES_ENTITES<T>,
                  "every class of entity is in TARVEL_CLASSES_ENTITES (perso/Classe.h)");
    constexpr std::size_t rang = classes::rang<T>(ClassesEntites{});
    return std::uint32_t{1} << rang;
}

template <class T, class... Types>
constexpr std::uint32_t bits(ListeTypes<Types...> /*liste*/)
{
    return ((std::is_base_of_v<Types, T> ? bit<Types>() : 0U) | ... | 0U);
}

} // namespace classes

/// A set of class bits. The names are shorthands for `classe_de`, so that a test of several reads
/// `perso.est(Classe::Maison | Classe::BatimentOffensif)`.
#define TARVEL_BIT_DE_CLASSE(Nom) Nom = classes::bit<jeuModele::Nom>(),
enum class Classe : std::uint32_t { TARVEL_CLASSES_ENTITES(TARVEL_BIT_DE_CLASSE) };
#undef TARVEL_BIT_DE_CLASSE

constexpr Classe operator|(Classe a, Classe b)
{
    return static_cast<Classe>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}

/// The bit of the class `T` alone.
template <class T>
constexpr Classe classe_de()
{
    return static_cast<Classe>(classes::bit<T>());
}

/// The bits that an entity of the class `T` carries: its own and those of its bases. `T` must be complete.
template <class T>
constexpr Classe classes_de()
{
    static_assert(classes::dans_TARVEL_CLASSES_ENTITES<T>,
                  "every class of entity is in TARVEL_CLASSES_ENTITES (perso/Classe.h)");
    return static_cast<Classe>(classes::bits<T>(ClassesEntites{}));
}

/// A class that `Monde::creer` makes as an entity: one in the list. Any other part of the world goes too. A class
/// left out is named where the constraint is said to be unsatisfied.
template <class T>
concept FaiteParLeMonde = classes::dans_TARVEL_CLASSES_ENTITES_si_entite<T>;

} // namespace tarvel::jeuModele
