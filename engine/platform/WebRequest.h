#pragma once
// Reading a package file by URL ("file:///.../StreamingAssets/Data/level.json", or a plain path), the way
// a download would: the read runs on a worker thread and its result is handed over on the main thread
// at the start of a later frame (WebRequestModule), so the caller may wait for isDone in a routine.
// The module owns the worker threads and joins them: none outlives the engine, and a completion and
// what it captures are destroyed on the main thread.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"

namespace Engine {

class WebRequest {
public:
    using Completion = std::function<void(const WebRequest&)>;

    /// Starts reading `url`. `onDone` runs on the main thread when the result is handed over.
    /// Without a current engine the read happens at once and the request is done on return.
    static std::shared_ptr<WebRequest> Get(std::string url, Completion onDone = {});

    const std::string& url() const { return m_Url; }
    /// True from the frame start that handed the result over (main thread).
    bool isDone() const { return m_Done; }
    /// Empty on success, else a sentence ("cannot read file /x: No such file or directory").
    const std::string& error() const { return m_Error; }
    const std::vector<std::uint8_t>& data() const { return m_Data; }
    std::string text() const { return std::string(m_Data.begin(), m_Data.end()); }

    /// Blocks the calling thread until the worker has stored its result; the next frame start hands
    /// it over. For callers that must wait for the read itself (tests, a loading screen with no frames).
    void WaitUntilRead() const;

    /// "file:///a/b%20c" -> "/a/b c"; plain paths unchanged; nullopt for other schemes.
    static std::optional<std::string> FilePathOfUrl(const std::string& url);

    explicit WebRequest(std::string url, Completion onDone);

private:
    friend class WebRequestModule;
    void Run();               ///< worker thread: reads into the pending fields
    bool IsFinished() const;  ///< any thread: Run has stored its result
    bool TryComplete();       ///< main thread: moves a finished result into the visible fields

    std::string m_Url;
    Completion m_OnDone;
    bool m_Done = false;
    std::string m_Error;
    std::vector<std::uint8_t> m_Data;

    mutable std::mutex m_Mutex;              ///< guards the pending fields below
    mutable std::condition_variable m_Read;  ///< signalled when m_Finished is set
    std::atomic<bool> m_Finished{false};
    std::string m_PendingError;
    std::vector<std::uint8_t> m_PendingData;
};

/// Runs each request on a worker thread and hands finished ones over at the start of each frame.
/// Added by WebRequest::Get when missing. Its destruction (with the engine) waits for the workers.
class WebRequestModule final : public EngineModule {
public:
    ~WebRequestModule() override;
    void OnFrameStart() override;
    /// Starts the request's worker thread.
    void Add(std::shared_ptr<WebRequest> request);
    std::size_t pendingCount() const { return m_Pending.size(); }
    /// Blocks until every pending request's worker has stored its result; the next frame start hands
    /// them all over (tests, a loading screen with no frames).
    void WaitForReads() const;

private:
    struct Job {
        std::shared_ptr<WebRequest> request;  ///< kept until the worker is joined
        std::thread worker;
    };
    std::vector<Job> m_Pending;
};

}  // namespace Engine
