#pragma once

#include "support/Folders.h"
#include "support/RecordingMixer.h"
#include "support/TestStage.h"
#include "tarvel/socle/Socle.h"

#include <memory>
#include <optional>
#include <stdexcept>

namespace support {

/// The real services of the interface thread on an off-screen stage, with an empty storage folder, but none of the
/// shell's screens. Put the player's files in `storage`, then call `start`. Link `tarvel_socle`.
class TestServices : public TestStage {
public:
    using TestStage::TestStage;

    ~TestServices()
    {
        stage.remove_children();
        loop.run_pending();
    }

    TempFolder storage;
    RecordingMixer mixer{loop};

    /// Runs the start-up chain. `theme` must outlive this.
    tarvel::commun::Services& start(const platform::Theme& theme,
                                    const std::filesystem::path& application = application_folder())
    {
        using tarvel::socle::SocleEvent;
        _socle.emplace(window, mixer, theme, tarvel::socle::Dossiers{application, storage.path()});
        _socle->on(SocleEvent::ECHEC, *_socle, [](const SocleEvent& echec) { throw std::runtime_error(echec.raison); });
        _socle->demarrer();
        clock.settle();
        return services();
    }

    tarvel::commun::Services& services() { return _socle->services(); }

private:
    std::optional<tarvel::socle::Socle> _socle;
};

} // namespace support
