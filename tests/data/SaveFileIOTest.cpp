// The background reader and the save writer: no save is lost or left half written.
#include "data/SaveFileIO.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <sstream>
#include <thread>

#include "DataTestSupport.h"
#include "EngineFixture.h"
#include "data/DataMaster.h"
#include "data/DataMgr.h"
#include "data/LevelSetInfo.h"
#include "engine/platform/Files.h"

namespace {

std::vector<uint8_t> Bytes(const std::string& s) {
    return std::vector<uint8_t>(s.begin(), s.end());
}

std::string Unscrambled(const std::filesystem::path& path) {
    std::string text = DataTest::ReadFile(path);
    std::vector<uint8_t> bytes(text.begin(), text.end());
    Game::DataMaster::Nuke(bytes);
    return std::string(bytes.begin(), bytes.end());
}

/// A temporary file of the atomic writer (its name begins with `prefix`) stands in the folder.
bool HasTemporary(const std::filesystem::path& folder, const std::string& prefix) {
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().rfind(prefix, 0) == 0) return true;
    return false;
}

TEST(SaveFileIOTest, ReadIsUnscrambledAndQueuedAndAnUnreadableFileStillAnswers) {
    DataTest::TempDir dir;
    std::vector<uint8_t> scrambled = Bytes("{\"GV\":\"release\"}");
    Game::DataMaster::Nuke(scrambled);
    DataTest::WriteFile(dir.path() / "plca.txt", std::string(scrambled.begin(), scrambled.end()));
    DataTest::WriteFile(dir.path() / "empty.txt", "");
    std::filesystem::create_directories(dir.path() / "folder.txt");
    Game::SaveFileIO io;
    io.StartRead((dir.path() / "plca.txt").string(), 5001);
    io.StartRead((dir.path() / "missing.txt").string(), 7);
    io.StartRead((dir.path() / "empty.txt").string(), 8);
    io.StartRead((dir.path() / "folder.txt").string(), 9);
    io.WaitForReads();
    std::vector<Game::LocalStruct> got;
    while (auto entry = io.TakeRead()) got.push_back(std::move(*entry));
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0].mid, 5001);
    EXPECT_TRUE(got[0].readable);
    EXPECT_EQ(std::string(got[0].data.begin(), got[0].data.end()), "{\"GV\":\"release\"}");
    EXPECT_EQ(got[1].mid, 7);
    EXPECT_FALSE(got[1].readable);
    EXPECT_TRUE(got[1].data.empty());
    EXPECT_TRUE(got[2].readable);  // an empty file is read, as empty
    EXPECT_TRUE(got[2].data.empty());
    EXPECT_FALSE(got[3].readable);
    EXPECT_FALSE(io.TakeRead());
}

TEST(SaveFileIOTest, SaveAskedForDuringAWriteIsWrittenAfterIt) {
    DataTest::TempDir dir;
    const std::string path = (dir.path() / "plca.txt").string();
    DataTest::WriteFile(path, "");
    Game::SaveFileIO io;
    // A large first write keeps the writer busy while the next ones arrive.
    std::string big(8 << 20, 'a');
    EXPECT_TRUE(io.Write(path, Bytes(big)));
    bool second = io.Write(path, Bytes("second"));
    bool third = io.Write(path, Bytes("third"));
    EXPECT_FALSE(third);  // queued behind the running write (the second may have started already)
    (void)second;
    io.WaitIdle();
    EXPECT_TRUE(io.Idle());
    EXPECT_EQ(DataTest::ReadFile(path), "third");  // the latest request is what the file holds
}

TEST(SaveFileIOTest, DestructionFinishesTheWriteInFlight) {
    DataTest::TempDir dir;
    const std::string path = (dir.path() / "plca.txt").string();
    {
        Game::SaveFileIO io;
        io.Write(path, Bytes(std::string(1 << 20, 'b')));
        io.Write(path, Bytes("last"));
    }
    EXPECT_EQ(DataTest::ReadFile(path), "last");
}

