#pragma once

#include "platform/audio/Mixer.h"
#include "platform/core/Timer.h"

#include <array>
#include <memory>

namespace platform {

/// The mixer of the sound card. One at a time: the library beneath it has a single output.
class DeviceMixer : public Mixer {
public:
    static Result<std::unique_ptr<DeviceMixer>> open(EventLoop& loop);
    ~DeviceMixer() override;

    Result<std::shared_ptr<const Sound>> decode(ByteSpan file) override;
    /// When every voice is busy, the oldest one gives way.
    void play(const std::shared_ptr<const Sound>& sound, double volume) override;

    Result<> play_music(const std::filesystem::path& file, double position) override;
    void stop_music() override;
    double music_position() const override;
    void set_music_volume(double volume) override;

private:
    static constexpr int VOICES = 32;

    struct Track;

    explicit DeviceMixer(EventLoop& loop);

    void check_music_end();

    /// What each voice plays or last played, held so that the audio thread never reads freed samples.
    std::array<std::shared_ptr<const Sound>, VOICES> _voices;
    std::unique_ptr<Track> _track;
    /// Looking now and then keeps the audio thread out of the program's code.
    Timer _endWatch;
};

} // namespace platform
