#include "services/net/HttpExchange.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <optional>

#include <asio.hpp>
#include <asio/ssl.hpp>

namespace Net {
namespace {

using asio::ip::tcp;
using Clock = std::chrono::steady_clock;

constexpr std::size_t ReadSize = 4096;
/// A chunk-size line is a hexadecimal number with optional extensions: longer is not a real reply.
constexpr std::size_t MaxChunkLine = 1024;

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

std::string Ms(std::chrono::milliseconds limit) {
    return std::to_string(limit.count()) + " ms";
}

}  // namespace

/// One exchange: its own I/O context, run on the calling thread until the reply is complete or fails.
/// Every member is touched only on that thread (Cancel stops the context from outside).
struct HttpExchange::Run {
    Run(const Endpoint& endpoint, const std::string& caCertFile, const HttpLimits& limits)
        : host(endpoint.host),
          port(endpoint.port),
          tls(endpoint.scheme == "https"),
          limits(limits),
          caCertFile(caCertFile) {}

    const std::string host;
    const int port;
    const bool tls;
    const HttpLimits limits;
    const std::string caCertFile;

    asio::io_context io;
    asio::ssl::context tlsContext{asio::ssl::context::tls_client};
    asio::ssl::stream<tcp::socket> stream{io, tlsContext};
    tcp::resolver resolver{io};
    asio::steady_timer timer{io};
    Clock::time_point deadline;

    std::string request;
    std::array<char, ReadSize> readBuffer{};
    std::string pending;  ///< received bytes not yet taken by the parser

    enum class Phase { Headers, Body, ChunkSize, ChunkData, ChunkEnd, Trailer };
    Phase phase = Phase::Headers;
    std::optional<std::size_t> bodyLeft;  ///< Content-Length still to come; nothing: until the close
    std::size_t chunkLeft = 0;
    std::size_t headerBytes = 0;
    bool finished = false;
    HttpReply reply;
    std::size_t peakHeld = 0;

    void Start(std::string text) {
        request = std::move(text);
        deadline = Clock::now() + limits.deadline;
        Arm();
        if (tls && !PrepareTls()) return;
        asio::error_code ec;
        const asio::ip::address address = asio::ip::make_address(host, ec);
        if (!ec) return Connect({tcp::endpoint(address, static_cast<unsigned short>(port))});
        resolver.async_resolve(
            host, std::to_string(port),
            [this](const asio::error_code& error, const tcp::resolver::results_type& found) {
                if (finished) return;
                if (error) return Fail("the request failed: " + error.message());
                Connect(std::vector<tcp::endpoint>(found.begin(), found.end()));
            });
    }

private:
    bool PrepareTls() {
        asio::error_code ec;
        // The stream's SSL object was made with the context: its own verify mode is the one that counts.
        stream.set_verify_mode(asio::ssl::verify_peer, ec);
        if (caCertFile.empty())
            tlsContext.set_default_verify_paths(ec);
        else
            tlsContext.load_verify_file(caCertFile, ec);
        if (ec) {
            Fail("the request failed: the trusted certificates cannot be read: " + ec.message());
            return false;
        }
        stream.set_verify_callback(asio::ssl::host_name_verification(host), ec);
        asio::error_code notAddress;
        asio::ip::make_address(host, notAddress);
        if (notAddress) SSL_set_tlsext_host_name(stream.native_handle(), host.c_str());
        return true;
    }

    void Connect(const std::vector<tcp::endpoint>& endpoints) {
        asio::async_connect(
            stream.next_layer(), endpoints, [this](const asio::error_code& ec, const tcp::endpoint&) {
                if (finished) return;
                if (ec) return Fail("the request failed: " + ec.message());
                Arm();
                if (!tls) return Send();
                stream.async_handshake(asio::ssl::stream_base::client, [this](const asio::error_code& error) {
                    if (finished) return;
                    if (error) return Fail("the request failed: TLS handshake: " + error.message());
                    Send();
                });
            });
    }

    void Send() {
        Arm();
        auto done = [this](const asio::error_code& ec, std::size_t) {
            if (finished) return;
            if (ec) return Fail("the request failed: " + ec.message());
            Read();
        };
        if (tls)
            asio::async_write(stream, asio::buffer(request), done);
        else
            asio::async_write(stream.next_layer(), asio::buffer(request), done);
    }

    void Read() {
        Arm();
        auto done = [this](const asio::error_code& ec, std::size_t count) { OnRead(ec, count); };
        if (tls)
            stream.async_read_some(asio::buffer(readBuffer), done);
        else
            stream.next_layer().async_read_some(asio::buffer(readBuffer), done);
    }

    void OnRead(const asio::error_code& ec, std::size_t count) {
        if (finished) return;
        if (ec == asio::error::eof || ec == asio::ssl::error::stream_truncated) return OnEnd();
        if (ec) return Fail("the request failed: " + ec.message());
        pending.append(readBuffer.data(), count);
        NoteHeld();
        Parse();
        if (!finished) Read();
    }

