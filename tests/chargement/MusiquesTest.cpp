/*
 * Runs the music player on a virtual clock against a recording mixer, so that fades, delays and
 * pauses are checked to the millisecond without sound. The fixture writes one empty track per
 * category folder, builds the player over them and starts the frames; each test then asks for
 * categories, advances the clock and reads from the last track's folder what is heard.
 */
#include "tarvel/audio/Musiques.h"

#include "platform/core/VirtualClock.h"
#include "platform/files/Files.h"
#include "support/Folders.h"
#include "support/RecordingMixer.h"

#include <gtest/gtest.h>

using namespace tarvel;
using audio::Musiques;

namespace {

struct MusiquesTest : testing::Test {
    VirtualClock clock;
    EventLoop loop{clock};
    support::TempFolder racine;
    Folder application{loop, racine.path()};
    support::RecordingMixer mixer{loop};
    std::optional<Musiques> musiques;

    MusiquesTest()
    {
        // "death" stays empty.
        for (const std::string categorie : {"intro", "menu", "game", "wave", "battle", "win", "defeat"})
            racine.put("musics/" + categorie + "/a.mp3", "");
        musiques.emplace(loop, application, mixer);
        loop.start_frames(20);
    }

    std::string entendu() const { return mixer.musicPlaying ? mixer.tracks.back().parent_path().filename() : ""; }
};

TEST_F(MusiquesTest, TracksFadeIntoOneAnotherAndLeadOn)
{
    musiques->jouer(Musiques::INTRO);
    EXPECT_EQ(entendu(), "intro");
    mixer.finish_music();
    clock.advance(2000);
    EXPECT_EQ(entendu(), "menu");

    musiques->jouer(Musiques::PERDU);
    // Halfway through the 2000 ms fade the old track still plays, at half volume; the new one
    // starts only at the end, at full volume.
    clock.advance(1000);
    EXPECT_EQ(entendu(), "menu");
    EXPECT_NEAR(mixer.musicVolume, 0.5, 0.02);
    clock.advance(1000);
    EXPECT_EQ(entendu(), "defeat");
    EXPECT_EQ(mixer.musicVolume, 1);

    mixer.finish_music();
    clock.advance(2000);
    EXPECT_EQ(musiques->categorieEnCours(), Musiques::MORT);
    EXPECT_EQ(entendu(), "");
}

TEST_F(MusiquesTest, BattleStartsAtOnceAndGivesWayAfterItsDelay)
{
    musiques->jouer(Musiques::MENU);
    musiques->jouer(Musiques::JEU);
    clock.advance(500);
    musiques->jouer(Musiques::COMBAT);
    musiques->jouer(Musiques::VAGUE);
    musiques->nuit = true;
    musiques->arreter_combat();
    clock.advance(10'000);
    // Menu and battle only: battle cut in 500 ms into the 2000 ms fade towards the game track,
    // which therefore never started.
    EXPECT_EQ(mixer.tracks.size(), 2U) << "the fade under way must not start the track again";

    musiques->arreter_combat();
    clock.advance(21'900);
    EXPECT_EQ(musiques->categorieEnCours(), Musiques::COMBAT);
    clock.advance(2200);
    EXPECT_EQ(entendu(), "wave");
}

TEST_F(MusiquesTest, SilenceAndPauseRememberWhatShouldPlay)
{
    musiques->jouer(Musiques::MENU);
    musiques->definir_volumeDefaut(0);
    musiques->jouer(Musiques::JEU);
    EXPECT_EQ(entendu(), "");
    musiques->definir_volumeDefaut(0.3);
    EXPECT_EQ(entendu(), "game");
    EXPECT_EQ(mixer.musicVolume, 0.3);

    clock.advance(700);
    musiques->pause();
    // A second pause must not disturb the position kept: 700 ms were played, and the 5000 ms of
    // silence add nothing.
    musiques->pause();
    clock.advance(5000);
    EXPECT_EQ(entendu(), "");
    musiques->reprendre();
    EXPECT_EQ(mixer.music_position(), 700);
}

} // namespace
