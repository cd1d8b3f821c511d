#pragma once

#include <vector>

#include "engine/canvas/EventData.h"
#include "engine/canvas/EventSystem.h"
#include "stage/input/TouchGesture.h"

namespace Vantor {

/// The gesture parser: it files the frame's touches into finger and gesture records, tells
/// interface touches from scene touches, and classifies each gesture's state for the frame.
/// Records are reused from frame to frame.
class ScreenTouchBase : public Object {
public:
    static void Describe(TypeBuilder<ScreenTouchBase>& type);

    ScreenTouchBase();

    int enableTouchCount = 5;
    float longTapTime = 0.3f;
    /// Pinch step per scroll-wheel notch of the desktop variant.
    float dSpeedStandalone = 0.5f;
    /// Kept for the settings that carry it; no step reads it.
    float clickDeviation = 1.5f;
    bool innerUIAsClick = false;
    std::vector<Ref<TouchGesture>> touchGestureList;
    /// The screen-wide gesture that announces every new finger.
    Ref<TouchGesture> touchScreen;

    virtual void UpdateTouchInfo() {}
    virtual void UpdateGestureStatus() {}
    virtual void Initialize();
    virtual void Deinitialize();
    virtual void ResetStatue();
    virtual void ParseOneFingerGestureStatus(TouchGesture& gesture);
    virtual void ParseTwoFingerGestureStatus(TouchGesture& /*gesture*/) {}

    void Destory();
    TouchGesture* GetScreenTouchGesture() const { return touchScreen.Get(); }
    void AddTouchScreenFinger(const BaseFinger& finger);
    TouchGesture* GetSceneTouchGesture();
    TouchGesture* GetUnuseTouchGesture(bool isUI);
    TouchGesture* GetUITouchGestureByGameobject(GameObject* object) const;
    TouchGesture* GetTouchGestureByID(int id) const;
    BaseFinger* GetTouchFinggerByFingerID(int fingerId) const;
    TouchGesture* GetTouchGestureByFingerID(int fingerId) const;
    bool IsExceededValidCount() const;
    bool IsTouchUI(Vector2 position);
    bool IsTouchUIGameObject(Vector2 position, GameObject* object);
    const std::vector<RaycastResult>& uiRaycastResultCache() const { return _uiRaycastResultCache; }

protected:
    /// The finger and the gesture holding exactly that id: two fingers never share a record.
    BaseFinger* FindFingerExactly(int fingerId) const;
    TouchGesture* FindGestureExactly(int fingerId) const;
    /// The gesture that takes a new finger, or null when no record can.
    TouchGesture* GestureForNewFinger(BaseFinger& finger);
    /// Files a new finger into its gesture; false when no record can take it.
    bool TakeFinger(Ref<BaseFinger> finger);
    /// The drag threshold of the last hit test's event system; its default without one.
    int DragThreshold() const;
    void RaycastUI(Vector2 position);

    std::vector<RaycastResult> _uiRaycastResultCache;

private:
    TouchGesture& NewGesture(bool isUI);

    Handle<EventSystem> _uiEventSystem;
    Ref<PointerEventData> _uiPointerEventData;
};

/// The parser the service uses: it reads the virtual input's touches and parses two-finger
/// gestures as pinches.
class ScreenTouchMobile final : public ScreenTouchBase {
public:
    static void Describe(TypeBuilder<ScreenTouchMobile>& type);

    void UpdateTouchInfo() override;
    void UpdateGestureStatus() override;
    void ParseOneFingerGestureStatus(TouchGesture& gesture) override {
        ScreenTouchBase::ParseOneFingerGestureStatus(gesture);
    }
    void ParseTwoFingerGestureStatus(TouchGesture& gesture) override;
    void UpdateTouch(const Touch& touch);
};

/// A desktop parser that simulates fingers with the mouse: finger 0 is the left button, finger 1
/// the right, and the scroll wheel pinches. The service never selects it.
class ScreenTouchStandalone final : public ScreenTouchBase {
public:
    static void Describe(TypeBuilder<ScreenTouchStandalone>& type);

    void UpdateTouchInfo() override;
    void UpdateGestureStatus() override;
    void ParseOneFingerGestureStatus(TouchGesture& gesture) override {
        ScreenTouchBase::ParseOneFingerGestureStatus(gesture);
    }
    void ParseTwoFingerGestureStatus(TouchGesture& gesture) override;
    void SimulateOneFingger();
    void SimulateTwoFingger();

private:
    /// A finger of that id at the mouse, filed like a new touch.
    void MakeMouseFinger(int fingerId, Vector2 at);

    bool _isSimulationTwoFingger = false;
    float _curDistanceStandalone = 500.0f;
};

} // namespace Vantor
