#pragma once

#include "platform/audio/Mixer.h"

namespace platform {

/// The mixer of a machine with no sound: it accepts everything, and its tracks never end.
class SilentMixer : public Mixer {
public:
    Result<std::shared_ptr<const Sound>> decode(ByteSpan) override { return std::make_shared<const Sound>(); }
    void play(const std::shared_ptr<const Sound>&, double) override {}

    Result<> play_music(const std::filesystem::path&, double) override { return {}; }
    void stop_music() override {}
    double music_position() const override { return 0; }
    void set_music_volume(double) override {}
};

} // namespace platform
