#pragma once

#include "platform/audio/Mixer.h"
#include "platform/core/EventLoop.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace support {

/// A mixer that plays nothing and remembers what it was asked. Its track moves with the loop's clock.
class RecordingMixer : public platform::Mixer {
public:
    struct Played {
        std::shared_ptr<const platform::Sound> sound;
        double volume;
    };

    explicit RecordingMixer(platform::EventLoop& loop) : _loop(loop) {}

    std::vector<Played> sounds;
    /// Every track started, in order.
    std::vector<std::filesystem::path> tracks;
    bool musicPlaying = false;
    double musicVolume = 1;

    /// Ends the track as if it had played through.
    void finish_music()
    {
        musicPlaying = false;
        emit(platform::MusicEvent::COMPLETE);
    }

    platform::Result<std::shared_ptr<const platform::Sound>> decode(platform::ByteSpan) override
    {
        return std::make_shared<const platform::Sound>();
    }

    void play(const std::shared_ptr<const platform::Sound>& sound, double volume) override
    {
        sounds.push_back({sound, volume});
    }

    platform::Result<> play_music(const std::filesystem::path& file, double position) override
    {
        tracks.push_back(file);
        musicPlaying = true;
        _trackStart = _loop.now() - position;
        return {};
    }

    void stop_music() override { musicPlaying = false; }
    double music_position() const override { return musicPlaying ? _loop.now() - _trackStart : 0; }
    void set_music_volume(double volume) override { musicVolume = volume; }

private:
    platform::EventLoop& _loop;
    double _trackStart = 0;
};

} // namespace support
