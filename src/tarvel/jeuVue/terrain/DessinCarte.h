#pragma once

#include "tarvel/jeuVue/terrain/Carte.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tarvel::jeuVue {

/// Paints a land into opaque pictures. Each tile is stamped as a soft-edged block of 3 x 3 tiles, its fringe spilling
/// one tile into its neighbours, ground after ground, so that later grounds spill over earlier ones. Each stamp is
/// brightened or darkened whole by its own tile's factor, and followed by that tile's decor. Brightness and decor are
/// settled once for each tile, so that a part of the land comes out the same whichever picture or slice paints it.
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

    /// The part of the land whose top-left corner is (x, y), painted in one go.
    Bitmap dessiner(int x, int y, int largeur, int hauteur) const;
    /// Paints `nbLignes` rows of `image` from row `premiere`, where `image` shows the land from (x, y) and starts
    /// white. Painting a picture in bands of rows gives the same pixels as painting it whole.
    void dessiner_lignes(Bitmap& image, int x, int y, int premiere, int nbLignes) const;

private:
    /// A picture to stamp, with the part of each of its rows that is not transparent.
    struct Empreinte {
        explicit Empreinte(Bitmap image = {});

        Bitmap image;
        std::vector<std::pair<int, int>> lignes; ///< From the first pixel that shows to past the last.
    };

    struct Case {
        int no = 0;                   ///< The ground whose block is stamped here.
        std::uint32_t luminosite = 0; ///< In fixed point.
        const Empreinte* decor = nullptr;
    };

    Bitmap creer_bloc(const fiches::Fiche& terrain, const Source& source) const;
    void charger_decors(const fiches::Fiche& terrain, const Source& source);
    const Empreinte* tirer_decor(const fiches::Fiche& terrain, Random& alea) const;
    void init_cases(Carte::Terrains terrains, const Bitmap& masqueCarte, Random& alea);
    const Case& case_carte(int colonne, int ligne) const;

    const Carte& _carte;
    int _cote; ///< Of one tile, in picture pixels.
    std::vector<Empreinte> _blocs;
    std::map<std::string, Empreinte> _decors;
    std::vector<Case> _cases; ///< Column by column, which is the painting order.
};

} // namespace tarvel::jeuVue
