/*
 * Checks the sound files in the built package against a fixed list, then plays one of them through
 * a real mixer on the dummy device. The first test needs no device: it loads each listed clip by
 * name, compares its length with the list and reads the file's bytes for its peak. The second
 * opens an audio module and waits on the frames mixed. Both need the audio_content target to have
 * been built.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MixedSeconds.h"
#include "engine/audio/WavFile.h"
#include "engine/core/HeadlessHost.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Resources.h"

using namespace Engine;

namespace {

// Every clip the game plays by name, and how long each may sensibly be (seconds).
struct Expected {
    // The bare file name: the test adds "Audio/" in front to load it and ".wav" behind to read its
    // bytes.
    const char* name;
    float minLength, maxLength;
};
// The package must hold exactly these clips, so adding or removing a sound means changing this
// list too.
const Expected kClips[] = {
    {"Hit_1 #1", 0.03f, 0.6f},
    {"Hit_2 #1", 0.03f, 0.6f},
    {"Hit_3 #1", 0.03f, 0.6f},
    {"Hit_4 #1", 0.03f, 0.6f},
    {"Hit_5 #1", 0.03f, 0.6f},
    {"Hit_6 #1", 0.03f, 0.6f},
    {"Collide_1 #1", 0.03f, 0.6f},
    {"Collide_2 #1", 0.03f, 0.6f},
    {"Collide_3 #1", 0.03f, 0.6f},
    {"Collide_4 #1", 0.03f, 0.6f},
    {"Collide_5 #1", 0.03f, 0.6f},
    {"Collide_6 #1", 0.03f, 0.6f},
    {"InPocket_1 #1", 0.1f, 1.2f},
    {"InPocket_2 #1", 0.1f, 1.2f},
    {"InPocket_3 #1", 0.1f, 1.2f},
    {"InPocket_4 #1", 0.1f, 1.2f},
    {"InPocket_5 #1", 0.1f, 1.2f},
    {"InPocket_6 #1", 0.1f, 1.2f},
    {"CollideEdge #1", 0.05f, 0.8f},
    {"OnTurn", 0.1f, 1.5f},
    {"caution #1", 0.1f, 1.5f},
    {"GameMusic #1", 18.f, 40.f},
    {"GameMusic #2", 18.f, 40.f},
    {"7Combo #1", 0.5f, 4.f},
    {"FoulCatcall", 0.4f, 3.f},
    {"WheelRotate #1", 0.3f, 3.f},
    {"GetScore", 0.1f, 1.5f},
    {"TimeEnd #1", 0.1f, 2.f},
    {"Star #1", 0.2f, 2.f},
    {"DialogSwitch #1", 0.05f, 1.f},
    {"CommonSelect #1", 0.02f, 0.5f},
    {"CommonConfirm #1", 0.05f, 1.f},
    {"CommonClose #1", 0.05f, 1.f},
    {"GetPrize #1", 0.3f, 3.f},
    {"Clap", 0.2f, 3.f},
    {"Clap_1", 0.5f, 4.f},
    {"Clap_2", 1.f, 5.f},
    {"BuySuccess #1", 0.2f, 2.f},
    {"Countdown #1", 0.05f, 0.8f},
};

TEST(AudioContentTest, EveryClipTheGameNamesIsInThePackageAudibleAndUnclipped) {
    const std::string folder = Paths::packagePath() + "/Audio";
    ASSERT_TRUE(Files::IsDirectory(folder)) << "no clips at " << folder << " (target audio_content)";
    std::uintmax_t totalBytes = 0;
    for (const auto& c : kClips) {
        SCOPED_TRACE(c.name);
        auto clip = Resources::Load<AudioClip>(std::string("Audio/") + c.name);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->name(), c.name);
        EXPECT_GE(clip->length(), c.minLength);
        EXPECT_LE(clip->length(), c.maxLength);
        auto bytes = Files::ReadBytes(folder + "/" + c.name + ".wav");
        ASSERT_TRUE(bytes);
        totalBytes += bytes->size();
        const double peak = AudioTest::WavPeak(*bytes);
        // The peak is a share of full scale. A sample pushed to the 16-bit limit reads 32767 /
        // 32768 = 0.99997 and fails the upper bound.
        EXPECT_GT(peak, 0.05);   // audible
        EXPECT_LT(peak, 0.999);  // not clipped
    }
    EXPECT_EQ(Resources::LoadAll<AudioClip>("Audio/").size(),
              std::size(kClips));  // nothing extra, no duplicates
    // 6 MiB, for all the listed files together.
    EXPECT_LT(totalBytes, 6u * 1024 * 1024);
}

TEST(AudioContentTest, ASynthesisedClipPlaysToItsEndOnTheDummyDevice) {
    HeadlessHost host;
    auto& audio = host.engine().AddModule<AudioModule>();
    ASSERT_TRUE(audio.isOpen()) << "SDL_AUDIODRIVER=dummy must open";
    auto clip = Resources::Load<AudioClip>("Audio/Collide_1 #1");
    ASSERT_NE(clip, nullptr) << "no clips in " << Paths::packagePath() << " (target audio_content)";
    auto& source = host.engine().CreateObject("sound_0").AddComponent<AudioSource>();
    source.SetClip(clip);
    source.Play();
    ASSERT_TRUE(source.isPlaying());
    // The play ends once the device has taken about the clip's length of samples.
    const double mixed = AudioTest::SecondsMixedUntilSilent(audio, source, 5.0);
    // The wait also ends after 5 seconds of output, so this tells a finished clip from one still
    // sounding.
    EXPECT_FALSE(source.isPlaying());
    // Guards against a play dropped at its start, which would be silent too. A clip of 0.1 s must
    // have taken more than 0.08 s of output.
    EXPECT_GT(mixed, 0.8 * clip->length());
}

}  // namespace
