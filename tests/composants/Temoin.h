#pragma once

#include "platform/core/EventLoop.h"
#include "platform/core/VirtualClock.h"
#include "tarvel/Plateforme.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

namespace tarvel::jeuModele {

using testing::ElementsAre;
using testing::IsEmpty;

/// A clock, and a witness that writes down the notices that it hears as "type value".
class Temoin : public testing::Test, public Object {
protected:
    template <typename Avis, typename Champ, typename... Types>
    void ecouter(EventDispatcher& source, Champ Avis::*champ, const Types&... types)
    {
        const auto noter = [&](const auto& type) {
            source.on(type, *this, [this, champ, nom = type.name](const Avis& avis) {
                _journal.push_back(fmt::format("{} {}", nom, avis.*champ));
            });
        };
        (noter(types), ...);
    }

    void noter(std::string ligne) { _journal.push_back(std::move(ligne)); }

    /// What was heard since the last call.
    std::vector<std::string> entendu() { return std::exchange(_journal, {}); }

    VirtualClock horloge;
    EventLoop boucle{horloge};

private:
    std::vector<std::string> _journal;
};

} // namespace tarvel::jeuModele
