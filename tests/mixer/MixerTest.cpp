/*
 * Exercises the real mixer on SDL's dummy driver, and the fallback to a silent one when no device
 * opens. The tracks are built in memory by silent_mp3 and put in a temporary folder. Ends of music
 * are reported through the event loop, so a test has to run the loop to see completions change.
 */
#include "platform/audio/DeviceMixer.h"
#include "platform/audio/SilentMixer.h"
#include "platform/core/EventLoop.h"
#include "support/Folders.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace platform;

namespace {

/// Frames of silence, 26 ms each.
std::string silent_mp3(int frames)
{
    // Only the header has content; resize fills the frame up to 417 bytes with zeros.
    std::string frame = "\xFF\xFB\x90";
    frame.resize(417);
    std::string file;
    for (int i = 0; i < frames; ++i)
        file += frame;
    return file;
}

/// The real mixer, on the driver that plays to nowhere in real time.
struct Device : testing::Test {
    EventLoop loop;
    support::TempFolder folder;
    std::unique_ptr<DeviceMixer> mixer;
    int completions = 0;

    Device()
    {
        // Set before the mixer opens, since SDL chooses its driver when audio is initialised.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        mixer = *DeviceMixer::open(loop);
        mixer->on(MusicEvent::COMPLETE, loop, [this] { ++completions; });
        folder.put("long.mp3", silent_mp3(2300));
    }
};

} // namespace

TEST_F(Device, ATrackStartsWhereAskedAndReportsItsEndOnce)
{
    // 2300 frames of 26 ms last about 59.8 s, so starting at 59.7 s brings the end well within the
    // wait.
    ASSERT_TRUE(mixer->play_music(folder.path() / "long.mp3", 59'700));
    EXPECT_GE(mixer->music_position(), 59'600);
    EXPECT_TRUE(loop.run_until([&] { return completions > 0; }, 10'000));
    EXPECT_FALSE(loop.run_until([&] { return completions > 1; }, 250));
}

TEST_F(Device, AStoppedOrDamagedTrackReportsNoEnd)
{
    folder.put("damaged.mp3", "no music here");
    ASSERT_TRUE(mixer->play_music(folder.path() / "long.mp3", 0));
    EXPECT_FALSE(mixer->play_music(folder.path() / "damaged.mp3", 0));
    EXPECT_FALSE(mixer->play_music(folder.path() / "missing.mp3", 0));
    EXPECT_FALSE(loop.run_until([&] { return completions > 0; }, 250));
    // A refused file also stops the track that was playing, without counting as its end.
    EXPECT_EQ(mixer->music_position(), 0);
}

TEST_F(Device, SoundsOutliveTheirCallerAndBadOnesAreRefused)
{
    auto sound = *mixer->decode(as_bytes(silent_mp3(200)));
    const std::weak_ptr<const Sound> watched = sound;
    for (int i = 0; i < 100; ++i)
        mixer->play(sound, 0.5);
    EXPECT_GT(sound.use_count(), 16) << "sounds overlap";
    // Once the caller's reference is gone, only the playing voices can keep the sound alive.
    sound.reset();
    EXPECT_FALSE(watched.expired());

    // The last file is valid but lasts about 156 s, against 5 s for the one accepted above.
    for (const std::string& file : {std::string(), std::string("no sound here"), silent_mp3(6000)})
        EXPECT_FALSE(mixer->decode(as_bytes(file)));
}

TEST(Mixer, IsSilentWithoutASoundCard)
{
    EventLoop loop;
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    EXPECT_TRUE(dynamic_cast<SilentMixer*>(Mixer::open(loop).get()));
}
