#include "services/net/SocketClient.h"

#include <array>
#include <atomic>
#include <deque>
#include <thread>

#include <asio.hpp>

#include "data/JsonRead.h"
#include "engine/core/Log.h"
#include "framework/AppConst.h"
#include "framework/Util/ColorLog.h"
#include "services/net/HTTPClient.h"
#include "services/net/LogBudget.h"
#include "services/net/NetConfig.h"
#include "services/net/NetLogText.h"
#include "services/net/PacketCodec.h"

using asio::ip::tcp;

/// One connection. Every member below `thread` is touched only on the I/O thread, inside the strand,
/// except `connected` (atomic, read by the main thread).
struct SocketClient::Session {
    Session(std::shared_ptr<Net::LockedQueue<NetStruct>> replies, std::string loginContent, int64_t timeDiff,
            bool logTexts)
        : queue(std::move(replies)),
          login(std::move(loginContent)),
          serverTimeDiff(timeDiff),
          logBodies(logTexts) {}

    ~Session() {
        asio::post(strand, [this] { DoClose(); });
        if (thread.joinable()) thread.join();
    }

    void Start(const std::string& host, int port, std::chrono::milliseconds limit) {
        asio::post(strand, [this, host, port, limit] { BeginConnect(host, port, limit); });
        thread = std::thread([this] { Run(); });
    }

    /// Posts `bytes` to the strand's write queue.
    void Send(std::vector<uint8_t> bytes) {
        asio::post(strand, [this, bytes = std::move(bytes)]() mutable { Enqueue(std::move(bytes)); });
    }
    void Close() {
        asio::post(strand, [this] { DoClose(); });
    }

    std::shared_ptr<Net::LockedQueue<NetStruct>> queue;
    const std::string login;
    const int64_t serverTimeDiff;
    const bool logBodies;
    std::atomic<bool> connected{false};
    /// The most bytes the packet decoder has held (its buffer's capacity), for the main thread to read.
    std::atomic<std::size_t> peakDecoderBytes{0};
    std::thread thread;

    asio::io_context io;
    asio::strand<asio::io_context::executor_type> strand{asio::make_strand(io)};
    asio::executor_work_guard<asio::io_context::executor_type> work{io.get_executor()};
    tcp::resolver resolver{strand};
    tcp::socket socket{strand};
    asio::steady_timer connectTimer{strand};
    std::array<uint8_t, MAX_READ> byteBuffer{};
    Net::PacketDecoder decoder;
    std::deque<std::vector<uint8_t>> writeQueue;
    bool closed = false;
    bool timedOut = false;
    /// Lines about received messages: a server decides how many arrive.
    Net::LogBudget receivedLines{ReceivedLinesPerSecond, std::chrono::seconds(1)};
    /// Replies refused by the full queue since one was last accepted.
    std::size_t refusedInARow = 0;

private:
    void Run() {
        // A handler that throws must not end the loop: log it and go on until the work is done.
        while (true) {
            try {
                io.run();
                return;
            } catch (const std::exception& e) {
                Engine::Log::Exception(e.what(), "SocketClient I/O thread");
            }
        }
    }

    void BeginConnect(const std::string& host, int port, std::chrono::milliseconds limit) {
        if (closed) return;
        connectTimer.expires_after(limit);
        connectTimer.async_wait([this](const asio::error_code& ec) {
            if (ec || connected || closed) return;
            timedOut = true;
            resolver.cancel();
            asio::error_code ignored;
            socket.close(ignored);
        });
        resolver.async_resolve(
            host, std::to_string(port),
            [this](const asio::error_code& ec, const tcp::resolver::results_type& results) {
                if (closed) return;
                if (ec) return ConnectFailed(ec);
                asio::async_connect(socket, results,
                                    [this](const asio::error_code& error, const tcp::endpoint&) {
                                        if (closed) return;
                                        if (error) return ConnectFailed(error);
                                        OnConnect();
                                    });
            });
    }

