#include "engine/platform/JsonReader.h"

#include "engine/core/Log.h"

namespace Engine {

std::optional<std::size_t> JsonReader::FindTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;  // the escaped character cannot end the string
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                break;
            case '[':
            case '{':
                if (++depth > MaxDepth) return i;
                break;
            case ']':
            case '}':
                // An unbalanced closer is the parser's to report; it must not make room for more depth.
                if (depth > 0) --depth;
                break;
            default:
                break;
        }
    }
    return std::nullopt;
}

void JsonReader::CheckDepth(std::string_view text) {
    if (auto at = FindTooDeep(text))
        throw TooDeep(Format("the JSON text is nested deeper than {0} levels (at byte {1})", MaxDepth, *at));
}

void JsonReader::LogRefused(std::string_view what, const char* why) {
    Log::Error(Format("JsonReader: {0} is not read: {1}", std::string(what), why));
}

}  // namespace Engine
