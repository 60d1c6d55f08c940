/*
 * Plays decoded sounds on a pool of SDL_mixer channels and one piece of music at a time from a
 * file. open() starts SDL audio before the mixer, and the destructor undoes this in reverse.
 * _voices keeps alive the sound each channel last played, and a timer looks for the end of the
 * music to announce it.
 */
#include "platform/audio/DeviceMixer.h"

#include "platform/core/Numbers.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/core.h>

#include <algorithm>

namespace platform {

namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_SAMPLES = 1024;
// In milliseconds: the end of a piece may be noticed about this much late.
constexpr double END_WATCH_PERIOD = 100;
/// About a minute at a usual bit rate. Decoding makes a file ten times larger, so longer pieces are streamed as music.
constexpr std::size_t MAX_SOUND_BYTES = 2 << 20;
constexpr int ALL_VOICES = -1;

struct DecodedSound : Sound {
    explicit DecodedSound(Mix_Chunk* decoded) : chunk(decoded, Mix_FreeChunk) {}

    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk;
};

// Maps 0 to 1 onto SDL_mixer's 0 to 128: 0.5 gives 64, 2 gives 128, and 0.003 rounds to 0, which
// play() treats as silence.
int device_volume(double volume)
{
    return round_int(bounded(volume, 0.0, 1.0) * MIX_MAX_VOLUME);
}

} // namespace

struct DeviceMixer::Track {
    explicit Track(Mix_Music* opened) : music(opened, Mix_FreeMusic) {}

    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music;
};

Result<std::unique_ptr<DeviceMixer>> DeviceMixer::open(EventLoop& loop)
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return Error{SDL_GetError()};
    if (Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, 2, BUFFER_SAMPLES) != 0) {
        // The message is taken first, since shutting the subsystem down may replace it.
        Error error{SDL_GetError()};
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return error;
    }
    Mix_AllocateChannels(VOICES);
    return std::unique_ptr<DeviceMixer>(new DeviceMixer(loop));
}

DeviceMixer::DeviceMixer(EventLoop& loop) : _endWatch(loop, *this, END_WATCH_PERIOD, 0, [this] { check_music_end(); })
{
}

DeviceMixer::~DeviceMixer()
{
    _track.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Result<std::shared_ptr<const Sound>> DeviceMixer::decode(ByteSpan file)
{
    if (file.empty() || file.size() > MAX_SOUND_BYTES)
        return Error{"sound empty or too large"};
    // The size limit above keeps the cast to int in range. The final 1 has SDL_mixer close the
    // memory stream itself.
    const auto sound = std::make_shared<DecodedSound>(
        Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1));
    if (!sound->chunk)
        return Error{fmt::format("damaged sound ({})", SDL_GetError())};
    return std::shared_ptr<const Sound>(sound);
}

void DeviceMixer::play(const std::shared_ptr<const Sound>& sound, double volume)
{
    const auto* decoded = dynamic_cast<const DecodedSound*>(sound.get());
    if (!decoded || device_volume(volume) == 0)
        return;
    // With every voice busy, the one that started longest ago is cut off and reused.
    int voice = Mix_GroupAvailable(ALL_VOICES);
    if (voice < 0)
        voice = std::max(Mix_GroupOldest(ALL_VOICES), 0);
    Mix_Volume(voice, device_volume(volume));
    Mix_PlayChannel(voice, decoded->chunk.get(), 0);
    // Replaced only after the channel has moved to the new chunk: dropping the old sound earlier
    // could free samples still playing.
    _voices[voice] = sound;
}

Result<> DeviceMixer::play_music(const std::filesystem::path& file, double position)
{
    constexpr std::uintmax_t LARGEST_FILE = 64 << 20;
    stop_music();
    std::error_code unreadable;
    // When the size cannot be read, file_size returns the largest value, so the second test leaves
    // the error to Mix_LoadMUS.
    if (std::filesystem::file_size(file, unreadable) > LARGEST_FILE && !unreadable)
        return Error{fmt::format("{} is too large for a piece of music", file.string())};
    auto track = std::make_unique<Track>(Mix_LoadMUS(file.string().c_str()));
    // SDL_mixer takes seconds: a position of 90500 becomes 90.5.
    if (!track->music || Mix_FadeInMusicPos(track->music.get(), 1, 0, position / 1000) != 0)
        return Error{fmt::format("{} cannot be played ({})", file.string(), SDL_GetError())};
    _track = std::move(track);
    _endWatch.start();
    return {};
}

void DeviceMixer::stop_music()
{
    // Stopping the watch first means that a deliberate stop emits no COMPLETE. Freeing the track
    // also halts it.
    _endWatch.stop();
    _track.reset();
}

double DeviceMixer::music_position() const
{
    // SDL_mixer answers -1 when it cannot tell the position, which becomes 0 here.
    return _track ? std::max(Mix_GetMusicPosition(_track->music.get()), 0.0) * 1000 : 0;
}

void DeviceMixer::set_music_volume(double volume)
{
    Mix_VolumeMusic(device_volume(volume));
}

void DeviceMixer::check_music_end()
{
    if (Mix_PlayingMusic() != 0)
        return;
    // Stopping comes before the event, so that a listener can start the next piece without having
    // it stopped here.
    stop_music();
    emit(MusicEvent::COMPLETE);
}

} // namespace platform
