#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/input/KeyCode.h"
#include "engine/reflect/Callback.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "stage/input/TouchGesture.h"

namespace Vantor {

class Camera;
class LuaBehaviour;

/// A touch pad: a circle dragged inside a background area, reported as a pair of values from 0
/// to 1, with 0.5 at home. Tapping the background jumps the circle there.
class CrossAreaController final : public Behaviour {
public:
    static void Describe(TypeBuilder<CrossAreaController>& type);

    Callback<void(Vector2)> OnTouchCircle;
    Handle<GameObject> touchCircleBg;
    Handle<GameObject> touchCircle;

    /// Prepares the pad: the interface camera, the sizes, and the circle's home.
    void Reset();
    /// Places the circle for a pad value.
    void SetTouchCirclePos(Vector2 value);
    Vector2 touchValue() const noexcept { return touchPos; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Subscribe(bool add);
    void OnDragCircle(TouchGesture* gesture);
    void OnClickBackground(TouchGesture* gesture);
    void OnDragEdge(TouchGesture*) {}
    void Move(TouchGesture* gesture);

    Handle<Camera> uiCamera;
    Vector2 circleBgSize;
    Vector2 circleSize;
    Vector3 circleViewportPos;
    float deltaX = 0.0f;
    float deltaY = 0.0f;
    Vector2 touchPos;
};

/// Hands Escape, Home, F5 and F6 (and the phone's home and back codes) to a Lua function, at
/// most once per `interval` outside the editor.
class HotKey final : public Behaviour {
public:
    static void Describe(TypeBuilder<HotKey>& type);

    enum class AndroidKeyCode : int32_t { KEYCODE_HOME = 3, KEYCODE_BACK = 4, KEYCODE_MENU = 82 };

    Handle<LuaBehaviour> m_hotKeyBehaviour;

    void RegisterDownCb(Callback<void(int32_t)> callback) { onLuaKeyDown = std::move(callback); }
    void UnregisterDownCb() { onLuaKeyDown = {}; }
    /// The filter: only the codes above reach the callback.
    void OnKeyDown(int32_t code);

protected:
    void Start() override;
    void Update() override;

    Callback<void(int32_t)> onLuaKeyDown;

private:
    std::vector<KeyCode> _keyCodes;
    float interval = 0.5f;
    float mcurTime = 0.0f;
};

void Describe(TypeBuilder<HotKey::AndroidKeyCode>& type);

/// The switch through which scripts install their back-pressed callback.
class EdgePanControl {
public:
    static void Describe(TypeBuilder<EdgePanControl>& type);

    /// What the platform offers for key callbacks.
    class IProxy : public Object {
    public:
        static void Describe(TypeBuilder<IProxy>& type);
        virtual void RegCb(Callback<void(int32_t)> callback) = 0;
        virtual void UnregCb() = 0;
        virtual void SetMode(int32_t mode) = 0;
    };

    /// Keys through a `HotKey` on the scene object "InputManager", kept across scene loads.
    class AndroidProxy final : public IProxy {
    public:
        static void Describe(TypeBuilder<AndroidProxy>& type);
        static inline const char* const HOT_KEY_NAME = "InputManager";

        AndroidProxy();
        void RegCb(Callback<void(int32_t)> callback) override;
        void UnregCb() override;
        void SetMode(int32_t) override {}

        Handle<HotKey> m_handler;
    };

    static void Initialize();
    static void RegCallback(Callback<void(int32_t)> callback);
    static void UnregCallback();

private:
    static inline Ref<IProxy> m_proxy;
};

/// Raises a process-wide flag when an interface event calls it; wired on templates.
class WXTouchEndHelper final : public Behaviour {
public:
    static void Describe(TypeBuilder<WXTouchEndHelper>& type);

    static inline bool IsNeedTriggerTouchEnd = false;

    void SetValue() { IsNeedTriggerTouchEnd = true; }
};

} // namespace Vantor
