#pragma once

#include "platform/core/Bytes.h"
#include "platform/core/EventDispatcher.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/TextureAtlas.h"
#include "tarvel/Plateforme.h"
#include "tarvel/fiches/Fiche.h"

#include <vector>

namespace platform {
class Folder;
}

namespace tarvel::commun {

struct ChargementTextureAtlasEvent {
    static constexpr EventType<ChargementTextureAtlasEvent> FINIR{"finir"};

    TextureAtlas textureAtlas;
    Bitmap bitmapData;
};

/// Draws the pictures of some records into one atlas of square cells, each named by its record's id. A picture that
/// cannot be loaded leaves its cell empty.
class ChargementTextureAtlas : public EventDispatcher {
public:
    ChargementTextureAtlas(const Folder& application, std::vector<fiches::FichePtr> fiches, int cote);

    /// Loads the pictures one after the other, then raises `FINIR`.
    void charger();

private:
    Rect cellule(std::size_t position) const;
    void dessiner(const Bitmap& image);
    void finir();

    const Folder& _application;
    std::vector<fiches::FichePtr> _fiches;
    int _cote;
    std::size_t _nbDessinees = 0;
    Bitmap _planche;
};

} // namespace tarvel::commun
