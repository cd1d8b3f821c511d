/*
 * Declares the shared base of the on-screen controls together with the enums that name their kind,
 * anchor, camera handling and axis choice. Designer settings are plain public fields, while
 * anchor, offset, visibility and activation sit in protected fields that outside code reads
 * through inline getters and changes through setters. A concrete control adds its own behaviour by
 * overriding the virtual hooks, and the engine drives it through the protected lifecycle
 * overrides. The rectangle, canvas and virtual axes are held here so that derived controls work on
 * the same ones.
 */
#pragma once

#include <string>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Component.h"
#include "stage/input/InputManager.h"

namespace Vantor {

enum class ControlType : int32_t { Joystick = 0, Button = 1, NumberSelector = 2, BtnJoystick = 3 };
/// Where a control places itself on its canvas; the offset always moves it inwards.
enum class RectAnchor : int32_t {
    // The numbers are written out, so moving an enumerator to another line does not change the
    // value it stands for.
    UserDefined = 0,
    BottomLeft = 1,
    BottomCenter = 2,
    /// Stored templates use this spelling.
    BottonRight = 3,
    CenterLeft = 4,
    Center = 5,
    CenterRight = 6,
    TopLeft = 7,
    TopCenter = 8,
    TopRight = 9,
};
enum class CameraMode : int32_t { Follow = 0, SmoothFollow = 1 };
enum class CameraTargetMode : int32_t {
    UserDefined = 0,
    LinkOnTag = 1,
    FromDirectActionAxisX = 2,
    FromDirectActionAxisY = 3,
};
enum class AxisOption : int32_t { Both = 0, OnlyHorizontal = 1, OnlyVertical = 2 };

void Describe(TypeBuilder<ControlType>& type);
void Describe(TypeBuilder<RectAnchor>& type);
void Describe(TypeBuilder<CameraMode>& type);
void Describe(TypeBuilder<CameraTargetMode>& type);
void Describe(TypeBuilder<AxisOption>& type);

/// The base of the on-screen controls: it places the control by anchor, keeps its visibility
/// and activation across enable and disable, and registers the virtual axes it drives.
class ControlBase : public Behaviour {
public:
    static void Describe(TypeBuilder<ControlBase>& type);

    bool isUnregisterAtDisable = false;
    /// Designer settings kept with the control; no step reads them.
    bool enableCamera = false;
    CameraMode cameraMode = CameraMode::Follow;
    std::string camTargetTag = "Player";
    bool autoLinkTagCam = true;
    std::string autoCamTag = "MainCamera";
    Handle<Transform> cameraTransform;
    CameraTargetMode cameraTargetMode = CameraTargetMode::UserDefined;
    bool enableWallDetection = false;
    int32_t wallLayer = 0;
    Handle<Transform> cameraLookAt;
    Vector3 followOffset{0.0f, 6.0f, -6.0f};
    float followDistance = 10.0f;
    float followHeight = 5.0f;
    float followRotationDamping = 5.0f;
    float followHeightDamping = 5.0f;
    std::string horizontalAxisName = "Horizontal";
    std::string verticalAxisName = "Vertical";
    std::string buttonAxisName = "Button";
    bool enableAxis = true;
    bool useFixedUpdate = false;
    ControlType controlType = ControlType::Joystick;
    /// Editor display switches.
    bool showPSInspector = false;
    bool showSpriteInspector = false;
    bool showEventInspector = false;
    bool showBehaviourInspector = false;
    bool showAxesInspector = false;
    bool showTouchEventInspector = false;
    bool showDownEventInspector = false;
    bool showPressEventInspector = false;
    bool showCameraInspector = false;

    RectAnchor anchor() const noexcept { return _anchor; }
    // Outside code has to change the anchor through this setter, since the field behind it is
    // protected; the same holds for the offset, visibility and activation below.
    void SetAnchor(RectAnchor value);
    Vector2 anchorOffet() const noexcept { return _anchorOffet; }
    void SetAnchorOffet(Vector2 value);
    bool visible() const noexcept { return _visible; }
    void SetVisibleProperty(bool value);
    bool activated() const noexcept { return _activated; }
    void SetActivatedProperty(bool value);
    void SetAnchorPosition();

    // These four hooks do nothing by default and are not pure, so a derived control overrides just
    // the ones it needs.
    virtual void UpdateControlState() {}
    virtual void SetVisible(bool /*forceUnvisible*/) {}
    virtual void SetActivated() {}
    virtual void DoActionBeforeEndOfFrame() {}
    // Unlike the hooks above, this pair has a body in the base; an override replaces it, so it
    // must call the base version if that registration is still wanted.
    virtual void RegisterControlAxis();
    virtual void UnregisterControlAxis();

protected:
    // A derived control that overrides one of these replaces the base step, and has to call it to
    // keep what the base does at that moment.
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    void CameraFollow();
    void CameraSmoothFollow();

    Handle<RectTransform> cachedRectTransform;
    Handle<Canvas> cachedRootCanvas;
    Ref<VirtualAxis> horizomtalAxis;
    Ref<VirtualAxis> verticalAxis;
    Ref<VirtualAxis> buttonAxis;
    int pointerId = -1;
    // Derived controls can write these four directly, which bypasses the setters and whatever they
    // do beyond storing the value.
    RectAnchor _anchor = RectAnchor::UserDefined;
    Vector2 _anchorOffet;
    bool _visible = false;
    bool _activated = false;

private:
    // Private, unlike the current state above: derived controls cannot reach the two start values,
    // which begin as true while the current state begins as false.
    bool visibleAtStart = true;
    bool activatedAtStart = true;
};

} // namespace Vantor
