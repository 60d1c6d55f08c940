#pragma once

#include "platform/controls/List.h"
#include "tarvel/ecrans/Ecran.h"

#include <vector>

namespace tarvel::ecrans {

/// Deletes one hero, whose name the player selects and then confirms.
class EffacerPerso : public Ecran {
public:
    explicit EffacerPerso(const commun::Services& services);

private:
    void proposer();
    void confirmer();
    void revenir();
    void recadrer() override;

    std::vector<std::string> _noms;
    std::shared_ptr<List> _liste;
};

} // namespace tarvel::ecrans