// A writer killed at any moment of a save leaves the old save or the new one, never a mix or a cut. Each
// round kills after a later change the writer makes in the folder (create, write, rename), so the kills
// land at different moments of the writes; a temporary file left behind shows a kill cut a write short.
TEST(SaveFileIOTest, WriterKilledInTheMiddleOfASaveLeavesAWholeSave) {
    DataTest::TempDir dir;
    const std::string path = (dir.path() / "plca.txt").string();
    const std::string oldSave = "{\"GV\":\"release\",\"n\":\"" + std::string(3 << 20, 'o') + "\"}";
    const std::string newSave = "{\"GV\":\"release\",\"n\":\"" + std::string(4 << 20, 'n') + "\"}";
    std::vector<uint8_t> oldBytes = Bytes(oldSave), newBytes = Bytes(newSave);
    Game::DataMaster::Nuke(oldBytes);
    Game::DataMaster::Nuke(newBytes);
    ASSERT_TRUE(Game::SaveFileIO::WriteNow(path, oldBytes));

    constexpr int kRounds = 12;
    int sawOld = 0, sawNew = 0, insideWrite = 0;
    for (int round = 0; round < kRounds; ++round) {
        Engine::Files::RemoveStaleTemporaries(path);
        const int watch = inotify_init1(IN_CLOEXEC);
        ASSERT_GE(watch, 0);
        ASSERT_GE(inotify_add_watch(watch, dir.str().c_str(), IN_CREATE | IN_MODIFY | IN_MOVED_TO), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (;;) {  // rewrite until killed, alternating
                Game::SaveFileIO::WriteNow(path, newBytes);
                Game::SaveFileIO::WriteNow(path, oldBytes);
            }
        }
        // Events of the writer, counted until this round's one; the poll's budget is a guard only.
        int events = 0;
        char buffer[4096];
        while (events <= round) {
            pollfd ready{watch, POLLIN, 0};
            if (poll(&ready, 1, 60'000) != 1) break;
            const ssize_t got = read(watch, buffer, sizeof buffer);
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
                ++events;
            }
        }
        kill(child, SIGKILL);
        close(watch);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        ASSERT_GT(events, round) << "the writer never wrote";

        insideWrite += HasTemporary(dir.path(), "plca.txt.tmp.");
        std::string text = Unscrambled(path);
        bool isOld = text == oldSave;
        bool isNew = text == newSave;
        EXPECT_TRUE(isOld || isNew) << "round " << round << ": the save holds " << text.size() << " bytes";
        sawOld += isOld;
        sawNew += isNew;
    }
    EXPECT_EQ(sawOld + sawNew, kRounds);
    EXPECT_GT(insideWrite, 0) << "no kill landed inside a write; the test proved nothing";
}

// The game killed (-9) while it saves a win: the backup is written first, on the main thread, and the
// save file after it, by the worker, here slowed down so that the kills land between the two writes.
// Each round is one run of the game in a child process on the player's data folder: it restores the
// profile, reports what it restored, then wins the level that is one more star of progress (the least
// starred, the first such), reports the win once its save has started and waits; the test lets it go
// on to its next win or kills it there. No level won before may be missing, or have fewer stars, in
// what the next run restores. Two players of 100 kills each, so that every win is new progress.
namespace KilledSave {

void Say(int fd, const std::string& line) {
    const std::string text = line + "\n";
    (void)!::write(fd, text.data(), text.size());
}

/// The child's report lines; a guard of 60 s against a run that hangs, so the test fails instead.
class LineReader {
public:
    explicit LineReader(int fd) : m_Fd(fd) {}
    ~LineReader() { ::close(m_Fd); }
    bool Next(std::string& line) {
        for (;;) {
            if (size_t end = m_Buffer.find('\n'); end != std::string::npos) {
                line = m_Buffer.substr(0, end);
                m_Buffer.erase(0, end + 1);
                return true;
            }
            pollfd ready{m_Fd, POLLIN, 0};
            if (::poll(&ready, 1, 60'000) != 1) return false;
            char chunk[4096];
            const ssize_t got = ::read(m_Fd, chunk, sizeof chunk);
            if (got <= 0) return false;
            m_Buffer.append(chunk, static_cast<size_t>(got));
        }
    }

private:
    int m_Fd;
    std::string m_Buffer;
};

/// A run of the game: `report` takes its lines, and after each win it waits for a byte on `go`.
/// A run of the game: `report` takes its lines, and after each win it waits for a byte on `go`.
[[noreturn]] void PlayUntilKilled(const std::filesystem::path& folder, int report, int go, int round) {
    const int quiet = ::open("/dev/null", O_WRONLY);  // the game's log lines stay out of the test's output
    if (quiet >= 0) ::dup2(quiet, STDERR_FILENO);
    {
        DataTest::EngineFixture game(folder);
        // Every fourth run's save file is written at once, so that later runs start from an older save
        // file beside a newer backup rather than from an empty one; the others are slowed.
        Game::SaveFileIO::SetWriteDelayForTests(round % 4 == 3 ? 0 : 200);
        Game::GameMgr::Instance()->StartGame();
        Game::DataMaster::Instance()->WaitForReads();
        game.host->Step();
        Game::PlayerInfo& player = Game::DataMgr::Instance()->GamePlayerInfo();
        std::ostringstream restored;
        restored << "R " << player.PlayerPassLvMax();
        for (const auto& pass : player.PlayerPassInfos())
            restored << ' ' << pass.PassLvID << ' ' << pass.PassLvStar;
        Say(report, restored.str());
        for (;;) {
            // The next star of progress: the least starred level of the first 48, the first such.
            std::map<int, int> stars;
            for (const auto& pass : player.PlayerPassInfos()) stars[pass.PassLvID] = pass.PassLvStar;
            int level = 10001;
            for (int id = 10001; id <= 10048; ++id)
                if (stars[id] < stars[level]) level = id;
            const int want = std::min(3, stars[level] + 1);
            const Game::LevelSetInfoDetail* rules =
                Game::DataMgr::Instance()->GameLevelSetInfo().GetLevelSetInfoDetail(level);
            if (!rules) break;
            const int score = want == 3 ? rules->LevelStar3Point() : want == 2 ? rules->LevelStar2Point() : 0;
            Game::GlobalData::playMode = GameMode::PlayAlone;
            auto played = std::make_shared<Game::LevelInfo>();
            played->id = level;
            Game::DataMgr::Instance()->SetGameLevelInfo(played);
            player.SetIsCompleteLv(false);
            Game::GameTableLink::OnGameEnd().Invoke({true, score});
            Say(report, "W " + std::to_string(level) + " " + std::to_string(want));
            char next = 0;
            if (::read(go, &next, 1) != 1) break;
        }
    }
    ::_exit(3);  // not reached while the tables are whole
}

}  // namespace KilledSave

TEST(SaveCycleKillTest, KillsBetweenTheBackupAndTheSaveFileLoseNoWonLevel) {
    using namespace KilledSave;
    namespace fs = std::filesystem;
    DataTest::TempDir dir;
    constexpr int kPlayers = 2, kKillsEach = 100;
    int kills = 0, torn = 0;  // torn: the kill left the backup newer than the save file
    for (int playerNo = 0; playerNo < kPlayers; ++playerNo) {
        const fs::path folder = dir.path() / ("player" + std::to_string(playerNo));
        fs::create_directories(folder);
        std::map<int, int> won;  // level -> stars, of every win reported
        int highest = 0;
        for (int round = 0; round <= kKillsEach; ++round) {
            int reportEnds[2], goEnds[2];
            ASSERT_EQ(::pipe(reportEnds), 0);
            ASSERT_EQ(::pipe(goEnds), 0);
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                ::close(reportEnds[0]);
                ::close(goEnds[1]);
                PlayUntilKilled(folder, reportEnds[1], goEnds[0], round);
            }
            ::close(reportEnds[1]);
            ::close(goEnds[0]);
            LineReader reports(reportEnds[0]);
            // The last round only restores, for the final check.
            const int winsBeforeKill = round == kKillsEach ? 0 : 1 + (round % 3 == 0);
            std::string line;
            int wins = 0;
            bool restoredSeen = false;
            while ((!restoredSeen || wins < winsBeforeKill) && reports.Next(line)) {
                std::istringstream in(line);
                std::string kind;
                in >> kind;
                if (kind == "R") {
                    restoredSeen = true;
                    int passMax = 0;
                    in >> passMax;
                    std::map<int, int> restored;
                    for (int level, stars; in >> level >> stars;) restored[level] = stars;
                    EXPECT_EQ(passMax, highest) << "round " << round;
                    EXPECT_EQ(restored, won) << "round " << round << ": a won level or its stars was lost";
                } else if (kind == "W") {
                    int level = 0, stars = 0;
                    in >> level >> stars;
                    won[level] = std::max(won[level], stars);
                    highest = std::max(highest, level);
                    // The run goes on to its next win, or waits there to be killed.
                    if (++wins < winsBeforeKill) (void)!::write(goEnds[1], "g", 1);
                }
            }
            if (round % 4 == 3) std::this_thread::sleep_for(std::chrono::milliseconds(50));  // written
            ::kill(child, SIGKILL);
            ::close(goEnds[1]);
            int status = 0;
            ::waitpid(child, &status, 0);
            ASSERT_TRUE(restoredSeen)
                << "round " << round << ": the run never restored (status " << status << ")";
            ASSERT_EQ(wins, winsBeforeKill) << "round " << round;
            if (HasFailure()) return;
            if (round == kKillsEach) continue;
            ++kills;
            // Between the two writes: the backup was written after the save file last was.
            std::error_code ec;
            const auto prefsTime = fs::last_write_time(folder / "prefs.json", ec);
            const auto saveTime = fs::last_write_time(folder / "fecazl" / "plca.txt", ec);
            torn += !ec && prefsTime > saveTime;
        }
        EXPECT_GT(won.size(), 40u);  // new progress all along
    }
    EXPECT_EQ(kills, kPlayers * kKillsEach);
    EXPECT_GT(torn, kills / 2) << "too few kills landed between the two writes; the test proved little";
}

}  // namespace
