/*
 * Keeps the one process-wide table of native entry points, and turns outside names into store
 * addresses that are opened through it. A rejected name travels on as an empty optional, so a page
 * builder's result can go straight into Open, which then returns false.
 */
#include <algorithm>

#include "services/SDK/NativeBridge.h"
#include "services/SDK/StoreLinks.h"

namespace Game::Native {

NativePlatform& NativePlatform::Get() {
    static NativePlatform platform;
    return platform;
}

void NativePlatform::ResetForTests() {
    Get() = NativePlatform{};
}

}  // namespace Game::Native

namespace Game::StoreLinks {

bool IsValidName(std::string_view name) {
    // One character outside the set, such as '&' or '/', rejects the whole name; nothing is
    // stripped or escaped.
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
               c == '_';
    });
}

std::optional<std::string> DetailsPage(std::string_view package) {
    if (!IsValidName(package)) return std::nullopt;
    return "https://play.google.com/store/apps/details?id=" + std::string(package);
}

std::optional<std::string> DeveloperPage(std::string_view developer) {
    if (!IsValidName(developer)) return std::nullopt;
    return "https://play.google.com/store/apps/developer?id=" + std::string(developer);
}

bool Open(const std::optional<std::string>& url) {
    const auto& opener = Native::NativePlatform::Get().openStorePage;
    if (!url || !opener) return false;
    opener(*url);
    return true;
}

}  // namespace Game::StoreLinks
