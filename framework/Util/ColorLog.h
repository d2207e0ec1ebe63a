#pragma once
// Colour-tagged information lines of the network client.
#include <array>
#include <string_view>

class SpecialDebug {
public:
    static constexpr std::array<const char*, 2> LOG_COLORS = {"#EE1289", "#1C86EE"};
    /// One information line "<color=#...>content</color>"; colorType 0 or 1 (others use colour 0).
    static void Log(std::string_view content, int colorType);
};
