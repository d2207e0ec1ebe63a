#include "services/net/NetConfig.h"

#include <algorithm>
#include <charconv>

#include "engine/platform/Preferences.h"

namespace Net {

NetConfig NetConfig::FromPreferences() {
    NetConfig config;
    config.httpEndpoint = Engine::Preferences::GetString(KeyHttpEndpoint);
    config.userName = Engine::Preferences::GetString(KeyUserName);
    config.loginFlag = Engine::Preferences::GetString(KeyLoginFlag);
    config.socketHost = Engine::Preferences::GetString(KeySocketHost);
    config.caCertFile = Engine::Preferences::GetString(KeyCaCertFile);
    config.logBodies = Engine::Preferences::GetInt(KeyLogBodies) == 1;
    return config;
}

std::string Endpoint::Origin() const {
    return scheme + "://" + host + ":" + std::to_string(port);
}

std::optional<Endpoint> Endpoint::Parse(std::string_view text) {
    Endpoint result;
    const std::size_t schemeEnd = text.find("://");
    if (schemeEnd == std::string_view::npos) return std::nullopt;
    result.scheme = std::string(text.substr(0, schemeEnd));
    if (result.scheme != "http" && result.scheme != "https") return std::nullopt;
    std::string_view rest = text.substr(schemeEnd + 3);
    const std::size_t pathStart = rest.find('/');
    std::string_view authority = rest.substr(0, pathStart);
    if (pathStart != std::string_view::npos) {
        std::string_view path = rest.substr(pathStart);
        while (!path.empty() && path.back() == '/') path.remove_suffix(1);
        result.basePath = std::string(path);
    }
    const std::size_t colon = authority.rfind(':');
    if (colon != std::string_view::npos) {
        std::optional<int> port = ParsePort(authority.substr(colon + 1));
        if (!port) return std::nullopt;
        result.port = *port;
        authority = authority.substr(0, colon);
    } else {
        result.port = result.scheme == "https" ? 443 : 80;
    }
    if (authority.empty() || authority.find_first_of("@?# ") != std::string_view::npos) return std::nullopt;
    result.host = std::string(authority);
    return result;
}

bool IsPlainName(std::string_view text) {
    if (text.empty() || text.size() > 32) return false;
    return std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

bool IsQuotableValue(std::string_view text) {
    return text.find_first_of("'\\") == std::string_view::npos;
}

std::optional<int> ParsePort(std::string_view text) {
    if (text.empty() || text.size() > 5) return std::nullopt;
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (value < 1 || value > 65535) return std::nullopt;
    return value;
}

}  // namespace Net
