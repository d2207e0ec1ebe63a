#pragma once
// Compares two strings unit by unit over the length of the shorter one, so a string and its prefix
// compare equal. Units are UTF-16 code units, as the game's texts were ordered.
#include <string_view>

class CustomComparer {
public:
    /// -1 when x is smaller at the first difference, 1 when larger, 0 without a difference.
    int Compare(std::u16string_view x, std::u16string_view y) const {
        const size_t n = x.size() < y.size() ? x.size() : y.size();
        for (size_t i = 0; i < n; ++i) {
            if (x[i] != y[i]) return static_cast<char16_t>(x[i]) < static_cast<char16_t>(y[i]) ? -1 : 1;
        }
        return 0;
    }
};
