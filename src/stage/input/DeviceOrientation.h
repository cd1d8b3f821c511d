#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"

namespace Vantor {

class RectTransform;
class RectTransformDeviceOrientationBehaviour;

/// Decides from the gyroscope's gravity which of the four upright orientations the device is
/// held in (1 portrait, 2 upside down, 3 landscape left, 4 landscape right) and, when that
/// changes, tells its behaviours, without rotating the application.
class DeviceOrientationInputController final : public Behaviour {
public:
    static void Describe(TypeBuilder<DeviceOrientationInputController>& type);

    int32_t defaultOrientation = 1;
    /// The margin by which one gravity axis must dominate the other.
    float diffValue = 0.4f;
    std::vector<Handle<RectTransformDeviceOrientationBehaviour>> behaviours;

    int32_t orientation() const noexcept { return m_Orientation; }
    /// True, with the new orientation, when the gravity shows another one than the current.
    bool GetDeviceOrientation(int32_t& result) const;
    void UpdateOrientation(int32_t value);
    /// Applies an orientation whatever the gyroscope says, for trying layouts.
    void TestDeviceOrientation(int32_t value);
    bool GetIsEmulator() const { return false; }

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    int32_t m_Orientation = 1;
    bool m_IsInEmulator = false;
};

/// Rotates and re-anchors its interface rectangle with the entry set for an orientation.
class RectTransformDeviceOrientationBehaviour final : public Behaviour {
public:
    static void Describe(TypeBuilder<RectTransformDeviceOrientationBehaviour>& type);

    struct OrientationParam {
        static void Describe(TypeBuilder<OrientationParam>& type);

        std::string desc; ///< A note for designers.
        int32_t orientation = 0;
        /// 1 makes the rectangle wide, 2 tall; anything else keeps its size.
        int32_t sizeExchange = 0;
        float angle = 90.0f;
        Vector2 anchorMin{0.5f, 0.5f};
        Vector2 anchorMax{0.5f, 0.5f};
        Vector2 anchorPosition;

        bool operator==(const OrientationParam&) const = default;
    };

    std::vector<OrientationParam> orientationParams;

    void UpdateOrientation(int32_t orientation);
    /// The first entry for the orientation; none when no entry has it.
    std::optional<OrientationParam> GetParam(int32_t orientation) const;
    static void ApplyParam(RectTransform* rect, const OrientationParam& param);

private:
    Handle<RectTransform> m_RectTransform;
    bool m_Looked = false;
};

/// Switches the screen's automatic rotation on, with the chosen orientations, while enabled,
/// and puts the previous settings back when disabled.
class AutoScreenOrientationController final : public Behaviour {
public:
    static void Describe(TypeBuilder<AutoScreenOrientationController>& type);

    bool autorotateToLandscapeRight = true;
    bool autorotateToLandscapeLeft = true;
    bool autorotateToPortraitUpsideDown = true;
    bool autorotateToPortrait = true;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool m_EnableControl = false;
    int32_t m_LastOrientation = 1;
    bool m_LastAutorotateToLandscapeRight = true;
    bool m_LastAutorotateToLandscapeLeft = true;
    bool m_LastAutorotateToPortraitUpsideDown = true;
    bool m_LastAutorotateToPortrait = true;
};

} // namespace Vantor
