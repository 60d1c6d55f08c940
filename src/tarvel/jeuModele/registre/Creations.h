#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Object.h"

#include <memory>
#include <optional>
#include <string>

namespace tarvel::fiches {
struct Fiche;
struct Special;
} // namespace tarvel::fiches

namespace tarvel::jeuModele {

class Artisan;
class Fondations;
class Monde;
class Perso;
class Persos;
class Projectile;
class Vivant;
struct CreationPersoEvent;
struct ProjectileEvent;
struct TresorEvent;

/// Entities never make other entities: they ask, and this part of the registry makes them. It hears the asking on the
/// registry, from any entity.
class Creations : public platform::Object {
public:
    /// Something that is raised in two steps: a building site for a building, a timed placeholder for anything else.
    struct Ebauche {
        const fiches::Fiche& etape;    ///< The stage's own record.
        const fiches::Fiche& creation; ///< What it turns into.
        double temps = 0;              ///< Seconds: of a site's work tick, or of a placeholder's whole wait.
        double bonus = 1;
        platform::Vec2 position{};
        int equipe = 0;
        std::string anim{}; ///< The finished thing's opening animation.
        Perso* createur = nullptr;
    };

    Creations(Monde& monde, Persos& persos);

    /// Grants a request, through a stage when its kind has one. Null when there is no room for it, on the ground or
    /// under the soldier cap.
    Perso* perso_creer_perso(const CreationPersoEvent& demande);

    Perso& creer_perso_temporaire(const Ebauche& ebauche);
    void perso_creer_projectile(const ProjectileEvent& tir);
    Perso& creer_tresor(const TresorEvent& butin);

    /// Brings a recruit out of its barracks.
    void liberer_soldat(const Perso& caserne, const fiches::Fiche& recrue);

private:
    Perso* commencer_construction(const CreationPersoEvent& demande);
    std::optional<platform::Vec2> choisir_place(const CreationPersoEvent& demande) const;
    Perso* creer_directement(const CreationPersoEvent& demande);
    bool retenir_soldat(const CreationPersoEvent& demande);
    void achever_chantier(Fondations& chantier, Perso& ouvrage);
    void armer(const std::shared_ptr<Projectile>& projectile, const ProjectileEvent& tir,
               const fiches::Special& special);

    Monde& _monde;
    Persos& _persos;
};

/// Makes a house, or the site of one, the townsperson's home.
void attribuer_maison(Artisan& artisan, Vivant& demeure);

} // namespace tarvel::jeuModele
