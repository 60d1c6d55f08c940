#pragma once

#include "platform/display/Container.h"
#include "tarvel/Plateforme.h"

#include <memory>
#include <string>

namespace platform {
class Folder;
class Fonts;
class Quad;
} // namespace platform

namespace tarvel::application {

/// The loading picture: as wide as the window, centred on a backdrop that hides whatever lies beneath.
class Prechargement : public Container {
public:
    explicit Prechargement(const Folder& application);

    void redimensionner(Vec2 fenetre);
    /// Only the first title is written.
    void editer(const Fonts& polices, const std::string& titre);

private:
    std::shared_ptr<Quad> _fond;
    std::shared_ptr<Container> _tableau;
    double _hauteur = 0;
    bool _titre = false;
};

} // namespace tarvel::application
