#pragma once
// Button: a scene object with colliders that a dispatcher (Menu) presses, holds and releases. It turns
// those calls into down, up, click and pressed notices, each delivered SendTime seconds later by a
// delayed call by name (one pending call per notice), to its event subscribers and as by-name messages
// to the components listed in Messengers. A flip-flop button keeps its on/off state in the preference
// store under a key made from its world position. Subclasses draw the look (SetState).
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit.h"
#include "framework/Core/Event.h"

namespace Game {

class Menu;

enum class ButtonOption { Click = 0, Down = 1, Up = 2, Pressed = 3 };

class Button : public Engine::Component {
public:
    /// A by-name receiver of one notice kind.
    struct MessengerObjects {
        MessengerObjects() = default;
        MessengerObjects(Engine::Component* receiver, std::string message, ButtonOption option,
                         bool sendOnStart)
            : MessageObject(receiver),
              Message(std::move(message)),
              Option(option),
              SendOnStart(sendOnStart) {}
        Engine::Ref<Engine::Component> MessageObject;
        std::string Message;  ///< method name called on the receiver's scene object, with the button
        ButtonOption Option = ButtonOption::Click;
        bool SendOnStart = false;  ///< also sent once when a flip-flop button starts
    };
    using OnButton = Game::Event<Button&>;

    OnButton ButtonClick, ButtonDown, ButtonUp, ButtonPressed;

    Engine::RaycastHit hit;  ///< the ray hit of the last dispatch that chose this button
    Engine::Ref<Menu> menu;  ///< the dispatcher; not read
    std::string ButtonName = "New button";
    std::string PlayerPrefsId = "New id";  ///< replaced at wake by the position key
    std::vector<MessengerObjects> Messengers;
    bool SendOnStart = false;  ///< raise all four events once at start
    bool isDown = false;       ///< a click-handled press waits for its release
    bool state = false;        ///< on / pressed look
    bool oldState = false;     ///< the state last shown
    bool isFlipFlop = false;
    float SendTime = 0.3f;  ///< seconds before each notice; at least 0.1 after wake
    std::shared_ptr<Engine::AudioClip> down, up, pressed;
    Engine::AudioSource* Down = nullptr;  ///< created at wake, one per clip that is set; owned by the object
    Engine::AudioSource* Up = nullptr;
    Engine::AudioSource* Pressed = nullptr;

    bool HasButtonDown() const { return ButtonDown.HasSubscribers() || CheckOption(ButtonOption::Down); }
    bool HasButtonUp() const { return ButtonUp.HasSubscribers() || CheckOption(ButtonOption::Up); }
    bool HasButtonClick() const { return ButtonClick.HasSubscribers() || CheckOption(ButtonOption::Click); }
    bool HasButtonPressed() const {
        return ButtonPressed.HasSubscribers() || CheckOption(ButtonOption::Pressed);
    }
    bool CheckOption(ButtonOption option) const;

    // ---- called by the dispatcher ----
    void OnButtonDown();
    void OnButtonUp();
    /// A press marks the button down; the release that follows completes the click.
    void OnButtonClick();
    void OnButtonPressed();

    // ---- delivery, by name after SendTime ----
    void SendOnButtonDown();
    void SendOnButtonUp();
    void SendOnButtonClick();
    void SendOnButtonPresset();

    /// Shows `state` and, for a flip-flop, writes it to the preference entry.
    void Convert();
    /// End of a release frame: clears isDown, and state unless a flip-flop.
    void Resset();
    /// Shows the look for the state.
    virtual void SetState(bool state) = 0;

    /// Once when added: position key, sounds, restored state.
    void Awake() override;
    /// Before the first frame: the start sends (a routine).
    void Start() override;
    /// Every frame: a changed state is shown.
    void Update() override;

    const Engine::MethodTable& Methods() const override;

private:
    Engine::Routine StartSends();
    void Send(ButtonOption option);
    void Toggle();
    static void Play(Engine::AudioSource* source);
};

}  // namespace Game
