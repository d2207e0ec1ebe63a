#pragma once
// Shared pieces of the harnesses: splitting one fuzz input into the files it stands for, and a quiet log.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace Fuzz {

/// The input cut at NUL bytes into at most `parts` texts (the last one keeps any further NULs); missing
/// parts are empty. JSON text never holds a NUL, so each part is one whole file.
inline std::vector<std::string> Split(const uint8_t* data, size_t size, size_t parts) {
    std::vector<std::string> out;
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    while (out.size() + 1 < parts) {
        size_t cut = rest.find('\0');
        if (cut == std::string_view::npos) break;
        out.emplace_back(rest.substr(0, cut));
        rest.remove_prefix(cut + 1);
    }
    out.emplace_back(rest);
    out.resize(parts);
    return out;
}

/// Only our own faults (exceptions) reach the console; the expected error lines of damaged input would
/// slow the run down to a crawl.
inline void QuietLog() {
    Engine::Log::SetConsoleLevel(Engine::LogType::Exception);
}

/// A broken property: report it and stop, so libFuzzer keeps the input as a crash.
[[noreturn]] inline void Fail(const char* what) {
    std::fprintf(stderr, "fuzz property failed: %s\n", what);
    std::abort();
}

}  // namespace Fuzz
