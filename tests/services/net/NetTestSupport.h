#pragma once
// Servers on 127.0.0.1 that the network tests talk to, and a log listener that can be waited on. Every
// wait has a generous limit only so that a broken client fails the test instead of hanging it.
#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>
#include <asio.hpp>

#include "engine/core/Log.h"
#include "framework/AppConst.h"

namespace NetTest {

using Bytes = std::vector<uint8_t>;
constexpr std::chrono::seconds WaitLimit{20};

/// A packet as the server frames it: markers, 5, the given length word, 10001, the body.
inline Bytes Frame(const std::string& body, uint32_t length) {
    Bytes packet = {0, 1, 2, 3, 4, 0, 0, 0, 5};
    for (int shift = 24; shift >= 0; shift -= 8) packet.push_back(static_cast<uint8_t>(length >> shift));
    packet.insert(packet.end(), {0x00, 0x00, 0x27, 0x11});
    packet.insert(packet.end(), body.begin(), body.end());
    return packet;
}
inline Bytes Frame(const std::string& body) {
    return Frame(body, static_cast<uint32_t>(body.size() + 4));
}

/// Forgets what a login chain has written.
inline void ResetAppConst() {
    AppConst::ServerTimeDifferToClientTime = 0;
    AppConst::UserID.clear();
    AppConst::SelectServerID = 0;
    AppConst::SocketServerIP.clear();
    AppConst::SocketServerPort.clear();
    AppConst::SocketServerToken.clear();
}

/// Every log line while alive; WaitFor blocks until a line with the given part has been logged.
class LogWaiter {
public:
    LogWaiter() {
        m_Hook = Engine::Log::AddThreadedHook(
            [this](const std::string& text, const std::string&, Engine::LogType) {
                {
                    std::lock_guard lock(m_Mutex);
                    m_Lines.push_back(text);
                }
                m_Changed.notify_all();
            });
    }
    ~LogWaiter() { Engine::Log::RemoveHook(m_Hook); }
    bool WaitFor(const std::string& part) {
        std::unique_lock lock(m_Mutex);
        return m_Changed.wait_for(lock, WaitLimit, [&] { return CountLocked(part) > 0; });
    }
    int Count(const std::string& part) const {
        std::lock_guard lock(m_Mutex);
        return CountLocked(part);
    }
    std::vector<std::string> Lines() const {
        std::lock_guard lock(m_Mutex);
        return m_Lines;
    }

private:
    int CountLocked(const std::string& part) const {
        int n = 0;
        for (const std::string& line : m_Lines) n += line.find(part) != std::string::npos;
        return n;
    }
    mutable std::mutex m_Mutex;
    std::condition_variable m_Changed;
    std::vector<std::string> m_Lines;
    int m_Hook = 0;
};

/// A TCP server for one client: records every byte received, sends what the test gives it. Its socket
/// work runs on a thread of its own.
class LoopbackSocketServer {
public:
    LoopbackSocketServer()
        : m_Acceptor(m_Io, asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)) {
        m_Acceptor.async_accept(m_Socket, [this](const asio::error_code& ec) {
            if (ec) return;
            {
                std::lock_guard lock(m_Mutex);
                m_Connected = true;
            }
            m_Changed.notify_all();
            Read();
        });
        m_Thread = std::thread([this] { m_Io.run(); });
    }
    ~LoopbackSocketServer() {
        asio::post(m_Io, [this] {
            asio::error_code ignored;
            m_Acceptor.close(ignored);
            m_Socket.close(ignored);
        });
        m_Work.reset();
        m_Thread.join();
    }
    int Port() const { return m_Acceptor.local_endpoint().port(); }

