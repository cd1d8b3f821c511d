#pragma once

#include <string_view>
#include <vector>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraState.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Rect.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Screen.h"
#include "engine/scene/Component.h"

namespace Vantor {

/// The phone's safe-area helper, reached through the native bridge. Paddings are fractions of
/// the screen in the device's natural portrait orientation. Without a native layer every call
/// fails, which reads as no paddings: the full screen.
class SafeAreaHelper final {
public:
    static void Describe(TypeBuilder<SafeAreaHelper>& type);

    static constexpr std::string_view kClassName = "com.vantor.core.SafeAreaHelper";

    static float screenWidth();
    static float screenHeight();
    static bool updateCutoutRect();
    static float getPaddingLeft();
    static float getPaddingTop();
    static float getPaddingRight();
    /// The native method is spelt so.
    static float getPaddingButtom();
    /// The safe area as fractions of the screen in the current orientation; the full screen
    /// when the device reports no cutout.
    static Rect rectInPercent();
    /// Kept for scripts that call it; it changes nothing.
    static void SetCompactMode(bool open);

private:
    static float GetFloat(std::string_view method);
    static bool GetBool(std::string_view method);
};

/// The one safe-area manager, on the interface root: the safe rectangle in interface units
/// (centre offset from the root's centre, and size), touch blockers over the margins, and a
/// dirty flag for the frames in which it changed. The device is asked again every 300 frames,
/// and at once when the orientation, the root's size or the custom rectangle changes.
class UISafeAreaManager : public Component {
public:
    static void Describe(TypeBuilder<UISafeAreaManager>& type);
    ~UISafeAreaManager() override;

    /// The manager that took over last; none once it is destroyed.
    static UISafeAreaManager* Instance();
    static void ResetClassState();

    Rect safeRect;
    Rect screenRect;
    Rect rectInPercent;
    Handle<RectTransform> uiRootTransform;
    Handle<CanvasScaler> uiCanvasScaler;
    bool useSimulateRoundCorner = true;
    float roundCornerRadius = 0.05f;
    bool useSimulateSafeArea = true;
    float simulateLeft = 0.0f;
    float simulateTop = 0.0f;
    float simulateRight = 0.0f;
    float simulateBottom = 0.0f;
    bool useLandscapeMaxSide = true;
    bool usePortraitMaxSide = false;
    bool useCustomRectInPercent = false;
    bool ignoreWidthSide = false;
    bool ignoreHeightSide = false;
    Handle<GameObject> raycastRoot;
    Handle<GameObject> raycastLeft;
    Handle<GameObject> raycastRight;
    Handle<GameObject> raycastBottom;
    int screenOrientation = 0; ///< 0 until the first frame sees one.
    bool isDirty = false;
    bool isSwtichCustomRect = false;
    Rect customRectInPercent;
    Vector2 wxMenuButtonSize;
    bool useWxMenu = false;
    Rect curRect;
    int checkSafeAreaTime = 0;
    int lastRectX = 0;
    int lastRectY = 0;
    int lastRectWidth = 0;
    int lastRectHeight = 0;

    Rect SafeRect() const noexcept { return safeRect; }
    Rect ScreenRect() const noexcept { return screenRect; }
    bool IsDirty() const noexcept { return isDirty; }

    /// The canvas scaler's reference size, or 1080 x 1917 without one.
    float GetCanvasScalerWidth() const;
    float GetCanvasScalerHeight() const;
    /// Margins as fractions of the screen; they take effect in the next frame.
    void UseCustomRectInPercent(float left, float bottom, float right, float top);
    void ClearCustomRectInPercent();
    /// Kept for scripts that call it; corners are drawn by `UIRoundCorner`.
    void CreateRoundCorner() {}
    void CalcSafeRect();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void UpdateBlockers(float left, float right, float height);
    GameObject* Blocker(Handle<GameObject>& slot, const char* name);
    Rect RootRect() const;
};

/// Places its node into the safe rectangle, and scales a background to cover the screen and a
/// fixed-width node to the reference width, whenever the manager's rectangle changes.
class UISafeArea : public Component {
public:
    static void Describe(TypeBuilder<UISafeArea>& type);

    Handle<GameObject> bgNode;
    Handle<GameObject> fixedWidthNode;
    bool isBigBg = false;
    float mFixedWidthNodeH = 0.0f;

    void Reset();

protected:
    void Start() override;
    void LateUpdate() override;
};

/// The older background scaler: covers the root with the background, every frame.
class UISafeAreaBefo : public Component {
public:
    static void Describe(TypeBuilder<UISafeAreaBefo>& type);

    Handle<GameObject> bgNode;
    Handle<GameObject> rootNode;

protected:
    void Awake() override { Fit(); }
    void Start() override { Fit(); }
    void Update() override { Fit(); }

private:
    void Fit();
};

/// Sizes corner decorations to the manager's round-corner radius.
class UIRoundCorner : public Component {
public:
    static void Describe(TypeBuilder<UIRoundCorner>& type);

    std::vector<Handle<RectTransform>> childs;

protected:
    void Start() override;
    void LateUpdate() override;
};

/// Keeps a camera's horizontal view on narrow screens by widening its vertical field of view,
/// the virtual camera's when a brain shows one.
class CameraFovAdjust : public Component {
public:
    static void Describe(TypeBuilder<CameraFovAdjust>& type);

    float minFov = 40.0f;
    float maxFov = 70.0f;
    bool bAdjustInWidthScreen = true;
    Handle<Camera> camera;
    Handle<CameraBrain> brain;
    float m_fov = 60.0f;
    CameraState m_cameraState;
    float tempFov = -1.0f;
    float tempAspect = -1.0f;
    float m_adjustFov = 0.0f;
    bool isAdjust = true;

    float GetAdjustFov(float fov, float aspect);

protected:
    void Awake() override;
    void LateUpdate() override;
};

} // namespace Vantor
