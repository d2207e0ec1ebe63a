// The one reader of outside JSON: nesting beyond the limit is refused before nlohmann's recursive
// copy and serializer could overflow the stack; strings and escapes do not count as nesting.
#include "engine/platform/JsonReader.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include "support/TempDir.h"

using Engine::JsonReader;

namespace {

std::string Nested(int levels, char open = '[', char close = ']') {
    return std::string(static_cast<size_t>(levels), open) + std::string(static_cast<size_t>(levels), close);
}

TEST(JsonReaderTest, DepthIsMeasuredOnTheTextOutsideStrings) {
    struct Case {
        std::string text;
        bool refused;
    };
    const int limit = JsonReader::MaxDepth;
    const Case cases[] = {
        {Nested(limit), false},
        {Nested(limit + 1), true},
        {Nested(100000), true},
        {"{\"a\":" + Nested(limit - 1) + "}", false},
        {"{\"a\":" + Nested(limit) + "}", true},
        {"[\"" + std::string(5000, '[') + "\"]", false},      // brackets inside a string are text
        {"[\"\\\"" + std::string(5000, '{') + "\"]", false},  // also after an escaped quote
        {std::string(5000, ']') + Nested(limit), false},      // stray closers make no room for more depth
        {std::string(5000, ']') + Nested(limit + 1), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 60));
        EXPECT_EQ(JsonReader::FindTooDeep(c.text).has_value(), c.refused);
    }
    EXPECT_EQ(JsonReader::FindTooDeep(Nested(limit + 1)), static_cast<size_t>(limit));  // the opener's offset
}

TEST(JsonReaderTest, ParseThrowsAndTryParseLogsAndGivesADiscardedValue) {
    const std::string deep = "{\"balls\":" + Nested(100000) + "}";
    EXPECT_THROW(JsonReader::Parse(deep), JsonReader::TooDeep);
    EXPECT_THROW(JsonReader::Parse("{\"a\":"), nlohmann::json::parse_error);
    EXPECT_EQ(JsonReader::Parse<nlohmann::json>("{\"b\":1,\"a\":2}").dump(), "{\"a\":2,\"b\":1}");
    EXPECT_EQ(JsonReader::Parse("{\"b\":1,\"a\":2}").dump(), "{\"b\":1,\"a\":2}");  // ordered keeps order

    TestSupport::LogCapture log;
    EXPECT_TRUE(JsonReader::TryParse<nlohmann::json>(deep, "Data/table.json").is_discarded());
    EXPECT_TRUE(JsonReader::TryParse(std::string("[1,"), "Data/level.json").is_discarded());
    EXPECT_EQ(JsonReader::TryParse("[1,2]", "x")[1], 2);
    EXPECT_EQ(log.Count("JsonReader: Data/table.json is not read: the JSON text is nested deeper"), 1);
    EXPECT_EQ(log.Count("JsonReader: Data/level.json is not read"), 1);
    EXPECT_EQ(log.lines().size(), 2u);
}

}  // namespace
