#pragma once

#include "tarvel/jeuVue/terrain/Carte.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace tarvel::jeuVue {

/// Paints a land into opaque pictures. Each tile is stamped as a soft-edged block of 3 x 3 tiles, ground after ground,
/// so that later grounds spill over earlier ones, and each ground's decor follows its last block. Brightness and decor
/// are settled once for each tile, and the brightness is then blended smoothly between the tiles: a tile that straddles
/// two pictures looks the same in both.
class DessinCarte {
public:
    /// Gives the picture at a path of the application folder; an empty one when it cannot be had.
    using Source = std::function<Bitmap(const std::string&)>;

    /// `masqueCarte` sets each tile's brightness by its blue; when it is empty the brightness varies at random.
    /// `carte` must outlive this object.
    DessinCarte(const Carte& carte, Carte::Terrains terrains, double qualite, const Source& source,
                const Bitmap& masqueCarte, Random& alea);

    /// The side of a tile at that quality, in picture pixels.
    static int cote_des_cases(double qualite);

    /// The part of the land whose top-left corner is (x, y).
    Bitmap dessiner(int x, int y, int largeur, int hauteur) const;

private:
    struct Case {
        int no = 0; ///< The ground whose block is stamped here.
        double luminosite = 1;
        const Bitmap* decor = nullptr;
        /// Among eight tiles of its ground, which has a solid middle: its fringe would only lay that ground over
        /// itself, so only its middle is stamped.
        bool interieure = false;
    };

    Bitmap creer_bloc(const fiches::Fiche& terrain, const Source& source) const;
    void charger_decors(const fiches::Fiche& terrain, const Source& source);
    const Bitmap* tirer_decor(const fiches::Fiche& terrain, Random& alea) const;
    void init_cases(Carte::Terrains terrains, const Bitmap& masqueCarte, Random& alea);
    void adoucir_luminosites();
    bool milieu_opaque(const Bitmap& bloc) const;
    /// The middle tile of a block, cut to a corner: top left, top right, bottom left, bottom right.
    std::array<Bitmap, 4> creer_coins(const Bitmap& bloc) const;
    /// Softens the steps of a border drawn in tiles: where three tiles of one ground meet a fourth of another at a
    /// corner, the corner is filled or cut along a slanted line. Done in the pass of the higher of the two grounds.
    void arrondir_coins(Bitmap& image, int no, int x, int y, std::span<const std::uint32_t> lumiere) const;
    void marquer_interieurs();
    /// The brightness of each pixel of that part of the land, blended between the tiles' centres, in fixed point.
    std::vector<std::uint32_t> luminosites(int x, int y, int largeur, int hauteur) const;
    const Case& case_carte(int colonne, int ligne) const;

    const Carte& _carte;
    int _cote; ///< Of one tile, in picture pixels.
    std::vector<Bitmap> _blocs;
    std::vector<bool> _milieuxOpaques; ///< For each block.
    std::vector<std::array<Bitmap, 4>> _coins;
    std::vector<bool> _bordsDoux; ///< For each ground: whether it has a mask.
    std::map<std::string, Bitmap> _decors;
    std::vector<Case> _cases; ///< Column by column, which is the painting order.
};

} // namespace tarvel::jeuVue
