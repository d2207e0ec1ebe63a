#pragma once
// Analytics events of player behaviour, each sent as one event string through the native bridge (and
// dropped while it is unbound). Every operation sends at most one event. Main thread.

namespace Game {

class StatisticsHelper {
public:
    /// The keys of the "mode_enter" event (their value names travel as text).
    enum class ModeEnterType {
        mode_select = 0,
        mode_arcade = 1,
        mode_vs_ai = 2,
        play_vs_ai = 3,
        mode_vs_player = 4,
        play_vs_player = 5,
    };
    static const char* ModeEnterTypeName(ModeEnterType type);

    static void SendGetStar(int levelId, int starCount);
    static void SendLevelFinish(int levelId, bool isWin);
    static void SendRelive(int levelId);
    static void SendReliveType(int levelId, int reliveType);
    static void SendGetCoin(int coinCount, int getType);
    static void SendUseCoin(int coinCount, int useType);
    static void SendFirstPasslevel(int levelId);
    static void SendLevelLose(int levelId, int remainBallCount);
    static void SendModeEnter(ModeEnterType type, int enterCount);
};

}  // namespace Game
