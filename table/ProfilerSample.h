#pragma once
// Profiling marks around the ball bodies' fixed-step work. They do nothing; they mark where a profiler
// would time the work.
#include <string_view>

namespace Game {

class ProfilerSample {
public:
    static inline bool EnableProfilerSample = true;
    static inline bool EnableFormatStringOutput = true;
    template <class... Args>
    static void BeginSample(std::string_view /*name*/, const Args&... /*args*/) {}
    static void EndSample() {}
};

}  // namespace Game
