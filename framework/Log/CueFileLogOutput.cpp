/*
 * Turns log entries from any thread into lines of one text file. Log appends to a waiting queue
 * under mLogLock; the writer thread runs WriteLog, which swaps that queue out and gives each entry
 * to WriteEntry, where repeats are folded and text goes through the size check of WriteCapped.
 * Open runs before the writer starts, and its success, held in m_IsRunning, decides whether
 * entries are queued or dropped. Close raises the stop flag, waits for the writer to drain the
 * queue, then closes the stream.
 */
#include "framework/Log/CueFileLogOutput.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "framework/Log/LogText.h"
#include "framework/Log/RunLogFiles.h"

namespace {

std::tm LocalNow() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    // localtime_r fills the caller's own struct, so the constructing thread and the writer threads
    // do not share a static buffer.
    localtime_r(&now, &local);
    return local;
}

}  // namespace

CueFileLogOutput::CueFileLogOutput(std::string persistentPath)
    : CueFileLogOutput(std::move(persistentPath), LocalNow()) {}

CueFileLogOutput::CueFileLogOutput(std::string persistentPath, const std::tm& localStart,
                                   std::uintmax_t maxBytes)
    : mDevicePersistentPath(std::move(persistentPath)), m_MaxBytes(maxBytes) {
    // Must come before the thread starts: it sets the stream, m_Written and m_IsRunning without a
    // lock, and starting the thread makes them visible to the writer.
    Open(localStart);
    // Started in both cases; without an open file it ends at once.
    mFileLogThread = std::thread([this] { WriteLog(); });
}

CueFileLogOutput::~CueFileLogOutput() {
    Close();
}

