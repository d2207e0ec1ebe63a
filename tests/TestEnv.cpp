// Linked into every test executable: headless drivers unless the caller chose others, so a test run
// needs no display and no sound card; and where the sources and the built package are
// (POOL_SOURCE_DIR, POOL_BUILD_DIR), unless the caller says otherwise.
#include <cstdlib>

namespace {
struct TestEnvironment {
    TestEnvironment() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        setenv("POOL_SOURCE_DIR", POOL_TEST_SOURCE_DIR, 0);
        setenv("POOL_BUILD_DIR", POOL_TEST_BUILD_DIR, 0);
    }
} g_TestEnvironment;
}  // namespace
