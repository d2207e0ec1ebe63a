// The launcher: a window, the engine with its input and graphics modules, the game's scenes (or one
// sample scene), and the frame loop with frame-rate control.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/GameScenes.h"
#include "app/LaunchOptions.h"
#include "app/SampleScenes.h"
#include "app/ScriptInput.h"
#include "app/scenes/LoadData.h"
#include "app/scenes/SceneHooks.h"
#include "data/DataInfoManager.h"
#include "data/DataMaster.h"
#include "data/GameMgr.h"
#include "data/GlobalData.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/gfx/GfxModule.h"
#include "engine/gfx/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/WebRequest.h"
#include "match/GameHelper.h"

namespace {

/// The frame rate the loop holds when the game set none.
constexpr int kDefaultFrameRate = 60;

int FrameRate(const Engine::Engine& engine) {
    return engine.targetFrameRate() > 0 ? engine.targetFrameRate() : kDefaultFrameRate;
}

int Run(const App::LaunchOptions& options) {
    if (!options.dataDir.empty()) Engine::Paths::SetPersistentDataPath(options.dataDir);

    // Unpaced, the engine's clock is a counter the loop advances by one frame's length, so real-time
    // waits last as many frames as they do paced, however fast the frames are made.
    Engine::ManualClock* frameClock = nullptr;
    std::unique_ptr<Engine::Clock> clock;
    if (options.unpaced) {
        auto manual = std::make_unique<Engine::ManualClock>();
        frameClock = manual.get();
        clock = std::move(manual);
    } else {
        clock = std::make_unique<Engine::SteadyClock>();
    }
    Engine::Engine engine(std::move(clock));
    // Modules run their frame hooks in this order; they are destroyed in the reverse order, so the
    // preference saver (first) writes after every other module and object is gone.
    engine.AddModule<Engine::PreferencesSaver>();
    engine.AddModule<Engine::Input>();
    engine.AddModule<Engine::PhysicsWorld>();
    engine.AddModule<Engine::AudioModule>();
    Engine::GfxOptions gfx;
    gfx.window.width = options.width;
    gfx.window.height = options.height;
    gfx.samples = 0;  // the module chooses: 4 on a graphics card, 1 on a software rasteriser
    auto& graphics = engine.AddModule<Engine::GfxModule>(gfx);
    if (!graphics.ready()) {
        std::fprintf(stderr, "pool: cannot open a window with OpenGL 3.3 (see the log above)\n");
        return 1;
    }

    // The game's scenes and the layers above the data layer they reach through their seams.
    App::RegisterGameScenes(engine);
    std::string start = "Enter";
    const bool sample = !options.scene.empty() && App::IsSampleScene(options.scene);
    if (!options.scene.empty()) {
        if (sample) {
            engine.RegisterScene(options.scene, App::SampleScenes().at(options.scene));
        } else if (!engine.HasScene(options.scene)) {
            std::string names;
            for (const auto& [name, builder] : App::SampleScenes()) names += " " + name;
            std::fprintf(stderr, "pool: no scene \"%s\"; sample scenes:%s\n", options.scene.c_str(),
                         names.c_str());
            return 2;
        }
        start = options.scene;
    }
    // --versus plays the versus table in the chosen mode through the same starter as --play.
    const int level = options.versus.empty() ? options.play : Game::GameHelper::kVersusLayoutId;
    bool unknownLevel = false;
    if (level) {
        // The developer's level starter: the profile and the tables come up, then the level named by
        // "RunEditLevel" starts in the game scene with the tutorial off.
        Engine::Preferences::SetInt("RunEditLevel", level);
        // A versus table is played against the computer unless two players were asked for.
        if (level >= Game::DataInfoManager::FirstVersusId)
            Game::GlobalData::playMode =
                options.versus == "player" ? GameMode::PlayWithPlayer : GameMode::PlayWithAI;
        start = "RunEditLevel";
        // --guide: the starter's switch-off of the tutorial is not wired.
        if (options.guide) Game::Scene::SceneHooks::Get().setGuideActive = nullptr;
        engine.RegisterScene(start, [&unknownLevel](Engine::Engine& e) {
            auto& starter = e.CreateObject("_LoadData").AddComponent<Game::_Editor::_LoadData>();
            starter.onUnknownLevel = [&unknownLevel, &e](int id) {
                std::fprintf(stderr, "pool: --play: no level %d in the game's layouts\n", id);
                unknownLevel = true;
                e.Quit();
            };
        });
    }
    std::optional<App::ScriptInput> script;
    if (!options.input.empty()) {
        std::string error;
        script = App::ScriptInput::Load(options.input, error);
        if (!script) {
            std::fprintf(stderr, "pool: --input: %s\n", error.c_str());
            return 2;
        }
    }
    engine.LoadSceneNow(start);

    using Clock = std::chrono::steady_clock;
    long frames = 0;
    Engine::Ref<Game::DataMaster> saveReader;  // looked up, never made: it comes up with the profile
    while (!engine.quitRequested()) {
        const auto frameStart = Clock::now();
        if (script) script->Feed(static_cast<int>(frames + 1), options.width, options.height);
        if (frameClock) {
            // Reads on worker threads (the save file, the level layouts) finish before the next frame,
            // as they would within a paced frame, so a fast run sees them at the frames a paced one does.
            if (!saveReader) saveReader = engine.FindObjectOfType<Game::DataMaster>(true);
            if (saveReader) saveReader->WaitForReads();
            Engine::WebRequest::WaitForWorkers();
            const double frameSeconds = 1.0 / FrameRate(engine);
            frameClock->Advance(frameSeconds);
            engine.StepWithDelta(frameSeconds);
        } else {
            engine.Step();
        }
        ++frames;
        if (sample && Engine::Input::GetKeyDown(Engine::Key::Escape)) engine.Quit();
        if (options.frames > 0 && frames >= options.frames) break;
        if (frameClock) continue;
        const int fps = FrameRate(engine);
        std::this_thread::sleep_until(frameStart + std::chrono::duration_cast<Clock::duration>(
                                                       std::chrono::duration<double>(1.0 / fps)));
    }

    int status = unknownLevel ? 2 : 0;
    if (!options.screenshot.empty() && !graphics.SaveScreenshot(options.screenshot)) status = 1;
    engine.Shutdown();
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    // Under a file-size limit a write past it must fail (EFBIG) and be reported by the code that
    // writes, which keeps the previous save; the default action would end the game without a word.
    std::signal(SIGXFSZ, SIG_IGN);
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = App::ParseLaunchOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "pool: %s\n%s", error.c_str(), App::LaunchUsage());
        return 2;
    }
    if (options->help) {
        std::fputs(App::LaunchUsage(), stdout);
        return 0;
    }
    if (!options->dataDir.empty()) {
        // Saves, preferences and logs would all fail later, one by one: refuse an unusable folder now.
        if (std::optional<std::string> problem = App::DataDirProblem(options->dataDir)) {
            std::fprintf(stderr, "pool: cannot use --data-dir \"%s\": %s\n", options->dataDir.c_str(),
                         problem->c_str());
            return 2;
        }
    }
    if (!options->dataDir.empty()) Engine::Paths::SetPersistentDataPath(options->dataDir);
    // One copy of the game per data folder: two would write one save file and lose each other's wins.
    // Held until the process ends.
    std::string lockError;
    std::optional<Engine::DataFolderLock> lock =
        Engine::DataFolderLock::Acquire(Engine::Paths::persistentDataPath(), lockError);
    if (!lock) {
        std::fprintf(stderr, "pool: %s; only one copy of the game can use a data folder at a time\n",
                     lockError.c_str());
        return 2;
    }
    // Left by a crash in the middle of a write; with the lock held no other copy is writing them.
    Engine::Files::RemoveStaleTemporaries(Engine::Preferences::FilePath());
    Engine::Files::RemoveStaleTemporaries(Game::GameMgr::SavePath());
    return Run(*options);
}
