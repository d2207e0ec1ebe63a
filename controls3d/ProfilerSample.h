#pragma once
// ProfilerSample: profiling hooks around the ball bodies' fixed-step work. They record nothing.
#include <any>
#include <initializer_list>
#include <string_view>

namespace Game {

class ProfilerSample {
public:
    static inline bool EnableProfilerSample = true;
    static inline bool EnableFormatStringOutput = true;

    static void BeginSample(std::string_view) {}
    static void BeginSample(std::string_view, std::initializer_list<std::any>) {}
    static void EndSample() {}
};

}  // namespace Game
