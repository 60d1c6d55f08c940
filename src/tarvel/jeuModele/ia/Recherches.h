#pragma once

#include <limits>
#include <string_view>

namespace tarvel::jeuModele {

class Artisan;
class Combattant;
class Mobile;
class Monde;
class Perso;
class Vivant;

/// The spatial queries of the behaviour, and the few moves that follow directly from them. Distances are cut to whole
/// pixels and the lowest id wins a tie. A radius given to a search for fighters runs between the two bodies' edges.
class Recherches {
public:
    static constexpr int SANS_LIMITE = std::numeric_limits<int>::max();
    static constexpr int RAYON_CIBLE_SUIVANTE = 88;
    static constexpr int RAYON_DANGER = 128;
    static constexpr int RAYON_MUR = 128;
    static constexpr int RAYON_PRODUCTEUR = 640;
    static constexpr int RAYON_TRESOR = 800;

    explicit Recherches(Monde& monde) : _monde(monde) {}

    /// The nearest living fighter, golem or tower of another side, even one that hides in a building.
    Vivant* trouver_ennemi_proche(const Perso& demandeur, int rayon = SANS_LIMITE) const;
    Vivant* trouver_ennemi_procheXY(const Perso& demandeur, double x, double y, int rayon = RAYON_CIBLE_SUIVANTE) const;
    /// The nearest fighter, golem or tower of another side that can be struck now, at any distance: the one that the
    /// player's call to arms goes for.
    Vivant* trouver_ennemi_attaquable(const Perso& demandeur) const;

    /// The nearest visible thing of another side that is worth attacking: buildings too, but no animals.
    Vivant* trouver_cible_proche(const Perso& demandeur, int rayon = SANS_LIMITE) const;

    /// The nearest other fighter of the same side who needs healing.
    Combattant* trouver_blesse_proche(const Perso& demandeur, int rayon = SANS_LIMITE) const;

    /// What the missile hits, animals included, measured from middle to middle.
    Vivant* projectile_cible_proche(const Perso& projectile, int rayon = SANS_LIMITE) const;

    /// The nearest producer of that kind, or a strictly nearer site that raises one.
    Perso* trouver_ressource_proche2(const Artisan& artisan, std::string_view race, bool ignorerDanger = true,
                                     int rayon = RAYON_PRODUCTEUR) const;

    /// True when no living enemy of that side stands in the square around the point.
    bool zone_sure(double x, double y, int equipe, int rayon = RAYON_DANGER) const;

    /// Walks the townsperson to the nearest loot.
    void trouver_tresor_proche(Artisan& artisan, int rayon = RAYON_TRESOR) const;

    /// Sends the townsperson to work on the nearest building or site of that kind.
    void continuer_construire_mur(Artisan& artisan, std::string_view race, int rayon = RAYON_MUR) const;

    /// Sends the ghost to the nearest resurrection building of its side; false when there is none.
    bool trouver_batimentResurrection(Artisan& artisan) const;

    /// Walks away from the threat, by default the nearest enemy; false when there is no threat or nowhere to go.
    bool fuir(Mobile& mobile, const Perso* menace = nullptr, double distance = RAYON_DANGER) const;

    /// A short stroll, the longer the faster the walker is.
    void deplacement_aleatoire(Mobile& mobile) const;

    /// The coordinate, kept on the map.
    double verifier_destinationX(double x) const;
    double verifier_destinationY(double y) const;

    /// Whether the town of that side has room for that many more soldiers; false for a side without a town.
    bool peut_invoquer(int equipe, int nombre = 1) const;

protected:
    Monde& monde() const { return _monde; }

private:
    Monde& _monde;
};

} // namespace tarvel::jeuModele
