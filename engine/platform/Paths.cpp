/*
 * Resolves the data and package folders from overrides, environment variables and defaults, all
 * behind one mutex-guarded state. Each call works the path out anew, so an override applies from
 * the next call on, while strings already handed out keep the old folder.
 */
#include "engine/platform/Paths.h"

#include <cstdlib>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

#ifndef POOL_PACKAGE_DIR
// Fallback when the build defines none; being relative, it depends on the working directory.
#define POOL_PACKAGE_DIR "package"
#endif

namespace Engine {
namespace {

struct PathState {
    std::mutex mutex;
    std::string dataOverride;
    std::string packageOverride;
    std::string createdDataPath;  ///< the data folder already created (or found)
};

PathState& State() {
    static PathState* state = new PathState();  // never destroyed: worker threads may ask during exit
    return *state;
}

// "/data//" becomes "/data", but "/" stays, since an empty string would read as no override.
std::string WithoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

std::string DefaultDataPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is passed over, as the XDG standard asks, and HOME is tried next.
    if (xdg && xdg[0] == '/') return WithoutTrailingSlash(xdg) + "/pool";
    const char* home = std::getenv("HOME");
    if (home && home[0]) return WithoutTrailingSlash(home) + "/.local/share/pool";
    return "pool-data";  // no home folder at all: next to the working directory
}

}  // namespace

std::string Paths::persistentDataPath() {
    PathState& s = State();
    std::string path;
    bool failed = false;
    {
        std::lock_guard lock(s.mutex);
        path = s.dataOverride.empty() ? DefaultDataPath() : s.dataOverride;
        // Creation runs only when the path differs from the last one handled. A failure is
        // recorded too, so it is logged once rather than at each call.
        if (s.createdDataPath != path) {
            failed = !Files::CreateDirectories(path);
            s.createdDataPath = path;
        }
    }
    // Logged outside the lock: a log hook may itself ask for the data folder.
    if (failed) Log::Error(Format("Paths.persistentDataPath: cannot create the data folder {0}", path));
    return path;
}

void Paths::SetPersistentDataPath(std::string path) {
    PathState& s = State();
    std::lock_guard lock(s.mutex);
    // Nothing is created here; the next persistentDataPath call does that.
    s.dataOverride = path.empty() ? std::string() : WithoutTrailingSlash(std::move(path));
}

std::string Paths::packagePath() {
    PathState& s = State();
    std::lock_guard lock(s.mutex);
    if (!s.packageOverride.empty()) return s.packageOverride;
    const char* env = std::getenv("POOL_PACKAGE_DIR");
    if (env && env[0]) return WithoutTrailingSlash(env);
    return WithoutTrailingSlash(POOL_PACKAGE_DIR);
}

void Paths::SetPackagePath(std::string path) {
    PathState& s = State();
    std::lock_guard lock(s.mutex);
    s.packageOverride = path.empty() ? std::string() : WithoutTrailingSlash(std::move(path));
}

std::string Paths::streamingAssetsPath() {
    // packagePath takes the mutex itself and std::mutex is not recursive, so no lock may be held
    // here.
    return packagePath() + "/StreamingAssets";
}

}  // namespace Engine
