#pragma once
// The concrete tweens: a float through a setter, local or world position, local scale, alpha of a
// widget or panel, colour of a widget. Each Begin() finds or adds the tween on the object, starts
// from the current value and plays; the returned tween can be adjusted (ease, delay, real time,
// onFinished) before the next frame.
#include <functional>

#include <glm/glm.hpp>

#include "engine/ui/Tween.h"
#include "engine/ui/UIMath.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"

namespace Engine::UI {

class TweenFloat : public Tween {
public:
    float from = 0.f, to = 1.f;
    std::function<void(float)> onValue;
    float value() const { return m_Value; }

    static TweenFloat& Begin(SceneObject& host, float duration, float from, float to,
                             std::function<void(float)> onValue) {
        // Several floats may run on one host; each is its own component and goes away when it ends.
        TweenFloat& t = host.AddComponent<TweenFloat>();
        t.Restart(duration, 0.f);
        t.autoDestroy = true;
        t.from = from;
        t.to = to;
        t.onValue = std::move(onValue);
        t.Play(true);
        return t;
    }

protected:
    void OnUpdate(float e) override {
        m_Value = from + (to - from) * e;
        if (onValue) onValue(m_Value);
    }

private:
    float m_Value = 0.f;
};

class TweenPosition : public Tween {
public:
    glm::vec3 from{0.f}, to{0.f};
    bool worldSpace = false;

    static TweenPosition& Begin(SceneObject& object, float duration, const glm::vec3& to,
                                bool worldSpace = false) {
        TweenPosition& t = object.GetOrAddComponent<TweenPosition>();
        t.Restart(duration, 0.f);
        t.worldSpace = worldSpace;
        t.from = worldSpace ? object.transform().position() : object.transform().localPosition();
        t.to = to;
        t.Play(true);
        return t;
    }

protected:
    void OnUpdate(float e) override {
        glm::vec3 p = from + (to - from) * e;
        if (worldSpace) {
            transform().SetPosition(p);
        } else {
            transform().SetLocalPosition(p);
        }
    }
};

class TweenScale : public Tween {
public:
    glm::vec3 from{1.f}, to{1.f};

    static TweenScale& Begin(SceneObject& object, float duration, const glm::vec3& to) {
        TweenScale& t = object.GetOrAddComponent<TweenScale>();
        t.Restart(duration, 0.f);
        t.from = object.transform().localScale();
        t.to = to;
        t.Play(true);
        return t;
    }

protected:
    void OnUpdate(float e) override { transform().SetLocalScale(from + (to - from) * e); }
};

class TweenAlpha : public Tween {
public:
    float from = 1.f, to = 1.f;

    static TweenAlpha& Begin(SceneObject& object, float duration, float to) {
        TweenAlpha& t = object.GetOrAddComponent<TweenAlpha>();
        t.Restart(duration, 0.f);
        t.from = t.Current();
        t.to = to;
        t.Play(true);
        return t;
    }
    float Current() const {
        if (auto* w = sceneObject().GetComponent<UIWidget>()) return w->alpha();
        if (auto* p = sceneObject().GetComponent<UIPanel>()) return p->alpha();
        return 1.f;
    }

protected:
    void OnUpdate(float e) override {
        float a = std::clamp(from + (to - from) * e, 0.f, 1.f);
        if (auto* w = sceneObject().GetComponent<UIWidget>()) {
            w->SetAlpha(a);
        } else if (auto* p = sceneObject().GetComponent<UIPanel>()) {
            p->SetAlpha(a);
        }
    }
};

class TweenColor : public Tween {
public:
    Color from{1.f}, to{1.f};

    static TweenColor& Begin(SceneObject& object, float duration, const Color& to) {
        TweenColor& t = object.GetOrAddComponent<TweenColor>();
        t.Restart(duration, 0.f);
        auto* w = object.GetComponent<UIWidget>();
        t.from = w ? w->color() : Color(1.f);
        t.to = to;
        t.Play(true);
        return t;
    }

protected:
    void OnUpdate(float e) override {
        if (auto* w = sceneObject().GetComponent<UIWidget>()) w->SetColor(from + (to - from) * e);
    }
};

}  // namespace Engine::UI
