// Text made safe for one line of the run log.
#include "framework/Log/LogText.h"

#include <gtest/gtest.h>

namespace {

TEST(LogTextTest, ControlCharactersAndBrokenUtf8AreShownAsEscapes) {
    const struct {
        const char* name;
        // A std::string and not a char pointer, so that a zero byte can stand in the middle; that
        // case gives its length of 4 explicitly.
        std::string in;
        std::string out;
    } cases[] = {
        {"plain", "plain text, 42 \\ back", "plain text, 42 \\ back"},
        {"line breaks", "a\nb\r\nc", "a\\nb\\r\\nc"},
        {"tab", "a\tb", "a\\tb"},
        {"terminal escape", "\x1b[2Jx", "\\x1b[2Jx"},
        {"nul and delete", std::string("a\0b\x7f", 4), "a\\x00b\\x7f"},
        {"valid UTF-8", "é中😀", "é中😀"},
        {"stray byte", "a\xff", "a\\xff"},
        {"cut sequence", "\xe4\xb8", "\\xe4\\xb8"},
        {"overlong slash", "\xc0\xaf", "\\xc0\\xaf"},
        {"surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
        {"past U+10FFFF", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
        {"C1 next line",
         "a\xc2\x85"
         "b",
         "a\\u0085b"},
        {"C1 introducer",
         "\xc2\x9b"
         "2J",
         "\\u009b2J"},
        {"line separator",
         "a\xe2\x80\xa8"
         "b",
         "a\\u2028b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string escaped = LogText::Escape(c.in);
        EXPECT_EQ(escaped, c.out);
        // This holds because a backslash is left as it is. Were it doubled, each pass would
        // lengthen the text.
        EXPECT_EQ(LogText::Escape(escaped), escaped);  // escaping again changes nothing
    }
}

}  // namespace
