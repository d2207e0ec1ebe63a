// Linked into every test executable: headless drivers unless the caller chose others, so a test run
// needs no display and no sound card; where the sources and the built package are (POOL_SOURCE_DIR,
// POOL_BUILD_DIR), unless the caller says otherwise; and a data home of its own, so no test can write
// into the user's saves and preferences.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {
struct TestEnvironment {
    TestEnvironment() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        setenv("POOL_SOURCE_DIR", POOL_TEST_SOURCE_DIR, 0);
        setenv("POOL_BUILD_DIR", POOL_TEST_BUILD_DIR, 0);
        std::string pattern = (std::filesystem::temp_directory_path() / "pool-test-home-XXXXXX").string();
        if (mkdtemp(pattern.data())) {
            m_DataHome = pattern;
            m_Owner = getpid();
            setenv("XDG_DATA_HOME", m_DataHome.c_str(), 1);
        }
    }
    ~TestEnvironment() {
        std::error_code ec;
        // A forked child that exits must not take the parent's folder with it.
        if (!m_DataHome.empty() && getpid() == m_Owner) std::filesystem::remove_all(m_DataHome, ec);
    }
    std::string m_DataHome;
    pid_t m_Owner = 0;
} g_TestEnvironment;
}  // namespace
