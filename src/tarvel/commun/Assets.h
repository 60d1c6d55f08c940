#pragma once

#include "platform/graphics/Texture.h"
#include "platform/graphics/TextureAtlas.h"
#include "tarvel/Plateforme.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace platform {
class Bitmap;
class Sound;
} // namespace platform

namespace tarvel::commun {

/// The pictures and sounds loaded so far, by name or path, shared by the whole interface thread. Each kind has its own
/// names; a name registered again replaces the entry; nothing is ever removed, so a later game finds what an earlier
/// one loaded. A look-up of an unknown name gives a null or empty value.
class Assets {
public:
    static constexpr const char* ATLAS_ICONES = "textureAtlasIcons";
    static constexpr const char* ATLAS_IU = "IU";
    /// 32 points at the in-game interface's double density.
    static constexpr int COTE_ICONE = 64;

    Texture charger_texture(std::string_view nom) const;
    void enregistrer_texture(std::string nom, Texture texture);

    const TextureAtlas* charger_textureAtlas(std::string_view nom) const;
    const TextureAtlas& enregistrer_textureAtlas(std::string nom, TextureAtlas atlas);
    /// One region for each primary characteristic and each resource, named by its id.
    const TextureAtlas& textureAtlasIcones() const { return _atlas.at(ATLAS_ICONES); }

    /// The frames of an animation.
    std::vector<Texture> charger_vectorTexture(std::string_view nom) const;
    void enregistrer_vectorTexture(std::string nom, std::vector<Texture> textures);

    std::shared_ptr<const Bitmap> charger_image(std::string_view nom) const;
    void enregistrer_image(std::string nom, std::shared_ptr<const Bitmap> image);

    std::shared_ptr<const Sound> charger_son(std::string_view nom) const;
    void enregistrer_son(std::string nom, std::shared_ptr<const Sound> son);

    /// A walking sheet of 3 × 4 frames of that size: "bas1" to "bas4", then "haut", "gauche" and "droite".
    const AtlasLayout& charger_xmlAtlasMobile(int largeur, int hauteur);
    /// A row of `nombre` frames of that size, from "image0" on.
    const AtlasLayout& charger_xmlAtlasDecor(int largeur, int hauteur, int nombre);

private:
    template <class T>
    using ParNom = std::map<std::string, T, std::less<>>;

    ParNom<Texture> _textures;
    ParNom<TextureAtlas> _atlas;
    ParNom<std::vector<Texture>> _animations;
    ParNom<std::shared_ptr<const Bitmap>> _images;
    ParNom<std::shared_ptr<const Sound>> _sons;
    std::map<std::pair<int, int>, AtlasLayout> _planchesMobiles;
    std::map<std::tuple<int, int, int>, AtlasLayout> _planchesDecors;
};

} // namespace tarvel::commun