    /// Blocks until at least `count` bytes have arrived (or the client closed); returns all received.
    Bytes WaitForBytes(std::size_t count) {
        std::unique_lock lock(m_Mutex);
        m_Changed.wait_for(lock, WaitLimit, [&] { return m_Received.size() >= count || m_PeerClosed; });
        return m_Received;
    }
    /// Blocks until the client has closed its end; false when it never did.
    bool WaitForPeerClose() {
        std::unique_lock lock(m_Mutex);
        return m_Changed.wait_for(lock, WaitLimit, [&] { return m_PeerClosed; });
    }
    /// Writes `bytes` to the client once it is connected; returns when they are written.
    void Send(const Bytes& bytes) {
        {
            std::unique_lock lock(m_Mutex);
            m_Changed.wait_for(lock, WaitLimit, [&] { return m_Connected; });
        }
        std::promise<void> written;
        asio::post(m_Io, [&] {
            asio::error_code ignored;
            asio::write(m_Socket, asio::buffer(bytes), ignored);
            written.set_value();
        });
        written.get_future().wait();
    }
    /// Ends the connection from the server's side.
    void CloseConnection() {
        std::promise<void> done;
        asio::post(m_Io, [&] {
            asio::error_code ignored;
            m_Socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
            done.set_value();
        });
        done.get_future().wait();
    }

private:
    void Read() {
        m_Socket.async_read_some(asio::buffer(m_Buffer), [this](const asio::error_code& ec, std::size_t n) {
            {
                std::lock_guard lock(m_Mutex);
                m_Received.insert(m_Received.end(), m_Buffer.begin(),
                                  m_Buffer.begin() + static_cast<long>(n));
                if (ec) m_PeerClosed = true;
            }
            m_Changed.notify_all();
            if (!ec) Read();
        });
    }

    asio::io_context m_Io;
    asio::executor_work_guard<asio::io_context::executor_type> m_Work{m_Io.get_executor()};
    asio::ip::tcp::acceptor m_Acceptor;
    asio::ip::tcp::socket m_Socket{m_Io};
    std::array<uint8_t, 65536> m_Buffer{};
    std::thread m_Thread;
    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    Bytes m_Received;
    bool m_Connected = false;
    bool m_PeerClosed = false;
};

/// An HTTP server answering the login chain's form posts from a script keyed by message kind.
class LoopbackHttpServer {
public:
    struct Request {
        std::string path, body, contentType, contentLength, cookie;
    };
    struct Reply {
        std::string body;
        std::string setCookie;  ///< empty: no Set-Cookie header
    };

    explicit LoopbackHttpServer(httplib::Server* server = nullptr) : m_Server(server ? server : &m_Plain) {
        m_Server->Post(".*",
                       [this](const httplib::Request& req, httplib::Response& res) { Handle(req, res); });
        m_Port = m_Server->bind_to_any_port("127.0.0.1");
        m_Thread = std::thread([this] { m_Server->listen_after_bind(); });
        // stop() only ends a server that has begun its accept loop; it begins at once (the socket is
        // already listening), so this wait is short.
        while (!m_Server->is_running()) std::this_thread::yield();
    }
    ~LoopbackHttpServer() {
        Release();
        m_Server->stop();
        m_Thread.join();
    }
    std::string Endpoint(const std::string& scheme = "http") const {
        return scheme + "://127.0.0.1:" + std::to_string(m_Port);
    }

    /// The reply to requests whose body starts "p={'m':<kind>".
    void Script(int kind, Reply reply) {
        std::lock_guard lock(m_Mutex);
        m_Script[kind] = std::move(reply);
    }
    /// Requests of that kind wait until Release (or the server stops) and are then answered.
    void Stall(int kind) {
        std::lock_guard lock(m_Mutex);
        m_Stalled = kind;
    }
    void Release() {
        {
            std::lock_guard lock(m_Mutex);
            m_Stalled = -100;
        }
        m_Changed.notify_all();
    }
    std::vector<Request> Requests() const {
        std::lock_guard lock(m_Mutex);
        return m_Requests;
    }

private:
    static int KindOf(const std::string& body) {
        const std::string prefix = "p={'m':";
        if (body.rfind(prefix, 0) != 0) return -1;
        return std::atoi(body.c_str() + prefix.size());
    }
    void Handle(const httplib::Request& req, httplib::Response& res) {
        std::unique_lock lock(m_Mutex);
        m_Requests.push_back({req.path, req.body, req.get_header_value("Content-Type"),
                              req.get_header_value("Content-Length"), req.get_header_value("Cookie")});
        const int kind = KindOf(req.body);
        m_Changed.wait(lock, [&] { return m_Stalled != kind; });
        auto it = m_Script.find(kind);
        if (it == m_Script.end()) {
            res.status = 404;
            return;
        }
        if (!it->second.setCookie.empty()) res.set_header("Set-Cookie", it->second.setCookie);
        res.set_content(it->second.body, "application/json");
    }

    httplib::Server m_Plain;
    httplib::Server* m_Server;
    int m_Port = 0;
    std::thread m_Thread;
    mutable std::mutex m_Mutex;
    std::condition_variable m_Changed;
    std::map<int, Reply> m_Script;
    std::vector<Request> m_Requests;
    int m_Stalled = -100;
};

}  // namespace NetTest
