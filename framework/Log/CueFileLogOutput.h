#pragma once
// Writes the run log to one file per run, "<persistent data>/ZorIdurLog/ZorIdur<yyyyMMddHHmmss>.txt",
// from a writer thread of its own so that logging threads never wait for the disk. Only the newest
// few run logs are kept (RunLogFiles).
//
// Threads: producers (any thread) append to the waiting queue under m_LogLock and wake the writer; the
// writer swaps the waiting queue with its empty writing queue under the lock and writes outside it.
// Entries are written in the order they were appended. Close() (or destruction) writes what is queued
// and joins the writer thread.
//
// Each entry's text is written escaped (LogText::Escape), so one entry is one line whatever it holds.
// A line equal to the one before is counted instead of written again, and the count follows as one
// line. A file stops growing at its size limit: the last line then says so, and later entries are
// dropped before they are queued.
#include <atomic>
#include <condition_variable>
#include <cstdint>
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
    /// Largest size of one run's file, in bytes (the closing note included).
    static constexpr std::uintmax_t DefaultMaxBytes = 8u * 1024 * 1024;

    /// As above with the file named after `localStart` and an other size limit (tests).
    CueFileLogOutput(std::string persistentPath, const std::tm& localStart,
                     std::uintmax_t maxBytes = DefaultMaxBytes);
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
    /// True once the file has reached its size limit.
    bool isFull() const { return m_Full.load(); }

private:
    void Open(const std::tm& localStart);
    void WriteLog();  ///< body of the writer thread
    void WriteEntry(const CueLogData& entry);
    /// The line saying how often the last line was repeated, when it was. Writer thread.
    void WriteRepeats();
    /// Appends `text` unless that would pass the size limit; the first time it would, writes the note
    /// that the file is cut instead. Writer thread.
    void WriteCapped(const std::string& text);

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
    std::atomic<bool> m_Full{false};
    const std::uintmax_t m_MaxBytes;
    std::uintmax_t m_Written = 0;  ///< bytes in the file; writer thread only, once started
    std::string m_LastLine;        ///< the escaped text of the last entry written; writer thread
    long m_Repeats = 0;            ///< entries equal to m_LastLine not written since; writer thread
    std::ofstream mLogWriter;      ///< writer thread only, once started
    std::thread mFileLogThread;
};
