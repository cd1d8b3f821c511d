/*
 * Turns the screen's cutout paddings into a safe rectangle in canvas units and fits interface
 * nodes, backgrounds, click blockers and the camera's view to the screen. SafeAreaHelper gets the
 * paddings over the native bridge as fractions, and UISafeAreaManager scales them by its root's
 * rectangle in Awake and again whenever its Update finds a change. The manager is reached through
 * one shared handle, and its dirty flag lasts until its next Update, so UISafeArea reads it in
 * LateUpdate. UIRoundCorner also reads the manager, while UISafeAreaBefo and CameraFovAdjust work
 * without it.
 */
#include "ui/SafeArea.h"

#include "engine/reflect/Registry.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/VirtualCamera.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Layout.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/os/NativeBridge.h"
#include "engine/scene/GameObject.h"
#include "ui/SpecialImages.h"

namespace Vantor {

namespace {

// The one slot behind Instance(). It is a handle read with TryGet, so a manager that no longer
// exists reads as null, and the static is built on first use.
Handle<UISafeAreaManager>& InstanceSlot() {
    static Handle<UISafeAreaManager> instance;
    return instance;
}

constexpr int kInterfaceLayer = 5;
constexpr int kPollFrames = 300;

// Gives null both for a missing object and for one whose transform is not a RectTransform, so
// callers need a single test.
RectTransform* RectOf(GameObject* object) {
    return object ? dynamic_cast<RectTransform*>(object->transform()) : nullptr;
}

} // namespace

// --- SafeAreaHelper --------------------------------------------------------------------------

float SafeAreaHelper::GetFloat(std::string_view method) {
    // A failed native call counts as 0, which for a padding means no inset on that side.
    NativeCallResult result = NativeBridge::Current().CallStatic(kClassName, method);
    return result.Succeeded() ? static_cast<float>(result.value.AsNumber(0.0)) : 0.0f;
}

bool SafeAreaHelper::GetBool(std::string_view method) {
    NativeCallResult result = NativeBridge::Current().CallStatic(kClassName, method);
    // A failed call and a result that is not a boolean both read as false.
    return result.Succeeded() && result.value.AsBool(false);
}

float SafeAreaHelper::screenWidth() {
    return GetFloat("getScreenWidth");
}
float SafeAreaHelper::screenHeight() {
    return GetFloat("getScreenHeight");
}
bool SafeAreaHelper::updateCutoutRect() {
    return GetBool("updateCutoutRect");
}
float SafeAreaHelper::getPaddingLeft() {
    return GetFloat("getPaddingLeft");
}
float SafeAreaHelper::getPaddingTop() {
    return GetFloat("getPaddingTop");
}
float SafeAreaHelper::getPaddingRight() {
    return GetFloat("getPaddingRight");
}
float SafeAreaHelper::getPaddingButtom() {
    // The spelling is part of the native method's name and is repeated in Describe, so the string
    // can't be changed on one side only.
    return GetFloat("getPaddingButtom");
}
void SafeAreaHelper::SetCompactMode(bool /*open*/) {}

Rect SafeAreaHelper::rectInPercent() {
    // The paddings are read only after this refresh reports true. Otherwise the full unit
    // rectangle is returned and nothing is inset.
    if (!updateCutoutRect()) {
        return Rect(0.0f, 0.0f, 1.0f, 1.0f);
    }
    float l = getPaddingLeft();
    float t = getPaddingTop();
    float r = getPaddingRight();
    float b = getPaddingButtom();
    // The paddings are named for one fixed orientation, so a turned screen maps them to other
    // edges. With t = 0.04 and the rest 0, LandscapeLeft gives (0.04, 0, 0.96, 1): the top padding
    // becomes the left margin. The rectangle starts at its bottom-left corner, which is why the
    // default case uses b for y.
    switch (Screen::orientation()) {
    case ScreenOrientation::PortraitUpsideDown:
        return Rect(r, t, 1.0f - l - r, 1.0f - t - b);
    case ScreenOrientation::LandscapeLeft:
        return Rect(t, l, 1.0f - t - b, 1.0f - l - r);
    case ScreenOrientation::LandscapeRight:
        return Rect(b, r, 1.0f - t - b, 1.0f - l - r);
    default:
        return Rect(l, b, 1.0f - l - r, 1.0f - t - b);
    }
}

// --- UISafeAreaManager -----------------------------------------------------------------------

UISafeAreaManager::~UISafeAreaManager() = default;

UISafeAreaManager* UISafeAreaManager::Instance() {
    return InstanceSlot().TryGet();
}

void UISafeAreaManager::ResetClassState() {
    InstanceSlot() = nullptr;
}

Rect UISafeAreaManager::RootRect() const {
    // Without a root the rectangle is empty, which makes the safe rectangle empty too.
    RectTransform* root = uiRootTransform.TryGet();
    return root ? root->rect() : Rect();
}

void UISafeAreaManager::Awake() {
    UISafeAreaManager* current = Instance();
    // A second manager is reported but still takes the slot below, so the latest one to wake is
    // the one Instance() returns.
    if (current && current != this) {
        Log::Error("UISafeAreaManager can only have one instance!", this);
    }
    InstanceSlot() = this;
    // The order matters from here: RootRect needs the root transform, and CalcSafeRect scales by
    // screenRect.
    uiRootTransform = RectOf(gameObject());
    uiCanvasScaler = gameObject()->GetComponent<CanvasScaler>();
    screenRect = RootRect();
    CalcSafeRect();
}

void UISafeAreaManager::OnDestroy() {
    // Another manager may have taken over since: it stays the one.
    if (InstanceSlot().TryGet() == this) {
        InstanceSlot() = nullptr;
    }
}

float UISafeAreaManager::GetCanvasScalerWidth() const {
    CanvasScaler* scaler = uiCanvasScaler.TryGet();
    // The fallback applies when the object has no CanvasScaler. UISafeArea compares the screen's
    // width with this value to choose its scaling.
    return scaler ? scaler->referenceResolution.x : 1080.0f;
}

float UISafeAreaManager::GetCanvasScalerHeight() const {
    CanvasScaler* scaler = uiCanvasScaler.TryGet();
    // Content was laid out for this height.
    return scaler ? scaler->referenceResolution.y : 1917.0f;
}

// Takes margins as fractions of the screen, in the order left, bottom, right, top. For example
// (0.1, 0.05, 0.1, 0.05) becomes the rectangle (0.1, 0.05, 0.8, 0.9). The safe rectangle itself
// doesn't change here: the switch flag makes the next Update recalculate it.
void UISafeAreaManager::UseCustomRectInPercent(float left, float bottom, float right, float top) {
    simulateLeft = left;
    simulateBottom = bottom;
    simulateRight = right;
    simulateTop = top;
    customRectInPercent = Rect(left, bottom, 1.0f - left - right, 1.0f - top - bottom);
    useCustomRectInPercent = true;
    isSwtichCustomRect = true;
}

void UISafeAreaManager::ClearCustomRectInPercent() {
    useCustomRectInPercent = false;
    simulateLeft = simulateTop = simulateRight = simulateBottom = 0.0f;
    // Set on clearing as well, so that the next Update goes back to the device's own rectangle.
    isSwtichCustomRect = true;
}

// Recomputes safeRect from the device or custom fractions and the current screenRect, then refits
// the blockers. The result's x and y are the offset of its centre from the screen's centre, not a
// corner, which is what UISafeArea's centred anchors expect.
void UISafeAreaManager::CalcSafeRect() {
    rectInPercent = SafeAreaHelper::rectInPercent();
    Rect rect = useCustomRectInPercent ? customRectInPercent : rectInPercent;
    // Widens the smaller side margin to match the larger, so the area stays centred. A rectangle
    // with x = 0.05 and width 0.95 has margins 0.05 and 0, and becomes x = 0.05 with width 0.9.
    if (useLandscapeMaxSide) {
        rect.x = std::max(rect.x, 1.0f - rect.x - rect.width);
        rect.width = 1.0f - 2.0f * rect.x;
    }
    if (usePortraitMaxSide) {
        rect.y = std::max(rect.y, 1.0f - rect.y - rect.height);
        rect.height = 1.0f - 2.0f * rect.y;
    }
    float w = screenRect.width;
    float h = screenRect.height;
    // Corner plus half the size gives the centre, and half the screen is then taken off. With w =
    // 2000, x = 0.05 and width 0.95 this is 100 + 950 - 1000 = 50, so the centre lies 50 units to
    // the right.
    Rect safe(rect.x * w + rect.width * w / 2.0f - w / 2.0f,
              rect.y * h + rect.height * h / 2.0f - h / 2.0f, rect.width * w, rect.height * h);
    // Ignoring an axis means full extent and no centre offset on it. Only `safe` changes, so the
    // fractions passed to UpdateBlockers keep their margins.
    if (ignoreWidthSide) {
        safe.width = w;
        safe.x = 0.0f;
    }
    if (ignoreHeightSide) {
        safe.height = h;
        safe.y = 0.0f;
    }
    safeRect = safe;
    UpdateBlockers(rect.x, 1.0f - rect.x - rect.width, rect.height);
}

// Returns the blocker held in the slot, or creates it there on first use. The slots are stored
// fields, so a blocker may also come from the template, and it is then used as it is.
GameObject* UISafeAreaManager::Blocker(Handle<GameObject>& slot, const char* name) {
    if (GameObject* existing = slot.TryGet()) {
        return existing;
    }
    GameObject* root = raycastRoot.TryGet();
    Ref<GameObject> made = GameObject::Create(name);
    made->SetLayer(kInterfaceLayer);
    auto* rect = made->AddComponent<RectTransform>();
    made->AddComponent<Empty4Raycast>();
    // Without a raycast root the blocker goes directly under the manager. Position and scale are
    // set after parenting, because they are relative to the parent.
    rect->SetParent(root ? root->transform() : transform(), false);
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetLocalPosition(Vector3::zero);
    rect->SetLocalScale(Vector3::one);
    slot = made.Get();
    return made.Get();
}

// Takes margins and height as fractions but uses them only to decide which strips are wanted. The
// strips' sizes come from safeRect and screenRect, so both must be current before the call. A
// margin of zero still counts as wanted and gives a strip without width.
void UISafeAreaManager::UpdateBlockers(float left, float right, float height) {
    bool anyLeft = left >= 0.0f;
    bool anyRight = right >= 0.0f;
    bool anyBottom = !ignoreHeightSide && height >= 0.0f;
    if (!anyLeft && !anyRight && !anyBottom) {
        return;
    }
    // The root is built once and then reused. Its anchors span the whole parent with no size
    // difference, so it follows the screen's size by itself, and it has its own Canvas and
    // raycaster for the strips.
    if (!raycastRoot) {
        Ref<GameObject> root = GameObject::Create("RaycastRoot");
        root->SetLayer(kInterfaceLayer);
        auto* rect = root->AddComponent<RectTransform>();
        root->AddComponent<Canvas>();
        root->AddComponent<GraphicRaycaster>();
        rect->SetParent(transform(), false);
        rect->SetAnchorMin(Vector2::zero);
        rect->SetAnchorMax(Vector2::one);
        rect->SetSizeDelta(Vector2::zero);
        rect->SetAnchoredPosition(Vector2::zero);
        rect->SetLocalScale(Vector3::one);
        // Last among its siblings, so it comes on top of the content that is there at this moment.
        rect->SetAsLastSibling();
        raycastRoot = root.Get();
    }
    float w = screenRect.width;
    float h = screenRect.height;
    if (anyLeft) {
        RectTransform* rect = RectOf(Blocker(raycastLeft, "RaycastLeft"));
        // Half of what the safe width leaves free. With w = 1000 and a safe width of 900 the strip
        // is 50 wide and centred at 25 - 500 = -475, so it runs from the left edge at -500 to
        // -450.
        float width = w / 2.0f - safeRect.width / 2.0f;
        rect->SetAnchoredPosition({width / 2.0f - w / 2.0f, 0.0f});
        rect->SetSizeDelta({width, h});
    }
    if (anyRight) {
        RectTransform* rect = RectOf(Blocker(raycastRight, "RaycastRight"));
        // The centre offset is taken as a margin here, as the content expects.
        float width = (w - safeRect.x - safeRect.width) / 2.0f;
        rect->SetAnchoredPosition({w / 2.0f - width / 2.0f, 0.0f});
        rect->SetSizeDelta({width, h});
    }
    if (anyBottom) {
        RectTransform* rect = RectOf(Blocker(raycastBottom, "RaycastBottom"));
        float bottom = safeRect.y;
        rect->SetAnchoredPosition({0.0f, bottom / 2.0f - h / 2.0f});
        rect->SetSizeDelta({w, bottom});
    }
}

void UISafeAreaManager::Update() {
    // Cleared at the start of each Update, so a change is visible to others for one frame only.
    // Whoever needs it must look every frame, after this method has run.
    isDirty = false;
    auto orientation = static_cast<int>(Screen::orientation());
    if (orientation != screenOrientation) {
        screenOrientation = orientation;
        isDirty = true;
    }
    Rect root = RootRect();
    // Compares canvas units, so a resized root is noticed even when the orientation stays the
    // same.
    if (root != screenRect) {
        screenRect = root;
        isDirty = true;
    }
    if (isSwtichCustomRect) {
        isDirty = true;
        isSwtichCustomRect = false;
        // Each recalculation restarts the poll interval, since CalcSafeRect asks the device for
        // the rectangle anyway.
        checkSafeAreaTime = 0;
    } else if (isDirty) {
        checkSafeAreaTime = 0;
    } else {
        // Counts only frames without another change. The counter goes from 299 back to 0, so the
        // native side is polled once in 300 such frames rather than on every one.
        checkSafeAreaTime = (checkSafeAreaTime + 1) % kPollFrames;
        if (checkSafeAreaTime == 0) {
            curRect = SafeAreaHelper::rectInPercent();
            auto width = static_cast<double>(Screen::width());
            auto height = static_cast<double>(Screen::height());
            // Compared in whole pixels, so fractions that differ by less than a pixel's step don't
            // normally cause a new layout.
            int x = Mathf::FloatToInt(curRect.x * width);
            int y = Mathf::FloatToInt(curRect.y * height);
            int w = Mathf::FloatToInt(curRect.width * width);
            int h = Mathf::FloatToInt(curRect.height * height);
            if (x != lastRectX || y != lastRectY || w != lastRectWidth || h != lastRectHeight) {
                lastRectX = x;
                lastRectY = y;
                lastRectWidth = w;
                lastRectHeight = h;
                isDirty = true;
            }
        }
    }
    if (isDirty) {
        // Runs last, when screenRect already holds the new size, and before any LateUpdate reads
        // the result.
        CalcSafeRect();
    }
}

// --- UISafeArea ------------------------------------------------------------------------------

void UISafeArea::Start() {
    // Fits once at the start, because the manager's dirty flag may have been raised and cleared
    // before this component existed.
    if (UISafeAreaManager::Instance()) {
        Reset();
    }
}

void UISafeArea::LateUpdate() {
    UISafeAreaManager* manager = UISafeAreaManager::Instance();
    if (manager && manager->IsDirty()) {
        Reset();
    }
}

// Fits the background, the fixed-width node and this object to the manager's current rectangles.
// Each of the three nodes is optional, and the method may be called repeatedly, since scales are
// set from the sizes and not multiplied onto earlier scales.
void UISafeArea::Reset() {
    UISafeAreaManager* manager = UISafeAreaManager::Instance();
    if (!manager) {
        return;
    }
    Rect screen = manager->ScreenRect();
    float w = screen.width;
    float h = screen.height;
    if (RectTransform* bg = RectOf(bgNode.TryGet())) {
        Vector2 size = bg->sizeDelta();
        // A background without a size has nothing to scale.
        if (size.x > 0.0f && size.y > 0.0f) {
            float sx = w / size.x;
            float sy = h / size.y;
            // A big background may grow but is never scaled below its own size.
            if (isBigBg) {
                sx = std::max(sx, 1.0f);
                sy = std::max(sy, 1.0f);
            }
            // The larger ratio covers the screen on both axes without distortion. A 1000 by 2000
            // background on a 1080 by 1920 screen has ratios 1.08 and 0.96, so 1.08 is used and
            // the height overhangs.
            float s = std::max(sx, sy);
            bg->SetLocalScale({s, s, s});
        }
    }
    if (RectTransform* fixed = RectOf(fixedWidthNode.TryGet())) {
        // Zero means not measured yet. The height must be taken only once, because the code below
        // changes it and a later reading would build on an already fitted value.
        if (mFixedWidthNodeH == 0.0f) {
            mFixedWidthNodeH = fixed->rect().height;
            Vector2 pivot = fixed->pivot();
            Vector2 at = fixed->anchoredPosition();
            fixed->SetPivot({0.5f, 1.0f});
            // Moving the pivot to the top centre would shift the node, so the position moves by
            // the same share of the screen's size. For a pivot of (0.5, 0.5) and h = 1920 that is
            // 960 upwards, which keeps a screen-sized node in place.
            fixed->SetAnchoredPosition(at + Vector2((0.5f - pivot.x) * w, (1.0f - pivot.y) * h));
        }
        float reference = manager->GetCanvasScalerWidth();
        // A difference below one unit counts as the same width. A reference of zero or less also
        // goes to the other branch, which avoids dividing by it.
        if (std::fabs(w - reference) >= 1.0f && reference > 0.0f) {
            float s = w / reference;
            fixed->SetLocalScale({s, s, s});
            // The height is divided by the scale so that the scaled node keeps its measured
            // height. At w = 1200 and a reference of 1080, s is about 1.11, and a height of 1917
            // is set to about 1725.
            fixed->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, mFixedWidthNodeH / s);
        } else {
            fixed->SetLocalScale(Vector3::one);
            // At the reference width the node takes up the screen's extra height instead: measured
            // 1917, h = 2100 and reference height 1917 give 2100.
            fixed->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical,
                                             mFixedWidthNodeH + h -
                                                 manager->GetCanvasScalerHeight());
        }
    }
    if (RectTransform* own = RectOf(gameObject())) {
        Rect safe = manager->SafeRect();
        // Both anchors sit at the parent's centre, because SafeRect's position is an offset from
        // there. With equal anchors the size delta is the size itself.
        own->SetAnchorMin({0.5f, 0.5f});
        own->SetAnchorMax({0.5f, 0.5f});
        own->SetAnchoredPosition({safe.x, safe.y});
        own->SetSizeDelta({safe.width, safe.height});
    }
}

