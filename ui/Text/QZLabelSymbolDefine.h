/*
 * Holds the literal tags that the rich label's parser searches for and writes back, and the table
 * that turns colour aliases into ordinary colour tags.
 */
#pragma once
// The markup of the rich label and the colour aliases "[color0]".."[color9]".
#include <string>
#include <utility>
#include <vector>

namespace Game::UI {

struct QZLabelSymbolDefine {
    static constexpr const char* sprite_start = "[img]";
    static constexpr const char* sprite_end = "[/img]";
    static constexpr const char* sprite_separator = "/";
    static constexpr const char* sprite_param_start = "<";
    static constexpr const char* sprite_param_end = ">";
    static constexpr const char* align_LEFT = "[left]";
    static constexpr const char* align_CENTER = "[center]";
    static constexpr const char* align_RIGHT = "[right]";
    static constexpr const char* return_symbol = "\n";
    // The closing tag may be missing: ParseTextStr then runs the outline to the end of its text
    // segment, whereas an unclosed [img] stays plain text.
    static constexpr const char* text_outline_start = "[ol]";
    static constexpr const char* text_outline_end = "[/ol]";
    static constexpr const char* text_outline_param_start = "<";
    static constexpr const char* text_outline_param_end = ">";

    /// Alias to colour tag, in the order the aliases are replaced.
    static const std::vector<std::pair<std::string, std::string>>& text_color_symbol_map() {
        // Built once, on the first call, and handed out by reference. Aliases 4, 7, 8 and 9 share
        // one tag, so a replaced text cannot be turned back into its aliases.
        static const std::vector<std::pair<std::string, std::string>> map{
            {"[color0]", "[ffffff]"}, {"[color1]", "[000000]"}, {"[color2]", "[00ff00]"},
            {"[color3]", "[0000ff]"}, {"[color4]", "[ff00ff]"}, {"[color5]", "[ff8000]"},
            {"[color6]", "[ff0000]"}, {"[color7]", "[ff00ff]"}, {"[color8]", "[ff00ff]"},
            {"[color9]", "[ff00ff]"}};
        return map;
    }
};

}  // namespace Game::UI
