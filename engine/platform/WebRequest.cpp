/*
 * Reads a file named by a URL or plain path on a worker thread and delivers the result on the main
 * thread. Run stores the outcome in pending fields under a mutex and raises the finished flag; at
 * a frame start the module joins the worker, and TryComplete moves the outcome into the visible
 * fields and calls the completion. Without a current engine, Get does both steps itself before it
 * returns.
 */
#include "engine/platform/WebRequest.h"

#include <cerrno>
#include <cstring>
#include <thread>

#include "engine/platform/Files.h"

namespace Engine {
namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

WebRequest::WebRequest(std::string url, Completion onDone)
    : m_Url(std::move(url)), m_OnDone(std::move(onDone)) {}

// A plain path is returned as it is, with no percent decoding. In a file URL "%20" becomes 2 * 16
// + 0 = 32, a space, while an incomplete or non-hex escape such as "%2" at the end stays literal.
std::optional<std::string> WebRequest::FilePathOfUrl(const std::string& url) {
    const std::string_view scheme = "file://";
    if (url.compare(0, scheme.size(), scheme) != 0) {
        if (url.find("://") != std::string::npos) return std::nullopt;  // http and others are not served
        return url;
    }
    std::string rest = url.substr(scheme.size());
    // "file://localhost/a" names "/a"; "file:///a" too.
    if (rest.compare(0, 9, "localhost") == 0) rest.erase(0, 9);
    std::string path;
    for (size_t i = 0; i < rest.size(); ++i) {
        if (rest[i] == '%' && i + 2 < rest.size() && HexValue(rest[i + 1]) >= 0 &&
            HexValue(rest[i + 2]) >= 0) {
            path += static_cast<char>(HexValue(rest[i + 1]) * 16 + HexValue(rest[i + 2]));
            i += 2;
        } else {
            path += rest[i];
        }
    }
    return path;
}

void WebRequest::Run() {
    std::string error;
    std::vector<std::uint8_t> data;
    if (auto path = FilePathOfUrl(m_Url)) {
        // Cleared so that an error left by an earlier call is not reported; if it is still 0 after
        // the failure, ENOENT stands in.
        errno = 0;
        if (auto bytes = Files::IsFile(*path) ? Files::ReadBytes(*path) : std::nullopt)
            data = std::move(*bytes);
        else
            error = "cannot read file " + *path + ": " + std::strerror(errno ? errno : ENOENT);
    } else {
        error = "unsupported URL " + m_Url;
    }
    {
        // The flag is set under the mutex so that a waiter cannot test it, miss the notification
        // and then sleep for good.
        std::lock_guard lock(m_Mutex);
        m_PendingError = std::move(error);
        m_PendingData = std::move(data);
        m_Finished.store(true, std::memory_order_release);
    }
    m_Read.notify_all();
}

void WebRequest::WaitUntilRead() const {
    std::unique_lock lock(m_Mutex);
    m_Read.wait(lock, [this] { return m_Finished.load(std::memory_order_acquire); });
}

bool WebRequest::IsFinished() const {
    return m_Finished.load(std::memory_order_acquire);
}

bool WebRequest::TryComplete() {
    if (!IsFinished()) return false;
    {
        std::lock_guard lock(m_Mutex);
        m_Error = std::move(m_PendingError);
        m_Data = std::move(m_PendingData);
    }
    // Set before the completion runs, so the callback sees a finished request with its error and
    // data in place.
    m_Done = true;
    if (m_OnDone) {
        // Moving the callback out makes it run once and destroys its captures at the end of this
        // block, which also frees a request that its own callback captured.
        Completion done = std::move(m_OnDone);
        Engine::Guard("WebRequest completion", [&] { done(*this); });
    }
    return true;
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url, Completion onDone) {
    auto request = std::make_shared<WebRequest>(std::move(url), std::move(onDone));
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) {
        request->Run();
        request->TryComplete();
        return request;
    }
    WebRequestModule* module = engine->GetModule<WebRequestModule>();
    if (!module) module = &engine->AddModule<WebRequestModule>();
    module->Add(request);
    return request;
}

void WebRequestModule::Add(std::shared_ptr<WebRequest> request) {
    // The worker borrows the request: the job keeps it alive until the worker is joined, so the last
    // reference never goes on the worker thread.
    WebRequest* raw = request.get();
    // The raw pointer has to be taken first, because this move empties request.
    m_Pending.push_back({std::move(request), std::thread([raw] { raw->Run(); })});
}

void WebRequestModule::WaitForReads() const {
    for (const Job& job : m_Pending) job.request->WaitUntilRead();
}

// Destroying a joinable std::thread ends the process, so the workers are joined first. Completions
// of requests still pending are not run.
WebRequestModule::~WebRequestModule() {
    for (Job& job : m_Pending)
        if (job.worker.joinable()) job.worker.join();
}

void WebRequestModule::OnFrameStart() {
    // Completions may start new requests: walk a snapshot and keep what is added meanwhile.
    std::vector<Job> pending;
    pending.swap(m_Pending);
    std::vector<Job> still;
    for (Job& job : pending) {
        if (!job.request->IsFinished()) {
            still.push_back(std::move(job));
            continue;
        }
        job.worker.join();  // it has stored its result and is returning
        job.request->TryComplete();
    }
    // Requests started by completions go behind those still being read, which keeps the order of
    // starting.
    for (Job& job : m_Pending) still.push_back(std::move(job));
    m_Pending = std::move(still);
}

}  // namespace Engine
