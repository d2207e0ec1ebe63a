// The background reader and the save writer: no save is lost or left half written.
#include "data/SaveFileIO.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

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

// A writer killed at any moment of a save leaves the old save or the new one, never a mix or a cut.
TEST(SaveFileIOTest, WriterKilledInTheMiddleOfASaveLeavesAWholeSave) {
    DataTest::TempDir dir;
    const std::string path = (dir.path() / "plca.txt").string();
    const std::string oldSave = "{\"GV\":\"release\",\"n\":\"" + std::string(3 << 20, 'o') + "\"}";
    const std::string newSave = "{\"GV\":\"release\",\"n\":\"" + std::string(4 << 20, 'n') + "\"}";
    std::vector<uint8_t> oldBytes = Bytes(oldSave), newBytes = Bytes(newSave);
    Game::DataMaster::Nuke(oldBytes);
    Game::DataMaster::Nuke(newBytes);
    ASSERT_TRUE(Game::SaveFileIO::WriteNow(path, oldBytes));

    int sawOld = 0, sawNew = 0;
    for (int round = 0; round < 12; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            char go = 'g';
            (void)!write(ready[1], &go, 1);
            for (;;) {  // rewrite until killed, alternating, so the kill lands inside some write
                Game::SaveFileIO::WriteNow(path, newBytes);
                Game::SaveFileIO::WriteNow(path, oldBytes);
            }
        }
        close(ready[1]);
        char go = 0;
        ASSERT_EQ(read(ready[0], &go, 1), 1);
        close(ready[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(500 + 2371 * round));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        std::string text = Unscrambled(path);
        bool isOld = text == oldSave;
        bool isNew = text == newSave;
        EXPECT_TRUE(isOld || isNew) << "round " << round << ": the save holds " << text.size() << " bytes";
        sawOld += isOld;
        sawNew += isNew;
    }
    EXPECT_EQ(sawOld + sawNew, 12);
}

}  // namespace
