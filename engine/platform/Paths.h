#pragma once
// Application paths: the package (the application's shipped content), its streaming assets, and the
// persistent data folder where the game keeps its save file, preferences and run logs.
// All accessors are thread-safe; the launcher sets overrides before anything else runs.
#include <string>

namespace Engine {

class Paths {
public:
    /// Folder of the user's data: $XDG_DATA_HOME/pool, else ~/.local/share/pool, unless the launcher's
    /// --data-dir replaced it. Created on first use; no trailing slash.
    static std::string persistentDataPath();
    /// Replaces the persistent data folder (the launcher's --data-dir, tests). Empty restores the default.
    static void SetPersistentDataPath(std::string path);

    /// Folder of the application package, the root of resource paths such as "Data/Globaldata".
    /// In order: the launcher's SetPackagePath, the environment variable POOL_PACKAGE_DIR, the build's
    /// package folder compiled in as POOL_PACKAGE_DIR. No trailing slash.
    static std::string packagePath();
    /// Replaces the package folder. Empty restores the default.
    static void SetPackagePath(std::string path);

    /// The package's folder of raw files read by URL: packagePath() + "/StreamingAssets".
    static std::string streamingAssetsPath();
};

}  // namespace Engine
