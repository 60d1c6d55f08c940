#pragma once

#include "tarvel/ecrans/Ecran.h"

namespace platform {
class ScrollContainer;
}

namespace tarvel::ecrans {

/// Who and what made the game: five headings, each over its lines.
class EcranCredits : public Ecran {
public:
    explicit EcranCredits(const commun::Services& services);

private:
    void recadrer() override;

    std::shared_ptr<ScrollContainer> _page;
};

} // namespace tarvel::ecrans
