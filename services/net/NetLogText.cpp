#include "services/net/NetLogText.h"

#include <regex>

namespace Net {
namespace {

std::string Redact(std::string_view text) {
    // A member name in either quote style, a colon, then a quoted or bare value.
    static const std::regex secret(R"re((["'](?:login_token|lk)["']\s*:\s*)("[^"]*"?|'[^']*'?|[^,}\s]*))re");
    return std::regex_replace(std::string(text), secret, "$1\"***\"");
}

/// The first `limit` bytes of `text`, stepping back so that no UTF-8 character is split.
std::string_view Head(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return text;
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

}  // namespace

std::string ForLog(std::string_view text, std::size_t limit) {
    // Cut first: the pattern then only ever sees a short text, and a secret cut in half is still masked
    // (the closing quote is optional).
    std::string out = Redact(Head(text, limit));
    if (text.size() > limit) out += "...(" + std::to_string(text.size()) + " bytes)";
    return out;
}

}  // namespace Net
