#pragma once
// MenuEnum: a drop-down list of a head button and item buttons. A press on the head opens or closes the
// list (an animation the concrete list runs; presses meanwhile are ignored), a press on an item selects
// it. After its start the list is closed and its items are disabled; the dispatcher reaches disabled
// items only through their click handlers.
#include <vector>

#include "controls3d/Button.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Game {

class Menu;

class MenuEnum : public Engine::Component {
public:
    Engine::Ref<Menu> menu;                    ///< not read
    Engine::Ref<Button> enumButton;            ///< the head
    std::vector<Engine::Ref<Button>> buttons;  ///< the items, in display order
    Engine::Ref<Button> curentButton;          ///< the selected item
    float OpenCloseTime = 0.3f;                ///< seconds of a whole open or close animation
    bool isOpened = false;
    bool closeWhenSelected = true;  ///< an item press selects and closes
    bool isFlipFlop = false;        ///< copied to every item at wake
    bool inProcess = false;         ///< an open or close is running

    /// The head's down notice: opens or closes unless an animation runs.
    void OnDown(Button& head);
    void OpenCloseList(bool isOpen);
    /// An item's down notice: closes the list and marks the item as the selected one.
    virtual void CloseWhenSelected(Button& button);
    virtual Engine::Routine Open();
    virtual Engine::Routine Close();

    void Awake() override;

protected:
    /// The start of a concrete list: after the frame, the last item that is on becomes current, every
    /// item is disabled and the head shows the closed state.
    Engine::Routine ListStart();
    Game::Delegate<void(Button&)> SelectHandler();

private:
    /// On the first run of an installation the first item starts on.
    void FirstRunSelection();
};

}  // namespace Game
