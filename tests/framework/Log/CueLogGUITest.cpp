// The on-screen error view: what it draws for each cached error, and nothing without errors.
#include <gtest/gtest.h>

#include <regex>

#include "framework/Log/CueLogGUI.h"
#include "framework/Log/RunLogFixture.h"

namespace {

using CueLogGUITest = FrameworkTest::RunLogFixture;

TEST_F(CueLogGUITest, DrawsEachCachedErrorFramedInRedAtSizeTwenty) {
    CueLogGUI* view = CueLogGUI::Instance();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->cueLog.Get(), nullptr);  // made the run log it shows
    EXPECT_TRUE(view->enabled());
    // With an empty cache a drawing pass yields no label at all, not even an empty frame.
    EXPECT_TRUE(Engine::UI::ImmediateGui::RunPass(host->engine(), {1280, 720}).labels().empty());

    // The errors are put straight into the cache, so the test covers the drawing alone and not the
    // way a logged error gets there.
    view->cueLog->cacheError().push_back(
        {"NullReference at table", "at Table.Start()", CueLog::LogLevel::ERROR});
    view->cueLog->cacheError().push_back({"second", "trace 2", CueLog::LogLevel::ERROR});
    Engine::UI::Gui gui = Engine::UI::ImmediateGui::RunPass(host->engine(), {1280, 720});
    // Each error takes four labels: dashes, time with message, trace, dashes. Two errors make
    // eight, and the second one's trace is at 4 + 2 = 6.
    ASSERT_EQ(gui.labels().size(), 8u);
    const std::string dashes(117, '-');
    EXPECT_EQ(gui.labels()[0].text, dashes);
    EXPECT_TRUE(std::regex_match(gui.labels()[1].text,
                                 std::regex(R"(\d\d/\d\d/\d{4} \d\d:\d\d:\d\d\tNullReference at table\n)")))
        << gui.labels()[1].text;
    EXPECT_EQ(gui.labels()[2].text, "at Table.Start()");
    EXPECT_EQ(gui.labels()[3].text, dashes);
    EXPECT_EQ(gui.labels()[6].text, "trace 2");
    for (const auto& label : gui.labels()) {
        // Red, green, blue and alpha: opaque red for the dashes as well as the text.
        EXPECT_EQ(label.style.textColor, glm::vec4(1, 0, 0, 1));
        EXPECT_EQ(label.style.fontSize, 20);
        EXPECT_FALSE(label.style.background);
    }
    // One below another.
    for (size_t i = 1; i < gui.labels().size(); ++i)
        EXPECT_GT(gui.labels()[i].rect.y, gui.labels()[i - 1].rect.y) << i;
}

}  // namespace
