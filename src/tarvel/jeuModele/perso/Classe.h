#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace tarvel::jeuModele {

class Perso;
class Vivant;
class Mobile;
class Animal;
class RessourceMobile;
class Combattant;
class CombattantAvance;
class Serviteur;
class Soldat;
class Guerisseur;
class BatimentMobile;
class Aventurier;
class Artisan;
class Joueur;
class Fondations;
class Batiment;
class BatimentResurrection;
class Atelier;
class BatimentCaserne;
class Maison;
class Mur;
class BatimentOffensif;
class BatimentRotatif;
class BatimentDonjon;
class RessourceTerrain;
class Tresor;
class Intermediaire;
class Projectile;
class ProjectileRetour;
class ProjectileAutoguide;

template <class... Types>
struct ListeTypes {
    static constexpr std::size_t taille = sizeof...(Types);
};

/// Every class of entity. Each has one bit, its place in this list; an entity carries the bits of its class and of
/// all its bases, so that the type tests made at every step cost one `and`. `Monde::creer` sets them, from the type.
using ClassesEntites =
    ListeTypes<Perso, Vivant, Mobile, Animal, RessourceMobile, Combattant, CombattantAvance, Serviteur, Soldat,
               Guerisseur, BatimentMobile, Aventurier, Artisan, Joueur, Fondations, Batiment, BatimentResurrection,
               Atelier, BatimentCaserne, Maison, Mur, BatimentOffensif, BatimentRotatif, BatimentDonjon,
               RessourceTerrain, Tresor, Intermediaire, Projectile, ProjectileRetour, ProjectileAutoguide>;

static_assert(ClassesEntites::taille <= 32, "the class bits are held in 32 bits");
/// Adding or dropping a class moves the bits of those after it, and a class with state of its own needs its record in
/// `sauvegarde/Capture.cpp`: count them again here once that is seen to.
static_assert(ClassesEntites::taille == 30, "a class of entity was added to the list or dropped from it");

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

/// The bit of the class `T` alone.
template <class T>
constexpr std::uint32_t bit()
{
    constexpr std::size_t rang = classes::rang<T>(ClassesEntites{});
    static_assert(rang < ClassesEntites::taille, "every class of entity is in ClassesEntites");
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
enum class Classe : std::uint32_t {
    Perso = classes::bit<jeuModele::Perso>(),
    Vivant = classes::bit<jeuModele::Vivant>(),
    Mobile = classes::bit<jeuModele::Mobile>(),
    Animal = classes::bit<jeuModele::Animal>(),
    RessourceMobile = classes::bit<jeuModele::RessourceMobile>(),
    Combattant = classes::bit<jeuModele::Combattant>(),
    CombattantAvance = classes::bit<jeuModele::CombattantAvance>(),
    Serviteur = classes::bit<jeuModele::Serviteur>(),
    Soldat = classes::bit<jeuModele::Soldat>(),
    Guerisseur = classes::bit<jeuModele::Guerisseur>(),
    BatimentMobile = classes::bit<jeuModele::BatimentMobile>(),
    Aventurier = classes::bit<jeuModele::Aventurier>(),
    Artisan = classes::bit<jeuModele::Artisan>(),
    Joueur = classes::bit<jeuModele::Joueur>(),
    Fondations = classes::bit<jeuModele::Fondations>(),
    Batiment = classes::bit<jeuModele::Batiment>(),
    BatimentResurrection = classes::bit<jeuModele::BatimentResurrection>(),
    Atelier = classes::bit<jeuModele::Atelier>(),
    BatimentCaserne = classes::bit<jeuModele::BatimentCaserne>(),
    Maison = classes::bit<jeuModele::Maison>(),
    Mur = classes::bit<jeuModele::Mur>(),
    BatimentOffensif = classes::bit<jeuModele::BatimentOffensif>(),
    BatimentRotatif = classes::bit<jeuModele::BatimentRotatif>(),
    BatimentDonjon = classes::bit<jeuModele::BatimentDonjon>(),
    RessourceTerrain = classes::bit<jeuModele::RessourceTerrain>(),
    Tresor = classes::bit<jeuModele::Tresor>(),
    Intermediaire = classes::bit<jeuModele::Intermediaire>(),
    Projectile = classes::bit<jeuModele::Projectile>(),
    ProjectileRetour = classes::bit<jeuModele::ProjectileRetour>(),
    ProjectileAutoguide = classes::bit<jeuModele::ProjectileAutoguide>(),
};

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
    return static_cast<Classe>(classes::bits<T>(ClassesEntites{}));
}

} // namespace tarvel::jeuModele
