#pragma once
// The TCP half of the game-server client: connects to the address the login chain delivered, sends the
// login packet, frames outgoing texts and reassembles incoming packets. Pushes are logged; replies with
// status 1 are queued for the main thread. The queue is bounded: a server that keeps it full is
// disconnected with a log line. Received messages are logged by kind and size (their masked text with
// body logging on), at most ReceivedLinesPerSecond lines a second, the rest counted. Every socket operation
// runs on one I/O thread owned by the client, serialised by a strand; the public operations are for the main
// thread and post their work there, so one write at a time reaches the wire and closing never races a send.
// Nothing reconnects.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Core/Event.h"
#include "services/net/LockedQueue.h"
#include "services/net/NetMsg.h"

class SocketClient {
public:
    static constexpr int MAX_READ = 8192;
    /// Replies refused in a row by the full queue after which the server is disconnected.
    static constexpr std::size_t FloodLimit = 256;
    /// Lines about received messages written per second; the others are counted.
    static constexpr int ReceivedLinesPerSecond = 20;
    /// Called on the main thread with (message kind, JSON text) of each queued reply.
    using NetCallBack = Game::Delegate<void(int, const std::string&)>;

    /// `queue` receives the replies; the main thread drains it (NetMgr).
    explicit SocketClient(std::shared_ptr<Net::LockedQueue<NetStruct>> queue);
    /// Closes the connection and waits for the I/O thread.
    ~SocketClient();
    SocketClient(const SocketClient&) = delete;
    SocketClient& operator=(const SocketClient&) = delete;

    /// Starts connecting to host:port (connect limit: SetConnectTimeout, 5 s by default). On success the
    /// login message with the current user id and socket token is sent. A previous connection is closed.
    void ConnectServer(const std::string& host, int port);
    /// Frames `content` with the server time and sends it; logs and drops it when not connected.
    void SendMessage(std::string_view content);
    /// Sends ready-framed bytes; logs and drops them when not connected.
    void WriteMessage(std::vector<uint8_t> bytes);
    void SessionSend(std::vector<uint8_t> bytes) { WriteMessage(std::move(bytes)); }

    void RegisterCallBack(NetCallBack callBack) { mNetCallBack.Add(std::move(callBack)); }
    void RemoveCallBack(const NetCallBack& callBack) { mNetCallBack.Remove(callBack); }
    /// The registered callbacks, called together.
    const Game::Event<int, const std::string&>& NetCallBackEvent() const { return mNetCallBack; }

    /// Closes the connection when there is one. Main thread.
    void Close();
    /// Connected and not closed (any thread; the state may change right after).
    bool IsConnected() const;
    void SetConnectTimeout(std::chrono::milliseconds limit) { m_ConnectTimeout = limit; }
    /// Received texts go to the log masked instead of as kind and size; for connections made later.
    void SetLogBodies(bool on) { m_LogBodies = on; }
    /// The most bytes the connection's reading has held: the read buffer and the packet decoder's buffer.
    std::size_t PeakReadBytes() const;

    static uint32_t ReverseBytes(uint32_t value);

private:
    struct Session;

    std::shared_ptr<Net::LockedQueue<NetStruct>> m_Queue;
    std::unique_ptr<Session> m_Session;  ///< one per connection; owns the socket and the I/O thread
    Game::Event<int, const std::string&> mNetCallBack;
    std::chrono::milliseconds m_ConnectTimeout{5000};
    bool m_LogBodies = false;
};
