#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/graphics/Bitmap.h"
#include "tarvel/Plateforme.h"
#include "tarvel/commun/MainEvent.h"

#include <string>

namespace tarvel::commun {
struct Services;
}

namespace tarvel::jeuVue {

/// Loads one layer of a look as a tinted walking sheet of 3 x 4 cells. On a later turn it raises
/// `ChargementEvent::COMPLETE`, or `ECHEC` when the picture cannot be had. A file is decoded once for each size.
class ChargementApparence : public EventDispatcher {
public:
    static constexpr EventType<commun::ChargementEvent> ECHEC{"echec"};

    explicit ChargementApparence(const commun::Services& services) : _services(services) {}

    /// The caller's own number for this layer.
    int no = 0;
    Bitmap bitmapData;

    /// `largeur` and `hauteur` are those of a cell, in world pixels. A `couleur` of 0 is no tint.
    void init(int numero, const std::string& fichier, int couleur, int largeur, int hauteur, double qualite);

    /// A transparent sheet for cells of that size.
    static Bitmap planche_vide(int largeur, int hauteur, double qualite);

private:
    const commun::Services& _services;
};

} // namespace tarvel::jeuVue
