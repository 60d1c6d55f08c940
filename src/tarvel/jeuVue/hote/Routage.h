#pragma once

#include "platform/core/Channel.h"
#include "tarvel/Plateforme.h"
#include "tarvel/jeuVue/iu/IU.h"
#include "tarvel/messages/Messages.h"

#include <optional>

namespace tarvel::jeuVue {

struct Scene;

/// Hands the simulation's news of the hero and the town to the interface and the marks that show them.
class Routage : public Object {
public:
    explicit Routage(Scene& scene);

private:
    void brancher_caracteristiques();
    void brancher_possessions();
    void brancher_monde();
    void brancher_carte();

    void actualiser_choix_fabrication(const messages::MessagePersoActualiserTexte& atelier);
    void afficher_debug(const messages::MessageDebug& message);
    /// None while the interface is off the screen, when gains and losses are not shown.
    std::optional<iu::IU::Silhouette> silhouette() const;

    Scene& _scene;
};

} // namespace tarvel::jeuVue
