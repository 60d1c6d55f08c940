#pragma once

#include "platform/core/Bytes.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Result.h"

#include <filesystem>
#include <memory>

namespace platform {

class EventLoop;

/// A short sound, decoded whole, for the mixer that made it.
class Sound {
public:
    virtual ~Sound() = default;
};

struct MusicEvent {
    /// The track has played to its end. Not raised for one that is stopped or replaced.
    static constexpr EventType<MusicEvent> COMPLETE{"soundComplete"};
};

/// The sound output: one streamed MP3 track, and any number of overlapping sounds. Volumes run from 0 to 1.
class Mixer : public EventDispatcher {
public:
    /// The sound card's mixer; a `SilentMixer`, and a line in the log, when there is no sound card.
    static std::unique_ptr<Mixer> open(EventLoop& loop);

    /// Decodes the content of an MP3 file.
    virtual Result<std::shared_ptr<const Sound>> decode(ByteSpan file) = 0;
    /// Once, from its start. It plays on even if the caller lets go of it.
    virtual void play(const std::shared_ptr<const Sound>& sound, double volume) = 0;

    /// Replaces the track, starting `position` ms into `file` (see `Folder::resolve`). After a failure none plays.
    virtual Result<> play_music(const std::filesystem::path& file, double position = 0) = 0;
    virtual void stop_music() = 0;
    /// Milliseconds into the track; 0 when none plays.
    virtual double music_position() const = 0;
    /// Takes effect at once, and holds for later tracks.
    virtual void set_music_volume(double volume) = 0;
};

} // namespace platform