    /// The read limit from now, but never past the deadline; each step of progress re-arms it.
    void Arm() {
        const Clock::time_point now = Clock::now();
        timer.expires_at(std::min(deadline, now + limits.readLimit));
        timer.async_wait([this](const asio::error_code& ec) {
            if (ec || finished) return;
            if (Clock::now() >= deadline)
                return Fail("the request failed: the reply was not complete within " + Ms(limits.deadline));
            Fail("the request failed: the server sent nothing for " + Ms(limits.readLimit));
        });
    }

    void NoteHeld() {
        const std::size_t held = pending.capacity() + reply.body.capacity() + headerBytes + readBuffer.size();
        peakHeld = std::max(peakHeld, held);
    }

    void Parse() {
        while (!finished) {
            const std::size_t before = pending.size();
            const Phase was = phase;
            switch (phase) {
                case Phase::Headers:
                    TakeHeaders();
                    break;
                case Phase::Body:
                    TakeBody();
                    break;
                case Phase::ChunkSize:
                    TakeChunkSize();
                    break;
                case Phase::ChunkData:
                    TakeChunkData();
                    break;
                case Phase::ChunkEnd:
                    TakeChunkEnd();
                    break;
                case Phase::Trailer:
                    TakeTrailer();
                    break;
            }
            if (pending.size() == before && phase == was) return;  // waits for more bytes
        }
    }

    void TakeHeaders() {
        const std::size_t end = pending.find("\r\n\r\n");
        if (end == std::string::npos ? pending.size() > limits.maxHeaderBytes
                                     : end + 4 > limits.maxHeaderBytes)
            return Fail("the reply's headers are longer than " + std::to_string(limits.maxHeaderBytes) +
                        " bytes");
        if (end == std::string::npos) return;
        const std::string block = pending.substr(0, end);
        pending.erase(0, end + 4);
        headerBytes = block.size();
        if (!ReadHead(block)) return;
        if (reply.status >= 100 && reply.status < 200) {  // an interim reply: the real one follows
            reply.headers.clear();
            return;
        }
        std::optional<std::string> length;
        bool chunked = false;
        for (const auto& [name, value] : reply.headers) {
            const std::string key = Lower(name);
            if (key == "transfer-encoding") chunked = Lower(value).find("chunked") != std::string::npos;
            if (key == "content-length") length = value;
        }
        if (chunked) {
            phase = Phase::ChunkSize;
            reply.body.reserve(limits.maxBodyBytes);
            return;
        }
        phase = Phase::Body;
        if (!length) {
            reply.body.reserve(limits.maxBodyBytes);
            return;
        }
        std::size_t size = 0;
        auto [ptr, error] = std::from_chars(length->data(), length->data() + length->size(), size);
        if (error != std::errc() || ptr != length->data() + length->size() || length->empty())
            return Fail("the reply's Content-Length \"" + length->substr(0, 32) + "\" is not a byte count");
        if (size > limits.maxBodyBytes) return FailBody();
        bodyLeft = size;
        reply.body.reserve(size);
        if (size == 0) Succeed();
    }

    /// The status line and the header lines of `block`; false (failed) when they are not HTTP.
    bool ReadHead(const std::string& block) {
        std::size_t lineEnd = block.find("\r\n");
        const std::string status = block.substr(0, lineEnd);
        int code = 0;
        if (status.rfind("HTTP/1.", 0) != 0 || status.size() < 12 ||
            std::from_chars(status.data() + 9, status.data() + 12, code).ptr != status.data() + 12) {
            Fail("the reply is not HTTP");
            return false;
        }
        reply.status = code;
        reply.headers.clear();
        while (lineEnd != std::string::npos) {
            const std::size_t from = lineEnd + 2;
            lineEnd = block.find("\r\n", from);
            const std::string line =
                block.substr(from, lineEnd == std::string::npos ? std::string::npos : lineEnd - from);
            const std::size_t colon = line.find(':');
            if (colon == std::string::npos || colon == 0) continue;
            reply.headers.emplace_back(line.substr(0, colon), Trim(std::string_view(line).substr(colon + 1)));
        }
        return true;
    }

    void TakeBody() {
        std::size_t take = pending.size();
        if (bodyLeft) take = std::min(take, *bodyLeft);
        if (reply.body.size() + take > limits.maxBodyBytes) return FailBody();
        reply.body.append(pending, 0, take);
        pending.erase(0, take);
        if (!bodyLeft) return;
        *bodyLeft -= take;
        if (*bodyLeft == 0) Succeed();
    }

