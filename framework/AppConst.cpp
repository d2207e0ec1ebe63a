/*
 * Builds the save folder's path on each call, trailing slash included.
 */
#include "framework/AppConst.h"

#include "engine/platform/Paths.h"

std::string AppConst::DataPath() {
    return Engine::Paths::persistentDataPath() + "/" + "fecazl" + "/";
}