// --- UISafeAreaBefo --------------------------------------------------------------------------

void UISafeAreaBefo::Fit() {
    // Enlarges the background until it covers the root's scaled size. Both nodes are needed;
    // without either one nothing changes.
    RectTransform* bg = RectOf(bgNode.TryGet());
    RectTransform* root = RectOf(rootNode.TryGet());
    if (!bg || !root) {
        return;
    }
    Vector2 bgSize = bg->sizeDelta();
    Vector2 rootSize = root->sizeDelta();
    Vector3 rootScale = root->localScale();
    // Starting at 1 means the background is never shrunk. A root 1200 wide at scale 1 over a
    // background 1080 wide gives about 1.11, and an axis on which the background has no size is
    // skipped.
    float s = 1.0f;
    if (bgSize.x > 0.0f) {
        s = std::max(s, rootScale.x * rootSize.x / bgSize.x);
    }
    if (bgSize.y > 0.0f) {
        s = std::max(s, rootScale.y * rootSize.y / bgSize.y);
    }
    bg->SetLocalScale({s, s, s});
}

// --- UIRoundCorner ---------------------------------------------------------------------------

void UIRoundCorner::Start() {
    // The list is gathered once, so transforms added later are not resized. Clearing it first
    // keeps a repeated call from listing them twice.
    childs.clear();
    std::vector<Component*> found;
    gameObject()->GetComponentsInChildren(TypeOf<RectTransform>(), true, found);
    for (Component* component : found) {
        // The cast relies on the search having asked for RectTransform only.
        childs.push_back(static_cast<RectTransform*>(component));
    }
}

