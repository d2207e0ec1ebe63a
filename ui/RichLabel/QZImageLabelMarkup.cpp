// The markup side of the rich label: from a source text to content records, and the split into pieces
// of one visible character.
#include <cctype>
#include <charconv>

#include "engine/ui/Utf8.h"
#include "ui/RichLabel/QZImageLabel.h"
#include "ui/Text/QZLabelSymbolDefine.h"
#include "ui/Text/QZTextUtil.h"

namespace Game::UI {

namespace {
using Def = QZLabelSymbolDefine;

// The search resumes behind the inserted text, so a replacement that contained `from` would not be
// replaced again. `from` must not be empty: an empty string is found at every position, and the
// loop would not end.
void ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
}

// The casts to unsigned char matter: tolower is undefined for the negative char values that UTF-8
// bytes can have.
bool StartsWithNoCase(const std::string& s, const std::string& prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) !=
            std::tolower(static_cast<unsigned char>(prefix[i])))
            return false;
    return true;
}

/// "<param>rest": the parameter and the rest; nothing when the text does not start so.
bool SplitParam(const std::string& src, std::string& param, std::string& rest) {
    // On false both outputs stay as they were, so callers set their defaults first.
    // "<0.5>atlas/sprite" gives "0.5" and "atlas/sprite"; "<>x" gives an empty parameter and still
    // returns true.
    if (src.empty() || src[0] != '<') return false;
    const size_t end = src.find('>', 1);
    if (end == std::string::npos) return false;
    param = src.substr(1, end - 1);
    rest = src.substr(end + 1);
    return true;
}

int CharCount(const std::string& s) {
    return static_cast<int>(Engine::UI::Utf8ToU32(s).size());
}
}  // namespace

void QZImageLabel::ReplaceColorSymbol(std::string& value) {
    for (const auto& [alias, tag] : Def::text_color_symbol_map()) ReplaceAll(value, alias, tag);
}

// Cuts out the images first and hands on the text between them, so outline tags are read
// separately in each text segment. Records are appended; infoList is not cleared here. For
// "a[img]x/y[/img]b", open is 1, close is 9, the inner part is "x/y", and p moves to 15, where "b"
// starts.
void QZImageLabel::ParseSymbol(const std::string& str, InfoList& infoList) {
    const std::string start = Def::sprite_start, end = Def::sprite_end;
    size_t p = 0;
    while (p < str.size()) {
        const size_t open = str.find(start, p);
        const size_t close = open == std::string::npos ? std::string::npos : str.find(end, open);
        // Without a complete pair the whole remainder becomes text, with an unclosed [img] still
        // in it.
        if (close == std::string::npos) {
            AddTextInfoToList_AndParse(str.substr(p), infoList);
            return;
        }
        AddTextInfoToList_AndParse(str.substr(p, open - p), infoList);
        const std::string inner = str.substr(open + start.size(), close - open - start.size());
        std::string img;
        std::optional<std::string> param;
        ParseImageStr(inner, img, param);
        AddInfoToList(inner, img, param, InfoType::Image, infoList);
        p = close + end.size();
    }
}

void QZImageLabel::ParseImageStr(const std::string& src, std::string& imgStr,
                                 std::optional<std::string>& imgParam) {
    imgStr = src;
    imgParam.reset();
    std::string param, rest;
    if (SplitParam(src, param, rest)) {
        imgParam = param;
        imgStr = rest;
    }
}

// The parameter is set in every case, because its presence is what marks a piece as outlined. Its
// form is not checked here; ParseTxtParam falls back to black for one it cannot read.
void QZImageLabel::ParseOutline(const std::string& src, std::string& txt,
                                std::optional<std::string>& outParam) {
    txt = src;
    outParam = "000000";
    std::string param, rest;
    if (SplitParam(src, param, rest)) {
        outParam = param;
        txt = rest;
    }
}

