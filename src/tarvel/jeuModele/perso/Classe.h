#pragma once

#include <cstdint>

namespace tarvel::jeuModele {

/// One bit for each class of entity. An entity carries those of its own class and of all its bases, so that the type
/// tests made at every step cost one `and`.
enum class Classe : std::uint32_t {
    Perso = 1U << 0,
    Vivant = 1U << 1,
    Mobile = 1U << 2,
    Animal = 1U << 3,
    RessourceMobile = 1U << 4,
    Combattant = 1U << 5,
    CombattantAvance = 1U << 6,
    Serviteur = 1U << 7,
    Soldat = 1U << 8,
    Guerisseur = 1U << 9,
    BatimentMobile = 1U << 10,
    Aventurier = 1U << 11,
    Artisan = 1U << 12,
    Joueur = 1U << 13,
    Fondations = 1U << 14,
    Batiment = 1U << 15,
    BatimentResurrection = 1U << 16,
    Atelier = 1U << 17,
    BatimentCaserne = 1U << 18,
    Maison = 1U << 19,
    Mur = 1U << 20,
    BatimentOffensif = 1U << 21,
    BatimentRotatif = 1U << 22,
    BatimentDonjon = 1U << 23,
    RessourceTerrain = 1U << 24,
    Tresor = 1U << 25,
    Intermediaire = 1U << 26,
    Projectile = 1U << 27,
    ProjectileRetour = 1U << 28,
    ProjectileAutoguide = 1U << 29,
};

/// Either class: `perso.est(Classe::Maison | Classe::BatimentOffensif)`.
constexpr Classe operator|(Classe a, Classe b)
{
    return static_cast<Classe>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}

} // namespace tarvel::jeuModele
