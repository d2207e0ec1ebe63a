// The launcher end to end: `pool --scene table` draws the table offscreen and saves the last frame.
#include <gtest/gtest.h>

#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include "support/TempDir.h"

namespace {

std::string PoolBinary() {
    const char* build = std::getenv("POOL_BUILD_DIR");
    return build ? std::string(build) + "/app/pool" : std::string();
}

/// Runs the launcher with no display and no video driver chosen: it must pick the offscreen driver.
/// Its error output goes to `errors` when given; `environment` adds NAME=value words.
int RunPool(const std::string& arguments, const std::string& errors = "/dev/null",
            const std::string& environment = "") {
    std::string command = "env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY " + environment + " \"" +
                          PoolBinary() + "\" " + arguments + " > /dev/null 2> \"" + errors + "\"";
    return std::system(command.c_str());
}

TEST(TableSceneLauncherTest, TableSceneScreenshotShowsTheClothInTheMiddle) {
    if (PoolBinary().empty() || !std::filesystem::exists(PoolBinary())) GTEST_SKIP() << "no pool binary";
    TestSupport::TempDir temp;
    const auto& dir = temp.path();
    const std::string png = (dir / "table.png").string();
    ASSERT_EQ(RunPool("--scene table --frames 3 --width 640 --height 360 --data-dir \"" +
                      (dir / "data").string() + "\" --screenshot \"" + png + "\""),
              0);
    int w = 0, h = 0, n = 0;
    unsigned char* rgb = stbi_load(png.c_str(), &w, &h, &n, 3);
    ASSERT_NE(rgb, nullptr);
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 360);
    EXPECT_EQ(n, 3);
    auto at = [&](int x, int y) { return rgb + (static_cast<size_t>(y) * static_cast<size_t>(w) + x) * 3; };
    // Cloth green at the centre (between the cue ball and the rack).
    const unsigned char* centre = at(w / 2, h / 2);
    EXPECT_GT(centre[1], centre[0] + 40);
    EXPECT_GT(centre[1], centre[2] + 30);
    // A corner pocket is dark; the rail next to it is wood (red over blue).
    bool sawRail = false;
    for (int y = 0; y < h / 4 && !sawRail; ++y) {
        const unsigned char* p = at(w / 2, y);
        sawRail = p[0] > p[2] + 30;
    }
    EXPECT_TRUE(sawRail) << "no wood between the top edge and the cloth";
    // The rack: somewhere right of centre, along the middle row, is a ball that is not cloth.
    bool sawBall = false;
    for (int x = w / 2 + w / 10; x < w * 4 / 5 && !sawBall; ++x) {
        const unsigned char* p = at(x, h / 2);
        sawBall = !(p[1] > p[0] + 40 && p[1] > p[2] + 30);
    }
    EXPECT_TRUE(sawBall);
    stbi_image_free(rgb);
}

TEST(TableSceneLauncherTest, APlayedLevelTakesAScriptedStrokeAndShowsTheTable) {
    if (PoolBinary().empty() || !std::filesystem::exists(PoolBinary())) GTEST_SKIP() << "no pool binary";
    TestSupport::TempDir temp;
    const auto& dir = temp.path();
    const std::string script = (dir / "stroke.txt").string(), png = (dir / "play.png").string();
    std::ofstream(script) << "5 key Up\n7 key Space\n";
    ASSERT_EQ(RunPool("--play 10001 --input \"" + script +
                      "\" --unpaced --frames 20 --width 640 --height 360 --data-dir \"" +
                      (dir / "data").string() + "\" --screenshot \"" + png + "\""),
              0);
    int w = 0, h = 0, n = 0;
    unsigned char* rgb = stbi_load(png.c_str(), &w, &h, &n, 3);
    ASSERT_NE(rgb, nullptr);
    // The level's cue ball (white) is on the cloth somewhere.
    bool sawCueBall = false;
    for (int i = 0; i < w * h && !sawCueBall; ++i)
        sawCueBall = rgb[i * 3] > 220 && rgb[i * 3 + 1] > 220 && rgb[i * 3 + 2] > 210;
    EXPECT_TRUE(sawCueBall);
    stbi_image_free(rgb);
}

