#pragma once
// Engine log: levels, stack traces and hooks. Thread-safe; any thread may log.
#include <functional>
#include <mutex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogType { Log = 0, Warning = 1, Error = 2, Assert = 3, Exception = 4 };

/// Receives every log line: text, stack trace (empty for plain lines and warnings) and type.
using LogHook = std::function<void(const std::string& text, const std::string& trace, LogType type)>;

class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    /// An exception caught at an engine callback boundary; `where` names the callback.
    static void Exception(std::string_view what, std::string_view where = {});
    static void Write(LogType type, std::string_view text, std::string trace = {});

    /// Hook called only for lines logged on the main thread (the thread that created the engine).
    static int AddMainThreadHook(LogHook hook);
    /// Hook called for lines from every thread, on the logging thread.
    static int AddThreadedHook(LogHook hook);
    static void RemoveHook(int id);

    /// Lines below this level are not printed to stderr (hooks still see them). Default: Log.
    static void SetConsoleLevel(LogType minimum);
    static void MarkMainThread();
    static bool IsMainThread();
};

/// Current call stack, one frame a line, for error and exception lines.
std::string CaptureStackTrace(int skipFrames = 1);

namespace Detail {
inline void FormatArg(std::ostringstream& out, const std::string& s) {
    out << s;
}
inline void FormatArg(std::ostringstream& out, const char* s) {
    out << (s ? s : "");
}
inline void FormatArg(std::ostringstream& out, std::string_view s) {
    out << s;
}
inline void FormatArg(std::ostringstream& out, bool b) {
    out << (b ? "True" : "False");
}
template <class T>
void FormatArg(std::ostringstream& out, const T& v) {
    out << v;
}
}  // namespace Detail

/// Composite formatting with "{0}", "{1}" placeholders, as the game's log lines and word texts use them.
/// "{{" and "}}" stand for literal braces; a placeholder without an argument is kept as it is.
std::string FormatList(std::string_view pattern, const std::vector<std::string>& texts);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    std::vector<std::string> texts;
    texts.reserve(sizeof...(Args));
    (
        [&] {
            std::ostringstream out;
            Detail::FormatArg(out, args);
            texts.push_back(out.str());
        }(),
        ...);
    return FormatList(pattern, texts);
}

}  // namespace Engine
