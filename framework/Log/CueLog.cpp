/*
 * Connects the engine's log hooks to the run log outputs. InitCueLog builds a Sink with the level
 * table, the main thread's id and the file output, then subscribes two hooks that share it; each
 * hook passes messages to Sink::Output, which hands them to the outputs. Shutdown undoes this in
 * reverse and is reached from both OnDestroy and the destructor.
 */
#include "framework/Log/CueLog.h"

#include "engine/core/Engine.h"
#include "engine/platform/Paths.h"
#include "framework/Log/CueFileLogOutput.h"

CueLog::~CueLog() {
    Shutdown();
}

CueLog::LogLevel CueLog::LevelOf(Engine::LogType type) {
    switch (type) {
        case Engine::LogType::Log:
            return LogLevel::LOG;
        case Engine::LogType::Warning:
            return LogLevel::WARNING;
        case Engine::LogType::Assert:
            return LogLevel::ASSERT;
        case Engine::LogType::Error:
            return LogLevel::ERROR;
        case Engine::LogType::Exception:
            return LogLevel::ERROR;
    }
    // Reached for a value outside the listed types, which is treated as plain information.
    return LogLevel::LOG;
}

void CueLog::OnInit() {
    sceneObject().engine().KeepAcrossLoads(sceneObject());
    InitCueLog();
}

void CueLog::InitCueLog() {
    auto sink = std::make_shared<Sink>();
    for (auto type : {Engine::LogType::Log, Engine::LogType::Warning, Engine::LogType::Error,
                      Engine::LogType::Assert, Engine::LogType::Exception})
        sink->logTypeLevelDict[static_cast<size_t>(type)] = LevelOf(type);
    // Records the calling thread as the main one, so this method has to run on the main thread or
    // both hooks would sort messages wrongly.
    sink->mainThreadID = std::this_thread::get_id();
    sink->logOutputList.push_back(std::make_unique<CueFileLogOutput>(Engine::Paths::persistentDataPath()));
    // Everything the hooks read is complete before they are subscribed, and only read afterwards.
    m_Sink = sink;
    // The two hooks test opposite conditions, so a message reported to both is output once. Each
    // captures its own shared pointer, which keeps the sink alive while a hook is running.
    m_MainThreadHook = Engine::Log::AddMainThreadHook(
        [sink](const std::string& log, const std::string& track, Engine::LogType type) {
            if (std::this_thread::get_id() == sink->mainThreadID) sink->Output(log, track, type);
        });
    m_AnyThreadHook = Engine::Log::AddThreadedHook(
        [sink](const std::string& log, const std::string& track, Engine::LogType type) {
            if (std::this_thread::get_id() != sink->mainThreadID) sink->Output(log, track, type);
        });
}

void CueLog::Sink::Output(const std::string& log, const std::string& track, Engine::LogType type) const {
    const size_t index = static_cast<size_t>(type);
    // The bound is checked before indexing, so a type beyond the table is logged as LOG.
    CueLogData data{log, track, index < logTypeLevelDict.size() ? logTypeLevelDict[index] : LogLevel::LOG};
    for (const auto& output : logOutputList) output->Log(data);
}

void CueLog::LogCallback(const std::string& log, const std::string& track, Engine::LogType type) {
    if (m_Sink && std::this_thread::get_id() == m_Sink->mainThreadID) m_Sink->Output(log, track, type);
}

void CueLog::LogMultiThreadCallback(const std::string& log, const std::string& track, Engine::LogType type) {
    if (m_Sink && std::this_thread::get_id() != m_Sink->mainThreadID) m_Sink->Output(log, track, type);
}

void CueLog::Output(const std::string& log, const std::string& track, Engine::LogType type) {
    if (m_Sink) m_Sink->Output(log, track, type);
}

void CueLog::Assert(bool condition, std::string_view info) {
    if (!condition) Engine::Log::Error(info);
}

std::string CueLog::logFilePath() const {
    if (!m_Sink) return {};
    // Gives the path of the first file output, and an empty string when there is none or after
    // Shutdown.
    for (const auto& output : m_Sink->logOutputList)
        if (auto* file = dynamic_cast<CueFileLogOutput*>(output.get())) return file->filePath();
    return {};
}

void CueLog::OnDestroy() {
    ComponentSingleton::OnDestroy();
    Shutdown();
}

void CueLog::Shutdown() {
    // Makes a second call harmless: the first one resets m_Sink, so the destructor finds nothing
    // left to do after OnDestroy.
    if (!m_Sink) return;
    // Unhooking comes before closing, so that messages logged by Close itself, such as its warning
    // about dropped entries, are not sent back to an output being closed.
    Engine::Log::RemoveHook(m_MainThreadHook);
    Engine::Log::RemoveHook(m_AnyThreadHook);
    m_MainThreadHook = m_AnyThreadHook = 0;
    // A thread inside a hook right now still holds the sink; Close makes its entry a counted drop
    // instead of a write after the file is closed. The writer thread is joined here, never left
    // running into the process exit.
    for (const auto& output : m_Sink->logOutputList) output->Close();
    m_Sink.reset();
}
