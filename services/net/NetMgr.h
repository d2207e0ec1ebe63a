#pragma once
// The game-server client's manager: owns the HTTP login chain and the socket client, and hands the
// socket's replies to the main thread, up to RepliesPerFrame each frame. The reply queue is bounded in
// entries and bytes. No game flow starts it. Kept across scene loads; main thread.
#include <memory>
#include <string_view>

#include "framework/Singleton/PersistentSingleton.h"
#include "services/net/LockedQueue.h"
#include "services/net/NetConfig.h"
#include "services/net/NetMsg.h"
#include "services/net/SocketClient.h"

class HTTPClient;

class NetMgr final : public Game::PersistentSingleton<NetMgr> {
public:
    /// Bounds of the queue of replies waiting for the main thread (a reply body is at most 1 MiB).
    static constexpr std::size_t ReplyQueueEntries = 256;
    static constexpr std::size_t ReplyQueueBytes = 2 * 1024 * 1024;
    /// Replies handed to the callbacks in one frame at most.
    static constexpr int RepliesPerFrame = 32;

    NetMgr();
    ~NetMgr() override;

    /// Starts the login chain with the settings of the preference store, then the socket; nothing when
    /// the chain has been started before.
    void ConnectServer();
    void ConnectServer(Net::NetConfig config);
    /// Connects the socket to the address the chain delivered; nothing when a socket client exists.
    void connectSocketServer();
    /// The server's clock in Unix seconds.
    static int64_t GetServerTime();
    /// Sends `content` through the socket when it holds more than blanks.
    void SendNetMessage(std::string_view content);
    void RegisterNetCallBack(SocketClient::NetCallBack callBack);
    void RemoveNetCallBack(const SocketClient::NetCallBack& callBack);

    /// Each frame: the chain's finished requests, then the queued replies (up to RepliesPerFrame) to the
    /// socket's callbacks, oldest first.
    void Update() override;

    /// Replies of the socket waiting for the main thread (filled on the I/O thread).
    Net::LockedQueue<NetStruct>& NetCallBackQueue() { return *m_NetCallBackQueue; }
    HTTPClient* httpClient() const { return mHttpClient.get(); }
    SocketClient* socketClient() const { return mSocketClient.get(); }

private:
    std::shared_ptr<Net::LockedQueue<NetStruct>> m_NetCallBackQueue;
    std::unique_ptr<HTTPClient> mHttpClient;
    std::unique_ptr<SocketClient> mSocketClient;
    std::chrono::milliseconds m_Timeout{5000};
    bool m_LogBodies = false;
};
