// The guide manager with fake steps and a fake window source: the record, the chains, notifications
// while steps finish, scene switches, unknown ids; and the real step table's ids and chains.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>

#include "framework/MsgEvent/MessageEvent.h"
#include "framework/Scene/SceneLoader.h"
#include "guide/GuideFixture.h"

using Game::GuideHelper;
using Game::GuideManager;
using Game::GuideNotifyType;
using Game::UI::Guide::IGuideUI;

namespace {

/// A step that finishes on the notification it is told to, and records what it was asked.
class FakeStep final : public IGuideUI {
public:
    // The journal is held by reference and shared by the steps and the window source, which is
    // what puts their entries in one common order.
    FakeStep(int id, int next, std::vector<std::string>& journal) : id(id), next(next), journal(journal) {}
    void StartGuide() override { journal.push_back("start " + std::to_string(id)); }
    void OnNotify(GuideNotifyType type, const std::any&, const std::any&) override {
        journal.push_back("notify " + std::to_string(id));
        // The callback may destroy this step's window and start the successor before it returns,
        // so the entry above is written first and nothing is done after the call.
        if (finishOn && *finishOn == type) m_OnFinish(*this);
    }
    const FinishCallback& onFinish() const override { return m_OnFinish; }
    void SetOnFinish(FinishCallback callback) override { m_OnFinish = std::move(callback); }
    void ForceStop() override { journal.push_back("stop " + std::to_string(id)); }
    int NextGuide() override { return next; }

    int id, next;
    // While empty, no notification finishes the step; the test then calls its finish callback by
    // hand.
    std::optional<GuideNotifyType> finishOn;
    std::vector<std::string>& journal;

private:
    FinishCallback m_OnFinish;
};

// Stands in for the UI manager by looking up ready-made steps by class name. Show gives null for a
// name it does not hold, and Destroy only writes to the journal: the steps belong to the test, so
// a finished one can be played again.
struct FakeWindows final : GuideManager::IStepWindows {
    explicit FakeWindows(std::map<std::string, FakeStep*> steps, std::vector<std::string>& journal)
        : steps(std::move(steps)), journal(journal) {}
    IGuideUI* Show(const Game::UI::UIManager::WindowClass& type) override {
        auto it = steps.find(type.name);
        return it == steps.end() ? nullptr : it->second;
    }
    void Destroy(IGuideUI& step) override { journal.push_back("destroy " + std::to_string(Id(step))); }
    // The static cast holds because Show hands out nothing but FakeStep objects.
    static int Id(IGuideUI& step) { return static_cast<FakeStep&>(step).id; }
    std::map<std::string, FakeStep*> steps;
    std::vector<std::string>& journal;
};

// The classes share one type index and have no create function, which is enough here because
// FakeWindows looks at the name alone.
Game::UI::UIManager::WindowClass ClassNamed(const std::string& name) {
    return {std::type_index(typeid(FakeStep)), name, nullptr, std::nullopt};
}

class GuideManagerTest : public GuideTest::GuideFixture {
protected:
    /// Fake steps 1 -> 2, 3 (alone), 4 (notified, alone); 9 has a class but no window.
    GuideManagerTest() {
        for (auto [id, next] : std::vector<std::pair<int, int>>{{1, 2}, {2, -1}, {3, -1}, {4, -1}})
            steps.emplace(id, std::make_unique<FakeStep>(id, next, journal));
        std::map<std::string, FakeStep*> byName;
        std::vector<GuideManager::GuideClassInfo> classes;
        for (auto& [id, step] : steps) {
            byName["Fake" + std::to_string(id)] = step.get();
            classes.push_back({id, ClassNamed("Fake" + std::to_string(id))});
        }
        // Registered but absent from `byName`, so the id is known while showing its window gives
        // null.
        classes.push_back({9, ClassNamed("Fake9")});
        // The map is copied but its pointers lead to the steps owned by `steps`, so that member
        // has to outlive the manager's use of them.
        manager->SetGuideClasses(classes, std::make_unique<FakeWindows>(byName, journal));
    }
    std::map<int, std::unique_ptr<FakeStep>> steps;
    std::vector<std::string> journal;
};

TEST_F(GuideManagerTest, AStepRunsOnceUntilTheRecordIsCleared) {
    GuideHelper::PlayGuide(3);
    GuideHelper::PlayGuide(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"start 3"}));
    // Recorded at the start: finishing does not make it playable again, clearing does.
    steps[3]->onFinish()(*steps[3]);
    GuideHelper::PlayGuide(3);
    // The two entries are "start 3" and "destroy 3"; the play after the finish added none.
    EXPECT_EQ(journal.size(), 2u);
    GuideHelper::ClearRecord();
    GuideHelper::PlayGuide(3);
    EXPECT_EQ(journal.back(), "start 3");

    // Cleared first, so that the refusal below can come only from the switch and not from the
    // record.
    GuideHelper::ClearRecord();
    GuideHelper::activeGuide = false;
    GuideHelper::PlayGuide(3);
    EXPECT_TRUE(manager->record().empty());
}

TEST_F(GuideManagerTest, FinishingStartsTheSuccessorInsideTheCall) {
    GuideHelper::PlayGuide(1);
    steps[1]->onFinish()(*steps[1]);
    // The finished window goes before the next one starts, and both happen inside the callback,
    // without a frame in between.
    EXPECT_EQ(journal, (std::vector<std::string>{"start 1", "destroy 1", "start 2"}));
    EXPECT_EQ(manager->record(), (std::vector<int>{1, 2}));
    ASSERT_EQ(manager->running().size(), 1u);
    steps[2]->onFinish()(*steps[2]);  // -1 ends the chain
    EXPECT_TRUE(manager->running().empty());
}

