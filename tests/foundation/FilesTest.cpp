/*
 * Checks file access against real temporary folders: which paths may be reached, how whole files
 * are read, and what is left after a write fails, is cut or is replaced. Files has an application
 * folder, which is read here, and a storage folder, which is also written. Writes either happen at
 * once or go through a queue that reports its outcome later, so those tests run the loop until the
 * answer has come. A few tests change the whole process or fork it, and their steps must keep
 * their order.
 */
#include "platform/files/Files.h"
#include "platform/files/WriteQueue.h"

#include "support/Folders.h"

#include <gmock/gmock.h>

#include <atomic>
#include <csignal>
#include <future>
#include <map>
#include <mutex>
#include <semaphore>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
namespace fs = std::filesystem;

namespace {

Bytes bytes_of(std::string_view text)
{
    return {text.begin(), text.end()};
}

// The temporary folder comes first, so it exists before Files is given its paths and is removed
// after Files is gone.
struct FilesThreads : testing::Test {
    support::TempFolder root;
    EventLoop loop;
    Files files{loop, root.path() / "app", root.path() / "home"};
};

TEST_F(FilesThreads, NoPathLeavesItsFolder)
{
    root.put("app/data/inside", "in");
    // The name begins with "app", so a check that only compared the start of the path text would
    // take this folder for one inside the application folder.
    root.put("app-secret/key", "out");
    fs::create_directory_symlink(root.path() / "app-secret", root.path() / "app/link");

    // The absent folder is stepped back out of by name, so it need not exist; the system itself
    // would fail to walk such a path.
    EXPECT_EQ(*files.application.read_text("mods/absent/../../data/inside"), "in");
    // A step upwards, a link, a link behind an absent folder and an absolute path all lead to the
    // same outside file.
    for (const std::string& path : {std::string("../app-secret/key"), std::string("link/key"),
                                    std::string("absent/../link/key"), (root.path() / "app-secret/key").string()})
        EXPECT_FALSE(files.application.read(path)) << path;
    EXPECT_FALSE(files.storage.write_now("../app/data/inside", {}));
    EXPECT_FALSE(files.storage.remove("../app/data/inside"));

    root.put("home/kept", "in");
    // Unfinished writes carry the file's name with .tmp added, so a write to the storage folder
    // itself would use this neighbour of it. The write must be refused and the neighbour left
    // alone.
    const fs::path beside = root.path() / "home.tmp";
    root.put("home.tmp", "out");
    EXPECT_FALSE(files.storage.write_now(".", {}));
    EXPECT_TRUE(fs::exists(beside));
}

TEST_F(FilesThreads, ALinkLeadingOutIsChangedItselfAndNothingOutsideIs)
{
    root.put("outside/key", "out");
    root.put("home/saves/kept", "");
    for (const char* name : {"written", "removed", "renamed"})
        fs::create_symlink(root.path() / "outside/key", root.path() / "home/saves" / name);
    fs::create_directory_symlink(root.path() / "outside", root.path() / "home/saves/folder");

    EXPECT_FALSE(files.storage.read("saves/written"));
    // Writing puts a plain file in the link's place. That is why the same name, which could not be
    // read just before, reads "in" below while the outside key still says "out".
    EXPECT_TRUE(files.storage.write_now("saves/written", bytes_of("in")));
    EXPECT_TRUE(files.storage.remove("saves/removed"));
    EXPECT_TRUE(files.storage.rename("saves/renamed", "saves/moved"));
    // Through a folder that leads out, nothing is reached at all.
    EXPECT_FALSE(files.storage.write_now("saves/folder/key", bytes_of("in")));
    EXPECT_FALSE(files.storage.remove("saves/folder/key"));

    EXPECT_EQ(*files.storage.read_text("saves/written"), "in");
    EXPECT_FALSE(files.storage.holds("saves/removed"));
    EXPECT_TRUE(fs::is_symlink(root.path() / "home/saves/moved"));
    EXPECT_EQ(as_text(*read_file(root.path() / "outside/key")), "out");
    // A single entry shows that no temporary file was left beside the key either.
    EXPECT_EQ(std::distance(fs::directory_iterator(root.path() / "outside"), fs::directory_iterator()), 1);
}

TEST(Files, ARootThatCouldNotBeMadeIsTheReasonGiven)
{
    EventLoop loop;
    const support::TempFolder root;
    root.put("file", "");
    // The first root is an empty path. The second lies beneath a plain file, so the system cannot
    // make it and gives its own reason, which has to reach the caller.
    const std::pair<fs::path, const char*> roots[] = {{fs::path(), "there is no folder"},
                                                      {root.path() / "file/home", "Not a directory"}};
    for (const auto& [missing, reason] : roots) {
        StorageFolder storage(loop, missing);
        const Result<> written = storage.write_now("f", as_bytes("x"));
        ASSERT_FALSE(written);
        EXPECT_THAT(written.error().message, HasSubstr(reason));
        EXPECT_THAT(written.error().message, Not(HasSubstr("leaves")));
    }
}

TEST_F(FilesThreads, AWalkIsSortedAndSurvivesALoop)
{
    for (const char* name : {"app/d/z.js", "app/d/m/b.js", "app/d/a.js"})
        root.put(name, "");
    // Leads back to the folder being walked. Followed without a check, it would list the same
    // files again under ever longer paths.
    fs::create_directory_symlink(root.path() / "app/d", root.path() / "app/d/m/again");
    std::vector<std::string> paths;
    for (const FileEntry& entry : files.application.walk("d"))
        paths.push_back(entry.path);
    EXPECT_THAT(paths, ElementsAre("d/a.js", "d/m/b.js", "d/z.js"));
}

TEST_F(FilesThreads, ALoadAnswersLaterAndOnlyALivingAsker)
{
    root.put("app/f", "x");
    auto gone = std::make_unique<Object>();
    int answers = 0;
    files.application.load("f", loop, [&](const Result<Bytes>& bytes) { answers += bytes ? 1 : 0; });
    files.application.load("f", *gone, [&](const Result<Bytes>&) { answers += 10; });
    gone.reset();
    // Nothing is answered inside load() itself; the answer needs a turn of the loop. By then the
    // second asker is dead, so the count ends at 1 and not 11.
    EXPECT_EQ(answers, 0);
    loop.run_pending();
    EXPECT_EQ(answers, 1);
}

TEST(Files, AFileIsJudgedByItsStartBeforeRoomIsMadeForTheRest)
{
    /// Makes up its bytes, and notes how many it was asked for and how much room the buffer had when asked.
    struct Source : ByteSource {
        struct Demande {
            std::size_t nombre;
            std::size_t dejaLus;
            std::size_t place;
        };
        std::vector<Demande> demandes;
        bool panne = false;

        Result<> append(Bytes& bytes, std::size_t count) override
        {
            // Noted before the failure below, so a refused request is counted too, and with the
            // room the buffer had before any byte was added.
            demandes.push_back({count, bytes.size(), bytes.capacity()});
            if (panne)
                return Error{"cut"};
            // Each byte depends on its position, so a part read twice, skipped or put in the wrong
            // place would show.
            for (std::size_t i = 0; i < count; ++i)
                bytes.push_back(static_cast<std::uint8_t>((bytes.size() * 7) % 251));
            return {};
        }
    };
    const FileCheck accepte = [](std::uintmax_t, ByteSpan) { return Result<>(); };
    const FileCheck refuse = [](std::uintmax_t size, ByteSpan start) -> Result<> {
        // The check is given the full size but only the first bytes, at most PEEK_SIZE of them.
        EXPECT_EQ(start.size(), std::min<std::uintmax_t>(size, PEEK_SIZE));
        return Error{"not wanted"};
    };
    constexpr std::size_t ENORME = std::size_t{250} << 20;
    struct Cas {
        std::size_t taille;
        FileCheck verification;
        std::vector<std::size_t> nombres;
        bool lu;
    };
    // Without a check, or when the start is already the whole file, one request is enough. With a
    // check, a file of PEEK_SIZE + 10 bytes is asked for in two parts, the second just for the 10
    // left over. The huge one is refused after its start, and an empty file still makes one
    // request, for 0 bytes.
    const Cas cas[] = {
        {100, {}, {100}, true},
        {100, accepte, {100}, true},
        {PEEK_SIZE + 10, accepte, {PEEK_SIZE, 10}, true},
        {ENORME, refuse, {PEEK_SIZE}, false},
        {100, refuse, {100}, false},
        {0, accepte, {0}, true},
    };
    for (const auto& [taille, verification, nombres, lu] : cas) {
        Source source;
        const Result<Bytes> octets = read_whole(source, taille, verification);
        std::vector<std::size_t> demandes;
        for (const auto& [nombre, dejaLus, place] : source.demandes) {
            demandes.push_back(nombre);
            // Room is made before each read; the standard lets a reservation give more than asked, never less.
            EXPECT_GE(place, dejaLus + nombre) << taille;
            // A refused file never gets a buffer of its own size, only room for the start that was judged.
            if (!lu && taille > PEEK_SIZE) {
                // The refused file of 100 bytes is left out of this: its start is all of it, so
                // room for the whole is right there.
                EXPECT_LT(place, taille) << taille;
            }
        }
        EXPECT_EQ(demandes, nombres) << taille;
        ASSERT_EQ(bool(octets), lu) << taille;
        if (lu) {
            ASSERT_EQ(octets->size(), taille);
            EXPECT_TRUE(taille == 0 || (*octets)[taille - 1] == static_cast<std::uint8_t>(((taille - 1) * 7) % 251));
        } else {
            EXPECT_EQ(octets.error().message, "not wanted");
        }
    }

    Source enPanne;
    enPanne.panne = true;
    EXPECT_EQ(read_whole(enPanne, PEEK_SIZE + 1, accepte).error().message, "cut");
    // Two parts would be needed here, so a single request shows that reading stops at the first
    // failure.
    EXPECT_EQ(enPanne.demandes.size(), 1U);

    const support::TempFolder dossier;
    // The same through a real file, once empty and once longer than the part that is judged.
    for (const std::string& contenu : {std::string(), std::string(PEEK_SIZE + 10, 'x')}) {
        dossier.put("f", contenu);
        const Result<Bytes> lu = read_file(dossier.path() / "f", accepte);
        ASSERT_TRUE(lu) << lu.error().message;
        EXPECT_EQ(*lu, bytes_of(contenu));
    }
}

TEST_F(FilesThreads, WritesAreOrderedAndFinishedBeforeARead)
{
    for (int i = 0; i <= 5; ++i)
        files.storage.write("saves/deep/f", bytes_of(std::to_string(i)));
    // The read must wait for the queued writes to the file; otherwise it could find an earlier
    // number or no file at all. The listing then shows no temporary file left over.
    EXPECT_EQ(*files.storage.read_text("saves/deep/f"), "5");
    EXPECT_EQ(files.storage.list("saves/deep").size(), 1U);
}

TEST_F(FilesThreads, AFullDiskLeavesTheOldFileWholeAndSaysSo)
{
    ASSERT_TRUE(files.storage.write_now("f", as_bytes("old")));
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered, to 1 MiB. The hard one stays as it was, so the process may
    // raise the soft limit again afterwards.
    const rlimit tight{1 << 20, usual.rlim_max};
    // By default this signal ends the process when a file grows past the limit. Ignored, it lets
    // the write return an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);

    std::optional<bool> written;
    files.storage.write("f", Bytes(2 << 20), [&](const Result<>& outcome) { written = outcome.ok(); });
    // The limit must hold until the outcome is known, as the write is only queued above. It is
    // lifted before anything is checked, so that later tests are not bound by it.
    loop.run_until([&] { return written.has_value(); }, 30'000);
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(written, false);
    EXPECT_EQ(*files.storage.read_text("f"), "old");
    EXPECT_EQ(files.storage.list("").size(), 1U);
}

// The bytes come from a function that fails, so nothing new can be written. The outcome is false
// in both cases, and the chosen mode alone decides whether the old file is still there.
TEST_F(FilesThreads, AFailedWriteKeepsOrRemovesTheOldFileAsAsked)
{
    for (const auto ifFailed : {StorageFolder::IfFailed::KEEP_OLD, StorageFolder::IfFailed::REMOVE_OLD}) {
        ASSERT_TRUE(files.storage.write_now("f", as_bytes("old")));
        std::optional<bool> written;
        files.storage.write_produced(
            "f", [] { return Result<Bytes>(Error{"no bytes"}); },
            [&](const Result<>& outcome) { written = outcome.ok(); }, ifFailed);
        loop.run_until([&] { return written.has_value(); }, 30'000);
        EXPECT_EQ(written, false);
        EXPECT_EQ(files.storage.exists("f"), ifFailed == StorageFolder::IfFailed::KEEP_OLD);
    }
}

TEST(FilesThreadsQueue, AFullQueueNeverHoldsItsWriterBack)
{
    WriteQueue queue;
    std::promise<void> disk;
    const std::shared_future<void> slow = disk.get_future().share();
    std::counting_semaphore<> started{0};
    std::mutex mutex;
    std::vector<std::string> written;
    std::map<std::string, std::vector<bool>> heard;
    // Queues a write that signals its start and then blocks until the disk is released. Each job
    // holds its own copy of the shared future, which waiting from several threads requires. The
    // mutex covers written and heard, which the queue's thread and the test both use.
    const auto job = [&](const std::string& file, const std::string& bytes) {
        queue.push(
            file,
            [&, bytes, slow] {
                started.release();
                slow.wait();
                const std::lock_guard lock(mutex);
                written.push_back(bytes);
                return Result<>();
            },
            [&, file](const Result<>& outcome) {
                const std::lock_guard lock(mutex);
                heard[file].push_back(outcome.ok());
            });
    };

    // The first is on the disk and is not replaced; "b" waits and is.
    job("a", "a1");
    // Waits until "a1" is really running. Before that, "a2" could still replace it as a waiting
    // job for the same file.
    started.acquire();
    job("a", "a2");
    job("b", "b1");
    // With a1, a2 and b1 in place, MAX_JOBS - 3 more fill the queue exactly.
    for (std::size_t i = 3; i < WriteQueue::MAX_JOBS; ++i)
        job(std::to_string(i), "x");
    // Takes over the place of "b1" and needs no new one, so it is accepted although the queue is
    // full. "c" has nothing to replace and is refused.
    job("b", "b2");
    job("c", "c1");
    {
        const std::lock_guard lock(mutex);
        EXPECT_EQ(heard["c"], std::vector<bool>{false}) << "refused at once";
        EXPECT_TRUE(written.empty());
    }
    disk.set_value();
    queue.wait();
    ASSERT_EQ(written.size(), WriteQueue::MAX_JOBS);
    // "b2" is written where "b1" stood, before the numbered files. The replaced "b1" is never
    // written, yet its callback hears the success of the write that took its place, so "b" has two
    // good answers.
    EXPECT_THAT(std::vector(written.begin(), written.begin() + 3), ElementsAre("a1", "a2", "b2"));
    EXPECT_EQ(heard["a"], (std::vector<bool>{true, true}));
    EXPECT_EQ(heard["b"], (std::vector<bool>{true, true}));
}

TEST_F(FilesThreads, WhatCutWritesLeftIsRemovedAndNothingElse)
{
    // In turn: two finished files, another extension, a name with nothing before the extension, a
    // folder further down, a folder further up, and a .tmp without the extension asked for.
    const char* kept[] = {"saves/worlds/w.wld",    "saves/worlds/w.png",          "saves/worlds/notes.txt.tmp",
                          "saves/worlds/.wld.tmp", "saves/worlds/deep/a.wld.tmp", "a.wld.tmp",
                          "saves/worlds/x.tmp"};
    const char* left[] = {"saves/worlds/2026-1-1 (9'5'7).wld.tmp", "saves/worlds/w.wld.tmp"};
    for (const char* path : kept)
        root.put(fs::path("home") / path, "x");
    for (const char* path : left)
        root.put(fs::path("home") / path, "x");
    files.storage.remove_unfinished("saves/worlds", "wld");
    for (const char* path : kept)
        EXPECT_TRUE(files.storage.exists(path)) << path;
    for (const char* path : left)
        EXPECT_FALSE(files.storage.exists(path)) << path;
}

TEST(FilesKilled, DuringASaveLeavesOneVersionWhole)
{
    const support::TempFolder root;
    // The versions differ in both length and letter, so a cut file or a mixture of the two equals
    // neither.
    const Bytes versions[] = {Bytes(300'000, 'a'), Bytes(500'000, 'b')};
    ASSERT_TRUE(write_file(root.path() / "f", versions[0]));
    for (unsigned round = 1; round <= 10; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // The child writes until it is killed.
            for (unsigned i = 0;; ++i)
                static_cast<void>(write_file(root.path() / "f", versions[i % 2]));
        }
        // Waits from 1.7 ms in the first round to 17 ms in the tenth, so that the kill lands at
        // different points of a save.
        usleep(round * 1700);
        kill(writer, SIGKILL);
        // The child must be gone before the file is read, or it might still be changing it.
        waitpid(writer, nullptr, 0);
        const Bytes left = *read_file(root.path() / "f");
        EXPECT_TRUE(left == versions[0] || left == versions[1]);
    }
}

} // namespace
