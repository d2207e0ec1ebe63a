#pragma once
// One message of the run log and the interface of the places it is written to.
#include <string>

/// Levels of the run log (the engine's information, warning, assertion; error and exception are ERROR).
enum class CueLogLevel { LOG = 0, WARNING = 1, ASSERT = 2, ERROR = 3, MAX = 4 };

/// One logged message: its text, the stack trace the engine gave with it, and its level.
struct CueLogData {
    std::string Log;
    std::string Track;
    CueLogLevel Level = CueLogLevel::LOG;
};

/// A destination of run log messages. `Log` is called on whichever thread logged the message.
class CueILogOutput {
public:
    virtual ~CueILogOutput() = default;
    virtual void Log(const CueLogData& logData) = 0;
    /// Writes what is still queued and releases the destination. Idempotent.
    virtual void Close() = 0;
};
