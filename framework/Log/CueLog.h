#pragma once
// The run log: every message written to the engine's log during a run, on any thread, is handed to the
// log's outputs (one file per run, written by CueFileLogOutput's own thread). Made first at start-up,
// kept across scene loads, lives until the application ends.
//
// Threads: the engine calls the any-thread hook on every logging thread and, for main-thread messages,
// the main-thread hook as well; each hook passes on only its own side, so every message is handed on
// exactly once, on the thread that logged it. The hooks hold the shared sink, not the component, so a
// message logged on another thread while the component is being destroyed never reaches freed memory.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "framework/Log/CueILogOutput.h"
#include "framework/Singleton/ComponentSingleton.h"

class CueLog : public Game::ComponentSingleton<CueLog> {
public:
    using LogLevel = CueLogLevel;
    using LogData = CueLogData;

    ~CueLog() override;

    /// Main-thread hook: passes the message on only when called on the main thread.
    void LogCallback(const std::string& log, const std::string& track, Engine::LogType type);
    /// Any-thread hook: passes the message on only when called on another thread.
    void LogMultiThreadCallback(const std::string& log, const std::string& track, Engine::LogType type);
    /// Hands the message to every output, in order. Any thread.
    void Output(const std::string& log, const std::string& track, Engine::LogType type);

    /// Logs `info` as an engine error when `condition` is false.
    static void Assert(bool condition, std::string_view info);
    /// Level of an engine log type: error and exception are both ERROR.
    static LogLevel LevelOf(Engine::LogType type);

    /// Errors kept for the on-screen view (CueLogGUI); nothing in the game fills it.
    const std::vector<LogData>& cacheError() const { return m_CacheError; }
    std::vector<LogData>& cacheError() { return m_CacheError; }
    /// The file output's path, or "" before initialisation.
    std::string logFilePath() const;

    /// When the log's object is destroyed (application end): unsubscribes both hooks, then writes
    /// what is queued and closes the outputs.
    void OnDestroy() override;

protected:
    /// Keeps the object across scene loads and starts capturing.
    void OnInit() override;

private:
    struct Sink {
        std::array<LogLevel, 5> logTypeLevelDict{};
        std::thread::id mainThreadID;
        std::vector<std::unique_ptr<CueILogOutput>> logOutputList;
        void Output(const std::string& log, const std::string& track, Engine::LogType type) const;
    };

    void InitCueLog();
    void Shutdown();

    std::shared_ptr<Sink> m_Sink;
    std::vector<LogData> m_CacheError;
    int m_MainThreadHook = 0;
    int m_AnyThreadHook = 0;
};
