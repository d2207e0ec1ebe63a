#pragma once
// Settings of the game-server client, read from the preference store, and the checks applied to
// values that end up inside the protocol's hand-written message texts. Nothing here has a built-in
// server, user or flag: without the settings the login chain stops at its first step with a log line.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Net {

struct NetConfig {
    /// Preference keys.
    static constexpr const char* KeyHttpEndpoint = "net_http_endpoint";
    static constexpr const char* KeyUserName = "net_user_name";
    static constexpr const char* KeyLoginFlag = "net_login_flag";
    static constexpr const char* KeySocketHost = "net_socket_host";
    static constexpr const char* KeyCaCertFile = "net_ca_cert_file";
    static constexpr const char* KeyLogBodies = "net_log_bodies";

    /// "http://host:port" or "https://host:port", optionally followed by a base path.
    std::string httpEndpoint;
    /// The login's user name and its "flag" member.
    std::string userName;
    std::string loginFlag;
    /// A socket host the server may name besides the HTTP endpoint's host; empty: only that host.
    std::string socketHost;
    /// Certificates (PEM file) an https endpoint is checked against; empty: the system store.
    std::string caCertFile;
    /// Connect, read and write limit of every request, and the socket's connect limit.
    std::chrono::milliseconds timeout{5000};
    /// The longest a whole request may take, however steadily the server sends.
    std::chrono::milliseconds requestDeadline{15000};
    /// Received texts go to the run log with their secrets masked (1); by default only their size (0).
    bool logBodies = false;

    static NetConfig FromPreferences();
};

/// A parsed HTTP endpoint.
struct Endpoint {
    std::string scheme;  ///< "http" or "https"
    std::string host;
    int port = 0;
    std::string basePath;  ///< "" or "/path" without a trailing slash

    /// "scheme://host:port" as the HTTP library takes it.
    std::string Origin() const;
    /// "http://h:1/base" -> {http, h, 1, "/base"}; default ports 80 and 443; nothing for anything else.
    static std::optional<Endpoint> Parse(std::string_view text);
};

/// A user name or flag that can stand unencoded inside the form body: [A-Za-z0-9_]{1,32}.
bool IsPlainName(std::string_view text);
/// A value that can stand between single quotes of a message text: no ' and no backslash.
bool IsQuotableValue(std::string_view text);
/// A TCP port: decimal 1..65535, digits only.
std::optional<int> ParsePort(std::string_view text);

}  // namespace Net
