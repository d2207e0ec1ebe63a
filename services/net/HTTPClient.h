#pragma once
// The game server's HTTP login chain: server time, login, server list, then the socket token and
// address. Each step's request runs on a worker thread (connect, read and write limits from the
// settings, 5 s by default, and a deadline for the whole request, 15 s by default) while the main thread
// goes on with its frames; the reply is handled on the main thread in Update, which writes the results
// to AppConst and starts the next step. A reply's headers and body have byte limits; a reply past
// them, like any failed step, logs the step's failure line and ends the chain. Cookies of every reply go
// back with the later requests. The run log gets the size of each reply, or with the body-logging
// setting its text with the secrets masked.
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "services/net/LockedQueue.h"
#include "services/net/NetConfig.h"

namespace Net {
class HttpExchange;
}

class HTTPClient {
public:
    using CallBack = std::function<void()>;
    /// Byte limits of one reply: the chain's replies are small JSON texts.
    static constexpr std::size_t MaxReplyHeaderBytes = 16 * 1024;
    static constexpr std::size_t MaxReplyBodyBytes = 64 * 1024;

    explicit HTTPClient(Net::NetConfig config);
    /// Cancels a request in flight (its socket is closed at once) and waits for its worker, which then
    /// ends without delay; its reply is not handled.
    ~HTTPClient();
    HTTPClient(const HTTPClient&) = delete;
    HTTPClient& operator=(const HTTPClient&) = delete;

    /// Whole seconds since 1970-01-01 00:00 UTC.
    static int64_t GetLocalUnixTimeStamp();
    /// The server's clock: local UTC seconds + AppConst::ServerTimeDifferToClientTime. Main thread.
    static int64_t GetReallServerTime();

    /// Starts the chain; `callBack` runs on the main thread once the socket token and address are known.
    /// With the server time already known the chain starts at the login.
    void GetServerTime(CallBack callBack);
    void loginHttpServer(const std::string& userName);
    void HttpGetServerList();
    void GetSelectServerToken();

    /// Handles the replies that have arrived. Main thread, every frame.
    void Update();

    /// One request's outcome: the reply text, or why there is none.
    struct Reply {
        std::string text;
        std::string error;
    };
    /// Posts the form `body` to `address` on the endpoint and reads the reply. Blocking: worker thread.
    Reply HttpResultMessage(const std::string& address, const std::string& body);

    /// A request is in flight or its reply waits for Update.
    bool IsBusy() const { return m_Busy; }
    /// Replies waiting for Update; one entry per finished request.
    const Net::LockedQueue<std::function<void()>>& Finished() const { return m_Finished; }
    /// The most bytes one reply has held while it was read (headers, body, read buffer).
    std::size_t PeakReplyBytes() const;

    enum class Step { ServerTime, Login, ServerList, Token };

private:
    void Request(Step step, std::string body);
    void OnReply(Step step, const Reply& reply);
    void Fail(Step step, const std::string& why);

    Net::NetConfig m_Config;
    std::optional<Net::Endpoint> m_Endpoint;
    std::unique_ptr<Net::HttpExchange> m_Exchange;  ///< absent without a valid endpoint
    /// Cookie name to value. Touched by one request at a time, on its worker thread.
    std::map<std::string, std::string> mCookies;
    CallBack mCallBakc;
    std::thread m_Worker;
    Net::LockedQueue<std::function<void()>> m_Finished;
    bool m_Busy = false;
};
