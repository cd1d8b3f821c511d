#pragma once

#include "engine/core/AnimationCurve.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace Vantor {

class TypeInfo;
template <class T>
class TypeBuilder;

/// What a virtual camera's lens gives the engine camera that shows it.
struct LensSettings {
    static void Describe(TypeBuilder<LensSettings>& type);

    float fieldOfView = 60.0f; ///< Vertical, in degrees.
    float orthographicSize = 5.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;

    /// The lens `t` of the way from `a` to `b`, each value apart.
    static LensSettings Lerp(const LensSettings& a, const LensSettings& b, float t) noexcept;

    bool operator==(const LensSettings&) const = default;
};

/// Where a camera is, where it looks and through what lens: what a virtual camera computes each
/// frame and what the brain writes to its camera.
struct CameraState {
    static void Describe(TypeBuilder<CameraState>& type);

    Vector3 position;
    Quaternion rotation = Quaternion::identity;
    LensSettings lens;

    /// The state `t` of the way from `a` to `b`: positions and lenses along a line, rotations
    /// along the shorter arc.
    static CameraState Lerp(const CameraState& a, const CameraState& b, float t) noexcept;

    bool operator==(const CameraState&) const = default;
};

/// How a blend from one camera to the next moves: style 0 is a cut.
enum class CameraBlendStyle : int32_t {
    Cut = 0,
    EaseInOut = 1, ///< Slow at both ends.
    EaseIn = 2,    ///< Slow out of the old camera, straight into the new one.
    EaseOut = 3,   ///< Straight out of the old camera, slow into the new one.
    HardIn = 4,    ///< Starts slowly and speeds up into the new camera.
    HardOut = 5,   ///< Leaves quickly and slows down into the new camera.
    Linear = 6,
    Custom = 7, ///< Along `customCurve`.
};

/// A blend as designers set it: its style, its length in seconds and, for the custom style, the
/// curve from time 0..1 to the new camera's weight 0..1. Copied whole wherever it is used.
struct CameraBlendDefinition {
    static void Describe(TypeBuilder<CameraBlendDefinition>& type);

    CameraBlendDefinition() = default;
    CameraBlendDefinition(CameraBlendStyle style, float time) : style(style), time(time) {}

    CameraBlendStyle style = CameraBlendStyle::EaseInOut;
    float time = 2.0f;
    AnimationCurve customCurve;

    /// Seconds that the blend takes: 0 for a cut, for a negative or non-finite time, and for a
    /// custom style without a curve.
    float BlendTime() const noexcept;
    /// The new camera's weight at `t` (0..1) of the blend's length, clamped to 0..1.
    float Weight(float t) const noexcept;

    bool operator==(const CameraBlendDefinition&) const = default;
};

} // namespace Vantor