// Level 10017 doubles pocket 1 in round 1: through the real window the pocket's lower right rim (the
// side the HUD's menu button leaves open) glows warm in round 1 while its mouth stays dark, and in
// round 2, after ball 1 went down there, it no longer glows.
TEST(TableSceneLauncherTest, TheDoublePocketGlowsRoundAClearMouthOnlyInTheRoundItsListNames) {
    if (PoolBinary().empty() || !std::filesystem::exists(PoolBinary())) GTEST_SKIP() << "no pool binary";
    TestSupport::TempDir temp;
    const auto& dir = temp.path();
    const std::string scripts = std::string(POOL_TEST_SOURCE_DIR) + "/tests/app/scripts/";
    constexpr int kW = 1280, kH = 720;
    // The table camera looks straight down at z 0.7, 12.1 units from the middle to the top of the screen
    // (the table fitted clear of the HUD).
    const float k = kH / (2.f * 12.1f), R = 0.85f;
    const float cx = kW / 2.f - 15.8f * k, cy = kH / 2.f - (8.05f - 0.7f) * k;  // pocket 1 at (-15.8, 8.05)
    struct Shot {
        const char* script;
        int frames;
        float rimRed = 0.f, mouthBrightest = 0.f;
    };
    Shot shots[] = {{"effects-aim-away.txt", 60}, {"effects-sequence.txt", 330}};
    for (Shot& shot : shots) {
        const std::string png = (dir / (std::string(shot.script) + ".png")).string();
        ASSERT_EQ(RunPool("--play 10017 --input \"" + scripts + shot.script + "\" --unpaced --frames " +
                          std::to_string(shot.frames) + " --width 1280 --height 720 --data-dir \"" +
                          (dir / shot.script).string() + "\" --screenshot \"" + png + "\""),
                  0)
            << shot.script;
        int w = 0, h = 0, n = 0;
        unsigned char* rgb = stbi_load(png.c_str(), &w, &h, &n, 3);
        ASSERT_NE(rgb, nullptr);
        ASSERT_EQ(w, kW);
        // The quarter towards the table's middle (right and down on the screen).
        auto sample = [&](float from, float to, auto&& take) {
            for (float rr = from; rr <= to; rr += 0.05f)
                for (int deg = 10; deg <= 80; deg += 5) {
                    const float a = static_cast<float>(deg) * 3.14159265f / 180.f;
                    const int x = static_cast<int>(cx + rr * R * k * std::cos(a));
                    const int y = static_cast<int>(cy + rr * R * k * std::sin(a));
                    take(rgb + (static_cast<size_t>(y) * static_cast<size_t>(w) + x) * 3);
                }
        };
        int count = 0;
        sample(1.15f, 1.5f, [&](const unsigned char* p) { shot.rimRed += p[0], ++count; });
        shot.rimRed /= static_cast<float>(count);
        sample(0.f, 0.8f, [&](const unsigned char* p) {
            shot.mouthBrightest = std::max<float>(shot.mouthBrightest, std::max({p[0], p[1], p[2]}));
        });
        stbi_image_free(rgb);
    }
    EXPECT_GT(shots[0].rimRed, shots[1].rimRed + 60.f) << "round 1's double pocket glows";
    EXPECT_LT(shots[0].mouthBrightest, 40.f) << "the glow leaves the mouth dark";
    EXPECT_LT(shots[1].mouthBrightest, 40.f);
}

