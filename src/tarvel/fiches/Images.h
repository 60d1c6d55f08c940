#pragma once

#include "tarvel/fiches/Table.h"
#include "tarvel/fiches/Textes.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tarvel::fiches {

/// A record's picture, relative to its `chemin`, with optional variants by character quality.
struct Picture {
    std::string file;
    std::string file25;
    std::string file50;
    std::string file100;
    std::string file150;
    std::string file200;

    /// The variant made for that quality (0.25 to 2), else `file`.
    const std::string& pour_qualite(double qualite) const;
};

/// One layer of a race's look. A race keeps the layers of all the groups of its `pictures` in one list, in order: the
/// look's entries, the rows that dress a character and the drawing order all follow it.
struct Layer {
    std::string id;
    Texte name;
    std::string folder;
    std::vector<int> colors;
    bool visible = true;
    std::string linkShape;
    std::string linkColor;
    std::vector<std::string> fichiers; ///< filled by the loader: the folder's pictures, then those of items
    int nb = 0;                        ///< filled by the loader: how many come from the folder
    int groupe = 0;                    ///< the position of its group in `pictures`
};

/// The picture that a worn item puts on one layer.
struct Appearance {
    std::string commun;   ///< "D"
    std::string masculin; ///< "M"
    std::string feminin;  ///< "F"
    int color = 0;        ///< 0 is untinted
    int no = 0;           ///< filled by the loader: position in the layer's `fichiers`

    /// The file for a race of that sex ("M" or "F").
    const std::string& fichier(std::string_view sex) const;
};

/// The animal under a rider.
struct Mount {
    std::string file;
    int width = 0;
    int height = 0;
    int x = 0;
    int y = 0; ///< seat height, negative upwards
    int stepY = 0;
    std::array<bool, 4> plans{}; ///< by orientation code: the mount is drawn in front of its rider
};

/// An entry of a ground's `random` list.
struct Decor {
    std::string file;
    double rate = 0;
};

} // namespace tarvel::fiches
