/*
 * Breaks label text into lines and measures the result. WrapText walks the input with a budget of
 * remaining width, copies finished words to the output and steps back to the start of a word that
 * must move down. LineWidths and CalculatePrintedSize work on text that is already wrapped, using
 * the same GlyphWidth and markup reading.
 */
#include "engine/ui/TextLayout.h"

#include <cmath>

#include "engine/ui/TextMarkup.h"

namespace Engine::UI::TextLayout {
namespace {

// Turns a trailing space into the symbol, or appends the symbol where there is none, as after a
// cut word: both "ab " and "ab" become "ab\n".
void EndLine(std::u32string& sb, char32_t symbol) {
    if (sb.size() >= 2 && IsSpace(sb.back())) {
        sb.back() = symbol;
    } else {
        sb.push_back(symbol);
    }
}

// Adds no character, which EndLine may do, so a word cut in the middle gets no break here.
void ReplaceSpaceWithNewline(std::u32string& sb) {
    if (sb.size() >= 2 && IsSpace(sb.back())) sb.back() = U'\n';
}

}  // namespace

float GlyphWidth(const TextSettings& s, char32_t ch, char32_t prev) {
    if (!s.font) return 0.f;
    GlyphInfo g;
    if (!s.font->GetGlyph(ch, s.fontSize, s.bold(), g)) return 0.f;
    // prev is 0 at the start of a line, where there is no pair to kern.
    float kern = prev ? s.font->GetKerning(prev, ch, s.fontSize, s.bold()) : 0.f;
    return g.advance + kern;
}

bool WrapText(const TextSettings& s, std::u32string_view input, std::u32string& finalText,
              char32_t returnSymbol, bool keepCharCount) {
    const float W = s.regionWidth;
    const float H = s.regionHeight;
    const float LH = s.lineHeight();
    finalText.clear();
    if (W < 1.f || H < 1.f || LH < 1.f) return false;

    const float allowedHeight = s.maxLines > 0 ? std::min(H, LH * static_cast<float>(s.maxLines)) : H;
    int maxLineCount = s.maxLines > 0 ? s.maxLines : 1000000;
    // The tighter limit wins: a region 50 high with lines of 20 allows 2.5, rounded down to 2,
    // even if maxLines is 5. The 0.01 keeps a quotient such as 2.9999 from losing a line.
    maxLineCount =
        static_cast<int>(std::floor(std::min(static_cast<float>(maxLineCount), allowedHeight / LH) + 0.01f));
    if (maxLineCount == 0) return false;

    std::u32string_view text = input.empty() ? std::u32string_view(U" ") : input;
    if (s.font) s.font->Prepare(text, s.fontSize, s.bold());

    std::u32string sb;
    const size_t length = text.size();
    float remaining = W;
    // The characters from start up to offset are the word being measured, not yet copied to sb.
    size_t start = 0;
    size_t offset = 0;
    int lineCount = 1;
    char32_t prev = 0;
    bool lineIsEmpty = true;
    bool fitsSpace = true;
    bool eastern = false;

    for (; offset < length; ++offset) {
        char32_t ch = text[offset];
        // Stays set for the rest of the text: spaces then no longer close a word, and a cut does
        // not count against the fit.
        if (ch >= 0x3000) eastern = true;

        if (ch == U'\n') {
            if (lineCount == maxLineCount) break;
            remaining = W;
            if (start < offset) {
                sb.append(text.substr(start, offset - start + 1));
            } else {
                sb.push_back(ch);
            }
            lineIsEmpty = true;
            ++lineCount;
            start = offset + 1;
            prev = 0;
            continue;
        }

        if (s.encoding) {
            if (MarkupTag tag = ParseMarkup(text, offset)) {
                // One less than the tag, as the loop adds the last step. The tag remains in the
                // pending word and is copied with it.
                offset += static_cast<size_t>(tag.length) - 1;
                continue;
            }
        }

        float w = GlyphWidth(s, ch, prev);
        // A character the font lacks costs no width but is still copied with its word. A space of
        // zero width goes on, since it can end a word.
        if (w == 0.f && !IsSpace(ch)) continue;
        w += s.spacingX;
        remaining -= w;

        if (IsSpace(ch) && !eastern && start < offset) {
            size_t end = offset - start + 1;
            // On the last line a space that no longer fits is left out.
            if (lineCount == maxLineCount && remaining <= 0.f) --end;
            sb.append(text.substr(start, end));
            lineIsEmpty = false;
            start = offset + 1;
            prev = ch;
        }

        // Rounded, so an excess below half a unit still fits: -0.4 becomes 0.
        if (std::lround(remaining) < 0) {
            if (lineIsEmpty || lineCount == maxLineCount) {
                // The word cannot move down: cut it here.
                sb.append(text.substr(start, offset > start ? offset - start : 0));
                bool space = IsSpace(ch);
                if (!space && !eastern) fitsSpace = false;
                // On the last line the count goes past the limit, which tells the final return
                // that text was left over. Setting start to offset keeps the rest out of the
                // output.
                if (lineCount++ == maxLineCount) {
                    start = offset;
                    break;
                }
                if (keepCharCount) {
                    ReplaceSpaceWithNewline(sb);
                } else {
                    EndLine(sb, returnSymbol);
                }
                lineIsEmpty = true;
                if (space) {
                    start = offset + 1;
                    remaining = W;
                } else {
                    start = offset;
                    // The character that did not fit opens the new line, so its width is already
                    // spent.
                    remaining = W - w;
                }
                prev = 0;
            } else {
                // The word moves to the next line and is measured again there.
                lineIsEmpty = true;
                // The new line begins empty, so a word that is still too wide there takes the
                // cutting branch above and is not moved down again without end.
                remaining = W;
                offset = start - 1;  // wraps to start after ++offset (start >= 1 here)
                prev = 0;
                if (lineCount++ == maxLineCount) break;
                if (keepCharCount) {
                    ReplaceSpaceWithNewline(sb);
                } else {
                    EndLine(sb, returnSymbol);
                }
                continue;
            }
        } else {
            prev = ch;
        }
    }

    if (start < offset) sb.append(text.substr(start, offset - start));
    finalText = std::move(sb);
    // Without a line limit min gives 0, so only reaching the end of the text counts as a fit.
    return fitsSpace && (offset == length || lineCount <= std::min(s.maxLines, maxLineCount));
}

std::vector<float> LineWidths(const TextSettings& s, std::u32string_view text) {
    std::vector<float> widths;
    float x = 0.f;
    float lineMax = 0.f;
    char32_t prev = 0;
    bool any = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t ch = text[i];
        if (ch == U'\n') {
            widths.push_back(any ? lineMax : 0.f);
            x = lineMax = 0.f;
            prev = 0;
            any = false;
            continue;
        }
        if (s.encoding) {
            if (MarkupTag tag = ParseMarkup(text, i)) {
                i += static_cast<size_t>(tag.length) - 1;
                continue;
            }
        }
        float w = GlyphWidth(s, ch, prev);
        if (w == 0.f && !IsSpace(ch)) continue;
        x += w;
        lineMax = x;  // trailing letter spacing is not part of the line
        x += s.spacingX;
        any = true;
        prev = ch;
    }
    // The last line has no break after it: empty text yields one width of 0, and "a\n" yields two
    // widths.
    widths.push_back(any ? lineMax : 0.f);
    return widths;
}

glm::vec2 CalculatePrintedSize(const TextSettings& s, std::u32string_view text) {
    if (text.empty()) return {0.f, 0.f};
    std::vector<float> widths = LineWidths(s, text);
    float w = 0.f;
    for (float lw : widths) w = std::max(w, lw);
    // Spacing counts only between lines: three lines of size 20 with spacingY 4 give 3 * 24 - 4 =
    // 68.
    float h = static_cast<float>(widths.size()) * s.lineHeight() - s.spacingY;
    return {w, std::max(h, 0.f)};
}

}  // namespace Engine::UI::TextLayout
