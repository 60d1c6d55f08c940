#include "tarvel/ecrans/missions/IconesCampagne.h"

#include "tarvel/ecrans/Images.h"

namespace tarvel::ecrans {

TextureAtlas charger_icones_campagne(const Folder& application)
{
    constexpr double CASE = 72;
    const auto cases = [](int colonne, int ligne, int nombre = 1) {
        return Rect{colonne * CASE, ligne * CASE, nombre * CASE, CASE};
    };
    // A score is a window of three cells slid along a row of blanks, stars and gold.
    return {Texture(lire_image(application, "images/campaignIcons.png")),
            {{"1", cases(0, 0, 3)},
             {"2", cases(1, 0, 3)},
             {"3", cases(2, 0, 3)},
             {"4", cases(0, 1, 3)},
             {"5", cases(1, 1, 3)},
             {"6", cases(2, 1, 3)},
             {"star", cases(2, 0)},
             {"gold", cases(2, 1)},
             {"flag1", cases(0, 2)},
             {"flag2", cases(1, 2)},
             {"target", cases(2, 2)}}};
}

} // namespace tarvel::ecrans
