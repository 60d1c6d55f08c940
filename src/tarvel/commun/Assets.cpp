/*
 * Keeps the loaded pictures and sounds in one map per kind, and computes the layouts of sprite
 * sheets on demand. Look-ups return either a copy, null or empty for an unknown name, or the
 * address of an entry held in a map. As `std::map` does not move its entries, such an address
 * stays valid while others are added.
 */
#include "tarvel/commun/Assets.h"

#include <array>

namespace tarvel::commun {

namespace {

// The default value of the mapped type stands for an unknown name: a null pointer or an empty
// vector, for instance. `find` is used because `operator[]` would add an entry.
template <class Table>
typename Table::mapped_type valeur(const Table& table, std::string_view nom)
{
    const auto entree = table.find(nom);
    return entree == table.end() ? typename Table::mapped_type{} : entree->second;
}

Rect cellule(int colonne, int ligne, double largeur, double hauteur)
{
    return {colonne * largeur, ligne * hauteur, largeur, hauteur};
}

} // namespace

Texture Assets::charger_texture(std::string_view nom) const
{
    return valeur(_textures, nom);
}

void Assets::enregistrer_texture(std::string nom, Texture texture)
{
    _textures[std::move(nom)] = std::move(texture);
}

const TextureAtlas* Assets::charger_textureAtlas(std::string_view nom) const
{
    // Registering the same name again assigns to the entry in place, so a pointer obtained earlier
    // then shows the new atlas.
    const auto entree = _atlas.find(nom);
    return entree == _atlas.end() ? nullptr : &entree->second;
}

const TextureAtlas& Assets::enregistrer_textureAtlas(std::string nom, TextureAtlas atlas)
{
    return _atlas[std::move(nom)] = std::move(atlas);
}

std::vector<Texture> Assets::charger_vectorTexture(std::string_view nom) const
{
    return valeur(_animations, nom);
}

void Assets::enregistrer_vectorTexture(std::string nom, std::vector<Texture> textures)
{
    _animations[std::move(nom)] = std::move(textures);
}

// The caller shares ownership, so a picture it holds outlives its replacement in the map.
std::shared_ptr<const Bitmap> Assets::charger_image(std::string_view nom) const
{
    return valeur(_images, nom);
}

void Assets::enregistrer_image(std::string nom, std::shared_ptr<const Bitmap> image)
{
    _images[std::move(nom)] = std::move(image);
}

std::shared_ptr<const Sound> Assets::charger_son(std::string_view nom) const
{
    return valeur(_sons, nom);
}

void Assets::enregistrer_son(std::string nom, std::shared_ptr<const Sound> son)
{
    _sons[std::move(nom)] = std::move(son);
}

const AtlasLayout& Assets::charger_xmlAtlasMobile(int largeur, int hauteur)
{
    constexpr std::array DIRECTIONS{"bas", "haut", "gauche", "droite"};
    // Stand, step, stand, other step.
    constexpr std::array COLONNES{0, 1, 0, 2};

    // The layout is filled on the first request for a size and reused afterwards. For frames of 32
    // × 48, "haut4" is row 1, column 2, thus the cell at (64, 48).
    AtlasLayout& planche = _planchesMobiles[{largeur, hauteur}];
    if (planche.empty())
        for (int ligne = 0; ligne < std::ssize(DIRECTIONS); ++ligne)
            for (int pas = 0; pas < std::ssize(COLONNES); ++pas)
                planche.push_back(
                    {DIRECTIONS[ligne] + std::to_string(pas + 1), cellule(COLONNES[pas], ligne, largeur, hauteur)});
    return planche;
}

const AtlasLayout& Assets::charger_xmlAtlasDecor(int largeur, int hauteur, int nombre)
{
    // The count is part of the key, since it sets the length of the layout. With frames 40 wide,
    // "image2" starts at x = 80. A count of 0 gives an empty layout.
    AtlasLayout& planche = _planchesDecors[{largeur, hauteur, nombre}];
    if (planche.empty())
        for (int i = 0; i < nombre; ++i)
            planche.push_back({"image" + std::to_string(i), cellule(i, 0, largeur, hauteur)});
    return planche;
}

} // namespace tarvel::commun
