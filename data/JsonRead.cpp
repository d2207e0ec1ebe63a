/*
 * Turns JSON values and texts into checked numbers and strings, giving nothing instead of a
 * clipped or partly read result. The As functions take a value's native kind first and hand
 * strings to the matching Parse function, so both spellings of a number end in the same range
 * checks. Only parsing a whole text reports failure by throwing.
 */
#include "data/JsonRead.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/platform/JsonReader.h"

namespace Game::Json {

namespace {

// Examples for 32 bits: "-12" gives -12; "12a" stops before the end and gives nothing;
// "3000000000" is out of range and gives nothing.
template <class Int>
std::optional<Int> ParseInteger(std::string_view text) {
    if (text.empty()) return std::nullopt;
    // from_chars accepts a leading minus but no plus and no blanks, which is the form we want.
    Int value{};
    const char* first = text.data();
    const char* last = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(first, last, value, 10);
    if (ec != std::errc() || ptr != last) return std::nullopt;
    return value;
}

template <class Int>
std::optional<Int> AsInteger(const Value& value) {
    if (value.is_number_integer()) {
        // The unsigned form is compared as unsigned, because a value above the int64 maximum would
        // turn negative if read as int64_t. 3000000000 is refused for 32 bits and accepted for 64.
        if (value.is_number_unsigned()) {
            auto u = value.get<uint64_t>();
            if (u > static_cast<uint64_t>(std::numeric_limits<Int>::max())) return std::nullopt;
            return static_cast<Int>(u);
        }
        auto i = value.get<int64_t>();
        if (i < std::numeric_limits<Int>::min() || i > std::numeric_limits<Int>::max()) return std::nullopt;
        return static_cast<Int>(i);
    }
    if (value.is_string()) return ParseInteger<Int>(value.get_ref<const std::string&>());
    return std::nullopt;
}

}  // namespace

std::optional<int32_t> ParseInt32(std::string_view text) {
    return ParseInteger<int32_t>(text);
}
std::optional<int64_t> ParseInt64(std::string_view text) {
    return ParseInteger<int64_t>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    if (text.empty()) return std::nullopt;
    double value = 0.0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also accepts "inf" and "nan", which the finite check turns away.
    if (ec != std::errc() || ptr != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<int32_t> AsInt32(const Value& value) {
    return AsInteger<int32_t>(value);
}
std::optional<int64_t> AsInt64(const Value& value) {
    return AsInteger<int64_t>(value);
}

std::optional<double> AsDouble(const Value& value) {
    if (value.is_number()) {
        double d = value.get<double>();
        if (!std::isfinite(d)) return std::nullopt;
        return d;
    }
    if (value.is_string()) return ParseDouble(value.get_ref<const std::string&>());
    return std::nullopt;
}

std::optional<std::string> AsText(const Value& value) {
    if (value.is_string()) return value.get<std::string>();
    // 5 becomes "5" and true becomes "true"; null, arrays and objects give nothing.
    if (value.is_number() || value.is_boolean()) return Dump(value);
    return std::nullopt;
}

const Value* Member(const Value& object, std::string_view name) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(name);
    // The pointer refers into the object itself: it must not outlive it, nor be kept across adding
    // or removing members, which can move them.
    return it == object.end() ? nullptr : &*it;
}

Value Parse(std::string_view text) {
    return Engine::JsonReader::Parse<Value>(text);
}

Value ParseWithBomRetry(std::string_view text) {
    try {
        return Parse(text);
    } catch (const Engine::JsonReader::TooDeep&) {
        throw;  // the same text without its first bytes is no better
    } catch (const std::exception&) {
        // A text shorter than 3 bytes is retried as an empty one, as substr past the end would
        // throw out_of_range.
        std::string_view rest = text.size() >= 3 ? text.substr(3) : std::string_view{};
        return Parse(rest);
    }
}

std::string Dump(const Value& value) {
    // An indent of -1 means a single line. The library's default error handler is the strict one,
    // which throws on invalid UTF-8.
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace Game::Json
