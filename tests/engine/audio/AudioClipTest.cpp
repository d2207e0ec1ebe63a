#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/WavFile.h"
#include "engine/core/HeadlessHost.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Resources.h"
#include "support/TempDir.h"

using namespace Engine;
using TestSupport::TempDir;

namespace {

TEST(AudioClipTest, WavClipsKnowTheirLengthWithoutADevice) {
    auto clip = AudioClip::FromMemory(AudioTest::SineWav(0.5, 440, 0.5, 22050), "beep");
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->length(), 0.5f, 0.001f);
    EXPECT_EQ(clip->frequency(), 22050);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->name(), "beep");
    EXPECT_EQ(clip->Chunk(), nullptr);  // no device open

    auto cut = AudioTest::SineWav(0.5);
    cut.resize(30);  // header cut short
    EXPECT_EQ(AudioClip::FromMemory(cut, "cut"), nullptr);
    EXPECT_EQ(AudioClip::FromMemory(std::vector<std::uint8_t>(100, 'x'), "noise"), nullptr);
}

TEST(AudioClipTest, ClipsLoadByPathAndByFolderNamedByStem) {
    TempDir dir;
    auto wav = AudioTest::SineWav(0.1);
    const std::string bytes(wav.begin(), wav.end());
    dir.Put("Audio/Hit_1 #1.wav", bytes);
    dir.Put("Audio/GameMusic #2.wav", bytes);
    dir.Put("Audio/notes.txt", "not a clip");
    dir.Put("Audio/bad.wav", "RIFF....WAVEjunk");
    Paths::SetPackagePath(dir.path());

    auto hit = Resources::Load<AudioClip>("Audio/Hit_1 #1");
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->name(), "Hit_1 #1");
    EXPECT_NE(Resources::Load<AudioClip>("Audio/Hit_1 #1.wav"), nullptr);
    EXPECT_EQ(Resources::Load<AudioClip>("Hit_1 #1"), nullptr);  // the root is not the clip folder
    EXPECT_EQ(Resources::Load<AudioClip>("Audio/notes"), nullptr);

    auto all = Resources::LoadAll<AudioClip>("Audio/");
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->name(), "GameMusic #2");
    EXPECT_EQ(all[1]->name(), "Hit_1 #1");
    Paths::SetPackagePath({});
}

// A clip read from a file holds no copy of it until it plays: its first play decodes the file as it is
// then, so the sound is the file's, and a file gone bad by then plays nothing instead of garbage.
TEST(AudioClipTest, AClipReadFromAFileDecodesTheFileAtItsFirstPlay) {
    TempDir dir;
    auto wav = AudioTest::SineWav(0.25);
    dir.Put("beep.wav", std::string(wav.begin(), wav.end()));
    dir.Put("gone.wav", std::string(wav.begin(), wav.end()));
    auto beep = AudioClip::LoadFromFile((dir.path() / "beep.wav").string());
    auto gone = AudioClip::LoadFromFile((dir.path() / "gone.wav").string());
    ASSERT_NE(beep, nullptr);
    ASSERT_NE(gone, nullptr);
    EXPECT_NEAR(beep->length(), 0.25f, 0.001f);
    dir.Put("gone.wav", "RIFF....WAVEjunk");

    HeadlessHost host;
    auto& audio = host.engine().AddModule<AudioModule>();
    ASSERT_TRUE(audio.isOpen()) << "the dummy driver must open (SDL_AUDIODRIVER=dummy)";
    EXPECT_NE(beep->Chunk(), nullptr);
    EXPECT_EQ(gone->Chunk(), nullptr);
}

}  // namespace
