#pragma once

#include <cstdint>

namespace tarvel::jeuModele {

class Perso;

/// What an entity can be looked for as. One entity has several roles, which never change.
enum class Role : std::uint16_t {
    VIVANT = 1 << 0,     ///< Has life: a missile can hit it.
    CIBLE = 1 << 1,      ///< Has life and is no animal: fighters go for it.
    COMBATTANT = 1 << 2, ///< A fighter, a golem or a tower.
    SOIGNABLE = 1 << 3,  ///< A fighter of flesh and blood.
    MOBILE = 1 << 4,     ///< Walks.
    BATIMENT = 1 << 5,   ///< A building, a building site or a golem.
    CHANTIER = 1 << 6,   ///< A building site.
    PRODUCTEUR = 1 << 7, ///< A land resource, an animal that is no mount, a workshop or a barracks.
    OBSTACLE = 1 << 8,   ///< Nothing can be built over it.
    TRESOR = 1 << 9,     ///< Loot.
};

/// A set of roles.
class Roles {
public:
    /// The roles of that entity. A missile has none.
    static Roles de(const Perso& perso);

    bool contient(Role role) const { return (_bits & static_cast<std::uint16_t>(role)) != 0; }
    bool vide() const { return _bits == 0; }
    bool operator==(const Roles&) const = default;

private:
    void ajouter_si(bool condition, Role role);

    std::uint16_t _bits = 0;
};

} // namespace tarvel::jeuModele
