#pragma once
// ProfileMessenger: shows a message on one of two 3D texts for visibleTime seconds.
#include <string>

#include "controls3d/TextMesh3D.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Game {

class ProfileMessenger : public Engine::Component {
public:
    Engine::Ref<TextMesh3D> myMessage, otherMessage;
    float visibleTime = 1.5f;

    void ShowAndSendMessage(const std::string& text);
    void ShowOtherMessage(const std::string& text);

    /// Once when added: both texts hidden.
    void Awake() override;

private:
    /// Each message hides its text when its own time is up, also when a later one still shows.
    Engine::Routine Show(Engine::Ref<TextMesh3D> target, std::string text);
};

}  // namespace Game
