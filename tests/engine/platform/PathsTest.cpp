/*
 * Checks the order in which sources decide the persistent data folder and the package folder, by
 * setting environment variables and explicit paths and reading the result back. ScopedEnv objects
 * live in inner blocks, so the old environment is back before the next step. An explicit path is
 * not tied to a block, so the tests clear it by passing an empty value.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "support/TempDir.h"

using namespace Engine;
using TestSupport::TempDir;

namespace {

/// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    // The old value is copied before setenv, which may invalidate the pointer from getenv. A null
    // value unsets the variable.
    ScopedEnv(const char* name, const char* value) : m_Name(name) {
        if (const char* old = std::getenv(name)) m_Old = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (m_Old)
            ::setenv(m_Name, m_Old->c_str(), 1);
        else
            ::unsetenv(m_Name);
    }

private:
    // Borrowed, not copied: the name must outlive this object, as string literals do.
    const char* m_Name;
    // Empty if the variable was not set, which differs from set to an empty string; the destructor
    // then unsets it.
    std::optional<std::string> m_Old;
};

TEST(PathsTest, PersistentDataFollowsXdgThenHomeThenTheLauncher) {
    TempDir dir;
    {
        ScopedEnv xdg("XDG_DATA_HOME", (dir / "xdg").c_str());
        EXPECT_EQ(Paths::persistentDataPath(), dir / "xdg/pool");
        EXPECT_TRUE(Files::IsDirectory(dir / "xdg/pool"));  // made on first use
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", nullptr);
        ScopedEnv home("HOME", dir.path().c_str());
        EXPECT_EQ(Paths::persistentDataPath(), dir / ".local/share/pool");
        // The trailing slash is expected to be gone on reading back.
        Paths::SetPersistentDataPath(dir / "chosen/");
        EXPECT_EQ(Paths::persistentDataPath(), dir / "chosen");
        Paths::SetPersistentDataPath({});
        EXPECT_EQ(Paths::persistentDataPath(), dir / ".local/share/pool");
    }
}

TEST(PathsTest, PackageComesFromTheLauncherThenTheEnvironmentThenTheBuild) {
    // Read before any override, as the value the last check must return to.
    const std::string built = Paths::packagePath();
    EXPECT_EQ(built.substr(built.size() - 8), "/package");
    {
        ScopedEnv env("POOL_PACKAGE_DIR", "/opt/pool/package/");
        EXPECT_EQ(Paths::packagePath(), "/opt/pool/package");
        EXPECT_EQ(Paths::streamingAssetsPath(), "/opt/pool/package/StreamingAssets");
        Paths::SetPackagePath("/srv/game");
        EXPECT_EQ(Paths::packagePath(), "/srv/game");
        Paths::SetPackagePath({});
        EXPECT_EQ(Paths::packagePath(), "/opt/pool/package");
    }
    EXPECT_EQ(Paths::packagePath(), built);
}

}  // namespace