void UIRoundCorner::LateUpdate() {
    UISafeAreaManager* manager = UISafeAreaManager::Instance();
    if (!manager) {
        return;
    }
    // The radius is a fraction of the screen's width, rounded down to whole pixels: 0.05 of 1080
    // gives corners of 54 by 54.
    auto s = static_cast<float>(
        Mathf::FloatToInt(static_cast<double>(manager->roundCornerRadius) * Screen::width()));
    Vector2 size(s, s);
    for (const Handle<RectTransform>& child : childs) {
        RectTransform* rect = child.TryGet();
        // Handles whose transform is gone are skipped, and the size is written only when it
        // differs, so an unchanged layout isn't touched every frame.
        if (rect && rect->rect().size() != size) {
            rect->SetSizeDelta(size);
        }
    }
}

// --- CameraFovAdjust -------------------------------------------------------------------------

void CameraFovAdjust::Awake() {
    // A screen without height gives aspect 0, which leaves the adjustment on.
    float aspect = Screen::height() > 0
                       ? static_cast<float>(Screen::width()) / static_cast<float>(Screen::height())
                       : 0.0f;
    // Wider screens keep the camera's own view unless the flag asks for adjustment. LateUpdate
    // then returns at once, so the camera and brain aren't looked up.
    if (aspect > 0.563f && !bAdjustInWidthScreen) {
        isAdjust = false;
        return;
    }
    camera = gameObject()->GetComponent<Camera>();
    brain = gameObject()->GetComponent<CameraBrain>();
    if (Camera* own = camera.TryGet()) {
        // The starting angle, used as long as no active virtual camera supplies one.
        m_fov = own->fieldOfView();
    }
}