TEST_F(GuideManagerTest, AStepFinishingOnANotificationStartsItsSuccessorWhichMissesIt) {
    steps[1]->finishOn = GuideNotifyType::BallArmRelease;
    GuideHelper::PlayGuide(1);
    GuideHelper::PlayGuide(4);
    journal.clear();
    GuideHelper::NotifyGuide(GuideNotifyType::BallArmRelease);
    // Steps 1 and 4 run when the notification arrives. Step 1 finishes and step 2 starts while the
    // manager is still handing it out, yet step 4 gets it exactly once and there is no "notify 2".
    // The manager's walk must therefore cope with its list of running steps changing under it.
    EXPECT_EQ(journal, (std::vector<std::string>{"notify 1", "destroy 1", "start 2", "notify 4"}));
    // Only an EGuideMsg counts under that name.
    journal.clear();
    // The bare message carries the right name but is not an EGuideMsg, so it has to be ignored
    // without reaching a step.
    Game::MsgEvent::MessageEvent::SendMsg(Game::MsgEvent::MessageType::GuideNotify);
    EXPECT_TRUE(journal.empty());
}

TEST_F(GuideManagerTest, ASceneSwitchStopsEveryStepWithoutSuccessorAndKeepsTheRecord) {
    GuideHelper::PlayGuide(1);
    GuideHelper::PlayGuide(4);
    Game::SceneLoader::onBeforeLoadScene().Invoke(Game::SceneType::Lobby);
    // There is no "start 2", although step 1 names it as its successor, and no "destroy" either: a
    // stopped step is not passed to the window source's Destroy.
    EXPECT_EQ(journal, (std::vector<std::string>{"start 1", "start 4", "stop 1", "stop 4"}));
    EXPECT_TRUE(manager->running().empty());
    EXPECT_EQ(manager->record(), (std::vector<int>{1, 4}));
    GuideHelper::NotifyGuide(GuideNotifyType::ButtonClick);  // nobody runs: nothing
    EXPECT_EQ(journal.size(), 4u);
}

TEST_F(GuideManagerTest, AnIdWithoutAStepIsLoggedEveryTimeAndNeverRecorded) {
    // 7 has no class at all while 9 has one whose window cannot be shown; both end in the same log
    // line. Asking for 7 twice gives two lines, since a failed start leaves no record to turn the
    // second one down.
    for (int id : {7, 7, 9}) GuideHelper::PlayGuide(id);
    EXPECT_EQ(CountLog("GuideManager : ExecuteGuide() failed! guide == null! guideId = 7"), 2);
    EXPECT_EQ(CountLog("guideId = 9"), 1);
    EXPECT_TRUE(manager->record().empty());
    EXPECT_TRUE(journal.empty());
}

TEST(GuideStepTable, TwentyNineStepsWithUniqueIdsAndTheirTemplates) {
    const auto classes = Game::UI::Guide::GuideSteps::All();
    ASSERT_EQ(classes.size(), 29u);
    const auto map = GuideManager::BuildTypeMap(classes);
    EXPECT_EQ(map.size(), 29u);
    // The ids must run without a gap from 20001 to 20029, and the loop relies on the map giving
    // them in ascending order.
    int id = 20001;
    for (const auto& [guideId, info] : map) {
        EXPECT_EQ(guideId, id);
        EXPECT_EQ(info.type.name, "Guide" + std::to_string(id));
        EXPECT_EQ(info.type.path, "UI/Prefabs/Guides/Panel_Guide" + std::to_string(id));
        ++id;
    }
}

TEST(GuideStepTable, TwoClassesWithOneIdAreAClearStartUpError) {
    auto classes = Game::UI::Guide::GuideSteps::All();
    // Reuses the first step's type under an id that is already taken, so the clash lies in the id
    // alone.
    classes.push_back({20005, classes[0].type});
    try {
        GuideManager::BuildTypeMap(classes);
        FAIL() << "a duplicate id was accepted";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("20005"), std::string::npos) << e.what();
    }
}

TEST(GuideStepTable, TheChainsWalkFromTheirFirstSteps) {
    std::map<int, int> next;
    for (const auto& info : Game::UI::Guide::GuideSteps::All()) {
        // The window is created but not shown, so NextGuide has to answer without a template or a
        // running step.
        std::shared_ptr<Game::UI::BaseWindow> window = info.type.create();
        // Casting to a reference throws if a class in the table does not implement IGuideUI, which
        // fails the test instead of skipping the entry.
        next[info.guideId] = dynamic_cast<IGuideUI&>(*window).NextGuide();
    }
    const std::vector<std::vector<int>> chains = {
        {20001, 20002},
        {20003, 20004},
        {20005, 20021, 20022},
        {20006, 20023, 20024},
        {20007},
        {20008},
        {20009},
        {20020},
        {20025},
        {20010, 20011, 20012, 20013, 20014},
        {20015, 20016, 20017, 20018, 20019},
        {20026, 20027},
        {20028, 20029},
    };
    // The lengths add up as 2 + 2 + 3 + 3, five single steps, 5 + 5 and 2 + 2, which is 29.
    size_t covered = 0;
    for (const auto& chain : chains) {
        // Follows the successors until -1; a successor that is not in the table makes `at` throw.
        std::vector<int> walked{chain.front()};
        while (next.at(walked.back()) != -1) walked.push_back(next.at(walked.back()));
        EXPECT_EQ(walked, chain);
        covered += walked.size();
    }
    EXPECT_EQ(covered, 29u);  // every step lies on exactly one chain
}

}  // namespace
