#pragma once

#include "platform/core/Geometry.h"
#include "tarvel/jeuModele/grille/Couche.h"
#include "tarvel/jeuModele/grille/Role.h"

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace tarvel::jeuModele {

/// The sides that a search is about.
struct Camp {
    enum class Lien { TOUS, AMI, ENNEMI };

    static Camp tous() { return {Lien::TOUS, 0}; }
    static Camp ami_de(int equipe) { return {Lien::AMI, equipe}; }
    static Camp ennemi_de(int equipe) { return {Lien::ENNEMI, equipe}; }

    bool contient(int autre) const { return lien == Lien::TOUS || (lien == Lien::AMI) == (autre == equipe); }

    Lien lien;
    int equipe;
};

/// A search for the nearest entity. Distances are cut to whole pixels, and the lowest id wins a tie.
struct Recherche {
    Role role;
    Camp camp;
    platform::Vec2 origine;
    /// A candidate must be strictly nearer than this.
    double limite = std::numeric_limits<double>::infinity();
    /// The candidate's radius is added to the limit.
    bool jusquAuBord = false;
    /// The distance is measured to the candidate's middle rather than to its feet.
    bool aMiHauteur = false;
};

/// The answer to a search: no entity when nothing qualified.
struct Trouvaille {
    Perso* perso = nullptr;
    double distance = std::numeric_limits<double>::infinity();
};

/// Finds entities by place. They are filed in one layer for each side and set of roles, so that looking for an enemy
/// never wades through friends. Every answer is the one that a pass over all entities in id order would give.
class GrilleSpatiale {
public:
    /// Files an entity whose side, size and place are set. Call it again should its side or size change.
    void ajouter(Perso& perso);

    /// These two do nothing for an entity that is not filed.
    void retirer(Perso& perso);
    void deplacer(const Perso& perso);

    /// The entities of that role whose footprint or radius may come within `marge` of the point on both axes, in id
    /// order. The caller applies its own exact test, and may change the world while it walks the list.
    std::vector<Perso*> autour(Role role, platform::Vec2 point, double marge) const;

    /// The same for those whose feet are that near, whatever their size: far fewer in a crowd.
    std::vector<Perso*> aux_pieds(Role role, platform::Vec2 point, double marge) const;

    /// The nearest entity that `accepter` takes.
    template <typename Filtre>
    Trouvaille plus_proche(const Recherche& recherche, Filtre accepter) const
    {
        Trouvaille meilleure;
        int meilleurId = 0;
        for (const auto& couche : _couches) {
            if (!concerne(*couche, recherche.role, recherche.camp)) {
                continue;
            }
            // One more pixel, because a whole distance stands for every real one below the next.
            const double jeu = 1 + (recherche.aMiHauteur ? couche->taille_max() * 0.5 : 0);
            const double limite = recherche.limite + (recherche.jusquAuBord ? couche->rayon_max() : 0);
            double portee = std::min(limite, meilleure.distance) + jeu;
            couche->explorer(recherche.origine, portee, [&](const Occupant& occupant) {
                const double distance = distance_entiere(recherche, occupant);
                const bool mieux =
                    distance < meilleure.distance || (distance == meilleure.distance && occupant.id < meilleurId);
                if (mieux && distance < recherche.limite + (recherche.jusquAuBord ? occupant.rayon : 0) &&
                    accepter(*occupant.perso)) {
                    meilleure = {occupant.perso, distance};
                    meilleurId = occupant.id;
                    portee = distance + jeu;
                }
            });
        }
        return meilleure;
    }

    /// Whether `accepter` takes some entity that stands strictly within `demiCote` of the centre on both axes.
    template <typename Filtre>
    bool carre_contient(Role role, Camp camp, platform::Vec2 centre, double demiCote, Filtre accepter) const
    {
        bool trouve = false;
        for (const auto& couche : _couches) {
            if (!trouve && concerne(*couche, role, camp)) {
                couche->parcourir(centre, demiCote, [&](const Occupant& occupant) {
                    trouve =
                        trouve || (std::abs(occupant.position.x - centre.x) < demiCote &&
                                   std::abs(occupant.position.y - centre.y) < demiCote && accepter(*occupant.perso));
                });
            }
        }
        return trouve;
    }

private:
    static bool concerne(const Couche& couche, Role role, Camp camp)
    {
        return couche.roles().contient(role) && camp.contient(couche.equipe()) && !couche.vide();
    }

    static double distance_entiere(const Recherche& recherche, const Occupant& occupant)
    {
        const double dx = occupant.position.x - recherche.origine.x;
        const double dy =
            occupant.position.y - (recherche.aMiHauteur ? occupant.hauteur * 0.5 : 0) - recherche.origine.y;
        return std::floor(std::sqrt(dx * dx + dy * dy));
    }

    std::vector<Perso*> voisins(Role role, platform::Vec2 point, double marge, bool avecTaille) const;
    Couche& couche(int equipe, Roles roles);

    std::vector<std::unique_ptr<Couche>> _couches;
};

} // namespace tarvel::jeuModele