// The stroke, the pot and the win sound over the music: what reaches the sound device never clips.
TEST(TableSceneLauncherTest, TheFirstLevelIsWonByOneScriptedStrokeOnTheBlack) {
    if (PoolBinary().empty() || !std::filesystem::exists(PoolBinary())) GTEST_SKIP() << "no pool binary";
    TestSupport::TempDir temp;
    const auto& dir = temp.path();
    const std::string script = (dir / "win.txt").string(), log = (dir / "log.txt").string();
    const std::string mix = (dir / "mix.raw").string();
    // The round opens aimed at the black, which lies straight before a corner: 0.8 power, then strike.
    std::ofstream(script) << "30 key Up\n32 key Up\n34 key Space\n";
    ASSERT_EQ(
        RunPool("--play 10001 --input \"" + script +
                    "\" --frames 200 --width 640 --height 360 --data-dir \"" + (dir / "data").string() + "\"",
                log, "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=\"" + mix + "\""),
        0);
    std::ifstream in(log);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("Game is Win!"), std::string::npos) << text;
    EXPECT_EQ(text.find("Game is Fail"), std::string::npos);

    // The mixer's output is 32-bit float frames; full scale is 1.
    std::ifstream raw(mix, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(raw)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 44100u * 8);  // more than a second of stereo output
    float peak = 0.f;
    long clipped = 0;
    for (size_t i = 0; i + sizeof(float) <= bytes.size(); i += sizeof(float)) {
        float sample = 0.f;
        std::memcpy(&sample, bytes.data() + i, sizeof sample);
        peak = std::max(peak, std::fabs(sample));
        clipped += std::fabs(sample) >= 1.f;
    }
    EXPECT_EQ(clipped, 0) << "peak " << peak;
    EXPECT_GT(peak, 0.3f);  // the stroke and the win were heard
}

// Unpaced frames each advance the same game time, so the same script gives the same picture to the
// pixel, run after run, however loaded the machine is (paced, each frame's time is the wall clock's).
TEST(TableSceneLauncherTest, AnUnpacedScriptedStrokeGivesTheSamePictureEveryRun) {
    if (PoolBinary().empty() || !std::filesystem::exists(PoolBinary())) GTEST_SKIP() << "no pool binary";
    TestSupport::TempDir temp;
    const auto& dir = temp.path();
    const std::string script = (dir / "stroke.txt").string();
    std::ofstream(script) << "5 key Up\n7 key Up\n9 key Space\n";
    std::string pictures[2];
    for (int run = 0; run < 2; ++run) {
        const std::string png = (dir / ("run" + std::to_string(run) + ".png")).string();
        ASSERT_EQ(
            RunPool("--play 10001 --input \"" + script +
                    "\" --unpaced --frames 24 --width 320 --height 180 --data-dir \"" +
                    (dir / ("data" + std::to_string(run))).string() + "\" --screenshot \"" + png + "\""),
            0);
        std::ifstream in(png, std::ios::binary);
        pictures[run].assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        ASSERT_FALSE(pictures[run].empty());
    }
    EXPECT_TRUE(pictures[0] == pictures[1]) << "two runs of one script drew different frames";
}

// --versus starts the versus rack in the chosen mode: the table holds the rack, not the cue ball alone.
TEST(TableSceneLauncherTest, VersusStartsTheRackInEitherMode) {
    if (PoolBinary().empty() || !std::filesystem::exists(PoolBinary())) GTEST_SKIP() << "no pool binary";
    for (const char* mode : {"ai", "player"}) {
        SCOPED_TRACE(mode);
        TestSupport::TempDir temp;
        const std::string log = (temp.path() / "log.txt").string();
        ASSERT_EQ(RunPool(std::string("--versus ") + mode +
                              " --unpaced --frames 30 --width 640 --height 360 --data-dir \"" +
                              (temp.path() / "data").string() + "\"",
                          log),
                  0);
        std::ifstream in(log);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NE(text.find("GameResponse is instance"), std::string::npos) << text;
        EXPECT_EQ(text.find("no level record"), std::string::npos) << text;
    }
}