    void TakeChunkSize() {
        const std::size_t end = pending.find("\r\n");
        if (end == std::string::npos ? pending.size() > MaxChunkLine : end > MaxChunkLine)
            return Fail("the reply's chunk size line is longer than " + std::to_string(MaxChunkLine) +
                        " bytes");
        if (end == std::string::npos) return;
        const std::string line = pending.substr(0, end);
        pending.erase(0, end + 2);
        const std::string digits = Trim(std::string_view(line).substr(0, line.find(';')));
        std::size_t size = 0;
        auto [ptr, error] = std::from_chars(digits.data(), digits.data() + digits.size(), size, 16);
        if (digits.empty() || error != std::errc() || ptr != digits.data() + digits.size())
            return Fail("the reply's chunk size is not a hexadecimal number");
        if (size == 0) {
            phase = Phase::Trailer;
            return;
        }
        if (size > limits.maxBodyBytes - reply.body.size()) return FailBody();
        chunkLeft = size;
        phase = Phase::ChunkData;
    }

    void TakeChunkData() {
        const std::size_t take = std::min(chunkLeft, pending.size());
        reply.body.append(pending, 0, take);
        pending.erase(0, take);
        chunkLeft -= take;
        if (chunkLeft == 0) phase = Phase::ChunkEnd;
    }

    void TakeChunkEnd() {
        if (pending.size() < 2) return;
        if (pending.compare(0, 2, "\r\n") != 0) return Fail("a chunk of the reply does not end with CRLF");
        pending.erase(0, 2);
        phase = Phase::ChunkSize;
    }

    void TakeTrailer() {
        const std::size_t end = pending.find("\r\n");
        if (end == std::string::npos ? headerBytes + pending.size() > limits.maxHeaderBytes
                                     : headerBytes + end > limits.maxHeaderBytes)
            return Fail("the reply's headers are longer than " + std::to_string(limits.maxHeaderBytes) +
                        " bytes");
        if (end == std::string::npos) return;
        pending.erase(0, end + 2);
        headerBytes += end + 2;
        if (end == 0) Succeed();  // the empty line after the trailer fields
    }

    void OnEnd() {
        if (phase == Phase::Body && !bodyLeft) return Succeed();
        Fail("the request failed: the server closed the connection before the reply was complete");
    }

    void FailBody() {
        Fail("the reply's body is longer than " + std::to_string(limits.maxBodyBytes) + " bytes");
    }

    void Succeed() {
        finished = true;
        Close();
    }

    void Fail(std::string why) {
        if (finished) return;
        finished = true;
        reply.error = std::move(why);
        reply.body.clear();
        Close();
    }

    void Close() {
        timer.cancel();
        resolver.cancel();
        asio::error_code ignored;
        stream.next_layer().shutdown(tcp::socket::shutdown_both, ignored);
        stream.next_layer().close(ignored);
    }

    friend class HttpExchange;
};

HttpExchange::HttpExchange(Endpoint endpoint, std::string caCertFile, HttpLimits limits)
    : m_Endpoint(std::move(endpoint)), m_CaCertFile(std::move(caCertFile)), m_Limits(limits) {}

HttpExchange::~HttpExchange() = default;

HttpReply HttpExchange::Post(const std::string& path,
                             const std::vector<std::pair<std::string, std::string>>& headers,
                             const std::string& body, const std::string& contentType) {
    Run run(m_Endpoint, m_CaCertFile, m_Limits);
    std::string text = "POST " + path + " HTTP/1.1\r\nHost: " + m_Endpoint.host + ":" +
                       std::to_string(m_Endpoint.port) + "\r\nAccept: */*\r\nConnection: close\r\n" +
                       "Content-Type: " + contentType + "\r\nContent-Length: " + std::to_string(body.size()) +
                       "\r\n";
    for (const auto& [name, value] : headers) text += name + ": " + value + "\r\n";
    text += "\r\n" + body;
    {
        std::lock_guard lock(m_Mutex);
        if (m_Cancelled) return {0, {}, {}, "cancelled"};
        m_Running = &run.io;
    }
    run.Start(std::move(text));
    run.io.run();
    {
        std::lock_guard lock(m_Mutex);
        m_Running = nullptr;
    }
    std::size_t peak = m_PeakHeld.load();
    while (run.peakHeld > peak && !m_PeakHeld.compare_exchange_weak(peak, run.peakHeld)) {
    }
    if (!run.finished) {  // stopped from outside
        run.reply.error = "cancelled";
        run.reply.body.clear();
    }
    return std::move(run.reply);
}

void HttpExchange::Cancel() {
    std::lock_guard lock(m_Mutex);
    m_Cancelled = true;
    if (m_Running) m_Running->stop();
}

std::vector<std::string> HttpExchange::HeaderValues(const HttpReply& reply, const std::string& name) {
    std::vector<std::string> values;
    const std::string key = Lower(name);
    for (const auto& [header, value] : reply.headers)
        if (Lower(header) == key) values.push_back(value);
    return values;
}

}  // namespace Net
