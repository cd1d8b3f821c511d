#pragma once

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

/// Orbits its object (a virtual camera, or a camera) around a target: one finger dragging turns
/// it, two fingers pinching change its distance, and after all updates of each frame the object
/// is placed on the sphere around the target.
class BattleCameraControl final : public Behaviour {
public:
    static void Describe(TypeBuilder<BattleCameraControl>& type);

    /// When false, no control reads input or moves.
    static inline bool bControlCameral = true;

    Handle<GameObject> target;
    Vector3 targetOffset;
    float maxDistance = 20.0f;
    float minDistance = 8.0f;
    float curDistance = 16.0f;
    float xSpeed = 140.0f;
    float ySpeed = 120.0f;
    float dSpeed = 0.5f;
    float xRotate = 0.0f;
    float yRotate = 0.0f;
    float xRotateMinLimit = 0.0f;
    float xRotateMaxLimit = 360.0f;
    float yRotateMinLimit = 5.0f;
    float yRotateMaxLimit = 40.0f;
    bool xLock = false;
    bool yLock = false;
    /// Settable and copied with the settings; zooming does not read it.
    bool dLock = false;
    bool bFirstTouch = false;
    Vector2 oldTouchPos1;
    Vector2 oldTouchPos2;
    Vector3 tmp;
    bool bTouchUI = false;

    /// Places the object on its orbit now.
    void ForceUpdate();
    void ResetData();
    void Rotation();
    void DistanceChangedOnMobile();
    /// Desktop entry points: a mouse drag (started with `isStart`) and the wheel.
    void RotationOnPC(bool isStart);
    void DistanceChangedOnPC();
    static bool isEnlarge(Vector2 oldPos1, Vector2 oldPos2, Vector2 newPos1, Vector2 newPos2);
    static float ClampAngle(float angle, float min, float max);
    /// Takes the distances, speeds, limits, locks, offset and angles of another control.
    void CopySettings(const BattleCameraControl& other);

protected:
    void Update() override;
    void LateUpdate() override;
};

} // namespace Vantor
