#pragma once

#include "platform/controls/ScrollContainer.h"
#include "platform/graphics/TextureAtlas.h"
#include "tarvel/commun/Services.h"
#include "tarvel/ecrans/missions/AvanceeCampagne.h"
#include "tarvel/ecrans/missions/Drapeau.h"

#include <vector>

namespace tarvel::ecrans {

/// The campaign's world map, with a flag for each mission. It follows the selected mission, and raises `DrapeauEvent`
/// for a tap on the flag of one that the hero has reached.
class Monde : public ScrollContainer {
public:
    explicit Monde(const commun::Services& services);

    /// Starts loading the map. Should that fail, the panel stays empty.
    void init(const TextureAtlas& icones, const std::vector<Mission>& missions, const AvanceeCampagne& progression);
    void choisir_mission(int position, bool immediat = false);

private:
    const commun::Services& _services;
    std::vector<std::shared_ptr<Drapeau>> _drapeaux;
    /// Null until the map has loaded.
    std::shared_ptr<DisplayObject> _cible;
    int _position = 0;
};

} // namespace tarvel::ecrans