TEST(TableSceneLauncherTest, BadArgumentsAndUnknownScenesFailWithoutAWindow) {
    if (PoolBinary().empty() || !std::filesystem::exists(PoolBinary())) GTEST_SKIP() << "no pool binary";
    // A file where the data folder should go: no folder can be made under it, not even by root.
    const std::string notAFolder =
        (std::filesystem::temp_directory_path() / ("pool_gfx_launcher_file_" + std::to_string(getpid())))
            .string();
    std::ofstream(notAFolder) << "a file where a folder is asked for";
    struct Case {
        std::string args;
        int status;
        const char* message;  ///< part of the error output
    };
    const std::string badScript = notAFolder + "_script";
    std::ofstream(badScript) << "# a stroke\n10 key Space\n12 press 3 4\n";
    // A key name of 2 MB: the error shows a short prefix of it, not the whole line.
    const std::string hugeKeyScript = notAFolder + "_huge";
    std::ofstream(hugeKeyScript) << "10 key " << std::string(2 << 20, 'K') << "\n";
    const std::string scriptFolder = notAFolder + "_folder";
    std::filesystem::create_directories(scriptFolder);
    const Case cases[] = {
        {"--frames 0", 2, "--frames needs a positive number"},
        {"--play x", 2, "--play needs a level id"},
        {"--play 10001 --scene table", 2, "cannot go together"},
        {"--guide --frames 1", 2, "--guide goes with --play"},
        {"--versus computer", 2, "--versus needs ai or player"},
        {"--versus ai --play 10001", 2, "--versus goes without --play"},
        {"--play 10001 --input /nonexistent/script.txt", 2, "--input: cannot read"},
        {"--play 10001 --input \"" + badScript + "\"", 2, "line 3: unknown action press"},
        {"--play 10001 --input \"" + hugeKeyScript + "\"", 2,
         "line 1: unknown key KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK... (2097152 characters)"},
        {"--play 10001 --input \"" + scriptFolder + "\"", 2, "it is a folder, not a script"},
        {"--play 12345 --frames 600", 2, "--play: no level 12345 in the game's layouts"},
        {"--frames x", 2, "--frames needs a positive number"},
        {"--frames 99999999999999999999", 2, "--frames needs a positive number"},
        {"--width", 2, "missing value after --width"},
        {"--bogus", 2, "unknown argument --bogus"},
        {"--bogus 1", 2, "unknown argument --bogus"},
        {"--frames 1 --screenshot --help", 2, "missing value after --screenshot"},
        {"--scene no_such_scene --frames 1", 2, "no scene \"no_such_scene\""},
        {"--frames 1 --data-dir \"" + notAFolder + "/data\"", 2, "cannot use --data-dir"},
        {"--help", 0, ""}};
    const auto errors =
        std::filesystem::temp_directory_path() / ("pool_gfx_launcher_errors_" + std::to_string(getpid()));
    for (const Case& c : cases) {
        int raw = RunPool(c.args, errors.string());
        ASSERT_TRUE(WIFEXITED(raw)) << c.args;
        EXPECT_EQ(WEXITSTATUS(raw), c.status) << c.args;
        std::ifstream in(errors);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NE(text.find(c.message), std::string::npos) << c.args << ": " << text.substr(0, 2000);
        if (c.status == 2 && c.args.find("--play 12345") == std::string::npos) {
            EXPECT_LT(text.size(), 2000u) << c.args;  // a refusal is a few lines, whatever the input held
        }
    }
    std::filesystem::remove(errors);
    std::filesystem::remove(notAFolder);
    std::filesystem::remove(badScript);
    std::filesystem::remove(hugeKeyScript);
    std::filesystem::remove(scriptFolder);
    EXPECT_FALSE(std::filesystem::exists("--help")) << "a flag became the screenshot's file name";
}

}  // namespace
