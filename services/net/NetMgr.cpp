/*
 * Starts the HTTP chain, opens the socket once that chain calls back, and passes queued replies to
 * the callbacks from Update(). The reply queue is shared with the socket client, whose I/O thread
 * fills it while Update() empties it. Callbacks are stored in the socket client, so registering
 * one has an effect only after connectSocketServer() has made it.
 */
#include "services/net/NetMgr.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "framework/AppConst.h"
#include "services/net/HTTPClient.h"

namespace {

std::size_t ContentBytes(const NetStruct& record) {
    return record.content.size();
}

}  // namespace

NetMgr::NetMgr()
    : m_NetCallBackQueue(
          std::make_shared<Net::LockedQueue<NetStruct>>(ReplyQueueEntries, ReplyQueueBytes, &ContentBytes)) {}

// Defined here because the header only forward-declares HTTPClient, and unique_ptr needs the
// complete type to delete it.
NetMgr::~NetMgr() = default;

void NetMgr::ConnectServer() {
    ConnectServer(Net::NetConfig::FromPreferences());
}

void NetMgr::ConnectServer(Net::NetConfig config) {
    if (mHttpClient) return;
    // Both settings are kept for connectSocketServer(), which runs later; they must be read before
    // config is moved from.
    m_Timeout = config.timeout;
    m_LogBodies = config.logBodies;
    mHttpClient = std::make_unique<HTTPClient>(std::move(config));
    mHttpClient->GetServerTime([this] { connectSocketServer(); });
}

void NetMgr::connectSocketServer() {
    if (mSocketClient) return;
    mSocketClient = std::make_unique<SocketClient>(m_NetCallBackQueue);
    // The setters come before ConnectServer(), which hands both values to the new session.
    mSocketClient->SetConnectTimeout(m_Timeout);
    mSocketClient->SetLogBodies(m_LogBodies);
    std::optional<int> port = Net::ParsePort(AppConst::SocketServerPort);
    if (!port) {
        Engine::Log::Error("NetMgr : connectSocketServer() : no valid socket port \"" +
                           AppConst::SocketServerPort + "\"");
        return;
    }
    mSocketClient->ConnectServer(AppConst::SocketServerIP, *port);
}

int64_t NetMgr::GetServerTime() {
    return HTTPClient::GetReallServerTime();
}

void NetMgr::SendNetMessage(std::string_view content) {
    // An empty content counts as blank too, since all_of is true for an empty range.
    const bool blank =
        std::all_of(content.begin(), content.end(), [](unsigned char c) { return std::isspace(c); });
    if (blank) return;
    if (!mSocketClient) {
        Engine::Log::Error("client.connected----->>false");
        return;
    }
    mSocketClient->SendMessage(content);
}

void NetMgr::RegisterNetCallBack(SocketClient::NetCallBack callBack) {
    if (mSocketClient) mSocketClient->RegisterCallBack(std::move(callBack));
}

void NetMgr::RemoveNetCallBack(const SocketClient::NetCallBack& callBack) {
    if (mSocketClient) mSocketClient->RemoveCallBack(callBack);
}

void NetMgr::Update() {
    if (mHttpClient) mHttpClient->Update();
    // The cap spreads a burst over frames: 100 waiting replies go out as 32, 32, 32 and 4. A reply
    // popped while nobody subscribes is discarded and still uses up one of the 32.
    for (int handed = 0; handed < RepliesPerFrame; ++handed) {
        std::optional<NetStruct> record = m_NetCallBackQueue->TryPop();
        if (!record) return;
        if (mSocketClient && mSocketClient->NetCallBackEvent().HasSubscribers())
            mSocketClient->NetCallBackEvent().Invoke(record->mid, record->content);
    }
}
