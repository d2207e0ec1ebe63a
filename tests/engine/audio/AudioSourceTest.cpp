/*
 * Tests how sources start, stop and share voices, and what reaches the device. Most tests use a
 * fixture with one engine, one audio module on the dummy driver and one silent source holding a
 * 0.3 s beep. Time is counted in frames the device has mixed, not by the clock. The last two tests
 * build their own engines, because they choose the driver through SDL_AUDIODRIVER, which has to be
 * set before the module opens.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/audio/AudioSource.h"
#include "engine/audio/DiskCapture.h"
#include "engine/audio/MixedSeconds.h"
#include "engine/audio/WavFile.h"
#include "engine/core/HeadlessHost.h"
#include "engine/platform/Files.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace Engine;
using AudioTest::SecondsMixedUntilSilent;

namespace {

// The raw pointers refer to things made by m_Host's engine, so they are good only while m_Host
// lives.
class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Audio = &m_Host.engine().AddModule<AudioModule>();
        ASSERT_TRUE(m_Audio->isOpen()) << "the dummy driver must open (SDL_AUDIODRIVER=dummy)";
        m_Clip = AudioClip::FromMemory(AudioTest::SineWav(0.3), "beep");
        SceneObject& object = m_Host.engine().CreateObject("sound_0");
        m_Source = &object.AddComponent<AudioSource>();
        // Keeps the source silent until a test calls Play itself; the first test checks that
        // silence.
        m_Source->SetPlayOnAwake(false);
        m_Source->SetClip(m_Clip);
    }
    HeadlessHost m_Host;
    AudioModule* m_Audio = nullptr;
    std::shared_ptr<AudioClip> m_Clip;
    AudioSource* m_Source = nullptr;
};

TEST_F(AudioSourceTest, ClipPlaysToItsEndOnTheDummyDevice) {
    EXPECT_FALSE(m_Source->isPlaying());
    m_Source->Play();
    EXPECT_TRUE(m_Source->isPlaying());
    const double seconds = SecondsMixedUntilSilent(*m_Audio, *m_Source, 5.0);
    EXPECT_FALSE(m_Source->isPlaying());
    EXPECT_GT(seconds, 0.25);  // the device took the whole clip, not merely started and dropped it
}

TEST_F(AudioSourceTest, LoopKeepsPlayingUntilStoppedOrDeactivated) {
    m_Source->SetLoop(true);
    m_Source->Play();
    // The clip lasts 0.3 s, so without the loop the wait would end at about 0.3. Passing 0.55
    // means the clip came round again.
    EXPECT_GT(SecondsMixedUntilSilent(*m_Audio, *m_Source, 0.6), 0.55);
    EXPECT_TRUE(m_Source->isPlaying());
    m_Source->Stop();
    EXPECT_FALSE(m_Source->isPlaying());

    // Started again first, so that the silence below comes from the deactivation and not from the
    // Stop above.
    m_Source->Play();
    m_Source->sceneObject().SetActive(false);
    EXPECT_FALSE(m_Source->isPlaying());
    m_Source->Play();  // an inactive source plays nothing
    EXPECT_FALSE(m_Source->isPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakeAndClipChanges) {
    SceneObject& music = m_Host.engine().CreateObject("[_BGM]");
    // Inactive while it is set up, so that the clip and the loop flag are in place when activation
    // starts the play.
    music.SetActive(false);
    auto& bgm = music.AddComponent<AudioSource>();
    bgm.SetClip(m_Clip);
    bgm.SetLoop(true);
    music.SetActive(true);  // play on awake is the default
    EXPECT_TRUE(bgm.isPlaying());
    bgm.SetClip(AudioClip::FromMemory(AudioTest::SineWav(0.2, 660), "other"));
    EXPECT_FALSE(bgm.isPlaying());  // a new clip stops the old one
}

TEST_F(AudioSourceTest, ManySourcesGetTheirOwnVoices) {
    std::vector<AudioSource*> sources;
    for (int i = 0; i < 40; ++i) {  // more than the voices made at open, each its own clip
        auto& s = m_Host.engine().CreateObject("sound").AddComponent<AudioSource>();
        // Tones from 200 to 980 Hz. Each source needs a clip of its own, since starts of one clip
        // are capped within a frame.
        s.SetClip(AudioClip::FromMemory(AudioTest::SineWav(0.3, 200.0 + 20 * i), "tone"));
        // Looping keeps the early ones from ending before the last has started.
        s.SetLoop(true);
        s.Play();
        sources.push_back(&s);
    }
    for (AudioSource* s : sources) EXPECT_TRUE(s->isPlaying());
    EXPECT_GE(m_Audio->voiceCount(), 40);
    // A voice freed and taken by another source no longer counts for the first.
    sources[0]->Stop();
    // This start may take the voice just freed. The first source must still report silence, even
    // if that voice sounds again for another.
    m_Source->Play();
    EXPECT_FALSE(sources[0]->isPlaying());
    EXPECT_TRUE(m_Source->isPlaying());
}

TEST_F(AudioSourceTest, OneClipStartsAFewTimesAFrameAtMost) {
    std::vector<AudioSource*> sources;
    for (int i = 0; i < 10; ++i) {  // ten balls clicking in one frame of the break
        auto& s = m_Host.engine().CreateObject("click").AddComponent<AudioSource>();
        s.SetPlayOnAwake(false);
        s.SetClip(m_Clip);
        // No Step runs inside this loop, so all ten starts fall in one frame; those over the cap
        // are dropped and their sources do not play.
        s.Play();
        sources.push_back(&s);
    }
    const auto playing =
        std::count_if(sources.begin(), sources.end(), [](auto* s) { return s->isPlaying(); });
    EXPECT_EQ(playing, AudioModule::kMaxStartsPerClipPerFrame);
    auto& other = m_Host.engine().CreateObject("pocket").AddComponent<AudioSource>();
    other.SetClip(AudioClip::FromMemory(AudioTest::SineWav(0.3, 660), "pocket"));
    other.Play();
    EXPECT_TRUE(other.isPlaying());  // the cap is per clip
    m_Host.Step();
    m_Source->Play();
    EXPECT_TRUE(m_Source->isPlaying());  // a new frame starts the count again
}

TEST(AudioModuleTest, AFailedOpenIsLoggedOnceAndEverythingStaysSilent) {
    const char* old = std::getenv("SDL_AUDIODRIVER");
    // Copied into a string, because the setenv below may make the pointer from getenv invalid.
    const std::string saved = old ? old : "";
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    TestSupport::LogCapture log;
    {
        HeadlessHost host;
        auto& audio = host.engine().AddModule<AudioModule>();
        EXPECT_FALSE(audio.isOpen());
        auto& source = host.engine().CreateObject("s").AddComponent<AudioSource>();
        source.SetClip(AudioClip::FromMemory(AudioTest::SineWav(0.2), "beep"));
        source.Play();
        EXPECT_FALSE(source.isPlaying());
    }
    {
        // A second engine fails in the same way. The log capture spans both, so the single message
        // counted below shows that the once holds across engines.
        HeadlessHost again;
        EXPECT_FALSE(again.engine().AddModule<AudioModule>().isOpen());
    }
    ::setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    EXPECT_EQ(log.Count("AudioModule"), 1);
}

TEST(AudioModuleTest, TheDiskDriverRecordsWhatWasMixedAtTheSourceVolume) {
    struct Run {
        float volume;
        bool mute;
        // Filled in by the loop and compared after it.
        double level = 0;
    } runs[] = {{1.f, false}, {0.25f, false}, {1.f, true}};
    for (Run& run : runs) {
        // Made before the host, since the driver reads its settings on opening. The inner block
        // then closes the device, so that the file is complete when Samples() reads it.
        AudioTest::DiskCapture capture;
        {
            HeadlessHost host;
            AudioModule::Settings settings;
            // The rate and channel count of SineWav's default output.
            settings.frequency = 22050;
            settings.channels = 1;
            settings.bufferSamples = 512;
            auto& audio = host.engine().AddModule<AudioModule>(settings);
            ASSERT_TRUE(audio.isOpen());
            auto& source = host.engine().CreateObject("s").AddComponent<AudioSource>();
            source.SetClip(AudioClip::FromMemory(AudioTest::SineWav(0.3, 440, 0.5), "beep"));
            source.SetVolume(run.volume);
            source.SetMute(run.mute);
            source.Play();
            SecondsMixedUntilSilent(audio, source, 5.0);
        }
        const auto samples = capture.Samples();
        // More than 4410 samples, or 0.2 s of the 0.3 s clip, so that a nearly empty recording
        // cannot pass, above all in the muted run.
        ASSERT_GT(samples.size(), 22050u / 5);
        run.level = AudioTest::Peak(samples);
    }
    // Same rate and layout as the clip: no resampling, so the clip's peak of 0.5 comes out scaled.
    EXPECT_NEAR(runs[0].level, 0.5, 0.02);
    // 0.5 * 0.25 = 0.125: volume scales the samples linearly.
    EXPECT_NEAR(runs[1].level, 0.125, 0.01);
    // This run has volume 1, so mute wins over volume.
    EXPECT_LT(runs[2].level, 0.001);
}

}  // namespace
