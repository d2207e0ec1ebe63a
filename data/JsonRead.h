#pragma once
// Reading the game's JSON texts: tables, layouts and the save file all come from outside the program,
// so every value is checked where it is read. Integers may be written as JSON numbers or as strings
// holding a decimal integer (the tables do both). Main thread or any thread; no shared state.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Game::Json {

using Value = nlohmann::ordered_json;

/// A 32-bit decimal integer: optional minus sign and digits only, no blanks, no fraction, in range.
std::optional<int32_t> ParseInt32(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
/// A decimal number ("3.5", "-2", "1e3"); the whole text must be the number.
std::optional<double> ParseDouble(std::string_view text);

/// An integer member: a JSON integer in range, or a string holding a decimal integer. A fractional
/// number, a boolean or any other kind gives nothing.
std::optional<int32_t> AsInt32(const Value& value);
std::optional<int64_t> AsInt64(const Value& value);
/// A decimal number: a JSON number or a string holding one.
std::optional<double> AsDouble(const Value& value);
/// The text of a value: a JSON string as it is, a number or boolean as its JSON text.
std::optional<std::string> AsText(const Value& value);

/// The member of an object, or nullptr when `object` is not an object or lacks it.
const Value* Member(const Value& object, std::string_view name);

/// Parses UTF-8 JSON text through the engine's depth-limited reader: throws nlohmann's parse_error,
/// or Engine::JsonReader::TooDeep for text nested deeper than the game's files ever are.
Value Parse(std::string_view text);
/// Parse; when the first parse fails for another reason than the depth, parses again without the
/// first 3 bytes (a UTF-8 byte-order mark); the error of that second parse is thrown.
Value ParseWithBomRetry(std::string_view text);

/// Compact JSON text. Strings that are not valid UTF-8 are written with replacement characters
/// instead of throwing.
std::string Dump(const Value& value);

}  // namespace Game::Json
