#pragma once

#include "platform/core/Geometry.h"
#include "tarvel/Plateforme.h"

#include <memory>
#include <vector>

namespace tarvel::jeuVue {

class Mobile;
class Perso;
struct Scene;

/// The soldiers that the player has picked. While there are any they wear the circle in place of the hero, and the
/// order buttons show. Every order clears the selection.
class Selection {
public:
    explicit Selection(Scene& scene) : _scene(scene) {}

    bool vide() const { return _persosSelectionnes.empty(); }
    /// Picks the player's fighters that stand inside a part of the world.
    void selectionner(const Rect& zone);
    /// Drops an entity that is gone.
    void retirer(int id);

    void attaquer(const Perso& cible);
    /// Sends them there in formation, its long side facing the hero.
    void deplacer(Vec2 point);
    /// A code of `MessageJoueurDonnerOrdre`.
    void donner_ordre(int ordre);

    /// The places of `nombre` fighters, `ecart` apart, sent to `point` by a hero who stands at `joueur`.
    static std::vector<Vec2> formation(int nombre, double ecart, Vec2 point, Vec2 joueur);

private:
    void effacer_cercles();
    void afficher_etat();

    Scene& _scene;
    std::vector<std::shared_ptr<Mobile>> _persosSelectionnes;
};

} // namespace tarvel::jeuVue