    void ConnectFailed(const asio::error_code& ec) {
        Engine::Log::Error("SocketClient : ConnectServer() : " +
                           (timedOut ? std::string("the connection timed out") : ec.message()));
        DoClose();
    }

    void OnConnect() {
        connectTimer.cancel();
        asio::error_code ignored;
        socket.set_option(tcp::no_delay(true), ignored);
        connected = true;
        SpecialDebug::Log("连接Socket服务器成功........", 1);
        BeginRead();
        Enqueue(Net::EncodePacket(login, HTTPClient::GetLocalUnixTimeStamp() + serverTimeDiff));
    }

    void BeginRead() {
        socket.async_read_some(asio::buffer(byteBuffer),
                               [this](const asio::error_code& ec, std::size_t count) { OnRead(ec, count); });
    }

    void OnRead(const asio::error_code& ec, std::size_t count) {
        if (closed) return;
        if (ec == asio::error::eof || (!ec && count < 1))
            return OnDisconnected(DisType::Disconnect, "bytesRead < 1");
        if (ec) return OnDisconnected(DisType::Exception, ec.message());
        OnReceive(count);
        if (!closed) BeginRead();
    }

    void OnReceive(std::size_t count) {
        std::optional<std::string> broken =
            decoder.Feed(std::span<const uint8_t>(byteBuffer.data(), count), [this](std::string body) {
                if (!closed) dealNetMessage(body);
            });
        if (decoder.HeldBytes() > peakDecoderBytes) peakDecoderBytes = decoder.HeldBytes();
        if (broken && !closed) OnDisconnected(DisType::Exception, *broken);
    }

    /// What the log says of a received message: its kind and size, or its masked text.
    std::string Described(int kind, const std::string& text) const {
        return logBodies ? Net::ForLog(text) : "m " + std::to_string(kind) + ", " + Net::Summary(text);
    }

    /// Writes `line` when the budget of lines about received messages allows it.
    void LogReceived(const std::string& line, bool warning) {
        const Net::LogBudget::Verdict verdict = receivedLines.Take();
        if (!verdict.write) return;
        TellLeftOut(verdict.leftOut);
        if (warning)
            Engine::Log::Warning(line);
        else
            SpecialDebug::Log(line, 1);
    }

    static void TellLeftOut(long count) {
        if (count > 0)
            Engine::Log::Warning("SocketClient : " + std::to_string(count) +
                                 " lines about received messages were left out of the log");
    }

    void Queue(int kind, const std::string& text) {
        if (queue->Push(NetStruct{kind, text})) {
            refusedInARow = 0;
            return;
        }
        // The main thread takes a budget of replies each frame; a server that keeps the queue full
        // sends faster than any game could handle and is cut off.
        if (++refusedInARow < FloodLimit) return;
        connected = false;
        Engine::Log::Error("SocketClient : the server sends replies faster than they are handled: " +
                           std::to_string(refusedInARow) +
                           " replies refused by the full queue, disconnecting");
        DoClose();
    }

    void dealNetMessage(const std::string& text) {
        // Whatever the server sends, a bad message is dropped here and never reaches the I/O loop.
        std::optional<int32_t> kind;
        std::optional<int32_t> status;
        try {
            const Game::Json::Value message = Game::Json::Parse(text);
            const Game::Json::Value* mField = Game::Json::Member(message, "m");
            const Game::Json::Value* sField = Game::Json::Member(message, "s");
            kind = mField ? Game::Json::AsInt32(*mField) : std::nullopt;
            status = sField ? Game::Json::AsInt32(*sField) : std::nullopt;
        } catch (const std::exception&) {
            // The reader's message quotes the text it read: never logged.
            return Drop("it is not JSON", text);
        }
        if (!kind) return Drop("it has no message kind", text);
        if (*kind == NetMsg::NET_PUSH_MSG)
            return LogReceived("推送消息----------> " + Described(*kind, text), false);
        if (!status) return Drop("it has no status", text);
        if (*status != 1) return LogReceived("服务器消息返回错误, MID = " + std::to_string(*kind), false);
        LogReceived("收到服务器消息--------->" + Described(*kind, text), false);
        Queue(*kind, text);
    }

