#include <gtest/gtest.h>

#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Resources.h"
#include "engine/platform/TemplateRegistry.h"
#include "support/TempDir.h"

using namespace Engine;
using TestSupport::TempDir;

namespace {

/// A kind that registers itself on first typed use, as clips do: files "*.fake" that start with "FAKE".
class FakeClip final : public Asset {
public:
    static std::vector<std::string> FileExtensions() { return {".fake"}; }
    static std::shared_ptr<FakeClip> LoadFromFile(const std::string& file) {
        auto text = Files::ReadText(file);
        if (!text || text->rfind("FAKE", 0) != 0) return nullptr;
        return std::make_shared<FakeClip>();
    }
};

/// A kind whose loader another layer registers explicitly, as textures are.
class Picture final : public Asset {};

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Dir.Put("outside.txt", "outside the package");
        m_Dir.Put("pkg/Data/Globaldata", "globals");
        m_Dir.Put("pkg/Data/Levelinfo.bytes", "levels");
        m_Dir.Put("pkg/Data/words/10001.json", "words");
        m_Dir.Put("pkg/Audio/a.fake", "FAKE a");
        m_Dir.Put("pkg/Audio/sub/b.fake", "FAKE b");
        m_Dir.Put("pkg/Audio/broken.fake", "not a clip");
        m_Dir.Put("pkg/Audio/readme.txt", "notes");
        m_Dir.Put("pkg/UI/Atlas/Common.png", "png bytes");
        Paths::SetPackagePath(m_Dir / "pkg");
    }
    void TearDown() override {
        Paths::SetPackagePath({});
        Resources::UnregisterLoader(typeid(FakeClip));
        Resources::UnregisterLoader(typeid(Picture));
        TemplateRegistry::Clear();
    }
    TempDir m_Dir;
};

TEST_F(ResourcesTest, TextByPathWithAndWithoutExtension) {
    struct Case {
        const char* path;
        const char* text;  ///< nullptr: nothing found
    };
    const Case cases[] = {
        {"Data/Globaldata", "globals"},      // the file has no extension
        {"Data/Levelinfo.bytes", "levels"},  // exact name with extension
        {"Data/Levelinfo", "levels"},        // extension found
        {"Data/words/10001", "words"},
        {"Data/words/", nullptr},  // a folder is not a text
        {"Data/missing", nullptr},
        {"", nullptr},
        {"../outside", nullptr},  // leaves the package
        {"Data/../../outside.txt", nullptr},
        {"/etc/hostname", nullptr},
    };
    for (const auto& c : cases) {
        auto asset = Resources::LoadText(c.path);
        if (!c.text) {
            EXPECT_EQ(asset, nullptr) << c.path;
            continue;
        }
        ASSERT_NE(asset, nullptr) << c.path;
        EXPECT_EQ(asset->text(), c.text) << c.path;
    }
    EXPECT_EQ(Resources::LoadText("Data/Levelinfo")->name(), "Levelinfo");
}

TEST_F(ResourcesTest, LoadAllTakesEveryAssetOfTheKindInTheFolderNamedByStem) {
    for (const char* folder : {"Audio", "Audio/"}) {
        auto clips = Resources::LoadAll<FakeClip>(folder);
        ASSERT_EQ(clips.size(), 2u) << folder;  // broken.fake is refused, readme.txt is another kind
        EXPECT_EQ(clips[0]->name(), "a");
        EXPECT_EQ(clips[1]->name(), "b");
    }
    EXPECT_TRUE(Resources::LoadAll<FakeClip>("Nowhere").empty());
    EXPECT_TRUE(Resources::LoadAll<FakeClip>("../pkg").empty());
}

TEST_F(ResourcesTest, KindsAreKeptApart) {
    EXPECT_NE(Resources::Load<FakeClip>("Audio/a"), nullptr);
    EXPECT_EQ(Resources::Load<FakeClip>("Data/Globaldata"), nullptr);  // exists, but is no clip
    EXPECT_EQ(Resources::Load<FakeClip>("Audio/readme"), nullptr);
    EXPECT_EQ(Resources::Load<Picture>("UI/Atlas/Common"), nullptr);  // no loader yet

    Resources::RegisterLoader<Picture>({".png"},
                                       [](const std::string&) { return std::make_shared<Picture>(); });
    auto picture = Resources::Load<Picture>("UI/Atlas/Common");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->name(), "Common");

    // A plain asset: the kind whose extension the file carries wins over a text reading of it.
    EXPECT_NE(std::dynamic_pointer_cast<FakeClip>(Resources::Load<Asset>("Audio/a.fake")), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<TextAsset>(Resources::Load<Asset>("Audio/readme")), nullptr);
    TemplateRegistry::Register("Audio/a", [](SceneObject&) {});
    EXPECT_NE(std::dynamic_pointer_cast<Template>(Resources::Load<Asset>("Audio/a")), nullptr);
    EXPECT_EQ(Resources::Load<Asset>("Audio/none"), nullptr);
}

TEST_F(ResourcesTest, EveryLoadIsFresh) {
    auto first = Resources::LoadText("Data/Globaldata");
    m_Dir.Put("pkg/Data/Globaldata", "changed");
    auto second = Resources::LoadText("Data/Globaldata");
    EXPECT_NE(first, second);
    EXPECT_EQ(first->text(), "globals");
    EXPECT_EQ(second->text(), "changed");
}

}  // namespace
