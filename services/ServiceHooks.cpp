/*
 * Holds the process's one hook table, created empty on first use.
 */
#include "services/ServiceHooks.h"

namespace Game {

ServiceHooks& ServiceHooks::Get() {
    static ServiceHooks hooks;
    return hooks;
}

void ServiceHooks::ResetForTests() {
    Get() = ServiceHooks{};
}

}  // namespace Game
