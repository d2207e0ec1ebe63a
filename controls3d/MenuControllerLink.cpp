/*
 * Keeps one process-wide controller pointer and an optional life token, and answers null once that
 * token reports its object dead.
 */
#include "controls3d/MenuControllerLink.h"

namespace Game::MenuControllerLink {
namespace {
MenuControllerFields* g_Controller = nullptr;
std::shared_ptr<Engine::LifeToken> g_Token;  ///< empty: the installer keeps the controller alive
}  // namespace

MenuControllerFields* controller() {
    if (g_Token && !g_Token->alive) return nullptr;
    return g_Controller;
}

void SetController(MenuControllerFields* controller, std::shared_ptr<Engine::LifeToken> token) {
    g_Controller = controller;
    // Removing the controller also drops the token.
    g_Token = controller ? std::move(token) : nullptr;
}

}  // namespace Game::MenuControllerLink
