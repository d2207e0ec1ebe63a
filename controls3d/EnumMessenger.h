#pragma once
// EnumMessenger: a list that shows all its items at once over a panel (MessengerWall) and sends the
// chosen item's text to a ProfileMessenger. Choosing an item closes the list but keeps the head's look
// and the current item as they were.
#include "controls3d/MenuEnum.h"
#include "controls3d/ProfileMessenger.h"

namespace Game {

class EnumMessenger : public MenuEnum {
public:
    Engine::Ref<Engine::SceneObject> MessengerWall;  ///< shown while the list is open
    Engine::Ref<ProfileMessenger> profileMessenger;

    void CloseWhenSelected(Button& button) override;
    Engine::Routine Open() override;
    Engine::Routine Close() override;

    void Awake() override;
    void Start() override;

private:
    Engine::Routine StartRoutine();
};

}  // namespace Game