std::vector<QZImageLabel::TextParseInfo> QZImageLabel::ParseTextStr(const std::string& src) {
    std::vector<TextParseInfo> result;
    const std::string start = Def::text_outline_start, end = Def::text_outline_end;
    size_t p = 0;
    while (p < src.size()) {
        const size_t open = src.find(start, p);
        if (open == std::string::npos) {
            result.push_back({src.substr(p), std::nullopt});
            break;
        }
        size_t close = src.find(end, open);
        // An unclosed outline runs to the end of the text; p then passes the end and the loop
        // stops.
        if (close == std::string::npos) close = src.size();
        result.push_back({src.substr(p, open - p), std::nullopt});
        const size_t innerStart = open + start.size();
        TextParseInfo span;
        ParseOutline(src.substr(innerStart, close - innerStart), span.destText, span.param);
        result.push_back(span);
        p = close + end.size();
    }
    return result;
}

void QZImageLabel::AddTextInfoToList_AndParse(const std::string& srcTextStr, InfoList& infoList) {
    for (const TextParseInfo& piece : ParseTextStr(srcTextStr))
        AddInfoToList(srcTextStr, piece.destText, piece.param, InfoType::Text, infoList);
}

// Empty values are dropped before the merge test, so they do not keep neighbours apart:
// "[ol]a[/ol][ol]b[/ol]" has an empty plain piece between two black outlines and ends as one
// record with the value "ab". A merged record keeps the srcValue of its first part.
void QZImageLabel::AddInfoToList(const std::string& srcStr, const std::string& infoStr,
                                 const std::optional<std::string>& param, InfoType type, InfoList& infoList) {
    if (infoStr.empty()) return;
    if (type == InfoType::Text && !infoList.empty() && infoList.back().type == InfoType::Text &&
        infoList.back().param == param) {
        infoList.back().value += infoStr;
        return;
    }
    infoList.emplace_back(srcStr, infoStr, param, type);
}

// Takes one marker off the front; a second one behind it stays in outStr.
QZImageLabel::AlignType QZImageLabel::ParseAlign(const std::string& srcStr, std::string& outStr) {
    const std::pair<const char*, AlignType> markers[] = {{Def::align_LEFT, AlignType::Left},
                                                         {Def::align_CENTER, AlignType::Center},
                                                         {Def::align_RIGHT, AlignType::Right}};
    for (const auto& [marker, align] : markers) {
        const std::string m = marker;
        if (StartsWithNoCase(srcStr, m)) {
            outStr = srcStr.substr(m.size());
            return align;
        }
    }
    outStr = srcStr;
    return AlignType::Default;
}

std::string QZImageLabel::AlignToString(AlignType align) {
    switch (align) {
        case AlignType::Left:
            return Def::align_LEFT;
        case AlignType::Center:
            return Def::align_CENTER;
        case AlignType::Right:
            return Def::align_RIGHT;
        default:
            return {};
    }
}

// Both outputs are written before the first return, so a caller may pass uninitialised variables,
// as SplitRichText does. "ff0000" is put in brackets to go through the colour tag parser; a
// parameter of another length, or one that does not parse, still gives an outline, in black.
bool QZImageLabel::ParseTxtParam(const std::optional<std::string>& txtParam,
                                 Engine::UI::UILabel::Effect& effect, Engine::UI::Color& effectColor) {
    effect = Engine::UI::UILabel::Effect::None;
    effectColor = Engine::UI::Color(0.f, 0.f, 0.f, 1.f);
    if (!txtParam) return false;
    effect = Engine::UI::UILabel::Effect::Outline8;
    const std::string& p = *txtParam;
    Engine::UI::Color parsed;
    if ((p.size() == 6 || p.size() == 8) && QZTextUtil::TryParseSymbolToColor("[" + p + "]", parsed))
        effectColor = parsed;
    return true;
}

