/*
 * Checks clip loading, the per-frame rules for sound effects and the fades of background music,
 * using silent WAV files in a temporary package. Effect tests run without an audio module and read
 * the list of sources in use. An effect request marks its clip for the current frame, so repeating
 * it has no further result until the next step. Music tests add an audio module and step the
 * engine at 1/30 s per frame, so fade times turn into frame counts. The manager is created on
 * first use, after the clips have been written.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/AudioModule.h"
#include "engine/core/HeadlessHost.h"
#include "engine/platform/Paths.h"
#include "framework/ServicesSupport/Wav.h"
#include "framework/Singleton/SingletonRegistry.h"
#include "framework/Sound/SoundHelper.h"
#include "framework/Sound/SoundManager.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using Game::SoundManager;

namespace {

/// A package with clips under "Audio/"; the manager made fresh on a headless engine. Without an audio
/// module sources never report playing, so each frame returns every effect source to the pool and the
/// effect tests see exactly the sources started in the current frame.
class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"Clap", "Clap_1", "Clap_2", "CommonSelect #1", "A", "B", "C", "D"})
            FrameworkTest::WriteWav(package.path() / "Audio" / (std::string(name) + ".wav"), 0.5f);
        FrameworkTest::WriteWav(package.path() / "Audio" / "More" / "Clap.wav", 0.5f);  // a second "Clap"
        FrameworkTest::WriteWav(package.path() / "Root Clip.wav", 0.5f);
        Engine::Paths::SetPackagePath(package.str());
        // The manager loads its clips when it is created, so the package path must be set and a
        // manager from an earlier test dropped before the first call to Manager().
        Game::SingletonRegistry::ResetAllForTests();
    }
    void TearDown() override {
        host.engine().Shutdown();
        Game::SingletonRegistry::ResetAllForTests();
        Engine::Paths::SetPackagePath("");
    }
    SoundManager& Manager() { return *SoundManager::Instance(); }
    std::vector<std::string> PlayingNames() {
        std::vector<std::string> names;
        // Names come in the order of the list of sources in use, which the tests compare with the
        // order of the requests.
        for (const auto& info : Manager().soundSource().usingSources()) names.push_back(info.clip->name());
        return names;
    }

    // Declared before the host and therefore destroyed after it, so the directory outlives the
    // engine that reads from it.
    TestSupport::TempDir package;
    Engine::HeadlessHost host;
};

TEST_F(SoundManagerTest, LoadsEveryClipUnderAudioOnceAndKeepsTheFirstOfANameTwice) {
    TestSupport::LogCapture log;
    SoundManager& manager = Manager();
    // Ten files were written, but the second "Clap" is rejected and "Root Clip" lies outside
    // "Audio", which leaves 8.
    EXPECT_EQ(manager.clipCount(), 8u);
    EXPECT_EQ(log.Count(Engine::LogType::Warning,
                        "SoundManager.LoadSounds() : clip is Exist in m_AudioClipsDic, clip.name = Clap"),
              1);
    EXPECT_EQ(log.Count(Engine::LogType::Log, "SoundManager: LoadSounds() : Finished! AudioClips.Count = 8"),
              1);
    EXPECT_EQ(manager.sceneObject().name(), "[SoundManager]");
    EXPECT_TRUE(manager.sceneObject().keptAcrossLoads());
    ASSERT_NE(manager.sceneObject().FindChild("[_BGM]"), nullptr);
    ASSERT_NE(manager.sceneObject().FindChild("[_SOUND]"), nullptr);
    // The pool starts with three sources before anything is played.
    EXPECT_EQ(manager.soundSource().SourceCount(), 3);
}

TEST_F(SoundManagerTest, AClipNotInTheTableIsLoadedFromTheResourceRootAndCached) {
    SoundManager& manager = Manager();
    auto clip = manager.GetAudioClip("Root Clip");
    ASSERT_TRUE(clip);
    EXPECT_EQ(manager.GetAudioClip("Root Clip"), clip);
    EXPECT_EQ(manager.clipCount(), 9u);
    EXPECT_FALSE(manager.GetAudioClip("Nowhere"));
    // Only a clip that cannot be found gives false; the tests below get true even for requests
    // that start no source.
    EXPECT_FALSE(manager.PlaySound2D("Nowhere", 1.f));
    // A destroyed clip is dropped from the table and loaded again.
    clip->Destroy();
    auto again = manager.GetAudioClip("Root Clip");
    ASSERT_TRUE(again);
    EXPECT_NE(again, clip);
}

TEST_F(SoundManagerTest, TheSameClipTwiceInOneFramePlaysOnce) {
    SoundManager& manager = Manager();
    host.Step();
    EXPECT_TRUE(manager.PlaySound2D("Clap", 1.f));
    EXPECT_TRUE(manager.PlaySound2D("Clap", 1.f));
    // The overload that takes a clip shares the same per-frame check, and a different volume does
    // not make it a new request.
    EXPECT_TRUE(manager.PlaySound2D(manager.GetAudioClip("Clap"), 0.5f));
    EXPECT_TRUE(manager.PlaySound2D("A", 1.f));
    EXPECT_EQ(PlayingNames(), (std::vector<std::string>{"Clap", "A"}));
    host.Step();  // the frame's requests end; finished sources return to the pool
    EXPECT_TRUE(manager.PlaySound2D("Clap", 1.f));
    EXPECT_EQ(PlayingNames(), (std::vector<std::string>{"Clap"}));
}

TEST_F(SoundManagerTest, EffectsOffPlaysNothingButStillBlocksTheClipForTheFrame) {
    SoundManager& manager = Manager();
    host.Step();
    manager.DisableSound();
    // The result is true because the clip exists, although nothing is heard.
    EXPECT_TRUE(manager.PlaySound2D("Clap", 1.f));
    EXPECT_TRUE(PlayingNames().empty());
    manager.EnableSound();
    // Switching effects on again does not lift the block: the silent request has already used up
    // this clip for the frame. "A" has not been asked for yet, so it plays.
    EXPECT_TRUE(manager.PlaySound2D("Clap", 1.f));
    EXPECT_TRUE(PlayingNames().empty());
    EXPECT_TRUE(manager.PlaySound2D("A", 1.f));
    EXPECT_EQ(PlayingNames(), (std::vector<std::string>{"A"}));
    host.Step();
    EXPECT_TRUE(manager.PlaySound2D("Clap", 1.f));
    EXPECT_EQ(PlayingNames(), (std::vector<std::string>{"Clap"}));
}

TEST_F(SoundManagerTest, DeferredModesPlayTheFramesRequestsOnceInOrder) {
    SoundManager& manager = Manager();
    for (auto mode : {SoundManager::PlayMode::Update, SoundManager::PlayMode::LateUpdate}) {
        manager.SetPlayMode(mode);
        host.Step();
        EXPECT_TRUE(manager.PlaySound2D("B", 1.f));
        EXPECT_TRUE(manager.PlaySound2D("A", 1.f));
        EXPECT_TRUE(manager.PlaySound2D("B", 1.f));
        // Nothing has started yet; in immediate mode the sources would already be in use here.
        EXPECT_TRUE(PlayingNames().empty());
        // Requests made between frames wait for the manager's next per-frame (mode 1) or late (mode 2)
        // step, which starts each clip once, in the order asked.
        host.Step();
        // The second "B" is dropped and the first keeps its place, so the order is that of the
        // first requests.
        EXPECT_EQ(PlayingNames(), (std::vector<std::string>{"B", "A"})) << static_cast<int>(mode);
    }
}

TEST_F(SoundManagerTest, AFourthEffectWhileThreePlayMakesSourceThree) {
    SoundManager& manager = Manager();
    host.Step();
    // "A" to "C" take the three pooled sources; "D" finds none free, so a new one is made and
    // named after its index, sound_3.
    for (const char* name : {"A", "B", "C", "D"}) EXPECT_TRUE(manager.PlaySound2D(name, 1.f));
    EXPECT_EQ(manager.soundSource().SourceCount(), 4);
    Engine::SceneObject* root = manager.sceneObject().FindChild("[_SOUND]");
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->childCount(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(root->GetChild(i)->name(), "sound_" + std::to_string(i));
    EXPECT_EQ(manager.soundSource().usingSources().back().go->name(), "sound_3");
    manager.StopAllSound();
    EXPECT_TRUE(PlayingNames().empty());
    EXPECT_EQ(manager.soundSource().SourceCount(), 4);  // the pool only grows
}

TEST_F(SoundManagerTest, ComboSoundsByCount) {
    Manager();
    struct Case {
        int combo;
        const char* clip;
    };
    // Below 2 there is no sound, 2 and 3 have their own clips, and from 4 on the last clip is
    // used; 9 shows that the number is capped.
    const Case cases[] = {{0, nullptr},  {1, nullptr},  {2, "Clap"},
                          {3, "Clap_1"}, {4, "Clap_2"}, {9, "Clap_2"}};
    for (const Case& c : cases) {
        // A step between cases frees the sources and lifts the per-frame block; without it
        // "Clap_2" would be refused the second time.
        host.Step();
        Game::SoundHelper::Combo(c.combo);
        std::vector<std::string> expected;
        if (c.clip) expected.push_back(c.clip);
        EXPECT_EQ(PlayingNames(), expected) << c.combo;
    }
    host.Step();
    Game::SoundHelper::NormalButton();
    EXPECT_EQ(PlayingNames(), (std::vector<std::string>{"CommonSelect #1"}));
}

/// Music needs sources that report playing: an audio module on SDL's dummy driver.
class MusicTest : public SoundManagerTest {
protected:
    void SetUp() override {
        // The last argument 0 keeps a driver already chosen in the environment. It has to be set
        // before the audio module is added below, because that opens the device.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        SoundManagerTest::SetUp();
        // The base SetUp does not create the manager, so clips written here are still found when
        // it loads.
        for (const char* name : {"M1", "M2", "M3"})
            FrameworkTest::WriteWav(package.path() / "Audio" / (std::string(name) + ".wav"), 5.f);
        audio = &host.engine().AddModule<Engine::AudioModule>();
        // A skip in SetUp also skips the test body, while TearDown still runs.
        if (!audio->isOpen()) GTEST_SKIP() << "no audio device, not even the dummy driver";
        host.Step();  // a frame has passed, so the frame delta is 1/30 s
    }
    Engine::AudioSource& Bgm() { return *Manager().bgmSource(); }
    Engine::AudioModule* audio = nullptr;
};

TEST_F(MusicTest, FadeInRisesOverItsTimeAndReportsOnce) {
    SoundManager& manager = Manager();
    int finished = 0;
    ASSERT_TRUE(manager.PlayBGMFadeIn("M1", 1.f, 0.8f, [&] { ++finished; }));
    EXPECT_TRUE(manager.IsBGMPlaying());
    EXPECT_NEAR(Bgm().volume(), 0.8f / 30.f, 1e-4f);  // the first step already advanced one frame
    // With the step taken at the start this makes 15 frames of 1/30 s, half of the 1 s fade: 0.8 /
    // 2 = 0.4.
    host.Step(14);
    EXPECT_NEAR(Bgm().volume(), 0.4f, 1e-3f);
    // 35 frames exceed the 30 of the fade, so the volume must stop at its target and the callback
    // must not fire again.
    host.Step(20);
    EXPECT_FLOAT_EQ(Bgm().volume(), 0.8f);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(Bgm().loop());
}

TEST_F(MusicTest, AFadeTimeOfZeroReachesTheEndAtOnceAndEndsNextFrame) {
    SoundManager& manager = Manager();
    int finished = 0;
    ASSERT_TRUE(manager.PlayBGMFadeIn("M1", 0.f, 1.f, [&] { ++finished; }));
    // The volume jumps to its target within the call, but the callback waits for the next frame,
    // so callers cannot count on it having run when the call returns.
    EXPECT_FLOAT_EQ(Bgm().volume(), 1.f);
    EXPECT_EQ(finished, 0);
    host.Step();
    EXPECT_EQ(finished, 1);
}

TEST_F(MusicTest, CrossFadeToThePlayingClipRestartsIt) {
    SoundManager& manager = Manager();
    ASSERT_TRUE(manager.PlayBGM("M1", 1.f));
    manager.CrossFadeBGM("M1", 0.5f, 0.5f, 1.f);
    // A 0.5 s fade-out lasts 15 frames, so after about half of them the volume is near 0.5.
    host.Step(7);
    EXPECT_LT(Bgm().volume(), 0.6f);
    EXPECT_GT(Bgm().volume(), 0.4f);
    host.Step(10);  // fade-out done; the fade-in has started from 0
    EXPECT_EQ(Bgm().clip()->name(), "M1");
    EXPECT_TRUE(manager.IsBGMPlaying());
    EXPECT_LT(Bgm().volume(), 0.5f);
    // 37 frames in all cover both fades of 15 frames each, so the volume is back at its target.
    host.Step(20);
    EXPECT_FLOAT_EQ(Bgm().volume(), 1.f);
}

TEST_F(MusicTest, AnInterruptedCrossFadeNeverStartsItsClip) {
    SoundManager& manager = Manager();
    ASSERT_TRUE(manager.PlayBGM("M1", 1.f));
    manager.CrossFadeBGM("M2", 1.f, 1.f, 1.f);
    // 15 of the 30 fade-out frames have passed. "M2" would start only after the fade-out, so it is
    // still pending here.
    host.Step(15);
    const float reached = Bgm().volume();
    EXPECT_NEAR(reached, 0.5f, 0.05f);
    // Replaces the running cross-fade, including its pending start of "M2".
    manager.CrossFadeBGM("M3", 1.f, 1.f, 1.f);
    host.Step();
    EXPECT_LT(Bgm().volume(), reached);  // the new fade-out starts from the volume reached
    // 90 frames cover the two 1 s fades with a wide margin, so a leftover start of "M2" would show
    // up in the loop.
    for (int i = 0; i < 90; ++i) {
        host.Step();
        ASSERT_NE(Bgm().clip()->name(), "M2") << "frame " << i;
    }
    EXPECT_EQ(Bgm().clip()->name(), "M3");
    EXPECT_FLOAT_EQ(Bgm().volume(), 1.f);
}

TEST_F(MusicTest, WithMusicOffACrossFadeSetsTheClipSilentlyUntilEnabled) {
    SoundManager& manager = Manager();
    ASSERT_TRUE(manager.PlayBGM("M1", 1.f));
    manager.DisableBGM();
    EXPECT_FALSE(manager.IsBGMPlaying());
    EXPECT_EQ(Bgm().clip()->name(), "M1");  // the clip stays
    manager.CrossFadeBGM("M2", 0.5f, 0.5f, 0.7f);
    // 30 frames are the full 1 s of both fades; the sequence runs on with music off and ends with
    // the new clip and volume set but not playing.
    host.Step(30);
    EXPECT_EQ(Bgm().clip()->name(), "M2");
    EXPECT_FALSE(manager.IsBGMPlaying());
    EXPECT_FLOAT_EQ(Bgm().volume(), 0.7f);
    // Enabling starts the clip left by the cross-fade at its stored volume; no new PlayBGM call is
    // needed.
    manager.EnableBGM();
    EXPECT_TRUE(manager.IsBGMPlaying());
    EXPECT_FLOAT_EQ(Bgm().volume(), 0.7f);
}

TEST_F(MusicTest, FadesStandStillWhileTheGameIsPaused) {
    SoundManager& manager = Manager();
    ASSERT_TRUE(manager.PlayBGM("M1", 1.f));
    int finished = 0;
    manager.StopBGMFadeOut(1.f, [&] { ++finished; });
    host.Step(5);
    const float before = Bgm().volume();
    Engine::Time::SetTimeScale(0.f);
    // 60 frames are 2 s, longer than the whole fade, so a fade running on real time would have
    // finished here.
    host.Step(60);
    EXPECT_FLOAT_EQ(Bgm().volume(), before);
    EXPECT_EQ(finished, 0);
    Engine::Time::SetTimeScale(1.f);
    // About 25 frames of the fade were left, so 40 are enough. The callback fires once, and the
    // clip stays set after the fade-out.
    host.Step(40);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(manager.IsBGMPlaying());
    EXPECT_EQ(Bgm().clip()->name(), "M1");
}

TEST_F(MusicTest, StopBGMClearsTheClipOnlyWhenAsked) {
    SoundManager& manager = Manager();
    ASSERT_TRUE(manager.PlayBGM("M1", 1.f));
    manager.StopBGM(false);
    EXPECT_FALSE(manager.IsBGMPlaying());
    EXPECT_TRUE(Bgm().clip());
    // Also works on music that has already stopped: this call only takes the clip away.
    manager.StopBGM(true);
    EXPECT_FALSE(Bgm().clip());
    int finished = 0;
    manager.StopBGMFadeOut(1.f, [&] { ++finished; });  // nothing plays: done at once
    EXPECT_EQ(finished, 1);
}

}  // namespace
