#pragma once

#include "platform/core/Timer.h"
#include "platform/display/Container.h"
#include "tarvel/jeuVue/iu/Contexte.h"
#include "tarvel/jeuVue/iu/Plaque.h"

#include <memory>
#include <string>

namespace tarvel::jeuVue::iu {

/// The tooltip: a fixed text, or a record's name joined after a while by the first line of its description. It shows
/// on the stage itself, above everything.
class InfoBulle : public Container {
public:
    InfoBulle(const Contexte& contexte, double echelle);

    /// `id` tells one entity from another of the same kind; `rouge` marks an enemy.
    void afficher(const std::string& race, Vec2 point, int id = -1, bool rouge = false);
    void afficher_message(const std::string& texte, Vec2 point);
    void effacer();

private:
    void afficher_description();
    void ajuster_fond();
    void placer(Vec2 point);
    void verifier_position();

    Contexte _contexte;
    std::shared_ptr<Plaque> _fond;
    std::shared_ptr<TextField> _nom;
    std::shared_ptr<TextField> _description;
    std::string _race;
    int _id = -1;
    Timer _timerDescription;
};

} // namespace tarvel::jeuVue::iu
