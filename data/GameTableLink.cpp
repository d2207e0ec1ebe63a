/*
 * Keeps one snapshot provider and two events in function-local statics, each built on first use,
 * so a table can register before anything else has touched them. The table sets the provider, and
 * SaveProgress calls it on request.
 */
#include "data/GameTableLink.h"

#include "engine/core/Log.h"

namespace Game {

namespace {
std::function<LevelInfoPtr()>& Provider() {
    static std::function<LevelInfoPtr()> provider;
    return provider;
}
}  // namespace

Event<const LevelEndSummary&>& GameTableLink::OnGameEnd() {
    static Event<const LevelEndSummary&> signal;
    return signal;
}

Event<const LevelInfo&>& GameTableLink::OnGameSaveProgress() {
    static Event<const LevelInfo&> signal;
    return signal;
}

LevelInfoPtr GameTableLink::SaveProgress() {
    // Calling an empty std::function would throw std::bad_function_call.
    if (!Provider()) {
        Engine::Log::Info("GameTableLink : SaveProgress() : no table is running");
        return nullptr;
    }
    return Provider()();
}

void GameTableLink::SetSaveProgressProvider(std::function<LevelInfoPtr()> provider) {
    Provider() = std::move(provider);
}

void GameTableLink::ResetForTests() {
    Provider() = nullptr;
    OnGameEnd().Clear();
    OnGameSaveProgress().Clear();
}

}  // namespace Game
