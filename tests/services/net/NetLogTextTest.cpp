// Server texts in the log: secrets masked by the parsed structure however the server spells them, no
// text that is not JSON shown, escapes for what could break a line, long texts cut on a character.
#include <gtest/gtest.h>

#include "services/net/NetLogText.h"

namespace {

TEST(NetLogTextTest, SecretsAreMaskedByStructureHoweverTheServerSpellsThem) {
    const struct {
        const char* in;
        const char* out;  ///< nullptr: not JSON, so only the size is shown
    } cases[] = {
        {R"({"s":1,"login_token":"T0k","ts":["h","1"]})", R"({"s":1,"login_token":"***","ts":["h","1"]})"},
        {R"({"login_\u0074oken":"T0k"})", R"({"login_token":"***"})"},
        {R"({"LK":12345,"uid":"u"})", R"({"LK":"***","uid":"u"})"},
        {R"({"note":"a \"login_token\":\"x","Pass-Word":"T0k\" tail"})",
         R"({"note":"a \"login_token\":\"x","Pass-Word":"***"})"},
        {R"({"x":[{"session_id":{"deep":"T0k"}}],"Set-Cookie":"sid=T0k"})",
         R"({"x":[{"session_id":"***"}],"Set-Cookie":"***"})"},
        {R"({"s":1,"uid":"u42","sid":7})", R"({"s":1,"uid":"u42","sid":7})"},
        {R"({'lk':'T0k'})", nullptr},
        {R"(not json "login_token":"T0k)", nullptr},
        {"{\"t\":\"T0k\xff\"}", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        const std::string logged = Net::ForLog(c.in);
        if (c.out)
            EXPECT_EQ(logged, c.out);
        else
            EXPECT_EQ(logged, "(not JSON, " + std::to_string(std::string(c.in).size()) + " bytes)");
        EXPECT_EQ(logged.find("T0k"), std::string::npos);
    }
}

TEST(NetLogTextTest, WhatCouldBreakALineStaysEscaped) {
    // The reader decodes the escapes and the writer puts them back; a line separator is escaped too.
    EXPECT_EQ(Net::ForLog(R"({"t":"a\nb\r\u001b[2J\u2028"})"), R"({"t":"a\nb\r\u001b[2J\u2028"})");
    EXPECT_EQ(Net::PlainForLog("host\n01/02/2020 10:00:00\t[ERROR] x\x1b\xff", 64),
              R"(host\n01/02/2020 10:00:00\t[ERROR] x\x1b\xff)");
}

TEST(NetLogTextTest, LongTextsAreCutOnACharacterBoundary) {
    std::string text = R"({"t":")";
    for (int i = 0; i < 300; ++i) text += "é";  // 2 bytes each
    text += "\"}";
    EXPECT_EQ(Net::ForLog(text, 11), R"({"t":"éé...(608 bytes))");
    EXPECT_EQ(Net::PlainForLog("aéééé", 4), "aé...(9 bytes)");
    EXPECT_EQ(Net::Summary(text), "608 bytes");
}

TEST(NetLogTextTest, SecretNamesInAnySpelling) {
    for (const char* name : {"login_token", "LOGIN-TOKEN", "lk", "Lk", "password", "user pwd", "Set-Cookie",
                             "client_secret", "SessionId", "passwd"})
        EXPECT_TRUE(Net::IsSecretName(name)) << name;
    for (const char* name : {"uid", "sid", "lks", "m", "s", "ts", "nt", "se"})
        EXPECT_FALSE(Net::IsSecretName(name)) << name;
}

}  // namespace
