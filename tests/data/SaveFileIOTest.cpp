// The background reader and the save writer: no save is lost or left half written.
#include "data/SaveFileIO.h"

#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "data/DataMaster.h"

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
        std::filesystem::remove(path + ".tmp");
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

        insideWrite += std::filesystem::exists(path + ".tmp");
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

}  // namespace
