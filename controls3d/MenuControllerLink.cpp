#include "controls3d/MenuControllerLink.h"

namespace Game::MenuControllerLink {
namespace {
MenuControllerFields* g_Controller = nullptr;
}

MenuControllerFields* controller() {
    return g_Controller;
}

void SetController(MenuControllerFields* controller) {
    g_Controller = controller;
}

}  // namespace Game::MenuControllerLink
