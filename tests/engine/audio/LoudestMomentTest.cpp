// The game's loudest moment through the real mixer and device: the break's clicks, a ball going down,
// the win sound and the music all at full volume at once, captured by SDL's disk driver.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/DiskCapture.h"
#include "engine/audio/WavFile.h"
#include "engine/core/HeadlessHost.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Resources.h"

using namespace Engine;

namespace {

/// Peak of a shipped clip's file, 0..1.
double FilePeak(const std::string& clip) {
    const auto wav = Files::ReadBytes(Paths::packagePath() + "/Audio/" + clip + ".wav");
    return wav ? AudioTest::WavPeak(*wav) : 0.0;
}

/// Plays every clip at volume 1 from the same frame (music looping), mixes `seconds` of output from
/// that moment (the whole of the longest clip when `seconds` is 0) and returns what reached the device.
std::vector<float> Capture(const std::vector<std::string>& clips, const std::string& music, double seconds) {
    AudioTest::DiskCapture capture;
    {
        HeadlessHost host;
        auto& audio = host.engine().AddModule<AudioModule>();
        EXPECT_TRUE(audio.isOpen());
        std::vector<AudioSource*> sources;
        auto add = [&](const std::string& name, bool loop) {
            auto clip = Resources::Load<AudioClip>("Audio/" + name);
            EXPECT_NE(clip, nullptr) << name;
            if (clip && loop == false) seconds = std::max(seconds, static_cast<double>(clip->length()));
            auto& source = host.engine().CreateObject(name).AddComponent<AudioSource>();
            source.SetPlayOnAwake(false);
            source.SetClip(clip);
            source.SetLoop(loop);
            sources.push_back(&source);
        };
        if (!music.empty()) add(music, true);
        for (const std::string& clip : clips) add(clip, false);
        // The device mixes silence while the clips load: count the output from the starts on.
        for (AudioSource* source : sources) source->Play();
        audio.WaitForFramesMixed(audio.framesMixed() +
                                 static_cast<std::uint64_t>(seconds * audio.frequency()));
    }
    return capture.Samples();
}

TEST(LoudestMomentTest, TheBreakAPotTheWinAndTheMusicTogetherNeverClip) {
    const std::vector<std::string> clips = {
        "Hit_6 #1",     "Collide_1 #1",   "Collide_2 #1",  "Collide_3 #1",  "Collide_4 #1", "Collide_5 #1",
        "Collide_6 #1", "CollideEdge #1", "InPocket_6 #1", "InPocket_5 #1", "7Combo #1",    "Clap_2"};
    const auto samples = Capture(clips, "GameMusic #1", 1.5);
    ASSERT_GT(samples.size(), 44100u * 2);
    EXPECT_EQ(AudioTest::ClippedSamples(samples), 0) << "peak " << AudioTest::Peak(samples);
    EXPECT_GT(AudioTest::Peak(samples), 0.8);  // still loud: limited, not turned down
}

TEST(LoudestMomentTest, OneSoundAloneComesOutAtItsOwnLevel) {
    for (const char* clip : {"InPocket_6 #1", "Hit_6 #1", "7Combo #1"}) {
        SCOPED_TRACE(clip);
        const auto samples = Capture({clip}, "", 0);
        ASSERT_FALSE(samples.empty());
        EXPECT_NEAR(AudioTest::Peak(samples), FilePeak(clip), 0.02);
    }
}

}  // namespace
