// Server texts in the log: secrets masked in any quoting, long texts cut without splitting a character.
#include <gtest/gtest.h>

#include "services/net/NetLogText.h"

namespace {

TEST(NetLogTextTest, SecretsAreMaskedWhateverTheQuoting) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {R"({"s":1,"login_token":"T0k","ts":["h","1"]})", R"({"s":1,"login_token":"***","ts":["h","1"]})"},
        {R"({"login_token" : 'T0k'})", R"({"login_token" : "***"})"},
        {R"({'lk':12345,'uid':'u'})", R"({'lk':"***",'uid':'u'})"},
        {R"(not json "login_token":"half)", R"(not json "login_token":"***")"},
        {R"({"s":1,"uid":"u42"})", R"({"s":1,"uid":"u42"})"},
    };
    for (const auto& c : cases) EXPECT_EQ(Net::ForLog(c.in), c.out) << c.in;
}

TEST(NetLogTextTest, LongTextsAreCutOnACharacterBoundary) {
    std::string text = "a";
    for (int i = 0; i < 300; ++i) text += "é";  // 2 bytes each
    const std::string cut = Net::ForLog(text, 10);
    EXPECT_EQ(cut, "aéééé...(601 bytes)");
    // A secret cut in half is still masked.
    EXPECT_EQ(Net::ForLog(R"({"login_token":"0123456789abcdef"})", 20),
              R"({"login_token":"***"...(34 bytes))");
}

}  // namespace
