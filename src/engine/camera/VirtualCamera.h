#pragma once

#include <cstdint>
#include <vector>

#include "engine/camera/CameraState.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"

namespace Vantor {

class Transform;

/// A camera that designers place and that a `CameraBrain` shows on an engine camera. Of the live
/// ones (enabled, on an active object), the brain shows the one with the highest priority; on a
/// tie, the one that went live last. A camera managed by another (a mixing camera's child) is
/// shown only through its manager.
class VirtualCameraBase : public Behaviour {
public:
    static void Describe(TypeBuilder<VirtualCameraBase>& type);
    ~VirtualCameraBase() override;

    int priority = 10;
    /// What the camera moves with; what it turns to face. Either may be empty.
    Handle<Transform> follow;
    Handle<Transform> lookAt;

    /// The state computed at the last update.
    const CameraState& State() const noexcept { return m_State; }
    /// Computes the state for this frame; the brain calls it for the cameras that it shows.
    virtual void UpdateCameraState(float deltaTime) = 0;

    /// The virtual camera that manages this one (a mixing camera on the parent object); null
    /// for a camera that the brain may choose itself.
    VirtualCameraBase* ParentCamera() const;
    /// Whether a brain shows this camera now, alone, in a blend or through its manager.
    bool IsLive() const;
    /// The live camera that brains choose: the highest priority, and on a tie the latest live.
    /// Null when no camera is live.
    static VirtualCameraBase* TopLive();
    /// Live cameras, in the order they went live.
    static std::vector<VirtualCameraBase*> AllLive();
    static int LiveCount();

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Whether this camera lets the brain see its child cameras as its own.
    virtual bool ManagesChildren() const { return false; }

    CameraState m_State;

private:
    uint64_t m_LiveOrder = 0; ///< When it went live; 0 while not.
    int m_LiveSlot = -1;
};

/// The plain virtual camera: a lens, a position that keeps `followOffset` from the follow target
/// (else its own), and a rotation that faces the look-at target (else its own). Its object is
/// moved to where the camera is, so that scripts see it there.
class VirtualCamera final : public VirtualCameraBase {
public:
    static void Describe(TypeBuilder<VirtualCamera>& type);

    LensSettings lens;
    /// World-space offset from the follow target.
    Vector3 followOffset{0.0f, 0.0f, -10.0f};

    void UpdateCameraState(float deltaTime) override;
};

/// Mixes its first two child cameras (virtual cameras on its child objects, in their order) by
/// weight: `weight0` for the first, `weight1` for the second. The children are never shown on
/// their own.
class MixingCamera final : public VirtualCameraBase {
public:
    static void Describe(TypeBuilder<MixingCamera>& type);

    float weight0 = 0.5f;
    float weight1 = 0.5f;

    /// The weight of child `index` (0 or 1); `IndexError` for another index.
    float GetWeight(int index) const;
    void SetWeight(int index, float weight);
    /// Child cameras, in the order of their objects; only the first two are mixed.
    std::vector<VirtualCameraBase*> ChildCameras() const;

    void UpdateCameraState(float deltaTime) override;

protected:
    bool ManagesChildren() const override { return true; }

private:
    /// The first two child cameras, found without allocating.
    int FindChildren(VirtualCameraBase* (&found)[2]) const;
};

} // namespace Vantor
