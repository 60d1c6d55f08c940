/*
 * Answers "which is nearest?" by testing each entry of a table in turn. Most searches hand
 * `plus_proche` a table, a starting point, a limit and a filter; the search for a resource has its
 * own loops, because it compares two tables under one shrinking radius. A search that finds
 * nothing returns null, and between equal distances the earlier entry wins. The object holds only
 * a reference to the registry, which must outlive it.
 */
#pragma once

#include "tarvel/fiches/Fiche.h"
#include "tarvel/jeuModele/Persos.h"
#include "tarvel/jeuModele/ia/Recherches.h"
#include "tarvel/jeuModele/perso/Animal.h"
#include "tarvel/jeuModele/perso/Artisan.h"
#include "tarvel/jeuModele/perso/BatimentCaserne.h"
#include "tarvel/jeuModele/perso/BatimentMobile.h"
#include "tarvel/jeuModele/perso/Fondations.h"
#include "tarvel/jeuModele/perso/RessourceMobile.h"
#include "tarvel/jeuModele/perso/composants/CaracteristiquePrimaire.h"

#include <cmath>
#include <limits>
#include <string_view>

namespace tarvel::jeuModele {

/// The searches as one plain pass over the registry's tables. It says what the grid must answer, and how slowly.
class RecherchesLineaires {
public:
    explicit RecherchesLineaires(const Persos& persos) : _persos(persos) {}

    Perso* trouver_ennemi_proche(const Perso& qui, int rayon) const
    {
        return plus_proche(_persos.combattants, qui.position(), limite(qui, rayon),
                           [&](const Vivant& autre) { return autre.equipe != qui.equipe && autre.vivant(); });
    }

    Perso* trouver_ennemi_procheXY(const Perso& qui, double x, double y, int rayon) const
    {
        // The radius is passed as it stands: the point has no size, so `qui.rayon` is not added,
        // and `SANS_LIMITE` is not turned into infinity as `limite` would do.
        return plus_proche(_persos.combattants, {x, y}, rayon,
                           [&](const Vivant& autre) { return autre.equipe != qui.equipe && autre.vivant(); });
    }

    Perso* trouver_ennemi_attaquable(const Perso& qui) const
    {
        return plus_proche(_persos.combattants, qui.position(), limite(qui, Recherches::SANS_LIMITE),
                           [&](const Vivant& autre) { return autre.equipe != qui.equipe && attaquable(autre); });
    }

    Perso* trouver_cible_proche(const Perso& qui, int rayon) const
    {
        // This table also holds entities that are not `Vivant`; `attaquable` turns those down.
        return plus_proche(_persos.persos, qui.position(), limite(qui, rayon), [&](const Perso& autre) {
            return autre.equipe != qui.equipe && attaquable(autre) && !autre.est<Animal>() &&
                   !autre.est<RessourceMobile>();
        });
    }

    Perso* trouver_blesse_proche(const Perso& qui, int rayon) const
    {
        return plus_proche(_persos.persos, qui.position(), limite(qui, rayon), [&](const Perso& autre) {
            // The order of the tests matters: `attaquable` has established that the entity is a
            // `Vivant` before `vie` is read through the cast.
            return autre.equipe == qui.equipe && &autre != &qui && autre.est<Combattant>() &&
                   !autre.est<BatimentMobile>() && attaquable(autre) &&
                   autre.comme<Vivant>()->vie->resteRecuperer() > 0;
        });
    }

    Perso* projectile_cible_proche(const Perso& qui, int rayon) const
    {
        const auto touchable = [&](const Perso& autre) { return autre.equipe != qui.equipe && attaquable(autre); };
        // Distances run from middle to middle here, not between positions, hence the accessor
        // given as last argument.
        return plus_proche(_persos.persos, qui.milieu(), limite(qui, rayon), touchable, &Perso::milieu);
    }

    Perso* trouver_ressource_proche2(const Artisan& qui, std::string_view race, bool ignorerDanger, int rayon) const
    {
        Perso* meilleur = nullptr;
        const auto comparer = [&](Perso& lieu) {
            // `rayon` is this call's own copy and shrinks to the best distance so far. Distances
            // lose their fraction: after one of 10.9, another of 10.2 is also 10 and does not
            // replace it.
            if (const int ecart = static_cast<int>(qui.distance(lieu)); ecart < rayon) {
                rayon = ecart;
                meilleur = &lieu;
            }
        };
        for (Perso& lieu : _persos.ressourceTerrain) {
            // A barracks counts only for its own team. The danger test comes last because it walks
            // through the fighters again for each place.
            if (lieu.race() == race && lieu.visible && (!lieu.est<BatimentCaserne>() || lieu.equipe == qui.equipe) &&
                (ignorerDanger || zone_sure(lieu.x(), lieu.y(), qui.equipe, Recherches::RAYON_DANGER))) {
                comparer(lieu);
            }
        }
        for (Vivant& lieu : _persos.batiments) {
            // Foundations match by the record they will become. They skip the visibility, team and
            // danger tests, and must be strictly nearer than the best place found above.
            if (lieu.est<Fondations>() && lieu.comme<Fondations>()->creation->id == race) {
                comparer(lieu);
            }
        }
        return meilleur;
    }

    bool zone_sure(double x, double y, int equipe, int rayon) const
    {
        for (const Vivant& autre : _persos.combattants) {
            // The zone is a square, not a circle: with a radius of 100, an enemy 99 away on both
            // axes makes it unsafe, though it is about 140 away.
            if (autre.equipe != equipe && std::abs(autre.x() - x) < rayon && std::abs(autre.y() - y) < rayon &&
                autre.vivant()) {
                return false;
            }
        }
        return true;
    }

private:
    static constexpr double INFINI = std::numeric_limits<double>::infinity();

    static bool attaquable(const Perso& perso) { return perso.est<Vivant>() && perso.comme<Vivant>()->attaquable(); }

    static double limite(const Perso& qui, int rayon)
    {
        // Adds the searcher's own radius; `plus_proche` adds the candidate's. For a radius of 100,
        // a searcher of 16 and a candidate of 20, the distance must be below 136.
        return rayon == Recherches::SANS_LIMITE ? INFINI : rayon + qui.rayon;
    }

    template <typename Table, typename Filtre>
    static Perso* plus_proche(const Table& table, Vec2 origine, double limite, Filtre accepter,
                              Vec2 (Perso::*repere)() const = &Perso::position)
    {
        Perso* meilleur = nullptr;
        double record = INFINI;
        for (auto& candidat : table) {
            if (accepter(candidat)) {
                // Rounding down makes 10.2 and 10.9 equal, so the first of the two in the table is
                // kept.
                const double ecart = std::floor(distance(origine, (candidat.*repere)()));
                if (ecart < record && ecart < limite + candidat.rayon) {
                    record = ecart;
                    meilleur = &candidat;
                }
            }
        }
        return meilleur;
    }

    const Persos& _persos;
};

} // namespace tarvel::jeuModele
