#pragma once
// Server texts as they may appear in the run log: session secrets masked, long texts cut.
#include <cstddef>
#include <string>
#include <string_view>

namespace Net {

/// Longest server text written to the log, in bytes.
constexpr std::size_t LogTextLimit = 512;

/// `text` cut to `limit` bytes on a UTF-8 character boundary (the full length noted), with the values
/// of "login_token" and "lk" replaced by "***" (double- or single-quoted members, quoted or bare
/// values; the text need not be valid JSON).
std::string ForLog(std::string_view text, std::size_t limit = LogTextLimit);

}  // namespace Net