void CameraFovAdjust::LateUpdate() {
    if (!isAdjust) {
        return;
    }
    CameraBrain* shown = brain.TryGet();
    if (shown && shown->enabled()) {
        if (VirtualCameraBase* active = shown->ActiveVirtualCamera()) {
            m_cameraState = active->State();
            // The angle comes from the virtual camera's lens and not from the camera, which
            // already holds an adjusted value; reading that back would adjust it again every
            // frame. Without an active virtual camera the last angle stays in use.
            m_fov = m_cameraState.lens.fieldOfView;
        }
    }
    if (Camera* own = camera.TryGet()) {
        own->SetFieldOfView(GetAdjustFov(m_fov, own->aspect()));
    }
}

// Widens or narrows the vertical angle so that the horizontal extent stays what it is at aspect
// 0.563, where the ratio is 1 and the angle is unchanged. For 60 degrees at aspect 0.45 the ratio
// is about 0.80, and the result is about 71.7 degrees before clamping.
float CameraFovAdjust::GetAdjustFov(float fov, float aspect) {
    // The last result is reused while both inputs are exactly equal, which saves the trigonometry
    // on most frames of a steady camera.
    if (fov == tempFov && aspect == tempAspect) {
        return m_adjustFov;
    }
    double half = static_cast<double>(fov) * Mathf::Deg2Rad / 2.0;
    double ratio = static_cast<double>(aspect) / 0.563;
    // A screen without width gives the widest view, not a division by zero.
    double adjusted = ratio > 0.0 ? 2.0 * std::atan(std::tan(half) / ratio) * Mathf::Rad2Deg
                                  : static_cast<double>(maxFov);
    // The limits apply to the adjusted angle, so at either limit the horizontal extent is no
    // longer kept.
    m_adjustFov = Mathf::Clamp(static_cast<float>(adjusted), minFov, maxFov);
    tempFov = fov;
    tempAspect = aspect;
    return m_adjustFov;
}

