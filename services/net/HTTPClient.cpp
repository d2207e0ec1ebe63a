/*
 * Runs a login chain of four HTTP posts: server time, login, server list, then the token for the
 * selected server. Each step hands its body to Request, which posts it on a worker thread and
 * queues the result. Update takes results from the queue, and OnReply checks them, stores their
 * values in AppConst through UseReply and starts the next step. A failure at any point goes to
 * Fail, which logs it and stops the chain. The owner has to keep calling Update, or the chain
 * stays at its first reply.
 */
#include "services/net/HTTPClient.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

#include "data/JsonRead.h"
#include "engine/core/Log.h"
#include "framework/AppConst.h"
#include "framework/Util/ColorLog.h"
#include "services/net/HttpExchange.h"
#include "services/net/NetLogText.h"

namespace {

using Game::Json::Value;
using Step = HTTPClient::Step;

struct StepTexts {
    const char* operation;
    const char* start;
    const char* content;
    const char* success;
    const char* failure;
};

// TextsOf indexes this table with the numeric value of Step, so the rows must stay in the order of
// that enum.
constexpr std::array<StepTexts, 4> Texts = {{
    {"GetServerTime", "获取服务器时间", "获取服务器时间内容: ", "获取服务器时间成功", "获取服务器时间失败"},
    {"loginHttpServer", "登录Http服务器:  user: ", "登录Http服务器内容: ", "登录Http服务器成功",
     "登录Http服务器失败"},
    {"HttpGetServerList", "获取服务器列表", "获取服务器列表内容: ", "获取服务器列表成功",
     "获取服务器列表失败"},
    {"GetSelectServerToken", "获取Token信息", "获取Token信息内容: ", "获取Token信息成功",
     "获取Token信息失败"},
}};

const StepTexts& TextsOf(Step step) {
    return Texts[static_cast<std::size_t>(step)];
}

std::string Lower(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold in non-ASCII text.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::optional<std::string> TextMember(const Value& object, const char* name) {
    const Value* member = Game::Json::Member(object, name);
    return member ? Game::Json::AsText(*member) : std::nullopt;
}

/// Takes what the chain needs from a successful reply. Returns why the reply cannot be used; AppConst
/// is written only when every member checks out.
std::optional<std::string> UseReply(Step step, const Value& reply,
                                    const std::vector<std::string>& socketHosts) {
    switch (step) {
        case Step::ServerTime: {
            // Seconds or milliseconds: the first 10 digits are the Unix seconds either way.
            std::optional<std::string> nt = TextMember(reply, "nt");
            if (!nt) return "the reply has no \"nt\"";
            // "1700000000" and "1700000000123" both give 1700000000, while a shorter text gives no
            // number and is refused below.
            std::optional<int64_t> seconds =
                nt->size() >= 10 ? Game::Json::ParseInt64(nt->substr(0, 10)) : std::nullopt;
            if (!seconds || *seconds < 0) return "\"nt\" is not a time of at least 10 digits";
            // Server time minus local time: 1700000100 against a local 1700000000 stores 100,
            // which GetReallServerTime adds back to the local clock.
            AppConst::ServerTimeDifferToClientTime = *seconds - HTTPClient::GetLocalUnixTimeStamp();
            return std::nullopt;
        }
        case Step::Login: {
            std::optional<std::string> uid = TextMember(reply, "uid");
            if (!uid || uid->empty()) return "the reply has no \"uid\"";
            if (!Net::IsQuotableValue(*uid)) return "\"uid\" holds a quote or a backslash";
            AppConst::UserID = *uid;
            return std::nullopt;
        }
        case Step::ServerList: {
            const Value* servers = Game::Json::Member(reply, "se");
            if (!servers || !servers->is_array() || servers->empty())
                return "the reply has no server in \"se\"";
            // The first entry of the list is the one selected; later entries are not looked at.
            const Value* id = Game::Json::Member((*servers)[0], "id");
            std::optional<int32_t> sid = id ? Game::Json::AsInt32(*id) : std::nullopt;
            if (!sid) return "the first server has no integer \"id\"";
            AppConst::SelectServerID = *sid;
            return std::nullopt;
        }
        case Step::Token: {
            std::optional<std::string> token = TextMember(reply, "login_token");
            if (!token || token->empty()) return "the reply has no \"login_token\"";
            if (!Net::IsQuotableValue(*token)) return "\"login_token\" holds a quote or a backslash";
            const Value* ts = Game::Json::Member(reply, "ts");
            if (!ts || !ts->is_array() || ts->size() < 2) return "\"ts\" does not hold a host and a port";
            std::optional<std::string> host = Game::Json::AsText((*ts)[0]);
            std::optional<std::string> portText = Game::Json::AsText((*ts)[1]);
            std::optional<int> port = portText ? Net::ParsePort(*portText) : std::nullopt;
            if (!port) return "\"ts\" does not name a port of 1 to 65535";
            // The token goes to whatever host is named here: only the configured hosts qualify.
            if (!host || std::find(socketHosts.begin(), socketHosts.end(), Lower(*host)) == socketHosts.end())
                return "the socket host \"" + Net::PlainForLog(host.value_or(""), 64) +
                       "\" is not an allowed host";
            AppConst::SocketServerToken = *token;
            AppConst::SocketServerIP = *host;
            AppConst::SocketServerPort = std::to_string(*port);
            return std::nullopt;
        }
    }
    return "unknown step";
}

/// "name=value" of a Set-Cookie header (its attributes are not kept).
std::optional<std::pair<std::string, std::string>> ParseSetCookie(const std::string& header) {
    // "sid=abc; Path=/" gives the name "sid" and the value "abc". A header without ';' is taken
    // whole, because substr accepts npos as a length.
    const std::string pair = header.substr(0, header.find(';'));
    const std::size_t eq = pair.find('=');
    if (eq == std::string::npos || eq == 0) return std::nullopt;
    auto trim = [](std::string s) {
        const auto notSpace = [](unsigned char c) { return !std::isspace(c); };
        s.erase(s.begin(), std::find_if(s.begin(), s.end(), notSpace));
        s.erase(std::find_if(s.rbegin(), s.rend(), notSpace).base(), s.end());
        return s;
    };
    return std::make_pair(trim(pair.substr(0, eq)), trim(pair.substr(eq + 1)));
}

}  // namespace

// The endpoint is parsed from m_Config because config has been moved from by then. Members are
// initialised in the order they are declared, so m_Config has to stand before m_Endpoint in the
// class. When the endpoint does not parse, m_Exchange stays null and Request fails the step before
// any thread starts.
HTTPClient::HTTPClient(Net::NetConfig config)
    : m_Config(std::move(config)), m_Endpoint(Net::Endpoint::Parse(m_Config.httpEndpoint)) {
    if (!m_Endpoint) return;
    Net::HttpLimits limits;
    limits.maxHeaderBytes = MaxReplyHeaderBytes;
    limits.maxBodyBytes = MaxReplyBodyBytes;
    limits.readLimit = m_Config.timeout;
    limits.deadline = m_Config.requestDeadline;
    m_Exchange = std::make_unique<Net::HttpExchange>(*m_Endpoint, m_Config.caCertFile, limits);
}

HTTPClient::~HTTPClient() {
    // Whatever the server does, the request in flight ends here: its socket is closed at once.
    if (m_Exchange) m_Exchange->Cancel();
    // The worker uses this object, so it must have ended before the members are destroyed.
    // Cancelling first keeps the join from waiting out the time limits of the request.
    if (m_Worker.joinable()) m_Worker.join();
}

std::size_t HTTPClient::PeakReplyBytes() const {
    return m_Exchange ? m_Exchange->PeakHeldBytes() : 0;
}

int64_t HTTPClient::GetLocalUnixTimeStamp() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

int64_t HTTPClient::GetReallServerTime() {
    return GetLocalUnixTimeStamp() + AppConst::ServerTimeDifferToClientTime;
}

// The callback is kept until the Token step succeeds, and it is not called when a step fails.
void HTTPClient::GetServerTime(CallBack callBack) {
    mCallBakc = std::move(callBack);
    // A difference stored earlier is reused and the chain starts at the login. A value of 0 counts
    // as not known yet, so the time is asked for.
    if (AppConst::ServerTimeDifferToClientTime != 0) {
        loginHttpServer(m_Config.userName);
        return;
    }
    SpecialDebug::Log(TextsOf(Step::ServerTime).start, 0);
    Request(Step::ServerTime, "p={'m':0}");
}

void HTTPClient::loginHttpServer(const std::string& userName) {
    SpecialDebug::Log(TextsOf(Step::Login).start + Net::PlainForLog(userName, 64), 0);
    // The form body is sent unencoded: only plain names keep its bytes exact and its fields intact.
    if (!Net::IsPlainName(userName))
        return Fail(Step::Login, "the user name setting must be 1 to 32 of A-Z a-z 0-9 _");
    if (!Net::IsPlainName(m_Config.loginFlag))
        return Fail(Step::Login, "the login flag setting must be 1 to 32 of A-Z a-z 0-9 _");
    Request(Step::Login,
            Engine::Format("p={'m':1, 'username':'{0}', 'token':'', 'pt':0, 'rt':1, 'flag':'{1}'}", userName,
                           m_Config.loginFlag));
}

void HTTPClient::HttpGetServerList() {
    SpecialDebug::Log(TextsOf(Step::ServerList).start, 0);
    Request(Step::ServerList, "p={'m':5000}");
}

void HTTPClient::GetSelectServerToken() {
    SpecialDebug::Log(TextsOf(Step::Token).start, 0);
    Request(Step::Token, Engine::Format("p={'m':2, 'sid': {0}}", AppConst::SelectServerID));
}

// Replies are handled, and the final callback runs, on the thread that calls this. A handled reply
// may start the next request from inside the loop; that request's reply is taken in the same call
// if it is already queued, otherwise in a later one.
void HTTPClient::Update() {
    while (std::optional<std::function<void()>> finished = m_Finished.TryPop()) (*finished)();
}

void HTTPClient::Request(Step step, std::string body) {
    if (!m_Endpoint)
        return Fail(step, "the endpoint setting \"" + Net::PlainForLog(m_Config.httpEndpoint, 128) +
                              "\" is not an http(s) URL");
    // Assigning to a std::thread that is still joinable ends the process through std::terminate,
    // so the old worker is joined first. If it is still posting, the caller blocks here until it
    // ends.
    if (m_Worker.joinable()) m_Worker.join();  // the previous request has finished: its reply is here
    m_Busy = true;
    const std::string address = m_Endpoint->basePath + "/" + AppConst::HttpAddress + "/msg";
    m_Worker = std::thread([this, step, address, body = std::move(body)] {
        Reply reply = HttpResultMessage(address, body);
        // The worker only queues the reply. OnReply is left to Update, so AppConst and the
        // callback are not touched from this thread.
        m_Finished.Push([this, step, reply = std::move(reply)] { OnReply(step, reply); });
    });
}

HTTPClient::Reply HTTPClient::HttpResultMessage(const std::string& address, const std::string& body) {
    if (!m_Exchange) return {"", "no endpoint"};
    std::vector<std::pair<std::string, std::string>> headers;
    if (!mCookies.empty()) {
        // Cookies a=1 and b=2 are joined as "a=1; b=2". The map has no lock: it relies on the join
        // in Request, which lets only one worker run at a time.
        std::string cookie;
        for (const auto& [name, value] : mCookies)
            cookie += (cookie.empty() ? "" : "; ") + name + "=" + value;
        headers.emplace_back("Cookie", cookie);
    }
    Net::HttpReply result = m_Exchange->Post(address, headers, body, "application/x-www-form-urlencoded");
    if (!result.error.empty()) return {"", result.error};
    // Cookies are kept before the status is checked, so those of an error reply also go out with
    // the next request. A cookie of the same name replaces the earlier value.
    for (const std::string& header : Net::HttpExchange::HeaderValues(result, "Set-Cookie")) {
        if (auto cookie = ParseSetCookie(header)) mCookies[cookie->first] = cookie->second;
    }
    if (result.status < 200 || result.status > 299)
        return {"", "HTTP status " + std::to_string(result.status)};
    return {std::move(result.body), ""};
}

void HTTPClient::OnReply(Step step, const Reply& reply) {
    m_Busy = false;
    const StepTexts& texts = TextsOf(step);
    if (!reply.error.empty()) return Fail(step, reply.error);
    SpecialDebug::Log(
        texts.content + (m_Config.logBodies ? Net::ForLog(reply.text) : Net::Summary(reply.text)), 0);
    Value parsed;
    // A body that does not parse becomes an ordinary failed step here, and no exception leaves
    // Update.
    try {
        parsed = Game::Json::Parse(reply.text);
    } catch (const std::exception&) {
        return Fail(step, "the reply is not JSON");
    }
    if (!parsed.is_object()) return Fail(step, "the reply is not a JSON object");
    const Value* status = Game::Json::Member(parsed, "s");
    std::optional<int32_t> s = status ? Game::Json::AsInt32(*status) : std::nullopt;
    // An empty optional also differs from 1, so a missing or non-integer status ends here together
    // with a wrong one; the message tells the two cases apart.
    if (s != 1)
        return Fail(step, s ? "the reply's status is " + std::to_string(*s) : "the reply has no status");
    // The Token reply may name the HTTP server's own host, or the configured socket host when one
    // is set.
    std::vector<std::string> socketHosts = {Lower(m_Endpoint->host)};
    if (!m_Config.socketHost.empty()) socketHosts.push_back(Lower(m_Config.socketHost));
    if (std::optional<std::string> unusable = UseReply(step, parsed, socketHosts))
        return Fail(step, *unusable);
    SpecialDebug::Log(texts.success, 0);
    // The next step starts only after UseReply has stored what it needs: the token request, for
    // one, puts SelectServerID into its body.
    switch (step) {
        case Step::ServerTime:
            return loginHttpServer(m_Config.userName);
        case Step::Login:
            return HttpGetServerList();
        case Step::ServerList:
            return GetSelectServerToken();
        case Step::Token:
            if (mCallBakc) mCallBakc();
            return;
    }
}

// Ends the chain: no retry and no callback follow, so a caller has to start a step again to go on.
void HTTPClient::Fail(Step step, const std::string& why) {
    m_Busy = false;
    const StepTexts& texts = TextsOf(step);
    Engine::Log::Warning(std::string("HTTPClient : ") + texts.operation + "() : " + why);
    SpecialDebug::Log(texts.failure, 0);
}
