/*
 * Turns button input into delayed messages and events. An OnButton... handler schedules the
 * matching SendOnButton... method by name after SendTime, and that method messages the Messengers
 * with the same option, then invokes the event. The handlers only flip state; Update notices that
 * it differs from oldState and has Convert apply and save it.
 */
#include "controls3d/Button.h"

#include <algorithm>

#include "controls3d/ControlText.h"
#include "controls3d/MenuControllerLink.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Preferences.h"

namespace Game {

// The Invoke and IsInvoking calls below use these names as strings, so a rename has to be made in
// both places, with the spelling SendOnButtonPresset kept in step.
const Engine::MethodTable& Button::Methods() const {
    static const Engine::MethodTable table = Engine::MethodTableBuilder<Button>(Component::Methods())
                                                 .Method("SendOnButtonDown", &Button::SendOnButtonDown)
                                                 .Method("SendOnButtonUp", &Button::SendOnButtonUp)
                                                 .Method("SendOnButtonClick", &Button::SendOnButtonClick)
                                                 .Method("SendOnButtonPresset", &Button::SendOnButtonPresset)
                                                 .Build();
    return table;
}

bool Button::CheckOption(ButtonOption option) const {
    return std::any_of(Messengers.begin(), Messengers.end(),
                       [option](const MessengerObjects& m) { return m.Option == option; });
}

void Button::Awake() {
    // Computed first because the stored state is read under this key further down.
    PlayerPrefsId = ControlText::PrefsKey(transform().position());
    // Without a clip no source is created and the pointer stays null, which Play and the loop
    // below both check.
    auto addSource = [this](const std::shared_ptr<Engine::AudioClip>& clip) -> Engine::AudioSource* {
        if (!clip) return nullptr;
        auto& source = sceneObject().AddComponent<Engine::AudioSource>();
        source.SetClip(clip);
        return &source;
    };
    Down = addSource(down);
    Up = addSource(up);
    Pressed = addSource(pressed);

    const MenuControllerFields* controller = MenuControllerLink::controller();
    // After the first start a flip-flop takes its saved state, or false when nothing is saved. On
    // the first start, or with no controller, it keeps the state it already had. A button that is
    // no flip-flop begins false either way.
    if (controller && !controller->IsFirstTimeStarted) {
        state = isFlipFlop && Engine::Preferences::GetInt(PlayerPrefsId, 0) == 1;
    } else if (!isFlipFlop) {
        state = false;
    }
    SetState(state);
    // A delay of 0 becomes 0.1 s, while 0.5 s stays as it is.
    SendTime = std::max(SendTime, 0.1f);
    for (Engine::AudioSource* source : {Down, Up, Pressed}) {
        if (!source) continue;
        source->SetPlayOnAwake(false);
        source->Stop();
        source->SetLoop(false);
    }
}

void Button::Start() {
    StartCoroutine(StartSends());
}

Engine::Routine Button::StartSends() {
    if (isFlipFlop) {
        for (const MessengerObjects& m : Messengers) {
            Engine::Component* receiver = m.MessageObject.Get();
            if (receiver && !m.Message.empty() && m.SendOnStart)
                receiver->sceneObject().SendMessage(m.Message, this,
                                                    Engine::SendOptions::DontRequireReceiver);
        }
    }
    // The messages above go only to flip-flop Messengers marked SendOnStart, whatever their
    // Option; this separate flag fires all four events once, after the frame has ended.
    if (!SendOnStart) co_return;
    co_await Engine::WaitForEndOfFrame{};
    for (OnButton* event : {&ButtonDown, &ButtonUp, &ButtonClick, &ButtonPressed})
        if (event->HasSubscribers()) event->Invoke(*this);
}

void Button::Update() {
    if (state != oldState) Convert();
}

void Button::Play(Engine::AudioSource* source) {
    if (source && !source->isPlaying()) source->Play();
}

void Button::Toggle() {
    if (isFlipFlop) state = !state;
}

void Button::OnButtonDown() {
    Play(Down);
    Toggle();
    // Another press during the delay still toggles, but queues no second send.
    if (!IsInvoking("SendOnButtonDown")) Invoke("SendOnButtonDown", SendTime);
}

void Button::OnButtonUp() {
    Play(Up);
    Toggle();
    if (!IsInvoking("SendOnButtonUp")) Invoke("SendOnButtonUp", SendTime);
}

void Button::OnButtonClick() {
    // While isDown is false a call only arms the button. Later calls play, toggle and schedule
    // until Resset disarms it.
    if (!isDown) {
        isDown = true;
        return;
    }
    Play(Up);
    Toggle();
    if (!IsInvoking("SendOnButtonClick")) Invoke("SendOnButtonClick", SendTime);
}

void Button::OnButtonPressed() {
    // Sound and toggle wait for the delayed method, so calling this every frame while held repeats
    // them at most once per SendTime.
    if (!IsInvoking("SendOnButtonPresset")) Invoke("SendOnButtonPresset", SendTime);
}

void Button::Send(ButtonOption option) {
    // Copied first: a receiver may change the list (a slider taking over its button).
    const std::vector<MessengerObjects> messengers = Messengers;
    for (const MessengerObjects& m : messengers) {
        Engine::Component* receiver = m.MessageObject.Get();
        if (!receiver || m.Message.empty() || m.Option != option) continue;
        receiver->sceneObject().SendMessage(m.Message, this, Engine::SendOptions::DontRequireReceiver);
    }
}

void Button::SendOnButtonDown() {
    Send(ButtonOption::Down);
    ButtonDown.Invoke(*this);
}

void Button::SendOnButtonUp() {
    Send(ButtonOption::Up);
    ButtonUp.Invoke(*this);
}

void Button::SendOnButtonClick() {
    Send(ButtonOption::Click);
    ButtonClick.Invoke(*this);
}

void Button::SendOnButtonPresset() {
    Play(Pressed);
    Toggle();
    Send(ButtonOption::Pressed);
    ButtonPressed.Invoke(*this);
}

// Two toggles between updates cancel out: state equals oldState again, so nothing is applied or
// saved.
void Button::Convert() {
    oldState = state;
    SetState(state);
    if (isFlipFlop) Engine::Preferences::SetInt(PlayerPrefsId, state ? 1 : 0);
}

// A flip-flop keeps its state here; for other buttons a change to false is applied by the next
// Update.
void Button::Resset() {
    isDown = false;
    if (!isFlipFlop) state = false;
}

}  // namespace Game
