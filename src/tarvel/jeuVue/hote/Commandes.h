#pragma once

#include "platform/core/Object.h"
#include "tarvel/Plateforme.h"

#include <string>

namespace tarvel::jeuVue {

struct Scene;
class Selection;

/// Sends the simulation what the player asks through the interface. Whether it can be done is not judged here.
class Commandes : public Object {
public:
    Commandes(Scene& scene, Selection& selection);

private:
    void brancher_joueur();
    void brancher_ordres(Selection& selection);
    void brancher_emplacement();
    void joueur_creer_perso(const std::string& creation);
    void joueur_creer_objet();

    Scene& _scene;
};

} // namespace tarvel::jeuVue
