/*
 * Checks the tolerant side of JSON reading: integers given as numbers or as text, input with a
 * leading byte order mark, and output of strings that are not valid UTF-8. Each test stands alone
 * and calls one helper directly.
 */
#include "data/JsonRead.h"

#include <gtest/gtest.h>

namespace {

using Game::Json::Value;

struct IntCase {
    const char* json;
    std::optional<int32_t> expected;
};

TEST(JsonReadTest, IntegerMembersComeAsNumbersOrDecimalStrings) {
    // The parser stores 5.0 as a floating-point value, so it is refused although it is whole.
    // 2147483647 is the largest int32_t, and one more is refused in both forms.
    const IntCase cases[] = {
        {"5", 5},
        {"\"5\"", 5},
        {"-12", -12},
        {"\"-12\"", -12},
        {"5.5", std::nullopt},
        {"\"5.5\"", std::nullopt},
        {"5.0", std::nullopt},
        {"\"x\"", std::nullopt},
        {"\"\"", std::nullopt},
        {"\" 5\"", std::nullopt},
        {"\"+5\"", std::nullopt},
        {"true", std::nullopt},
        {"null", std::nullopt},
        {"2147483647", 2147483647},
        {"2147483648", std::nullopt},
        {"\"2147483648\"", std::nullopt},
        {"[5]", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(Game::Json::AsInt32(Value::parse(c.json)), c.expected);
    }
}

TEST(JsonReadTest, ByteOrderMarkIsRetriedWithoutItsThreeBytes) {
    const std::string body = R"({"a":1})";
    EXPECT_EQ(Game::Json::ParseWithBomRetry("\xEF\xBB\xBF" + body)["a"], 1);
    EXPECT_EQ(Game::Json::ParseWithBomRetry(body)["a"], 1);
    // Neither whole nor without its first three bytes: the second parse's error reaches the caller.
    EXPECT_THROW(Game::Json::ParseWithBomRetry("xyz{oops"), nlohmann::json::parse_error);
}

TEST(JsonReadTest, DumpOfInvalidUtf8DoesNotThrow) {
    Value v = Value::object();
    // The bytes FF and FE never occur in UTF-8, and the library's dump() throws on them by
    // default.
    v["t"] = std::string("ok\xFF\xFE");
    std::string text;
    EXPECT_NO_THROW(text = Game::Json::Dump(v));
    Value back;
    EXPECT_NO_THROW(back = Value::parse(text));
    EXPECT_TRUE(back.contains("t"));
}

}  // namespace