// --- Descriptions ----------------------------------------------------------------------------

void SafeAreaHelper::Describe(TypeBuilder<SafeAreaHelper>& type) {
    // Scripts find these members by the strings, so renaming one breaks its callers even though
    // the C++ still compiles.
    type.Property("screenWidth", &SafeAreaHelper::screenWidth, Script)
        .Property("screenHeight", &SafeAreaHelper::screenHeight, Script)
        .Method("updateCutoutRect", &SafeAreaHelper::updateCutoutRect, Script)
        .Method("getPaddingLeft", &SafeAreaHelper::getPaddingLeft, Script)
        .Method("getPaddingTop", &SafeAreaHelper::getPaddingTop, Script)
        .Method("getPaddingRight", &SafeAreaHelper::getPaddingRight, Script)
        .Method("getPaddingButtom", &SafeAreaHelper::getPaddingButtom, Script)
        .Property("rectInPercent", &SafeAreaHelper::rectInPercent, Script)
        .Method("SetCompactMode", &SafeAreaHelper::SetCompactMode, Script);
}

void UISafeAreaManager::Describe(TypeBuilder<UISafeAreaManager>& type) {
    using Self = UISafeAreaManager;
    // Fields marked Stored are kept with the template, and Script opens a member to scripts.
    // useCustomRectInPercent has neither flag, as it is runtime state that scripts change through
    // the two custom-rectangle methods.
    type.Base<Component>()
        .Property("Instance", &Self::Instance, Script)
        .Property("SafeRect", &Self::SafeRect, Script)
        .Property("ScreenRect", &Self::ScreenRect, Script)
        .Property("IsDirty", &Self::IsDirty, Script)
        .Field("useSimulateRoundCorner", &Self::useSimulateRoundCorner, Stored | Script)
        .Field("roundCornerRadius", &Self::roundCornerRadius, Stored | Script)
        .Field("useSimulateSafeArea", &Self::useSimulateSafeArea, Stored | Script)
        .Field("simulateLeft", &Self::simulateLeft, Stored | Script)
        .Field("simulateTop", &Self::simulateTop, Stored | Script)
        .Field("simulateRight", &Self::simulateRight, Stored | Script)
        .Field("simulateBottom", &Self::simulateBottom, Stored | Script)
        .Field("useLandscapeMaxSide", &Self::useLandscapeMaxSide, Stored | Script)
        .Field("usePortraitMaxSide", &Self::usePortraitMaxSide, Stored | Script)
        .Field("useCustomRectInPercent", &Self::useCustomRectInPercent, NoFlags)
        .Field("ignoreWidthSide", &Self::ignoreWidthSide, Stored | Script)
        .Field("ignoreHeightSide", &Self::ignoreHeightSide, Stored | Script)
        .Field("raycastRoot", &Self::raycastRoot, Stored | Script)
        .Field("raycastLeft", &Self::raycastLeft, Stored | Script)
        .Field("raycastRight", &Self::raycastRight, Stored | Script)
        .Field("raycastBottom", &Self::raycastBottom, Stored | Script)
        .Field("wxMenuButtonSize", &Self::wxMenuButtonSize, Stored | Script)
        .Field("useWxMenu", &Self::useWxMenu, Stored | Script)
        .Method("GetCanvasScalerWidth", &Self::GetCanvasScalerWidth, Script)
        .Method("GetCanvasScalerHeight", &Self::GetCanvasScalerHeight, Script)
        .Method("UseCustomRectInPercent", &Self::UseCustomRectInPercent, Script)
        .Method("ClearCustomRectInPercent", &Self::ClearCustomRectInPercent, Script)
        .Method("CreateRoundCorner", &Self::CreateRoundCorner, Script)
        .Method("CalcSafeRect", &Self::CalcSafeRect, Script);
}

