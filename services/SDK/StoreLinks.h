#pragma once
// Store page addresses built from names that come from outside the program (a promoted game's package
// name from a text asset, the developer name from the scene): a name is used only when it is made of
// letters, digits, dots and underscores, so it can never change what the address points to.
#include <optional>
#include <string>
#include <string_view>

namespace Game::StoreLinks {

/// True for a non-empty name of [A-Za-z0-9._] only.
bool IsValidName(std::string_view name);
/// "https://play.google.com/store/apps/details?id=" + package, or nothing for an invalid name.
std::optional<std::string> DetailsPage(std::string_view package);
/// "https://play.google.com/store/apps/developer?id=" + developer, or nothing for an invalid name.
std::optional<std::string> DeveloperPage(std::string_view developer);
/// Hands a validated address to the native store opener; nothing without one (the desktop). True
/// when the address went to the native side.
bool Open(const std::optional<std::string>& url);

}  // namespace Game::StoreLinks
