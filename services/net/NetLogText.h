#pragma once
// Server texts as they may appear in the run log. By default only a received text's size is logged;
// with body logging on, the text is read as JSON, every secret member is masked and the result is
// written back, escaped and cut. The masking works on the parsed structure, so no spelling of a member
// name (escapes, any case) and no quoting of its value lets a secret through; a text that is not JSON
// is never shown.
#include <cstddef>
#include <string>
#include <string_view>

namespace Net {

/// Longest server text written to the log, in bytes.
constexpr std::size_t LogTextLimit = 512;

/// Whether a member of that name holds a secret: "lk", or any name holding "token", "password",
/// "passwd", "pwd", "cookie", "secret" or "session" (any case, "_", "-" and blanks ignored).
bool IsSecretName(std::string_view name);

/// `text` as the log may show it: parsed as JSON, the values of secret members (at any depth)
/// replaced by "***", written back compactly, escaped (LogText::Escape) and cut to `limit` bytes on a
/// character boundary with the full length noted. A text that is not JSON gives only its size.
std::string ForLog(std::string_view text, std::size_t limit = LogTextLimit);

/// "<n> bytes": what the log says of a received text by default.
std::string Summary(std::string_view text);

/// A short text that is no secret (a host name, a setting) escaped and cut to `limit` bytes.
std::string PlainForLog(std::string_view text, std::size_t limit);

}  // namespace Net