    void Drop(const std::string& why, const std::string& text) {
        LogReceived("SocketClient : dealNetMessage() : dropped a message because " + why + ": " +
                        (logBodies ? Net::ForLog(text) : Net::Summary(text)),
                    true);
    }

    void OnDisconnected(DisType kind, const std::string& text) {
        // Marked closed for the main thread first, then logged, then closed: whoever sees the line also
        // sees the client disconnected, and sends after it are refused on the main thread.
        connected = false;
        Engine::Log::Error("Connection was closed by the server:>" + text + " Distype:>" + DisTypeName(kind));
        DoClose();
    }

    void Enqueue(std::vector<uint8_t> bytes) {
        if (!connected || closed) {
            Engine::Log::Error("client.connected----->>false");
            return;
        }
        writeQueue.push_back(std::move(bytes));
        if (writeQueue.size() == 1) DoWrite();
    }

    /// Writes the front packet; the next one starts only when it is done, so packets never interleave.
    void DoWrite() {
        asio::async_write(socket, asio::buffer(writeQueue.front()),
                          [this](const asio::error_code& ec, std::size_t) {
                              if (closed) return;
                              if (ec) Engine::Log::Error("OnWrite--->>>" + ec.message());
                              writeQueue.pop_front();
                              if (!writeQueue.empty()) DoWrite();
                          });
    }

    void DoClose() {
        if (closed) return;
        closed = true;
        connected = false;
        connectTimer.cancel();
        resolver.cancel();
        asio::error_code ignored;
        socket.shutdown(tcp::socket::shutdown_both, ignored);
        socket.close(ignored);
        writeQueue.clear();
        TellLeftOut(receivedLines.TakeLeftOut());
        work.reset();  // the I/O thread ends once the cancelled operations have completed
    }
};

SocketClient::SocketClient(std::shared_ptr<Net::LockedQueue<NetStruct>> queue) : m_Queue(std::move(queue)) {}

SocketClient::~SocketClient() = default;

void SocketClient::ConnectServer(const std::string& host, int port) {
    SpecialDebug::Log("连接服务器........" + host + ": " + std::to_string(port), 1);
    if (port < 1 || port > 65535) {
        Engine::Log::Error("SocketClient : ConnectServer() : port " + std::to_string(port) +
                           " is out of range");
        return;
    }
    // The login text puts both values between single quotes: a quote or backslash would break it.
    if (!Net::IsQuotableValue(AppConst::UserID) || !Net::IsQuotableValue(AppConst::SocketServerToken)) {
        Engine::Log::Error(
            "SocketClient : ConnectServer() : the user id or the token holds a quote or a backslash");
        return;
    }
    m_Session.reset();
    const std::string login = Engine::Format("'m':{0}, 'uid':'{1}', 'lk':'{2}'", NetMsg::NET_MSG_LOGIN,
                                             AppConst::UserID, AppConst::SocketServerToken);
    m_Session =
        std::make_unique<Session>(m_Queue, login, AppConst::ServerTimeDifferToClientTime, m_LogBodies);
    m_Session->Start(host, port, m_ConnectTimeout);
}

void SocketClient::SendMessage(std::string_view content) {
    if (!IsConnected()) {
        Engine::Log::Error("client.connected----->>false");
        return;
    }
    WriteMessage(Net::EncodePacket(content, HTTPClient::GetReallServerTime()));
}

void SocketClient::WriteMessage(std::vector<uint8_t> bytes) {
    if (!IsConnected()) {
        Engine::Log::Error("client.connected----->>false");
        return;
    }
    m_Session->Send(std::move(bytes));
}

void SocketClient::Close() {
    if (m_Session) m_Session->Close();
}

bool SocketClient::IsConnected() const {
    return m_Session && m_Session->connected;
}

std::size_t SocketClient::PeakReadBytes() const {
    return m_Session ? m_Session->peakDecoderBytes.load() + MAX_READ : 0;
}

uint32_t SocketClient::ReverseBytes(uint32_t value) {
    return Net::ReverseBytes(value);
}
