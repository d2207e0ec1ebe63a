/*
 * Writes log lines to stderr and passes them to registered hooks, with helpers that capture a
 * stack trace and fill numbered placeholders. One mutex guards the shared hooks, console level and
 * main thread id. The write path copies the matching hooks under that mutex and calls them after
 * releasing it, so a hook may itself log, add or remove hooks without deadlock. A flag kept for
 * each thread stops a logging hook from calling the hooks again.
 */
#include "engine/core/Log.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>

namespace Engine {
namespace {

struct HookEntry {
    int id;
    bool mainThreadOnly;
    LogHook hook;
};

struct LogState {
    std::mutex mutex;
    std::vector<HookEntry> hooks;
    int nextId = 1;
    LogType consoleLevel = LogType::Log;
    // The thread that first touches the state counts as the main one until MarkMainThread replaces
    // it.
    std::thread::id mainThread = std::this_thread::get_id();
};

LogState& State() {
    static LogState* state = new LogState();  // never destroyed: threads may log during exit
    return *state;
}

thread_local bool t_InHook = false;

const char* TypeTag(LogType type) {
    switch (type) {
        case LogType::Log:
            return "info";
        case LogType::Warning:
            return "warning";
        case LogType::Error:
            return "error";
        case LogType::Assert:
            return "assert";
        case LogType::Exception:
            return "exception";
    }
    return "?";
}

std::string Demangle(const char* symbol) {
    // backtrace_symbols gives "binary(mangled+0x1f) [0x...]".
    std::string line(symbol);
    auto open = line.find('(');
    auto plus = line.find('+', open == std::string::npos ? 0 : open);
    // With no symbol name between the parenthesis and the plus, as in "app(+0x1f)", the raw line
    // is returned.
    if (open == std::string::npos || plus == std::string::npos || plus <= open + 1) return line;
    std::string mangled = line.substr(open + 1, plus - open - 1);
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence the std::free deleter.
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), std::free);
    if (status != 0 || !name) return line;
    return std::string(name.get()) + line.substr(plus);
}

}  // namespace

std::string CaptureStackTrace(int skipFrames) {
    void* frames[48];
    int count = backtrace(frames, 48);
    char** symbols = backtrace_symbols(frames, count);
    std::string trace;
    // Frame 0 is this function, so a skip of 2 also drops its direct caller. A null symbol array
    // gives an empty trace.
    for (int i = skipFrames; i < count && symbols; ++i) {
        trace += Demangle(symbols[i]);
        trace += '\n';
    }
    // One free is enough: the strings live in the same block as the array.
    std::free(symbols);
    return trace;
}

std::string FormatList(std::string_view pattern, const std::vector<std::string>& texts) {
    std::string result;
    result.reserve(pattern.size() + 16);
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        // Doubled braces are tested before placeholders, so "{{0}}" becomes "{0}" and is not
        // filled in.
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            result += c;
            ++i;
            continue;
        }
        if (c == '{') {
            size_t close = pattern.find('}', i);
            if (close != std::string_view::npos && close > i + 1) {
                size_t index = 0;
                bool digits = true;
                for (size_t k = i + 1; k < close; ++k) {
                    char d = pattern[k];
                    if (d < '0' || d > '9') {
                        digits = false;
                        break;
                    }
                    index = index * 10 + static_cast<size_t>(d - '0');
                }
                // With two texts "{1}" gives the second, while "{2}", "{x}" and "{}" fall through
                // and are copied as they stand.
                if (digits && index < texts.size()) {
                    result += texts[index];
                    i = close;
                    continue;
                }
            }
        }
        result += c;
    }
    return result;
}

void Log::MarkMainThread() {
    std::lock_guard lock(State().mutex);
    State().mainThread = std::this_thread::get_id();
}

bool Log::IsMainThread() {
    std::lock_guard lock(State().mutex);
    return State().mainThread == std::this_thread::get_id();
}

void Log::SetConsoleLevel(LogType minimum) {
    std::lock_guard lock(State().mutex);
    State().consoleLevel = minimum;
}

void Log::Write(LogType type, std::string_view text, std::string trace) {
    LogState& state = State();
    std::vector<LogHook> toCall;
    bool print = false;
    {
        std::lock_guard lock(state.mutex);
        print = static_cast<int>(type) >= static_cast<int>(state.consoleLevel);
        bool onMain = state.mainThread == std::this_thread::get_id();
        for (const auto& entry : state.hooks) {
            // Hooks are copied, so one removed by another thread after this block can still
            // receive the current line.
            if (!entry.mainThreadOnly || onMain) toCall.push_back(entry.hook);
        }
    }
    std::string line(text);
    // Printing comes before the hook check, so a line logged inside a hook still reaches stderr.
    if (print) {
        std::fprintf(stderr, "[%s] %s\n", TypeTag(type), line.c_str());
        if (!trace.empty() && type >= LogType::Error) std::fprintf(stderr, "%s", trace.c_str());
    }
    if (t_InHook) return;  // a hook that logs must not recurse into the hooks
    t_InHook = true;
    for (auto& hook : toCall) {
        // An escaping exception would leave t_InHook set, silencing the hooks on this thread from
        // then on, and would skip the remaining hooks.
        try {
            hook(line, trace, type);
        } catch (...) {
            std::fprintf(stderr, "[error] log hook threw\n");
        }
    }
    t_InHook = false;
}

void Log::Info(std::string_view text) {
    Write(LogType::Log, text);
}
void Log::Warning(std::string_view text) {
    Write(LogType::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogType::Error, text, CaptureStackTrace(2));
}

void Log::Exception(std::string_view what, std::string_view where) {
    std::string text(what);
    if (!where.empty()) text = std::string(where) + ": " + text;
    Write(LogType::Exception, text, CaptureStackTrace(2));
}

int Log::AddMainThreadHook(LogHook hook) {
    std::lock_guard lock(State().mutex);
    // Ids count up from 1 and are not handed out again after a removal, so RemoveHook with an old
    // id matches nothing.
    int id = State().nextId++;
    State().hooks.push_back({id, true, std::move(hook)});
    return id;
}

int Log::AddThreadedHook(LogHook hook) {
    std::lock_guard lock(State().mutex);
    int id = State().nextId++;
    State().hooks.push_back({id, false, std::move(hook)});
    return id;
}

void Log::RemoveHook(int id) {
    std::lock_guard lock(State().mutex);
    std::erase_if(State().hooks, [id](const HookEntry& e) { return e.id == id; });
}

}  // namespace Engine
