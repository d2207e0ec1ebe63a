#pragma once
// The one way the game reads JSON text from outside (save, preferences, tables, layouts, word tables,
// the table description). nlohmann's value copy and serializer recurse once per nesting level, so a
// file nested a hundred thousand levels deep would overflow the stack on every start. The reader
// measures the nesting on the raw text first (iteratively) and refuses anything deeper than MaxDepth;
// the game's own files need fewer than 10 levels. Thread-safe: no shared state.
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Engine {

class JsonReader {
public:
    /// Deepest nesting of arrays and objects the reader accepts.
    static constexpr int MaxDepth = 32;

    /// Thrown by Parse for text nested deeper than MaxDepth; what() is a sentence for the log.
    class TooDeep : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    /// The byte offset of the first bracket that opens level MaxDepth + 1, or nothing when the text
    /// stays within the limit. Brackets inside strings do not count.
    static std::optional<std::size_t> FindTooDeep(std::string_view text);

    /// Parses the text as JSON. Throws TooDeep for text nested too deep, or nlohmann's parse_error.
    template <class JsonT = nlohmann::ordered_json>
    static JsonT Parse(std::string_view text) {
        CheckDepth(text);
        return JsonT::parse(text);
    }

    /// Parses without throwing: a discarded value (is_discarded()) when the text does not parse or is
    /// nested too deep; the reason is logged as an error naming `what` (a file name or a purpose).
    template <class JsonT = nlohmann::ordered_json>
    static JsonT TryParse(std::string_view text, std::string_view what) {
        try {
            return Parse<JsonT>(text);
        } catch (const std::exception& e) {
            LogRefused(what, e.what());
            return JsonT(JsonT::value_t::discarded);
        }
    }

private:
    static void CheckDepth(std::string_view text);
    static void LogRefused(std::string_view what, const char* why);
};

}  // namespace Engine