float QZImageLabel::ParseImgParam(const std::optional<std::string>& imgParam) {
    if (!imgParam || imgParam->empty()) return 1.f;
    float v = 1.f;
    const char* b = imgParam->data();
    const char* e = b + imgParam->size();
    auto [ptr, ec] = std::from_chars(b, e, v);
    // Trailing characters count as a failure: "1.5" gives 1.5, "1.5x" gives 1, and "-2" is raised
    // to 0 below.
    if (ec != std::errc() || ptr != e) return 1.f;
    return v < 0.f ? 0.f : v;
}

// Works in three passes: it notes the alignment markers and removes them, cuts the rest into
// pieces, then puts the markers back. For "ab\n[right]cd" the marker is noted at position 3, and
// the pieces are "a", "b", the line break, "[right]c" and "d".
std::optional<std::vector<std::string>> QZImageLabel::SplitRichText(const std::string& srcText) {
    if (srcText.empty()) return std::nullopt;
    std::string text = srcText;
    ReplaceColorSymbol(text);

    // Alignment markers at line starts, with their positions in the text once the markers are gone.
    std::vector<SplitAlignInfo> aligns;
    int running = 0;
    for (size_t start = 0;;) {
        const size_t nl = text.find('\n', start);
        const std::string line = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        // The added 1 stands for the line break. "[center]ab" counts 10 + 1, less the 8 of its
        // marker below, so the next line starts at 3.
        int length = CharCount(line) + 1;
        std::string rest;
        const AlignType a = ParseAlign(line, rest);
        if (a != AlignType::Default) {
            aligns.push_back({a, running});
            length -= CharCount(line) - CharCount(rest);
        }
        running += length;
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    for (const char* m : {Def::align_LEFT, Def::align_CENTER, Def::align_RIGHT}) ReplaceAll(text, m, "");

    InfoList infos;
    ParseSymbol(text, infos);
    std::vector<std::string> pieces;
    for (const ContentlInfo& info : infos) {
        if (info.type == InfoType::Image) {
            // Built from srcValue, which still has the scale in front, and not from value, which
            // has lost it.
            if (!info.srcValue.empty())
                pieces.push_back(std::string(Def::sprite_start) + info.srcValue + Def::sprite_end);
            continue;
        }
        Engine::UI::UILabel::Effect effect;
        Engine::UI::Color color;
        const bool outlined = ParseTxtParam(info.param, effect, color);
        bool firstPiece = true;
        for (int at = 0;;) {
            std::optional<std::string> piece = QZTextUtil::GetNextCharacter(info.value, at);
            if (!piece) break;
            // The piece includes its markup, and GetNextCharacter's position counts markup too, so
            // this lands right behind the piece.
            at += CharCount(*piece);
            // The span's opening goes on its first piece and its closing on the last: "ab" in
            // ff0000 becomes "[ol]<ff0000>a" and "b[/ol]". Once firstPiece is false a piece has
            // been added, so back() below belongs to this span.
            pieces.push_back(outlined && firstPiece ? "[ol]<" + *info.param + ">" + *piece : *piece);
            firstPiece = false;
        }
        if (outlined && !firstPiece) pieces.back() += Def::text_outline_end;
    }

    // Put the markers back in front of the pieces that start their lines.
    int cursor = -1;
    // Where the piece after cursor starts. The aligns are in rising order, so a single forward
    // walk over the pieces serves them.
    int position = 0;
    for (const SplitAlignInfo& a : aligns) {
        for (int k = cursor + 1; k < static_cast<int>(pieces.size()); ++k) {
            // Measured before a marker goes in front, since characterIndex counts the text without
            // markers.
            const int length = CharCount(pieces[static_cast<size_t>(k)]);
            if (position == a.characterIndex) {
                pieces[static_cast<size_t>(k)] = AlignToString(a.align) + pieces[static_cast<size_t>(k)];
                cursor = k;
                position = a.characterIndex + length;
                break;
            }
            if (position > a.characterIndex) {  // the marker's line start fell inside a piece: dropped
                cursor = k;
                position += length;
                break;
            }
            position += length;
        }
    }
    return pieces;
}

}  // namespace Game::UI
