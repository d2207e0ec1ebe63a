#pragma once
// Writes the run log to one file per run, "<persistent data>/ZorIdurLog/ZorIdur<yyyyMMddHHmmss>.txt",
// from a writer thread of its own so that logging threads never wait for the disk. Only the newest
// few run logs are kept (RunLogFiles).
//
// Threads: producers (any thread) append to the waiting queue under m_LogLock and wake the writer; the
// writer swaps the waiting queue with its empty writing queue under the lock and writes outside it.
// Entries are written in the order they were appended. Close() (or destruction) writes what is queued
// and joins the writer thread.
#include <atomic>
#include <condition_variable>
#include <ctime>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "framework/Log/CueILogOutput.h"

class CueFileLogOutput final : public CueILogOutput {
public:
    /// Folder of the run logs under the persistent data path.
    static constexpr const char* LogPath = "ZorIdurLog";

    /// Opens this run's file under `persistentPath`, named after the local time now, and starts the writer.
    explicit CueFileLogOutput(std::string persistentPath);
    /// As above with the file named after `localStart` (tests).
    CueFileLogOutput(std::string persistentPath, const std::tm& localStart);
    ~CueFileLogOutput() override;
    CueFileLogOutput(const CueFileLogOutput&) = delete;
    CueFileLogOutput& operator=(const CueFileLogOutput&) = delete;

    /// Any thread. Queues the entry; while the file is not open the entry is dropped and counted.
    void Log(const CueLogData& logData) override;
    /// Main thread. Writes every queued entry, joins the writer thread and closes the file; says once
    /// how many entries were dropped because the file could not be opened.
    void Close() override;

    /// "ZorIdur" + year (4 digits), month, day, hour (0-23), minute, second (2 digits each).
    static std::string FileNameFor(const std::tm& local);
    /// The line prefix of an entry: the local time in the form "MM/dd/yyyy HH:mm:ss".
    static std::string TimeText(const std::tm& local);
    /// 117 '-' characters: the line above and below an error entry.
    static const std::string& FrameLine();

    const std::string& filePath() const { return m_FilePath; }
    /// True while the file is open and entries are accepted.
    bool isRunning() const { return m_IsRunning.load(); }
    /// Entries dropped because the file was not open.
    long droppedCount() const;

private:
    void Open(const std::tm& localStart);
    void WriteLog();  ///< body of the writer thread
    void WriteEntry(const CueLogData& entry);

    std::string mDevicePersistentPath;
    std::string m_FilePath;
    std::vector<CueLogData> mWritingLogQueue;  ///< writer thread only
    std::vector<CueLogData> mWaitingLogQueue;  ///< guarded by mLogLock
    mutable std::mutex mLogLock;
    std::condition_variable m_LogPulse;
    bool m_StopRequested = false;  ///< guarded by mLogLock
    bool m_Closed = false;         ///< guarded by mLogLock
    long m_Dropped = 0;            ///< guarded by mLogLock
    std::atomic<bool> m_IsRunning{false};
    std::ofstream mLogWriter;  ///< writer thread only, once started
    std::thread mFileLogThread;
};
