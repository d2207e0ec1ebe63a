/*
 * Turns server texts into log strings by parsing, masking, dumping, escaping and cutting, in that
 * order. Masking changes the parsed tree before it is written back, so the later steps see secret
 * members already replaced. A text that fails to parse leaves early with only its size.
 */
#include "services/net/NetLogText.h"

#include <algorithm>
#include <cctype>

#include "data/JsonRead.h"
#include "framework/Log/LogText.h"

namespace Net {
namespace {

using Game::Json::Value;

// Works in place and recursively. A secret name replaces the whole member, so an object or array
// below it goes too.
void Mask(Value& value) {
    if (value.is_object()) {
        for (auto& [name, member] : value.items()) {
            if (IsSecretName(name))
                member = "***";
            else
                Mask(member);
        }
    } else if (value.is_array()) {
        for (Value& element : value) Mask(element);
    }
}

/// The first `limit` bytes of `text`, stepping back so that no UTF-8 character is split, with the
/// full length noted when cut.
std::string Cut(std::string text, std::size_t limit, std::size_t fullSize) {
    if (text.size() <= limit) return text;
    // text[end] is the first byte dropped. With limit 4 and "abcé" (5 bytes) it is the second byte
    // of "é", so end steps back to 3 and "abc" stays.
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.resize(end);
    return text + "...(" + std::to_string(fullSize) + " bytes)";
}

}  // namespace

bool IsSecretName(std::string_view name) {
    std::string plain;
    for (unsigned char c : name)
        if (c != '_' && c != '-' && !std::isspace(c)) plain += static_cast<char>(std::tolower(c));
    // Compared whole, because a search for these two letters would also mask a name such as
    // "milk".
    if (plain == "lk") return true;
    for (const char* part : {"token", "password", "passwd", "pwd", "cookie", "secret", "session"})
        if (plain.find(part) != std::string::npos) return true;
    return false;
}

std::string ForLog(std::string_view text, std::size_t limit) {
    Value parsed;
    try {
        parsed = Game::Json::Parse(text);
    } catch (const std::exception&) {
        return "(not JSON, " + Summary(text) + ")";
    }
    Mask(parsed);
    return Cut(LogText::Escape(Game::Json::Dump(parsed)), limit, text.size());
}

std::string Summary(std::string_view text) {
    return std::to_string(text.size()) + " bytes";
}

std::string PlainForLog(std::string_view text, std::size_t limit) {
    return Cut(LogText::Escape(text), limit, text.size());
}

}  // namespace Net