std::string CueFileLogOutput::FileNameFor(const std::tm& local) {
    // Zero-padded: without it 1 November 1:02:03 and 11 January 10:20:03 would share one name.
    char name[64];
    // std::tm counts years from 1900 and months from 0, so tm_year 100 with tm_mon 0 gives
    // "ZorIdur200001" before the day.
    std::snprintf(name, sizeof name, "ZorIdur%04d%02d%02d%02d%02d%02d", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return name;
}

std::string CueFileLogOutput::TimeText(const std::tm& local) {
    char text[96];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", local.tm_mon + 1, local.tm_mday,
                  local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

const std::string& CueFileLogOutput::FrameLine() {
    static const std::string line(117, '-');
    return line;
}

void CueFileLogOutput::Open(const std::tm& localStart) {
    namespace fs = std::filesystem;
    m_FilePath = Engine::Format("{0}/{1}/{2}.txt", mDevicePersistentPath, LogPath, FileNameFor(localStart));
    std::error_code ec;
    fs::path folder = fs::path(m_FilePath).parent_path();
    if (!fs::is_directory(folder, ec)) fs::create_directories(folder, ec);
    if (ec) {
        Engine::Log::Error(Engine::Format("CueFileLogOutput() : cannot make the folder {0}: {1}",
                                          folder.string(), ec.message()));
        return;
    }
    // Two runs whose start times give the same name share the file: append, so no run's log is lost.
    mLogWriter.open(m_FilePath, std::ios::out | std::ios::app | std::ios::binary);
    if (!mLogWriter.is_open()) {
        Engine::Log::Error(Engine::Format("CueFileLogOutput() : cannot open the log file {0}", m_FilePath));
        return;
    }
    // Because the file is appended to, bytes already in it count towards the size limit.
    const std::uintmax_t existing = fs::file_size(m_FilePath, ec);
    m_Written = ec ? 0 : existing;
    // Set last among the writer's state: on the early returns above it stays false, which ends
    // WriteLog at once and makes Log drop entries.
    m_IsRunning = true;
    RunLogFiles::Prune(folder.string(), RunLogFiles::Kept, m_FilePath);
}

long CueFileLogOutput::droppedCount() const {
    std::lock_guard lock(mLogLock);
    return m_Dropped;
}

void CueFileLogOutput::Log(const CueLogData& logData) {
    {
        std::lock_guard lock(mLogLock);
        // Without an open file nothing would ever drain the queue: drop instead of growing without bound.
        if (!m_IsRunning || m_StopRequested) {
            ++m_Dropped;
            return;
        }
        if (m_Full) return;  // the file is cut: nothing more reaches it
        mWaitingLogQueue.push_back(logData);
    }
    m_LogPulse.notify_one();
}

void CueFileLogOutput::Close() {
    long dropped = 0;
    {
        std::lock_guard lock(mLogLock);
        if (m_Closed) return;
        m_Closed = true;
        m_StopRequested = true;
        // Copied as the stop is requested, so entries refused from now on do not enter the warning
        // below, which is about a file that failed to open.
        dropped = m_Dropped;
    }
    m_LogPulse.notify_all();
    // The join comes before closing the stream, since the writer uses it until its last queued
    // entry and repeat count are out.
    if (mFileLogThread.joinable()) mFileLogThread.join();
    m_IsRunning = false;
    if (mLogWriter.is_open()) mLogWriter.close();
    if (dropped > 0) {
        Engine::Log::Warning(Engine::Format(
            "CueFileLogOutput.Close() : the log file {0} could not be opened; {1} entries were dropped",
            m_FilePath, dropped));
    }
}

void CueFileLogOutput::WriteLog() {
    if (!m_IsRunning) return;
    for (;;) {
        if (!mWritingLogQueue.empty()) {
            for (const CueLogData& entry : mWritingLogQueue) WriteEntry(entry);
            mWritingLogQueue.clear();
            continue;
        }
        std::unique_lock lock(mLogLock);
        // The condition is tested under the lock before sleeping, so an entry queued while the
        // writer was busy is noticed even though its notification found nobody waiting.
        m_LogPulse.wait(lock, [this] { return !mWaitingLogQueue.empty() || m_StopRequested; });
        // The queue is tested rather than the stop flag: a stop with entries still waiting goes on
        // to the swap and writes them first.
        if (mWaitingLogQueue.empty()) {  // asked to stop and everything is written
            lock.unlock();
            WriteRepeats();
            return;
        }
        // The writing queue is empty here, so producers get an empty vector back and the lock is
        // held for a swap, not for disk work.
        std::swap(mWritingLogQueue, mWaitingLogQueue);
    }
}

void CueFileLogOutput::WriteEntry(const CueLogData& entry) {
    std::string line = LogText::Escape(entry.Log);
    // Texts A, A, A, B give the line A, a note of 2 repeats, then B. An empty m_LastLine means
    // there is nothing to compare with, so empty texts are not folded.
    if (entry.Level != CueLogLevel::ERROR && !m_LastLine.empty() && line == m_LastLine) {
        ++m_Repeats;
        return;
    }
    // The pending count has to go out before the new entry, since its text refers to the line
    // above it.
    WriteRepeats();
    // The time is taken when the entry is written, not when it was queued.
    const std::string time = TimeText(LocalNow());
    std::string text;
    if (entry.Level == CueLogLevel::ERROR) {
        text.reserve(FrameLine().size() * 2 + line.size() + entry.Track.size() + 32);
        text += FrameLine();
        text += '\n';
        text += time;
        text += '\t';
        text += line;
        text += "\n\n";
        text += entry.Track;
        if (entry.Track.empty() || entry.Track.back() != '\n') text += '\n';
        text += FrameLine();
        text += '\n';
        m_LastLine.clear();  // a framed error is never folded into a repeat count
    } else {
        text = time + '\t' + line + '\n';
        m_LastLine = std::move(line);
    }
    WriteCapped(text);
}

void CueFileLogOutput::WriteRepeats() {
    if (m_Repeats == 0) return;
    const long repeats = m_Repeats;
    m_Repeats = 0;
    WriteCapped(
        Engine::Format("{0}\t(the line above was repeated {1} more times)\n", TimeText(LocalNow()), repeats));
}

void CueFileLogOutput::WriteCapped(const std::string& text) {
    if (m_Full) return;
    // Room is kept for the note, so that the file ends with it and never passes the limit.
    constexpr std::uintmax_t NoteRoom = 160;
    // With a limit of 1000 and 800 bytes written, a text of 40 bytes still fits (800 + 40 + 160 =
    // 1000), while 41 bytes cuts the file.
    if (m_Written + text.size() + NoteRoom > m_MaxBytes) {
        const std::string note = Engine::Format(
            "{0}\tthe run log reached its size limit of {1} bytes: later entries are left out\n",
            TimeText(LocalNow()), m_MaxBytes);
        // A file that was already nearly full when opened may lack room even for the note, which
        // is then left out.
        if (m_Written + note.size() <= m_MaxBytes) {
            mLogWriter << note;
            m_Written += note.size();
        }
        mLogWriter.flush();
        // Once set, this stays set: a later, shorter entry is not squeezed in. It is atomic
        // because Log reads it on other threads.
        m_Full = true;
        return;
    }
    mLogWriter << text;
    mLogWriter.flush();  // each entry reaches the disk when written: a crash loses nothing already logged
    m_Written += text.size();
}
