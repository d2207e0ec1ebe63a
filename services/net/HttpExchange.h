#pragma once
// One HTTP/1.1 POST and its reply, over plain TCP or TLS, with every resource a server could inflate
// bounded: the reply's header block and body have byte limits, each wait for the server has the read
// limit, and the whole exchange has a deadline. The exchange runs on the calling (worker) thread; Cancel
// from any other thread ends it at once, whatever the server does.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "services/net/NetConfig.h"

namespace asio {
class io_context;
}

namespace Net {

struct HttpLimits {
    /// Status line and header lines together, and the trailer of a chunked body.
    std::size_t maxHeaderBytes = 16 * 1024;
    /// The reply's body after the chunked framing is taken off.
    std::size_t maxBodyBytes = 64 * 1024;
    /// Longest wait for the connection and for each read or write.
    std::chrono::milliseconds readLimit{5000};
    /// The whole exchange: connect, send and the complete reply.
    std::chrono::milliseconds deadline{15000};
};

struct HttpReply {
    int status = 0;
    /// Header names as the server wrote them, in order.
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    /// Why there is no usable reply; empty on success (of any status).
    std::string error;
};

class HttpExchange {
public:
    HttpExchange(Endpoint endpoint, std::string caCertFile, HttpLimits limits);
    ~HttpExchange();
    HttpExchange(const HttpExchange&) = delete;
    HttpExchange& operator=(const HttpExchange&) = delete;

    /// Posts `body` to `path` with the extra `headers` and reads the reply. Blocking; one at a time.
    HttpReply Post(const std::string& path, const std::vector<std::pair<std::string, std::string>>& headers,
                   const std::string& body, const std::string& contentType);
    /// Any thread: the exchange under way ends now with the error "cancelled", and later ones at once.
    void Cancel();

    /// The most reply bytes held at one time by the last exchanges (headers, body and read buffer).
    std::size_t PeakHeldBytes() const { return m_PeakHeld.load(); }

    /// The value of header `name` (any case) of `reply`, each one in order.
    static std::vector<std::string> HeaderValues(const HttpReply& reply, const std::string& name);

private:
    struct Run;

    Endpoint m_Endpoint;
    std::string m_CaCertFile;
    HttpLimits m_Limits;
    std::mutex m_Mutex;                     ///< guards m_Running and m_Cancelled
    asio::io_context* m_Running = nullptr;  ///< the exchange under way, for Cancel
    bool m_Cancelled = false;
    std::atomic<std::size_t> m_PeakHeld{0};
};

}  // namespace Net
