#pragma once
// The background side of the file loader: one worker thread that reads files and writes the save
// file. A write replaces the file atomically (temporary file, flush, rename), so a crash at any moment
// leaves the old or the new save whole. A write asked for while one is running is not lost: the latest
// such request is written as soon as the running write ends. Finished reads wait in a locked queue
// until the main thread takes them.
//
// Threads: every public method may be called from the main thread; the worker is the only other
// thread. The destructor finishes a write in flight (and the one waiting behind it), then joins.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Game {

/// A finished read: its read id and the file's bytes as read (unscrambled).
struct LocalStruct {
    int mid = 0;
    std::vector<uint8_t> data;
    /// False when the file could not be read (then `data` is empty): not the same as an empty file.
    bool readable = true;
};

class SaveFileIO {
public:
    SaveFileIO() = default;
    ~SaveFileIO();
    SaveFileIO(const SaveFileIO&) = delete;
    SaveFileIO& operator=(const SaveFileIO&) = delete;

    /// Reads the file on the worker, unscrambles it and queues the result under `readType`. A file that
    /// cannot be read queues an unreadable result (logged), so a waiting reader is always answered.
    void StartRead(std::string path, int readType);
    /// Takes the oldest finished read, if any.
    std::optional<LocalStruct> TakeRead();
    /// Blocks until every read started so far has finished and waits to be taken (tests, so they wait
    /// for the event rather than for time).
    void WaitForReads();

    /// Queues `data` (already scrambled) to replace the file. True when the writer was idle; false when
    /// a write is running and this one will follow it (replacing any older write still waiting).
    bool Write(std::string path, std::vector<uint8_t> data);
    /// No write running or waiting.
    bool Idle() const;
    /// Blocks until no write is running or waiting (quit, tests).
    void WaitIdle();

    /// The write itself, on the calling thread: scrambled bytes over the file, atomically.
    static bool WriteNow(const std::string& path, const std::vector<uint8_t>& data);
    /// A slowed writer (tests that kill the game between the backup and the file): the worker waits
    /// this long before each write. 0 (the default): no wait.
    static void SetWriteDelayForTests(int milliseconds);

private:
    struct ReadJob {
        std::string path;
        int readType;
    };
    struct WriteJob {
        std::string path;
        std::vector<uint8_t> data;
    };

    void EnsureWorker();  ///< with m_Mutex held
    void Run();

    mutable std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::condition_variable m_IdleChanged;
    std::deque<ReadJob> m_Reads;
    std::optional<WriteJob> m_WaitingWrite;
    bool m_Writing = false;  ///< a write is running or waiting
    bool m_Reading = false;  ///< the worker is reading a file
    bool m_Stop = false;
    std::deque<LocalStruct> m_ReadQueue;  ///< finished reads (guarded by m_Mutex too)
    std::thread m_Worker;
    static inline std::atomic<int> s_WriteDelayMs{0};
};

}  // namespace Game
