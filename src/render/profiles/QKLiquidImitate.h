#pragma once

#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Renderer.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

/// Liquid that sloshes in its container without a fluid simulation: a pendulum whose pivot
/// follows the container stands for the liquid's inertia, and a short history of its swing gives
/// a slosh strength. Each frame the swing, the strength and the container's bounds go to the
/// liquid materials, and an optional object floats on the same wave, masked by the stencil.
class QKLiquidImitate final : public Behaviour {
public:
    static void Describe(TypeBuilder<QKLiquidImitate>& type);

    static constexpr float c_LiquidShakeStopStr = 0.8f;
    static constexpr int c_ShakeVelocityStrArrayNum = 32;
    /// Seconds of one pendulum step, whatever the frame rate.
    static constexpr float kStep = 0.01f;

    struct QKLiquidDebugData {
        static void Describe(TypeBuilder<QKLiquidDebugData>& type);
        bool ShowDebug = false;
        /// Off: the control values and drive data are neither updated nor written.
        bool EnableAcceleration = true;
        /// Placed at the bob each frame when set.
        Handle<GameObject> Bob;
        bool operator==(const QKLiquidDebugData&) const = default;
    };
    struct QKLiquidDriveData {
        static void Describe(TypeBuilder<QKLiquidDriveData>& type);
        Vector3 BottleAcceleration;
        Vector3 FadeOutBottleAcceleration;
        bool operator==(const QKLiquidDriveData&) const = default;
    };
    struct QKPendulumPhysicsData {
        static void Describe(TypeBuilder<QKPendulumPhysicsData>& type);
        float Mass = 50.0f;
        float RopeLength = 4.0f;
        float StayTime = 4.0f;
        float FadeOutStayTime = 6.0f;
        float PosOffset = 1.0f;
        float RotOffset = 0.25f;
        void Reset() { *this = {}; }
        bool operator==(const QKPendulumPhysicsData&) const = default;
    };
    struct QKLiquidData {
        static void Describe(TypeBuilder<QKLiquidData>& type);
        float _LiquidLevel = 0.5f;
        float _LiquidLevelScale = 100.0f;
        float _LiquidFoamSideHeight = 2.0f;
        float _LiquidFoamThickness = 1.5f;
        float _LiquidWaveStrength = 25.0f;
        float _LiquidWaveLength = 0.08f;
        float _LiquidWaveSpeed = 0.5f;
        void Reset() { *this = {}; }
        bool operator==(const QKLiquidData&) const = default;
    };
    struct QKSuspendedData {
        static void Describe(TypeBuilder<QKSuspendedData>& type);
        int SuspendedObjectMaskID = 1;
        Handle<GameObject> SuspendedObject;
        Handle<GameObject> SuspendedObjectMask;
        /// A world-space offset from the container, taken when enabled.
        Vector3 SuspendedLocalPos;
        bool operator==(const QKSuspendedData&) const = default;
    };

    QKLiquidDebugData LiquidDebugData;
    QKLiquidDriveData LiquidDriveData;
    QKPendulumPhysicsData PendulumPhysicsData;
    QKLiquidData LiquidData;
    QKSuspendedData SuspendedData;
    std::vector<Ref<Material>> LiquidMaterialList;
    std::vector<Ref<Material>> SuspendedObjectMaterialList;
    std::vector<Ref<Material>> SuspendedObjectMaskMaterialList;
    float LiquidShakeWaveMax = 0.35f;
    float AddVelocityStrength = 2.0f;
    float PendulumVelocityStrength = 50.0f;

    /// The authored defaults of the pendulum, the liquid and the three strengths.
    void Reset();
    /// One frame: the pendulum, the material values, the wave.
    void LiquidMove();

    /// The bob, relative to the pivot.
    Vector3 bobPosition() const noexcept { return m_currentStatePosition; }
    float pendulumStrength() const noexcept { return m_retPendulumStrength; }
    float controlLiquidShake() const noexcept { return _controlLiquidShake; }

protected:
    void OnEnable() override;
    void Update() override { LiquidMove(); }

private:
    void SetupSuspended();
    void SetupPendulum();
    void SetStaticMaterialValues();
    Vector3 CalcCurPosition();
    void PendulumStep();
    Vector3 Integrate(Vector3 x, float h);
    void WriteFrameMaterials();
    void FloatSuspended();
    Vector3 PickFadeOutDirection() const;

    Vector3 m_currentVelocity;
    Vector3 m_addVelocity;
    Vector3 m_gravityDirection;
    Vector3 m_tensionDirection;
    float m_tensionForce = 0.0f;
    float m_gravityForce = 0.0f;
    Vector3 m_currentStatePosition;
    Vector3 m_rootLastPos;
    Vector3 m_moveDir;
    float m_currentTime = 0.0f;
    float m_accumulator = 0.0f;
    float m_stayTime = 0.0f;
    float m_fadeoutStayTime = 0.0f;
    std::array<float, c_ShakeVelocityStrArrayNum> m_PendulumVelocityStrArray{};
    std::array<Vector3, c_ShakeVelocityStrArrayNum> m_FadeOutVelocityArray{};
    float m_lastretPendulumStrength = 0.0f;
    float m_retPendulumStrength = 0.0f;
    Vector3 m_retFadeOutVelocity;
    Vector3 m_retVelocity;
    Handle<Renderer> m_renderer;
    float _controlLiquidShake = 0.0f;
    float _controlLiquidColor = 0.0f;
    float _controlLiquidHeight = 0.0f;
    float _controlBubbleLevel = 0.0f;
    float _controlFoamFadeout = 1.0f;
    Vector3 m_lastTransPos;
    float m_moveDist = 0.0f;
    bool m_movedThisFrame = false;
};

} // namespace Vantor
