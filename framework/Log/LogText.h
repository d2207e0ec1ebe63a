#pragma once
// Text made safe for one line of the run log: nothing in it can end the line, start a forged one or
// steer the terminal the file is shown in. Any thread; no state.
#include <string>
#include <string_view>

namespace LogText {

/// `text` with every control character shown as an escape ("\n", "\r", "\t", "\x1b", C1 controls and
/// the Unicode line and paragraph separators as "\u0085"...), and every byte that is not part of valid
/// UTF-8 as "\xNN". Printable text, valid UTF-8 and backslashes stay as they are; the result holds only
/// printable characters, so escaping it again changes nothing.
std::string Escape(std::string_view text);

/// The length of the valid UTF-8 character starting at `text[at]`, or 0 when the bytes there are not
/// one (a stray continuation byte, a cut or overlong sequence, a surrogate, a value past U+10FFFF).
std::size_t Utf8CharLength(std::string_view text, std::size_t at);

}  // namespace LogText
