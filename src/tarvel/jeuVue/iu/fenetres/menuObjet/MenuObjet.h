#pragma once

#include "platform/display/Container.h"
#include "tarvel/jeuVue/iu/Contexte.h"

#include <memory>
#include <vector>

namespace tarvel::jeuVue::iu {

class BoutonObjet;
class EtiquetteMenuObjet;

/// The actions that one stack of the inventory allows, each raising its `ObjetEvent`. A touch elsewhere closes it.
class MenuObjet : public Container {
public:
    explicit MenuObjet(const Contexte& contexte);

    /// Opens in `fenetre`, hanging from the centre of the item's button as far as the stage allows.
    void afficher(Container& fenetre, const BoutonObjet& objet);

    int no = -1;

private:
    void proposer_usage(const BoutonObjet& objet);
    void afficher_suite(const BoutonObjet& objet);
    EtiquetteMenuObjet& proposer(std::string_view cle, int action, bool gauche = false);
    void encadrer(std::string nom);
    void placer(Vec2 point);
    void toucher_scene(const TouchEvent& evenement);

    Contexte _contexte;
    Watch _boutonObjet;
    std::vector<std::shared_ptr<EtiquetteMenuObjet>> _lignes;
};

} // namespace tarvel::jeuVue::iu
