/*
 * Simulates a damped pendulum hung from a moving container and turns its swing into shader values
 * and the height of a floating object. Enabling collects the materials, resets the pendulum and
 * writes the values that stay fixed. After that LiquidMove runs three stages in a set order:
 * PendulumStep produces the swing direction and strength, WriteFrameMaterials turns them into
 * drive data and control values, and FloatSuspended reads those back to place the object. The
 * pendulum advances in fixed steps fed by an accumulator, while pivot motion, damping and the stay
 * timers are handled once per call.
 */
#include "render/profiles/QKLiquidImitate.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Bounds.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Shader.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Transform.h"

namespace Vantor {

namespace {

struct LiquidIds {
    int level = Shader::PropertyToID("_LiquidLevel");
    int levelScale = Shader::PropertyToID("_LiquidLevelScale");
    int foamSideHeight = Shader::PropertyToID("_LiquidFoamSideHeight");
    int foamThickness = Shader::PropertyToID("_LiquidFoamThickness");
    int waveStrength = Shader::PropertyToID("_LiquidWaveStrength");
    int waveLength = Shader::PropertyToID("_LiquidWaveLength");
    int waveSpeed = Shader::PropertyToID("_LiquidWaveSpeed");
    int stencil = Shader::PropertyToID("_Stencil");
    int stencilComp = Shader::PropertyToID("_StencilComp");
    int stencilOp = Shader::PropertyToID("_StencilOp");
    int stencilValue = Shader::PropertyToID("_StencilValue");
    int shake = Shader::PropertyToID("_controlLiquidShake");
    int color = Shader::PropertyToID("_controlLiquidColor");
    int height = Shader::PropertyToID("_controlLiquidHeight");
    int bubble = Shader::PropertyToID("_controlBubbleLevel");
    int fadeOut = Shader::PropertyToID("_controlLiquidLevelFadeOut");
    int boundsMin = Shader::PropertyToID("_LocalBoundsMin");
    int boundsMax = Shader::PropertyToID("_LocalBoundsMax");
    int center = Shader::PropertyToID("_WorldCenterPos");
    int objectPos = Shader::PropertyToID("_ObjectWorldPos");
    int accelerationDir = Shader::PropertyToID("_LiquidAccelerationDir");
    int orientation = Shader::PropertyToID("_ObjectOrientation");
    int bottle = Shader::PropertyToID("_BottleAcceleration");
    int fadeOutBottle = Shader::PropertyToID("_FadeOutBottleAcceleration");
};

// The ids are resolved on the first call and then kept, so no property name is looked up during
// static initialisation or again each frame.
const LiquidIds& Ids() {
    static const LiquidIds ids;
    return ids;
}

Vector4 Point(Vector3 v) {
    return {v.x, v.y, v.z, 0.0f};
}

constexpr Vector3 kDown{0.0f, -1.0f, 0.0f};

// Index 0 holds the newest value and the oldest falls off the end: {3, 2, 1} becomes {4, 3, 2}.
// The ranges overlap, hence the move from the back. The value must not refer to an element of the
// same history, as the shift would overwrite it first.
template <class T, size_t N>
void PushFront(std::array<T, N>& history, const T& value) {
    std::move_backward(history.begin(), history.end() - 1, history.end());
    history[0] = value;
}

// A material used by several renderers is added once for each of them, and null slots are kept, so
// users of the lists test every entry.
void CollectSharedMaterials(GameObject* root, std::vector<Ref<Material>>& into) {
    std::vector<Component*> renderers;
    root->GetComponentsInChildren(TypeOf<Renderer>(), false, renderers);
    for (Component* component : renderers) {
        for (const Ref<Material>& material : static_cast<Renderer*>(component)->sharedMaterials()) {
            into.push_back(material);
        }
    }
}

} // namespace

void QKLiquidImitate::QKLiquidDebugData::Describe(TypeBuilder<QKLiquidDebugData>& type) {
    using D = QKLiquidDebugData;
    type.Field("ShowDebug", &D::ShowDebug, Stored | Script)
        .Field("EnableAcceleration", &D::EnableAcceleration, Stored | Script)
        .Field("Bob", &D::Bob, Stored | Script);
}

void QKLiquidImitate::QKLiquidDriveData::Describe(TypeBuilder<QKLiquidDriveData>& type) {
    using D = QKLiquidDriveData;
    type.Field("BottleAcceleration", &D::BottleAcceleration, Stored | Script)
        .Field("FadeOutBottleAcceleration", &D::FadeOutBottleAcceleration, Stored | Script);
}

void QKLiquidImitate::QKPendulumPhysicsData::Describe(TypeBuilder<QKPendulumPhysicsData>& type) {
    using D = QKPendulumPhysicsData;
    type.Field("Mass", &D::Mass, Stored | Script)
        .Field("RopeLength", &D::RopeLength, Stored | Script)
        .Field("StayTime", &D::StayTime, Stored | Script)
        .Field("FadeOutStayTime", &D::FadeOutStayTime, Stored | Script)
        .Field("PosOffset", &D::PosOffset, Stored | Script)
        .Field("RotOffset", &D::RotOffset, Stored | Script);
}

void QKLiquidImitate::QKLiquidData::Describe(TypeBuilder<QKLiquidData>& type) {
    using D = QKLiquidData;
    type.Field("_LiquidLevel", &D::_LiquidLevel, Stored | Script)
        .Field("_LiquidLevelScale", &D::_LiquidLevelScale, Stored | Script)
        .Field("_LiquidFoamSideHeight", &D::_LiquidFoamSideHeight, Stored | Script)
        .Field("_LiquidFoamThickness", &D::_LiquidFoamThickness, Stored | Script)
        .Field("_LiquidWaveStrength", &D::_LiquidWaveStrength, Stored | Script)
        .Field("_LiquidWaveLength", &D::_LiquidWaveLength, Stored | Script)
        .Field("_LiquidWaveSpeed", &D::_LiquidWaveSpeed, Stored | Script);
}

void QKLiquidImitate::QKSuspendedData::Describe(TypeBuilder<QKSuspendedData>& type) {
    using D = QKSuspendedData;
    type.Field("SuspendedObjectMaskID", &D::SuspendedObjectMaskID, Stored | Script)
        .Field("SuspendedObject", &D::SuspendedObject, Stored | Script)
        .Field("SuspendedObjectMask", &D::SuspendedObjectMask, Stored | Script)
        .Field("SuspendedLocalPos", &D::SuspendedLocalPos, Stored | Script);
}

void QKLiquidImitate::Describe(TypeBuilder<QKLiquidImitate>& type) {
    using T = QKLiquidImitate;
    // The two suspended material lists go without Stored because SetupSuspended rebuilds them on
    // each enable.
    type.Base<Behaviour>()
        .Field("LiquidDebugData", &T::LiquidDebugData, Stored | Script)
        .Field("LiquidDriveData", &T::LiquidDriveData, Stored | Script)
        .Field("PendulumPhysicsData", &T::PendulumPhysicsData, Stored | Script)
        .Field("LiquidData", &T::LiquidData, Stored | Script)
        .Field("SuspendedData", &T::SuspendedData, Stored | Script)
        .Field("LiquidMaterialList", &T::LiquidMaterialList, Stored | Script)
        .Field("SuspendedObjectMaterialList", &T::SuspendedObjectMaterialList, Script)
        .Field("SuspendedObjectMaskMaterialList", &T::SuspendedObjectMaskMaterialList, Script)
        .Field("LiquidShakeWaveMax", &T::LiquidShakeWaveMax, Stored | Script)
        .Field("AddVelocityStrength", &T::AddVelocityStrength, Stored | Script)
        .Field("PendulumVelocityStrength", &T::PendulumVelocityStrength, Stored | Script)
        .Method("Reset", &T::Reset, Script)
        .Method("LiquidMove", &T::LiquidMove, Script);
}

// Only settings change here: the bob, its velocity and the histories carry on. The three literals
// repeat the member initialisers in the header and must be kept equal to them. New liquid values
// reach the materials at the next enable, when SetStaticMaterialValues runs.
void QKLiquidImitate::Reset() {
    PendulumPhysicsData.Reset();
    LiquidData.Reset();
    LiquidShakeWaveMax = 0.35f;
    AddVelocityStrength = 2.0f;
    PendulumVelocityStrength = 50.0f;
}

// --- set-up
// ----------------------------------------------------------------------------------------

void QKLiquidImitate::OnEnable() {
    m_renderer = gameObject()->GetComponent<Renderer>();
    // This has to come before SetStaticMaterialValues, which walks the lists filled here.
    SetupSuspended();
    SetupPendulum();
    SetStaticMaterialValues();
}

void QKLiquidImitate::SetupSuspended() {
    GameObject* floating = SuspendedData.SuspendedObject.TryGet();
    GameObject* mask = SuspendedData.SuspendedObjectMask.TryGet();
    if (floating) {
        SuspendedData.SuspendedLocalPos =
            floating->transform()->position() - transform()->position();
    }
    SuspendedObjectMaterialList.clear();
    SuspendedObjectMaskMaterialList.clear();
    // The stencil needs both sides, so with either object unset both lists stay empty and the
    // floating object's materials receive no liquid values.
    if (floating && mask) {
        CollectSharedMaterials(floating, SuspendedObjectMaterialList);
        CollectSharedMaterials(mask, SuspendedObjectMaskMaterialList);
    }
}

void QKLiquidImitate::SetupPendulum() {
    m_tensionForce = 0.0f;
    m_gravityForce = 0.0f;
    // Restarting the clock here keeps time spent disabled out of the first frame's dt, which would
    // otherwise be worked off as a long run of steps.
    m_currentTime = Time::time();
    m_accumulator = 0.0f;
    m_currentStatePosition = {0.0f, -PendulumPhysicsData.RopeLength, 0.0f};
    // Taking the pivot now makes the first frame's displacement count from the pose at enabling.
    // It also absorbs the jump that m_moveDist makes from an outdated m_lastTransPos.
    m_rootLastPos = CalcCurPosition();
    m_stayTime = 0.0f;
    m_retPendulumStrength = 0.0f;
    m_retVelocity = kDown;
    m_retFadeOutVelocity = kDown;
    m_moveDir = Vector3::zero;
    m_PendulumVelocityStrArray.fill(0.0f);
    // PickFadeOutDirection reads the whole history, so unfilled entries must already hold the rest
    // direction.
    m_FadeOutVelocityArray.fill(kDown);
}

void QKLiquidImitate::SetStaticMaterialValues() {
    const LiquidIds& ids = Ids();
    auto liquid = [&](Material& m) {
        m.SetFloat(ids.level, LiquidData._LiquidLevel);
        m.SetFloat(ids.levelScale, LiquidData._LiquidLevelScale);
        m.SetFloat(ids.foamSideHeight, LiquidData._LiquidFoamSideHeight);
        m.SetFloat(ids.foamThickness, LiquidData._LiquidFoamThickness);
        m.SetFloat(ids.waveStrength, LiquidData._LiquidWaveStrength);
        m.SetFloat(ids.waveLength, LiquidData._LiquidWaveLength);
        m.SetFloat(ids.waveSpeed, LiquidData._LiquidWaveSpeed);
    };
    for (const Ref<Material>& m : LiquidMaterialList) {
        if (m) {
            liquid(*m);
        }
    }
    // Both sides get the same id: the mask materials receive it as _StencilValue, and the floating
    // object's materials compare for equality with it.
    float maskId = static_cast<float>(SuspendedData.SuspendedObjectMaskID);
    for (const Ref<Material>& m : SuspendedObjectMaterialList) {
        if (m) {
            liquid(*m);
            m->SetFloat(ids.stencil, maskId);
            m->SetFloat(ids.stencilComp, 3.0f); // equal
            m->SetFloat(ids.stencilOp, 0.0f);   // keep
        }
    }
    for (const Ref<Material>& m : SuspendedObjectMaskMaterialList) {
        if (m) {
            m->SetFloat(ids.stencilValue, maskId);
        }
    }
}

// --- the pendulum
// ----------------------------------------------------------------------------------

Vector3 QKLiquidImitate::CalcCurPosition() {
    Transform* t = transform();
    Vector3 p = t->position();
    // Distance travelled accumulates as an angle: a move of 0.1 at a strength of 50 adds 5. Each
    // call also advances m_lastTransPos, so a second call in the same frame adds nothing.
    m_moveDist += (p - m_lastTransPos).magnitude() * PendulumVelocityStrength;
    float rot = PendulumPhysicsData.RotOffset;
    float pos = PendulumPhysicsData.PosOffset;
    // The first term shifts the pivot when the container turns on the spot, so that turning alone
    // can start a slosh. The second swings the pivot around the vertical as the container travels.
    Vector3 result = t->rotation() * Vector3{rot, rot, rot} +
                     Quaternion::AngleAxis(m_moveDist, Vector3::up) * Vector3{pos, pos, pos} + p;
    m_lastTransPos = p;
    return result;
}

Vector3 QKLiquidImitate::Integrate(Vector3 x, float h) {
    const QKPendulumPhysicsData& data = PendulumPhysicsData;
    Vector3 g = Physics::gravity();
    float gravity = g.magnitude();
    m_gravityForce = data.Mass * gravity;
    m_gravityDirection = g.normalized();
    // This is a change of velocity, not a force. Mass multiplies it and is not divided out again,
    // so a larger Mass makes the bob respond faster.
    Vector3 f = m_gravityDirection * m_gravityForce * h + m_addVelocity * m_gravityForce * h;
    Vector3 trial = x + (m_currentVelocity + f) * h;
    float dist = trial.magnitude();
    m_tensionDirection = (-x).normalized();
    float a = Vector3::Angle(x, m_gravityDirection);
    // Tension acts only when the untensioned trial position overshoots the rope. With Mass 50,
    // gravity 10 downwards and a bob at rest at (0, -4, 0), the trial distance is 4.05, the
    // tension 500 + 25 = 525, and the velocity change 5 down plus 5.25 up, leaving 0.25 up.
    if (dist > data.RopeLength) {
        m_tensionForce = data.Mass * gravity * std::cos(a * 0.017453292f) +
                         (dist - data.RopeLength) * data.Mass * gravity;
        f += m_tensionDirection * m_tensionForce * h;
    }
    m_currentVelocity += f;
    Vector3 target = x + m_currentVelocity * h;
    // The clamp bounds the position alone, so the bob never leaves a ball of radius RopeLength,
    // while m_currentVelocity keeps its value.
    return Vector3::ClampMagnitude(target, data.RopeLength);
}

Vector3 QKLiquidImitate::PickFadeOutDirection() const {
    // Entries are unit vectors with y at or below zero, so the largest y is the swing nearest the
    // horizontal: (0.6, -0.8, 0) beats straight down. On a tie the newer entry wins, and a history
    // at rest yields kDown.
    Vector3 taken = kDown;
    for (const Vector3& entry : m_FadeOutVelocityArray) {
        if (entry.y > taken.y) {
            taken = entry;
        }
    }
    return taken;
}

void QKLiquidImitate::PendulumStep() {
    const QKPendulumPhysicsData& data = PendulumPhysicsData;
    Vector3 c = CalcCurPosition();
    // The difference points from the new pivot back to the old one, against the motion, so
    // m_addVelocity drives the bob to trail behind the container.
    Vector3 d = m_rootLastPos - c;
    m_movedThisFrame = d != Vector3::zero;
    if (m_movedThisFrame) {
        m_stayTime = data.StayTime;
        m_fadeoutStayTime = data.FadeOutStayTime;
        // The direction is picked only in frames with movement, from entries of earlier frames,
        // and then held, so the fading foam keeps its last tilt once the container stops.
        m_retFadeOutVelocity = PickFadeOutDirection();
        m_moveDir = d.normalized();
    }
    m_addVelocity = d * AddVelocityStrength;
    m_rootLastPos = c;

    float now = Time::time();
    float dt = now - m_currentTime;
    m_currentTime = now;
    m_accumulator += dt;

    // A stay time of zero has no ratio: the liquid counts as moved only in the frame of a move.
    float stay = data.StayTime > 0.0f ? Mathf::Clamp01(m_stayTime / data.StayTime)
                                      : (m_movedThisFrame ? 1.0f : 0.0f);
    // While the container moves the factor is 1. With 2 of 4 seconds left stay is 0.5 and the
    // velocity is multiplied by 0.9; once the timer runs out the factor is 0.8 a frame. The ratio
    // is taken before the timer is reduced, so a frame with movement gives exactly 1.
    m_currentVelocity *= Mathf::Lerp(c_LiquidShakeStopStr, 1.0f, stay);
    if (m_stayTime > 0.0f) {
        m_stayTime = std::max(0.0f, m_stayTime - dt);
    }
    if (m_fadeoutStayTime > 0.0f) {
        m_fadeoutStayTime = std::max(0.0f, m_fadeoutStayTime - dt);
    }

    // The remainder carries over: 0.025 seconds runs two steps and leaves 0.005. A short frame may
    // run none, and then the bob and the strength history stay as they were. The 32 entries thus
    // span 0.32 simulated seconds.
    while (m_accumulator >= kStep) {
        Vector3 next = Integrate(m_currentStatePosition, kStep);
        PushFront(m_PendulumVelocityStrArray, (next - m_currentStatePosition).magnitude());
        m_currentStatePosition = next;
        m_accumulator -= kStep;
    }

    if (GameObject* bob = LiquidDebugData.Bob.TryGet()) {
        bob->transform()->SetPosition(transform()->position() + m_currentStatePosition);
    }
    m_retVelocity =
        m_currentStatePosition == Vector3::zero ? kDown : m_currentStatePosition.normalized();

    Vector3 entry = m_retVelocity;
    // The entry is turned to point away from the viewer, then its y is forced downwards while its
    // horizontal part stays. With the camera looking along (-1, 0, 0), (0.6, -0.8, 0) becomes
    // (-0.6, 0.8, 0) and finally (-0.6, -0.8, 0). Without a current camera only the second rule
    // applies.
    if (Camera* rendering = Camera::current()) {
        if (Vector3::Dot(rendering->transform()->forward(), entry) < 0.0f) {
            entry = -entry;
        }
    }
    if (entry.y > 0.0f) {
        entry.y = -entry.y;
    }
    PushFront(m_FadeOutVelocityArray, entry);

    // The exact comparison works because a full timer divided by itself gives 1. A mean step of
    // 0.005 at a strength of 50 gives 0.25, and the power of 1.5 lowers that to 0.125, softening
    // weak swings.
    if (stay == 1.0f) {
        float sum = 0.0f;
        for (float s : m_PendulumVelocityStrArray) {
            sum += s;
        }
        float mean = sum / static_cast<float>(c_ShakeVelocityStrArrayNum);
        float s = Mathf::Clamp01(mean * PendulumVelocityStrength);
        m_retPendulumStrength = m_lastretPendulumStrength = std::pow(s, 1.5f);
    } else {
        // Scaling the remembered value rather than the previous result keeps the fade linear in
        // the remaining time; it would otherwise compound every frame.
        m_retPendulumStrength = m_lastretPendulumStrength * stay;
    }
}

// --- the frame's output
// ----------------------------------------------------------------------------

void QKLiquidImitate::WriteFrameMaterials() {
    Renderer* renderer = m_renderer.TryGet();
    if (!renderer) {
        return;
    }
    const LiquidIds& ids = Ids();
    bool acceleration = LiquidDebugData.EnableAcceleration;
    if (acceleration) {
        LiquidDriveData.BottleAcceleration = m_retVelocity;
        LiquidDriveData.FadeOutBottleAcceleration = m_retFadeOutVelocity;
        // With a FadeOutStayTime of 6 the divisor is 5.7, so the foam stays at 1 for the first 0.3
        // seconds and reaches 0.5 with 2.85 left. The lower bound of 1 keeps short times from
        // giving a zero or negative divisor.
        _controlFoamFadeout = Mathf::Clamp01(
            m_fadeoutStayTime / std::max(PendulumPhysicsData.FadeOutStayTime - 0.3f, 1.0f));
        float s = m_retPendulumStrength;
        _controlLiquidShake = Mathf::Lerp(0.0f, LiquidShakeWaveMax, s);
        _controlLiquidColor = s;
        _controlLiquidHeight = s;
        _controlBubbleLevel = 0.0f;
    }
    Bounds bounds = renderer->bounds();
    Transform* t = transform();
    auto write = [&](Material& m) {
        if (acceleration) {
            m.SetFloat(ids.shake, _controlLiquidShake);
            m.SetFloat(ids.color, _controlLiquidColor);
            m.SetFloat(ids.height, _controlLiquidHeight);
            m.SetFloat(ids.bubble, _controlBubbleLevel);
            m.SetFloat(ids.fadeOut, _controlFoamFadeout);
        }
        m.SetVector(ids.boundsMin, Point(bounds.min()));
        m.SetVector(ids.boundsMax, Point(bounds.max()));
        m.SetVector(ids.center, Point(bounds.center));
        m.SetVector(ids.objectPos, Point(t->position()));
        m.SetVector(ids.accelerationDir, Point(m_moveDir));
        m.SetVector(ids.orientation, Point(t->up()));
        // The drive data is sent even with acceleration disabled, holding whatever values it last
        // had.
        m.SetVector(ids.bottle, Point(LiquidDriveData.BottleAcceleration));
        m.SetVector(ids.fadeOutBottle, Point(LiquidDriveData.FadeOutBottleAcceleration));
    };
    for (const auto* list : {&LiquidMaterialList, &SuspendedObjectMaterialList}) {
        for (const Ref<Material>& m : *list) {
            if (m) {
                write(*m);
            }
        }
    }
}

void QKLiquidImitate::FloatSuspended() {
    const QKLiquidData& liquid = LiquidData;
    Vector3 l = SuspendedData.SuspendedLocalPos;
    Vector3 scaled = l * liquid._LiquidLevelScale;
    Vector2 moveNoise{scaled.x + l.x, scaled.z + l.z};
    // The floor makes the speed act in steps of 0.005, and anything below 0.005 stops the wave. At
    // 0.5 the phase advances by 300 a second and wraps at 1000.
    float t =
        std::fmod(Time::time() * 3.0f * std::floor(liquid._LiquidWaveSpeed * 200.0f), 1000.0f);
    float base = std::sin(0.035f * t);
    float k = _controlLiquidShake;
    // The constant 0.01 leaves a faint ripple at rest. The tenth power matters only for strong
    // shakes: 0.35 gives about 0.08, while 1 gives 1.21.
    float b = 0.2f * k + std::pow(k, 10.0f) + 0.01f;
    Vector3 up = transform()->up();
    Vector3 a = LiquidDriveData.BottleAcceleration;
    // For an upright container with the bob straight below, up and a cancel, so u equals a.
    Vector3 u = a - (up + a) * (b * b * base * 0.1f);

    float r = 0.3f * base * b;
    float s = std::sin(0.001f * t);
    float c = std::cos(0.001f * t);
    // A slow circular wobble is added, weaker the closer that axis already is to full length. The
    // y term uses the finished wx and wz, so it must come after them.
    float wx = a.x + (1.0f - std::abs(a.x)) * r * s;
    float wz = a.z + (1.0f - std::abs(a.z)) * r * c;
    float wy = a.y + r * c * (1.0f - std::abs(wx)) + r * s * (1.0f - std::abs(wz));
    Vector3 w{wx, wy, wz};
    // An upright container at rest gives a value near 0 and keeps the wobbling w; the further its
    // up axis leaves the swing direction, the more n moves towards the steadier u.
    float e = (1.0f - b) * (1.0f - std::abs(Vector3::Dot(up, w)));
    Vector3 n = (w + (u - w) * e).normalized();

    Vector3 boundsMin, boundsMax;
    if (Renderer* renderer = m_renderer.TryGet()) {
        Bounds bounds = renderer->bounds();
        boundsMin = bounds.min();
        boundsMax = bounds.max();
    }
    // At a level of 0.5 the bounds term vanishes and only the object's own offset counts. At 0.75
    // with a scale of 100 the bounds size is weighted by 50.
    float m = -Vector3::Dot(l + (boundsMax - boundsMin) * ((2.0f * liquid._LiquidLevel - 1.0f) *
                                                           liquid._LiquidLevelScale),
                            n);

    float amplitude = std::abs(Vector3::Dot(u, n)) * 0.5f + 0.5f;
    float side = 1.0f - std::abs(n.y);
    // This multiplies the wave directions, so a larger _LiquidWaveLength packs the crests closer
    // together.
    float q = (0.4f * b + 0.2f) * amplitude * liquid._LiquidWaveLength;
    struct Wave {
        Vector2 dir;
        float speed;
    };
    // The first four waves are summed into the height. The last four only modulate it by a few
    // percent, and drop out when the surface is level because side is then 0.
    static constexpr Wave waves[8] = {
        {{-1.2421f, 1.1421f}, 0.034f},    {{2.8211f, 2.9207f}, 0.044f},
        {{-3.2421f, -3.6421f}, 0.024f},   {{3.7421f, -3.6421f}, 0.029f},
        {{-8.7421f, 13.6421f}, 0.104f},   {{13.7421f, 14.6421f}, -0.104f},
        {{-23.7421f, -13.6421f}, 0.104f}, {{31.7421f, -20.6421f}, -0.104f},
    };
    float wave[8];
    for (int i = 0; i < 8; ++i) {
        wave[i] = std::sin(t * waves[i].speed + Vector2::Dot(waves[i].dir * q, moveNoise));
    }
    // 0.5 is (1.5 - f) with the surface term f fixed at 1.
    float h =
        0.5f * 150.0f * amplitude * b * b * liquid._LiquidWaveStrength *
        (0.125f * b * wave[0] + 0.3333f * wave[1] + 0.1111f * b * wave[2] + 0.1111f * b * wave[3]) *
        (1.0f + 0.14f * side * wave[4]) * (1.0f + 0.13f * side * wave[5]) *
        (1.0f + 0.1f * side * wave[6]) * (1.0f + 0.08f * side * wave[7]);

    if (GameObject* floating = SuspendedData.SuspendedObject.TryGet()) {
        // A zero level scale would divide by zero: the object then rests at the surface's mark.
        float height = liquid._LiquidLevelScale != 0.0f ? (m + h) / liquid._LiquidLevelScale : 0.0f;
        // Only the height follows the wave; x and z keep their world offset, so turning the
        // container does not carry the object round.
        floating->transform()->SetPosition(transform()->position() + Vector3{l.x, height, l.z});
    }
}

void QKLiquidImitate::LiquidMove() {
    // The order matters, as each stage reads what the one before stored. An extra call in the same
    // frame sees no displacement and pushes another entry into the direction history.
    PendulumStep();
    WriteFrameMaterials();
    FloatSuspended();
}

} // namespace Vantor
