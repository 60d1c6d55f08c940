#pragma once

#include "tarvel/jeuVue/Plans.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace tarvel::commun {
struct Services;
}

namespace tarvel::jeuVue {

class Bulle;
class Perso;

/// The speech bubbles over the entities, one for each speaker. Each stands above its speaker's head unless that hides
/// it: once a frame, a bubble that would run into an older one is lifted above it, one that would pass under what
/// the interface shows along the top of the screen goes below that instead, one that would pass under the buttons
/// down a side moves in from that side, and one that an older one beside it already says is dropped.
class Bulles : public Plans {
public:
    /// The rectangles of the stage that the bubbles must keep clear of.
    using Zones = std::function<std::vector<Rect>()>;

    Bulles(const commun::Services& services, int hauteurCarte) : Plans(hauteurCarte), _services(services) {}

    /// With no sprite, the text waits for `verifier_texte`.
    void actualiser_texte(int id, const std::string& texte, const Perso* perso);
    void verifier_texte(const Perso& perso);
    void actualiser_position(const Perso& perso);
    void actualiser_visible(int id, bool visible);
    void effacer(int id);
    /// What lies along the top of the screen, and down its sides.
    void eviter(Zones haut, Zones cotes)
    {
        _haut = std::move(haut);
        _cotes = std::move(cotes);
    }

private:
    /// Keeps every bubble shown clear of the others and of the zones.
    void ranger();
    /// Zones of the stage, in this layer's coordinates.
    std::vector<Rect> dans_le_calque(const Zones& zones) const;

    const commun::Services& _services;
    std::unordered_map<int, std::shared_ptr<Bulle>> _bulles;
    std::unordered_map<int, std::string> _memoireBulles;
    Zones _haut;
    Zones _cotes;
    std::uint64_t _nbBulles = 0;
};

} // namespace tarvel::jeuVue
