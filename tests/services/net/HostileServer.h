#pragma once
// A TCP server on 127.0.0.1 that misbehaves on purpose: each connection it accepts is handed to a
// script of the test, which may flood, trickle, send endless lines or reset. The server is bounded in
// time and bytes whatever the script does: it stops sending once its byte budget is spent or its time
// is up, and its destructor ends the connection and joins its thread.
#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <asio.hpp>

namespace NetTest {

class HostileServer {
public:
    /// One accepted connection, as the script sees it. Blocking calls on the server's thread.
    class Peer {
    public:
        /// Writes `bytes`; false once the client is gone, the budget is spent or the time is up.
        bool Send(std::string_view bytes) {
            if (!Going()) return false;
            const std::size_t room = m_Server.m_ByteLimit - m_Server.m_Sent;
            const std::size_t count = std::min(room, bytes.size());
            asio::error_code ec;
            asio::write(m_Socket, asio::buffer(bytes.data(), count), ec);
            if (!ec) m_Server.m_Sent += count;
            return !ec && count == bytes.size();
        }
        /// Reads what has arrived (blocking until something does); empty once the client is gone.
        std::string ReadSome() {
            std::string data(4096, '\0');
            asio::error_code ec;
            const std::size_t n = m_Socket.read_some(asio::buffer(data), ec);
            data.resize(ec ? 0 : n);
            return data;
        }
        /// Reads one HTTP request (headers and a Content-Length body) and returns its body.
        std::string ReadHttpRequest() {
            std::string in;
            std::size_t end = std::string::npos;
            while ((end = in.find("\r\n\r\n")) == std::string::npos && in.size() < 65536) {
                const std::string more = ReadSome();
                if (more.empty()) return {};
                in += more;
            }
            if (end == std::string::npos) return {};
            const std::size_t at = in.find("Content-Length: ");
            const std::size_t length = at == std::string::npos ? 0 : std::stoul(in.substr(at + 16));
            std::string body = in.substr(end + 4);
            while (body.size() < length) {
                const std::string more = ReadSome();
                if (more.empty()) break;
                body += more;
            }
            return body;
        }
        /// Ends the connection with a reset instead of an orderly close.
        void Reset() {
            asio::error_code ignored;
            m_Socket.set_option(asio::socket_base::linger(true, 0), ignored);
            m_Socket.close(ignored);
        }
        /// Still allowed to go on: the time is not up and the server is not stopping.
        bool Going() const {
            return !m_Server.m_Stop && m_Socket.is_open() && m_Server.m_Sent < m_Server.m_ByteLimit &&
                   std::chrono::steady_clock::now() < m_Server.m_End;
        }
        void Pause(std::chrono::milliseconds pause) {
            const auto until = std::chrono::steady_clock::now() + pause;
            while (Going() && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }

    private:
        friend class HostileServer;
        Peer(HostileServer& server, asio::ip::tcp::socket& socket) : m_Server(server), m_Socket(socket) {}
        HostileServer& m_Server;
        asio::ip::tcp::socket& m_Socket;
    };
    using Script = std::function<void(Peer&)>;

    HostileServer(Script script, std::chrono::milliseconds timeLimit, std::size_t byteLimit)
        : m_Script(std::move(script)),
          m_ByteLimit(byteLimit),
          m_End(std::chrono::steady_clock::now() + timeLimit),
          m_Acceptor(m_Io, asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)) {
        m_Thread = std::thread([this] { Serve(); });
    }
    ~HostileServer() {
        m_Stop = true;
        // Wakes the blocking accept or read of the server's thread.
        ::shutdown(m_Acceptor.native_handle(), SHUT_RDWR);
        {
            std::lock_guard lock(m_Mutex);
            if (m_Current) ::shutdown(m_Current->native_handle(), SHUT_RDWR);
        }
        m_Thread.join();
    }
    HostileServer(const HostileServer&) = delete;
    HostileServer& operator=(const HostileServer&) = delete;

    int Port() const { return m_Acceptor.local_endpoint().port(); }
    std::size_t BytesSent() const { return m_Sent; }

private:
    void Serve() {
        while (!m_Stop && std::chrono::steady_clock::now() < m_End) {
            asio::ip::tcp::socket socket(m_Io);
            asio::error_code ec;
            m_Acceptor.accept(socket, ec);
            if (ec) return;
            {
                std::lock_guard lock(m_Mutex);
                m_Current = &socket;
            }
            Peer peer(*this, socket);
            m_Script(peer);
            {
                std::lock_guard lock(m_Mutex);
                m_Current = nullptr;
            }
            asio::error_code ignored;
            socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        }
    }

    Script m_Script;
    const std::size_t m_ByteLimit;
    const std::chrono::steady_clock::time_point m_End;
    std::atomic<std::size_t> m_Sent{0};
    std::atomic<bool> m_Stop{false};
    asio::io_context m_Io;
    asio::ip::tcp::acceptor m_Acceptor;
    std::mutex m_Mutex;
    asio::ip::tcp::socket* m_Current = nullptr;
    std::thread m_Thread;
};

}  // namespace NetTest
