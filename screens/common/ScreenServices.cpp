/*
 * Holds the single set of service slots, created empty at the first Get.
 */
#include "screens/common/ScreenServices.h"

namespace Game::Screens {

ScreenServices& ScreenServices::Get() {
    static ScreenServices services;
    return services;
}

void ScreenServices::ResetForTests() {
    Get() = ScreenServices{};
}

}  // namespace Game::Screens
