#include <gtest/gtest.h>

#include <thread>

#include "engine/core/HeadlessHost.h"
#include "engine/platform/WebRequest.h"
#include "support/TempDir.h"

using namespace Engine;
using TestSupport::TempDir;

namespace {

/// Waits for the worker's read, then steps the one frame whose start hands the result over.
bool StepUntilDone(HeadlessHost& host, const WebRequest& request) {
    request.WaitUntilRead();
    EXPECT_FALSE(request.isDone());  // read, but not handed over before a frame starts
    host.Step();
    return request.isDone();
}

TEST(WebRequestTest, FileUrlIsDeliveredOnTheMainThreadAtAFrameStart) {
    TempDir dir;
    dir.Put("Streaming Assets/Data/level.json", "[{\"id\":10001}]");
    HeadlessHost host;
    std::thread::id completedOn;
    int completions = 0;
    auto request = WebRequest::Get("file://" + dir.str() + "/Streaming%20Assets/Data/level.json",
                                   [&](const WebRequest&) {
                                       completedOn = std::this_thread::get_id();
                                       ++completions;
                                   });
    EXPECT_FALSE(request->isDone());  // never within the call that started it
    ASSERT_TRUE(StepUntilDone(host, *request));
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->text(), "[{\"id\":10001}]");
    EXPECT_EQ(completedOn, std::this_thread::get_id());
    host.Step(3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(host.engine().GetModule<WebRequestModule>()->pendingCount(), 0u);
}

TEST(WebRequestTest, MissingFilesAndOtherSchemesReportAnError) {
    HeadlessHost host;
    for (const std::string url : {"file:///no/such/file.json", "http://example.com/level.json"}) {
        auto request = WebRequest::Get(url);
        ASSERT_TRUE(StepUntilDone(host, *request)) << url;
        EXPECT_NE(request->error(), "") << url;
        EXPECT_TRUE(request->data().empty()) << url;
    }
}

TEST(WebRequestTest, EngineGoneBeforeTheReadEndsWaitsForTheWorker) {
    // A large file keeps the worker reading while the engine goes away; what the completion captured
    // must then go on the main thread, once no worker is left.
    TempDir dir;
    dir.Put("big.bin", std::string(64 * 1024 * 1024, 'x'));
    struct Sentinel {
        explicit Sentinel(std::thread::id* where) : destroyedOn(where) {}
        ~Sentinel() { *destroyedOn = std::this_thread::get_id(); }
        std::thread::id* destroyedOn;
    };
    std::thread::id destroyedOn;
    {
        auto sentinel = std::make_shared<Sentinel>(&destroyedOn);
        HeadlessHost host;
        WebRequest::Get(dir / "big.bin", [sentinel](const WebRequest&) {});
    }
    EXPECT_EQ(destroyedOn, std::this_thread::get_id());
}

TEST(WebRequestTest, UrlToPath) {
    struct Case {
        const char* url;
        std::optional<std::string> path;
    };
    const Case cases[] = {
        {"file:///opt/pool/StreamingAssets/Data/level.json", "/opt/pool/StreamingAssets/Data/level.json"},
        {"file://localhost/a%20b/%41", "/a b/A"},
        {"file:///bad%zz", "/bad%zz"},
        {"/plain/path", "/plain/path"},
        {"jar:file:///x.apk!/assets/", std::nullopt},
        {"https://x/y", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(WebRequest::FilePathOfUrl(c.url), c.path) << c.url;
}

}  // namespace
