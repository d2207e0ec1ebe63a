#pragma once
// MySlider: a linear slider whose handle is dragged along one of the slider's own axes. Its value is a
// linear map of the handle's local coordinate on that axis, clamped to [minMove, maxMove]; moves are
// reported by event, a move sound may follow the value, and with sendOnStart the handle's position is
// kept in the preference store (under a key from the slider's position) and restored at wake.
// The drag follows the pointer of `menu` from a press on the slider's button to the next release.
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "framework/Core/Event.h"

namespace Game {

class Button;
class Menu;

enum class Orient { right = 0, up = 1, forward = 2 };

class MySlider : public Engine::Component {
public:
    using OnMoveSlider = Game::Event<MySlider&>;
    OnMoveSlider MoveSlider;   ///< the value changed by a drag or by the restore at wake
    OnMoveSlider CheckSlider;  ///< the slider's button was pressed

    // ---- set in the scene ----
    Engine::Ref<Menu> menu;
    Engine::Ref<Button> button;                    ///< on the handle; taken over at wake
    Engine::Ref<Engine::SceneObject> slideObject;  ///< the handle
    float minValue = 0.f, maxValue = 1.f;
    std::string format = "0.0";  ///< digits of the value text: "0.0" one decimal, "0" none
    bool sendOnStart = false;    ///< keep the handle's position in the preference store
    std::shared_ptr<Engine::AudioClip> moveClip;
    bool keepWithAudio = true;           ///< the move sound's volume follows the value
    float minMove = 0.f, maxMove = 1.f;  ///< handle bounds along the axis, local units
    Orient orient = Orient::right;

    // ---- set by code ----
    std::string PlayerPrefsId = "New id";
    float Value = 0.f;
    float curentValue = 0.f;  ///< the value at the last move sound
    Engine::AudioSource* moveSound = nullptr;
    float ValueMove = 0.f;  ///< the handle's local coordinate along the axis
    glm::vec3 localMoveOrient{1.f, 0.f, 0.f};
    bool canMove = false;             ///< a drag is in progress
    glm::vec3 moveTo{1.f, 0.f, 0.f};  ///< the axis in world space
    float a = 0.f, b = 0.f;           ///< Value = a * ValueMove + b
    glm::vec3 startPosition{0.f};     ///< the handle's local position at wake

    /// The by-name message of the slider's button: starts a drag and jumps the handle to the press.
    void OnDown(Button* btn);
    /// Puts the handle back at its position at wake.
    void Resset();
    void CalculateAB();
    void OnMoveSliderEvent();
    void CheckOrient();
    /// Follows the pointer, clamps, updates the value and the sound, raises MoveSlider.
    void Move();

    void Awake() override;
    void Update() override;

    const Engine::MethodTable& Methods() const override;

protected:
    Engine::Transform* Handle() const;
};

}  // namespace Game