void UISafeArea::Describe(TypeBuilder<UISafeArea>& type) {
    using Self = UISafeArea;
    // Reset is open to scripts so that they can refit the nodes without waiting for the manager to
    // become dirty.
    type.Base<Component>()
        .Field("bgNode", &Self::bgNode, Stored | Script)
        .Field("fixedWidthNode", &Self::fixedWidthNode, Stored | Script)
        .Field("isBigBg", &Self::isBigBg, Stored | Script)
        .Method("Reset", &Self::Reset, Script);
}

void UISafeAreaBefo::Describe(TypeBuilder<UISafeAreaBefo>& type) {
    using Self = UISafeAreaBefo;
    type.Base<Component>()
        .Field("bgNode", &Self::bgNode, Stored | Script)
        .Field("rootNode", &Self::rootNode, Stored | Script);
}

void UIRoundCorner::Describe(TypeBuilder<UIRoundCorner>& type) {
    // Adds no members of its own: the list of children is rebuilt in Start and the radius belongs
    // to the manager.
    type.Base<Component>();
}

void CameraFovAdjust::Describe(TypeBuilder<CameraFovAdjust>& type) {
    using Self = CameraFovAdjust;
    type.Base<Component>()
        .Field("minFov", &Self::minFov, Stored | Script)
        .Field("maxFov", &Self::maxFov, Stored | Script)
        .Field("bAdjustInWidthScreen", &Self::bAdjustInWidthScreen, Stored | Script)
        .Method("GetAdjustFov", &Self::GetAdjustFov, Script);
}

} // namespace Vantor
