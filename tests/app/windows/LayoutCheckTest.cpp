// The layout of every window the game can show, at each checked screen size and in every shipped
// language, read from the built windows' widget rectangles: each window opens; no drawn widget lies
// outside the screen; no title ribbon shows without its title; on the play screens no HUD panel lies
// over the cloth or a pocket's mouth.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "app/windows/EveryWindow.h"
#include "engine/core/Object.h"
#include "engine/gfx/Camera.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "framework/Localization/LocalizationManager.h"
#include "table/BallController.h"
#include "table/GameResponse.h"
#include "table/TableDescription.h"
#include "table/TableLook.h"
#include "ui/Core/BaseWindow.h"

namespace AppTest {
namespace {

using Engine::UI::Rect;
using Engine::UI::UIWidget;
using Game::UI::BaseWindow;

/// How far (UI units) a rectangle may pass an edge before it counts: rounding of anchored sizes.
constexpr float kSlack = 1.f;

struct Box {
    float left, bottom, right, top;
    bool Overlaps(const Box& o) const {
        return left < o.right - kSlack && o.left < right - kSlack && bottom < o.top - kSlack &&
               o.bottom < top - kSlack;
    }
    bool Inside(const Box& o) const {
        return left >= o.left - kSlack && right <= o.right + kSlack && bottom >= o.bottom - kSlack &&
               top <= o.top + kSlack;
    }
    bool Covers(const Box& o) const { return o.Inside(*this); }
    bool Empty() const { return right - left < kSlack || top - bottom < kSlack; }
};

std::ostream& operator<<(std::ostream& os, const Box& b) {
    return os << "[" << b.left << ", " << b.bottom << " .. " << b.right << ", " << b.top << "]";
}

Box BoxOf(const std::array<glm::vec3, 4>& corners) {
    Box b{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const glm::vec3& c : corners) {
        b.left = std::min(b.left, c.x);
        b.right = std::max(b.right, c.x);
        b.bottom = std::min(b.bottom, c.y);
        b.top = std::max(b.top, c.y);
    }
    return b;
}

Box Intersect(const Box& a, const Box& b) {
    return {std::max(a.left, b.left), std::max(a.bottom, b.bottom), std::min(a.right, b.right),
            std::min(a.top, b.top)};
}

std::string PathOf(const Engine::SceneObject& go, BaseWindow& window) {
    std::string path = go.name();
    for (const Engine::SceneObject* p = go.parent(); p && p != window.gameObject(); p = p->parent())
        path = p->name() + "/" + path;
    return path;
}

/// The part of a label's rectangle its text prints into: the printed size about the label's pivot.
Box PrintedBox(Engine::UI::UILabel& label, const Box& rect) {
    const glm::vec2 printed = glm::min(label.printedSize(), label.localSize());
    const glm::vec2 pivot = label.pivotOffset();
    const glm::vec2 scale{(rect.right - rect.left) / std::max(1.f, label.localSize().x),
                          (rect.top - rect.bottom) / std::max(1.f, label.localSize().y)};
    const glm::vec2 at{rect.left + pivot.x * (rect.right - rect.left),
                       rect.bottom + pivot.y * (rect.top - rect.bottom)};
    return {at.x - pivot.x * printed.x * scale.x, at.y - pivot.y * printed.y * scale.y,
            at.x + (1.f - pivot.x) * printed.x * scale.x, at.y + (1.f - pivot.y) * printed.y * scale.y};
}

/// A widget that puts something on the screen: an active sprite, texture or label with text, not faded
/// out; with the part of it its clipping panels let through.
struct Drawn {
    const UIWidget* widget;
    Box box;
    std::string path;
};

std::vector<Drawn> DrawnWidgets(BaseWindow& window) {
    std::vector<Drawn> out;
    for (UIWidget* w : window.gameObject()->GetComponentsInChildren<UIWidget>()) {
        if (!w->enabled() || w->finalAlpha() < 0.02f) continue;
        const auto* label = dynamic_cast<const Engine::UI::UILabel*>(w);
        const bool draws = dynamic_cast<const Engine::UI::UISprite*>(w) ||
                           dynamic_cast<const Engine::UI::UITexture*>(w) || (label && !label->text().empty());
        if (!draws) continue;
        // A label lays its text out when it is drawn (no drawing here): lay it out first.
        if (label) const_cast<Engine::UI::UILabel*>(label)->printedSize();
        Box box = BoxOf(w->worldCorners());
        if (label) box = PrintedBox(*const_cast<Engine::UI::UILabel*>(label), box);
        for (const Engine::SceneObject* p = &w->sceneObject(); p; p = p->parent()) {
            const auto* panel = p->GetComponent<Engine::UI::UIPanel>();
            if (panel && panel->clipsChildren()) box = Intersect(box, BoxOf(panel->worldCorners()));
        }
        if (box.Empty()) continue;
        out.push_back({w, box, PathOf(w->sceneObject(), window)});
    }
    return out;
}

Box ScreenBox() {
    const Engine::UI::UIRoot* root = Engine::UI::UIRoot::Find();
    const Rect r = root->screenRect();
    const glm::vec3 origin = root->sceneObject().transform().position();
    return {origin.x + r.min.x, origin.y + r.min.y, origin.x + r.max.x, origin.y + r.max.y};
}

/// How far (UI units) a line may reach past its end mark: its thickness and the mark's size.
constexpr float kLineSlack = 24.f;

Box Grown(const Box& b, float by) {
    return {b.left - by, b.bottom - by, b.right + by, b.top + by};
}

/// The felt backdrop's wood frame: four pieces that together run round and past the whole screen.
bool IsFramePiece(const UIWidget& widget) {
    return widget.sceneObject().name().rfind("bg_wood_", 0) == 0;
}

bool SpansScreen(const Box& box, const Box& screen) {
    return (box.left <= screen.left + kSlack && box.right >= screen.right - kSlack) ||
           (box.bottom <= screen.bottom + kSlack && box.top >= screen.top - kSlack);
}

bool IsParked(const Box& box, const Box& screen) {
    const float far = screen.right - screen.left;
    return box.right < screen.left - far || box.left > screen.right + far || box.top < screen.bottom - far ||
           box.bottom > screen.top + far;
}

/// The cloth, the pockets' mouths, the table's outer edge and the cue ball of the table in play, in UI
/// units.
struct TableOnScreen {
    Box cloth;
    std::vector<Box> mouths;
    Box outer;
    std::optional<glm::vec2> cueBall;
};

std::optional<TableOnScreen> TableInView() {
    const Engine::Camera* camera = Engine::Camera::main();
    const Engine::UI::UICamera* ui = Engine::UI::UICamera::main();
    const auto d = Game::TableDescription::Load(Game::TableDescription::DefaultPath());
    if (!camera || !ui || !d) return std::nullopt;
    auto toUI = [&](glm::vec3 world) { return ui->ScreenToUI(glm::vec2(camera->WorldToScreenPoint(world))); };
    auto area = [&](glm::vec3 centre, glm::vec2 half) {
        const glm::vec3 a = toUI(centre + glm::vec3(-half.x, 0.f, -half.y));
        const glm::vec3 b = toUI(centre + glm::vec3(half.x, 0.f, half.y));
        return Box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    };
    TableOnScreen out;
    out.cloth = area(d->centerPoint, d->clothSize * 0.5f);
    for (const Game::TablePocket& p : d->pockets) out.mouths.push_back(area(p.position, glm::vec2(p.radius)));
    out.outer = area(glm::vec3(0.f), Game::TableLook::OuterHalfSize(*d));
    for (const Game::BallController* ball :
         camera->sceneObject().engine().FindObjectsOfType<Game::BallController>())
        if (ball->isMain) out.cueBall = glm::vec2(toUI(ball->transform().position()));
    return out;
}

bool IsHud(const std::string& windowClass) {
    return windowClass == "GamePlaySingleWindow" || windowClass == "GamePlayMultiWindow";
}

struct Param {
    size_t windowCase;
    glm::ivec2 screen;
    int language;
};

void PrintTo(const Param& p, std::ostream* os) {
    *os << EveryWindow()[p.windowCase].name << " at " << p.screen.x << "x" << p.screen.y << " in language "
        << p.language;
}

std::string ParamName(const ::testing::TestParamInfo<Param>& info) {
    std::string name = EveryWindow()[info.param.windowCase].name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name + "_" + std::to_string(info.param.screen.x) + "x" + std::to_string(info.param.screen.y) +
           "_lang" + std::to_string(info.param.language);
}

std::vector<Param> AllParams() {
    std::vector<Param> out;
    const std::vector<int> languages = EveryLanguage();
    for (size_t i = 0; i < EveryWindow().size(); ++i)
        for (glm::ivec2 screen : kScreenSizes)
            for (int language : languages) out.push_back({i, screen, language});
    return out;
}

class LayoutCheckTest : public ::testing::TestWithParam<Param> {};

TEST_P(LayoutCheckTest, EveryWidgetOnScreenNoEmptyRibbonAndTheClothClear) {
    const WindowCase& windowCase = EveryWindow()[GetParam().windowCase];
    GameOnScreen game(GetParam().screen, GetParam().language);
    ASSERT_TRUE(game.ready()) << "the game did not reach the lobby";
    BaseWindow* target = windowCase.open(game);
    ASSERT_NE(target, nullptr) << windowCase.name << " did not open";

    const Box screen = ScreenBox();
    const std::optional<TableOnScreen> table = TableInView();
    for (BaseWindow* window : game.ShownWindows()) {
        const std::string cls = Engine::SimpleName(Engine::DemangledName(typeid(*window)));
        const std::vector<Drawn> drawn = DrawnWidgets(*window);
        for (const Drawn& d : drawn) {
            // A backdrop (a modal mask, a full-screen picture, a band of the frame across the whole
            // screen) runs past the edges on purpose; a widget parked a screen's width away is kept out of
            // sight on purpose.
            if (SpansScreen(d.box, screen) || IsFramePiece(*d.widget) || IsParked(d.box, screen)) continue;
            EXPECT_TRUE(d.box.Inside(screen))
                << cls << " " << d.path << " " << d.box << " leaves the screen " << screen;
        }
        for (const Drawn& d : drawn) {
            if (d.widget->sceneObject().name() != "ribbon") continue;
            bool titled = false;
            for (const Drawn& t : drawn)
                if (t.widget->sceneObject().name() == "label_title" && t.box.Overlaps(d.box)) titled = true;
            EXPECT_TRUE(titled) << cls << " shows the title ribbon " << d.path << " without a title";
        }
        if (table && cls == "BallAimLineWindow") {
            // The aim picture's lines end at the table's outer edge (its width of slack).
            for (const Drawn& d : drawn) {
                if (IsParked(d.box, screen)) continue;
                EXPECT_TRUE(d.box.Inside(Grown(table->outer, kLineSlack)))
                    << d.path << " " << d.box << " runs past the table's edge " << table->outer;
            }
        }
        if (table && table->cueBall && cls.rfind("Guide", 0) == 0) {
            // A tutorial step draws its aim line from the cue ball, or not at all.
            for (const Drawn& d : drawn) {
                if (d.widget->sceneObject().name() != "line_indicate") continue;
                EXPECT_LT(glm::distance(glm::vec2(d.widget->transform().position()), *table->cueBall),
                          kLineSlack)
                    << cls << " draws its aim line away from the cue ball";
            }
        }
        if (cls == "GamePlayMultiWindow") {
            // A toast over the versus HUD leaves the player cards readable.
            for (BaseWindow* other : game.ShownWindows()) {
                if (Engine::SimpleName(Engine::DemangledName(typeid(*other))) != "GenericMessageTipsWindow")
                    continue;
                for (const Drawn& tip : DrawnWidgets(*other)) {
                    for (const Drawn& d : drawn) {
                        if (d.path.find("player_status_") == std::string::npos) continue;
                        EXPECT_FALSE(tip.box.Overlaps(d.box))
                            << tip.path << " " << tip.box << " covers " << d.path;
                    }
                }
            }
        }
        if (!IsHud(cls) || !table) continue;
        for (const Drawn& d : drawn) {
            EXPECT_FALSE(d.box.Overlaps(table->cloth))
                << cls << " " << d.path << " " << d.box << " lies over the cloth " << table->cloth;
            for (size_t i = 0; i < table->mouths.size(); ++i)
                EXPECT_FALSE(d.box.Overlaps(table->mouths[i]))
                    << cls << " " << d.path << " " << d.box << " lies over the mouth of pocket " << i + 1
                    << " " << table->mouths[i];
        }
    }
}

TEST_P(LayoutCheckTest, OneCoinBarAndOneEnergyBarAtATime) {
    const WindowCase& windowCase = EveryWindow()[GetParam().windowCase];
    GameOnScreen game(GetParam().screen, GetParam().language);
    ASSERT_TRUE(game.ready());
    ASSERT_NE(windowCase.open(game), nullptr) << windowCase.name << " did not open";
    for (const char* bar : {"CoinBar", "EnergyBar"}) {
        std::vector<std::string> shown;
        for (BaseWindow* window : game.ShownWindows()) {
            const std::string cls = Engine::SimpleName(Engine::DemangledName(typeid(*window)));
            bool drawn = false;
            for (const Drawn& d : DrawnWidgets(*window))
                for (const Engine::SceneObject* p = &d.widget->sceneObject(); p && !drawn; p = p->parent())
                    drawn = p->name() == bar;
            if (drawn) shown.push_back(cls);
        }
        EXPECT_LE(shown.size(), 1u) << bar << " shown by " << ::testing::PrintToString(shown);
    }
}

class TipLayoutTest : public ::testing::TestWithParam<glm::ivec2> {};

// The referee's tip when the groups are given, over the versus HUD: the player cards stay readable.
TEST_P(TipLayoutTest, TheVersusGroupTipLeavesThePlayerCardsReadable) {
    GameOnScreen game(GetParam(), 10);
    ASSERT_TRUE(game.ready());
    Game::GlobalData::SetShouldPlayGuideWhenPvP(false);
    ASSERT_TRUE(game.PlayMode(GameMode::PlayWithAI));
    auto word = [](int id) { return Game::LocalizationManager::GetWordMsgByID(id).value_or(""); };
    Game::GameResponse::ShowTipHook()(word(75) + word(91) + "\n" + word(77) + word(90));
    game.RunFor(1.5);
    BaseWindow* hud = game.Shown("GamePlayMultiWindow");
    BaseWindow* tip = game.Shown("GenericMessageTipsWindow");
    ASSERT_TRUE(hud && tip);
    const Box screen = ScreenBox();
    int cards = 0;
    for (const Drawn& t : DrawnWidgets(*tip)) {
        EXPECT_TRUE(t.box.Inside(screen)) << t.path << " " << t.box;
        for (const Drawn& d : DrawnWidgets(*hud)) {
            if (d.path.find("player_status_") == std::string::npos) continue;
            ++cards;
            EXPECT_FALSE(t.box.Overlaps(d.box)) << t.path << " " << t.box << " covers " << d.path;
        }
    }
    EXPECT_GT(cards, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryScreenSize, TipLayoutTest, ::testing::ValuesIn(kScreenSizes));

INSTANTIATE_TEST_SUITE_P(EveryWindow, LayoutCheckTest, ::testing::ValuesIn(AllParams()), ParamName);

}  // namespace
}  // namespace AppTest
