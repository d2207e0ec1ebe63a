/*
 * Runs file reads and save writes on one worker thread, started by the first request, with a
 * single mutex guarding the queues and flags the threads share. Callers add a job under the lock
 * and signal m_Wake; Run takes it out, does the disk work unlocked, then relocks to publish the
 * outcome and signal m_IdleChanged. Reads queue in order and go ahead of a write, while writes
 * share one slot where the newest replaces a waiting one.
 */
#include "data/SaveFileIO.h"

#include <chrono>

#include "data/DataMaster.h"
#include "data/PlayerSaveFormat.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace Game {

SaveFileIO::~SaveFileIO() {
    {
        // The flag is set under the lock so the worker cannot miss it between testing its wait
        // condition and going to sleep.
        std::lock_guard lock(m_Mutex);
        m_Stop = true;
    }
    m_Wake.notify_all();
    if (m_Worker.joinable()) m_Worker.join();
}

void SaveFileIO::EnsureWorker() {
    if (!m_Worker.joinable()) m_Worker = std::thread([this] { Run(); });
}

void SaveFileIO::StartRead(std::string path, int readType) {
    {
        std::lock_guard lock(m_Mutex);
        m_Reads.push_back({std::move(path), readType});
        EnsureWorker();
    }
    m_Wake.notify_all();
}

std::optional<LocalStruct> SaveFileIO::TakeRead() {
    std::lock_guard lock(m_Mutex);
    if (m_ReadQueue.empty()) return std::nullopt;
    LocalStruct entry = std::move(m_ReadQueue.front());
    m_ReadQueue.pop_front();
    return entry;
}

void SaveFileIO::WaitForReads() {
    std::unique_lock lock(m_Mutex);
    m_IdleChanged.wait(lock, [this] { return m_Reads.empty() && !m_Reading; });
}

bool SaveFileIO::Write(std::string path, std::vector<uint8_t> data) {
    bool wasIdle;
    {
        std::lock_guard lock(m_Mutex);
        wasIdle = !m_Writing;
        // With A being written, Write(B) and then Write(C) both return false and C overwrites B in
        // the slot, so A is written and then C.
        m_WaitingWrite = WriteJob{std::move(path), std::move(data)};
        m_Writing = true;
        EnsureWorker();
    }
    m_Wake.notify_all();
    return wasIdle;
}

bool SaveFileIO::Idle() const {
    std::lock_guard lock(m_Mutex);
    return !m_Writing;
}

void SaveFileIO::WaitIdle() {
    std::unique_lock lock(m_Mutex);
    m_IdleChanged.wait(lock, [this] { return !m_Writing; });
}

void SaveFileIO::SetWriteDelayForTests(int milliseconds) {
    s_WriteDelayMs = milliseconds;
}

bool SaveFileIO::WriteNow(const std::string& path, const std::vector<uint8_t>& data) {
    return Engine::Files::WriteAtomically(path, data.data(), data.size());
}

void SaveFileIO::Run() {
    std::unique_lock lock(m_Mutex);
    for (;;) {
        m_Wake.wait(lock, [this] { return m_Stop || !m_Reads.empty() || m_WaitingWrite.has_value(); });
        // After a stop, reads still queued are dropped, but a waiting write is still handled by
        // the block below.
        if (!m_Reads.empty() && !m_Stop) {
            ReadJob job = std::move(m_Reads.front());
            m_Reads.pop_front();
            // m_Reads may now be empty, so this flag keeps WaitForReads blocked until the result
            // is in m_ReadQueue.
            m_Reading = true;
            lock.unlock();
            LocalStruct result{job.readType, {}};
            if (auto bytes = Engine::Files::ReadBytes(job.path, PlayerSaveFormat::MaxFileBytes)) {
                result.data = std::move(*bytes);
                DataMaster::Nuke(result.data);
            } else {
                result.readable = false;
                Engine::Log::Error(
                    Engine::Format("DataMaster : ReadFile() : cannot read {0} (or it holds more "
                                   "than {1} bytes)",
                                   job.path, PlayerSaveFormat::MaxFileBytes));
            }
            lock.lock();
            m_ReadQueue.push_back(std::move(result));
            m_Reading = false;
            m_IdleChanged.notify_all();
            continue;
        }
        if (m_WaitingWrite) {
            WriteJob job = std::move(*m_WaitingWrite);
            m_WaitingWrite.reset();
            lock.unlock();
            if (const int delay = s_WriteDelayMs.load(); delay > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(delay));
            if (WriteNow(job.path, job.data))
                Engine::Log::Info("file: " + job.path + " write suc");
            else
                Engine::Log::Error("DataMaster : WriteFile() : the save could not be written to " + job.path +
                                   "; the previous save is kept");
            lock.lock();
            // A write queued during the unlocked work keeps m_Writing true, so WaitIdle does not
            // return between the two.
            if (!m_WaitingWrite) {
                m_Writing = false;
                m_IdleChanged.notify_all();
            }
            continue;
        }
        // Reached only once the write slot is empty, so a stop first carries out the waiting
        // write.
        if (m_Stop) return;
    }
}

}  // namespace Game
