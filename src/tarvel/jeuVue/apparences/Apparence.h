#pragma once

#include "tarvel/jeuVue/apparences/ChargementApparence.h"
#include "tarvel/messages/Apparence.h"

#include <memory>
#include <vector>

namespace tarvel::fiches {
struct Fiche;
}

namespace tarvel::jeuVue {

/// Stacks the layers that an appearance list names into one walking sheet, then raises `ChargementEvent::COMPLETE`.
/// A layer that cannot be loaded is left out; when none is left nothing is raised. Destroying it drops the work.
class Apparence : public EventDispatcher {
public:
    explicit Apparence(const commun::Services& services) : _services(services) {}

    Bitmap bitmapData;

    /// To be called once. A cell of the sheet has the race's size, times `qualite`.
    void init(const fiches::Fiche& race, const messages::Apparence& apparence, double qualite);

private:
    void finir_calque();

    const commun::Services& _services;
    /// From the bottom up.
    std::vector<std::unique_ptr<ChargementApparence>> _calques;
    std::size_t _nbChargementsRestants = 0;
};

} // namespace tarvel::jeuVue
