#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Random.h"
#include "engine/core/Vector3.h"
#include "engine/particles/ParticleCurves.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"

namespace Vantor {

class GameObject;
class Light;
class ParticleSystem;
class Transform;

enum class ParticleSystemSimulationSpace { Local = 0, World = 1 };
enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };
enum class ParticleSystemShapeType { Sphere = 0, Hemisphere = 1, Cone = 4, Box = 5, Circle = 10 };
enum class ParticleSystemCollisionType { Planes = 0, World = 1 };
enum class ParticleSystemOverlapAction { Ignore = 0, Kill = 1, Callback = 2 };
enum class ParticleSystemTriggerEventType { Inside = 0, Outside = 1, Enter = 2, Exit = 3 };
enum class ParticleSystemSubEmitterType {
    Birth = 0,
    Collision = 1,
    Death = 2,
    Trigger = 3,
    Manual = 4
};
/// What a sub-emitter's particles take from the particle that set them off; flags.
enum class ParticleSystemSubEmitterProperties {
    InheritNothing = 0,
    InheritColor = 1,
    InheritSize = 2,
    InheritRotation = 4,
    InheritEverything = 7,
};

/// The largest number of particles that a system may hold.
constexpr int kMaxParticleCount = 1 << 20;

/// One particle as scripts and components read and write it (`GetParticles`, `SetParticles`).
/// Angles are in degrees; sizes and colours are the ones given at birth.
struct Particle {
    static void Describe(TypeBuilder<Particle>& type);

    Vector3 position;
    Vector3 velocity;
    Vector3 rotation3D;
    Vector3 angularVelocity3D;
    Vector3 startSize3D{1.0f, 1.0f, 1.0f};
    Color startColor = Color::white;
    float startLifetime = 1.0f;
    float remainingLifetime = 1.0f;
    /// Stable for the particle's whole life.
    uint32_t randomSeed = 0;

    float rotation() const noexcept { return rotation3D.z; }
    void SetRotation(float degrees) noexcept { rotation3D.z = degrees; }
    float startSize() const noexcept { return startSize3D.x; }
    void SetStartSize(float size) noexcept { startSize3D = Vector3(size, size, size); }

    /// Its size and colour now, as the system's size and colour over lifetime make them.
    float GetCurrentSize(const ParticleSystem* system) const;
    Vector3 GetCurrentSize3D(const ParticleSystem* system) const;
    Color GetCurrentColor(const ParticleSystem* system) const;

    bool operator==(const Particle&) const = default;
};

/// A time in the loop at which a number of particles come out at once, repeated `cycleCount`
/// times (0: every `repeatInterval` for the rest of the loop).
struct ParticleBurst {
    static void Describe(TypeBuilder<ParticleBurst>& type);

    float time = 0.0f;
    MinMaxCurve count{30.0f};
    int cycleCount = 1;
    float repeatInterval = 0.01f;
    float probability = 1.0f;

    bool operator==(const ParticleBurst&) const = default;
};

/// A child system that particles of this one set off.
struct ParticleSubEmitter {
    static void Describe(TypeBuilder<ParticleSubEmitter>& type);

    Handle<ParticleSystem> emitter;
    ParticleSystemSubEmitterType type = ParticleSystemSubEmitterType::Birth;
    ParticleSystemSubEmitterProperties properties =
        ParticleSystemSubEmitterProperties::InheritNothing;
    float emitProbability = 1.0f;

    bool operator==(const ParticleSubEmitter&) const = default;
};

// The modules. Each is a live part of its system: `system.main.loop = false` changes the system.
// A module holds settings only; the system reads them at every step.

/// The base of the modules. A module made on its own (by a stored file or a copy) becomes the
/// system's when set on it; one that already belongs to a system is copied instead.
class ParticleModule : public Object {
public:
    static void Describe(TypeBuilder<ParticleModule>& type);

private:
    friend struct ParticleModuleAccess;
    bool m_Claimed = false;
};

/// Timing, the values that particles are born with, and the simulation's space and speed.
class ParticleMainModule final : public ParticleModule {
public:
    static void Describe(TypeBuilder<ParticleMainModule>& type);

    float duration = 5.0f;
    bool loop = true;
    /// Starts a looping system as though it had already run one loop.
    bool prewarm = false;
    MinMaxCurve startDelay{0.0f};
    MinMaxCurve startLifetime{5.0f};
    MinMaxCurve startSpeed{5.0f};
    bool startSize3D = false;
    MinMaxCurve startSize{1.0f};
    MinMaxCurve startSizeX{1.0f};
    MinMaxCurve startSizeY{1.0f};
    MinMaxCurve startSizeZ{1.0f};
    bool startRotation3D = false;
    /// Degrees about the view axis.
    MinMaxCurve startRotation{0.0f};
    MinMaxCurve startRotationX{0.0f};
    MinMaxCurve startRotationY{0.0f};
    MinMaxCurve startRotationZ{0.0f};
    MinMaxGradient startColor;
    MinMaxCurve gravityModifier{0.0f};
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    float simulationSpeed = 1.0f;
    bool playOnAwake = true;
    int maxParticles() const noexcept { return m_MaxParticles; }
    /// `ArgumentError` below 0 or above 2^20.
    void SetMaxParticles(int count);

private:
    int m_MaxParticles = 1000;
};

/// How many particles come out: per second, per unit moved, and in bursts.
class ParticleEmissionModule final : public ParticleModule {
public:
    static void Describe(TypeBuilder<ParticleEmissionModule>& type);

    bool enabled = true;
    MinMaxCurve rateOverTime{10.0f};
    MinMaxCurve rateOverDistance{0.0f};
    std::vector<ParticleBurst> bursts;

    int burstCount() const noexcept { return static_cast<int>(bursts.size()); }
    ParticleBurst GetBurst(int index) const;
    void SetBurst(int index, const ParticleBurst& burst);
    void SetBursts(const std::vector<ParticleBurst>& list) { bursts = list; }
};

/// Where particles are born and which way they leave. The shape sits at `position` with
/// `rotation` (Euler degrees) in the system's space; cones open along +Z.
class ParticleShapeModule final : public ParticleModule {
public:
    static void Describe(TypeBuilder<ParticleShapeModule>& type);

    bool enabled = true;
    ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
    float radius = 1.0f;
    /// 0 emits from the surface, 1 from the whole volume.
    float radiusThickness = 1.0f;
    /// The cone's half angle, in degrees.
    float angle = 25.0f;
    /// The part of a circle or cone that emits, in degrees.
    float arc = 360.0f;
    Vector3 position;
    Vector3 rotation;
    Vector3 scale{1.0f, 1.0f, 1.0f};
    /// 0 leaves along the shape, 1 in a random direction.
    float randomDirectionAmount = 0.0f;
};

/// Velocity added over each particle's life (0 at birth, 1 at death), in the system's own space
/// or in world space.
class ParticleVelocityOverLifetimeModule final : public ParticleModule {
public:
    static void Describe(TypeBuilder<ParticleVelocityOverLifetimeModule>& type);

    bool enabled = false;
    MinMaxCurve x{0.0f};
    MinMaxCurve y{0.0f};
    MinMaxCurve z{0.0f};
    ParticleSystemSimulationSpace space = ParticleSystemSimulationSpace::Local;
};

/// Colour over each particle's life, times its start colour.
class ParticleColorOverLifetimeModule final : public ParticleModule {
public:
    static void Describe(TypeBuilder<ParticleColorOverLifetimeModule>& type);

    bool enabled = false;
    MinMaxGradient color;
};

/// Size over each particle's life, times its start size.
class ParticleSizeOverLifetimeModule final : public ParticleModule {
public:
    static void Describe(TypeBuilder<ParticleSizeOverLifetimeModule>& type);

    bool enabled = false;
    bool separateAxes = false;
    MinMaxCurve size{1.0f};
    MinMaxCurve x{1.0f};
    MinMaxCurve y{1.0f};
    MinMaxCurve z{1.0f};
};

/// Turning over each particle's life, in degrees a second; `z` alone unless `separateAxes`.
class ParticleRotationOverLifetimeModule final : public ParticleModule {
public:
    static void Describe(TypeBuilder<ParticleRotationOverLifetimeModule>& type);

    bool enabled = false;
    bool separateAxes = false;
    MinMaxCurve x{0.0f};
    MinMaxCurve y{0.0f};
    MinMaxCurve z{45.0f};
};

/// Particles bounce off planes (each the XZ plane of a transform, facing its up) or off the
/// physics world's colliders on the layers of `collidesWith`.
class ParticleCollisionModule final : public ParticleModule {
public:
    static void Describe(TypeBuilder<ParticleCollisionModule>& type);

    bool enabled = false;
    ParticleSystemCollisionType type = ParticleSystemCollisionType::Planes;
    /// The share of speed kept along the normal, 0 to 1.
    MinMaxCurve bounce{1.0f};
    /// The share of speed lost, 0 to 1.
    MinMaxCurve dampen{0.0f};
    /// The share of the start lifetime lost at each hit, 0 to 1.
    MinMaxCurve lifetimeLoss{0.0f};
    float radiusScale = 1.0f;
    int collidesWith = -1;
    /// Sends "OnParticleCollision" to the system's components and to those of what it hit.
    bool sendCollisionMessages = false;
    std::vector<Handle<Transform>> planes;

    int planeCount() const noexcept { return static_cast<int>(planes.size()); }
    /// `IndexError` below 0; a gap up to the index fills with empty planes.
    void SetPlane(int index, Transform* transform);
    Transform* GetPlane(int index) const;
};

/// Colliders that particles are tested against after each step, with what happens to the
/// particles inside, outside, entering or leaving them.
class ParticleTriggerModule final : public ParticleModule {
public:
    static void Describe(TypeBuilder<ParticleTriggerModule>& type);

    /// How many colliders one system tracks.
    static constexpr int kMaxColliders = 32;

    bool enabled = false;
    ParticleSystemOverlapAction inside = ParticleSystemOverlapAction::Ignore;
    ParticleSystemOverlapAction outside = ParticleSystemOverlapAction::Ignore;
    ParticleSystemOverlapAction enter = ParticleSystemOverlapAction::Ignore;
    ParticleSystemOverlapAction exit = ParticleSystemOverlapAction::Ignore;
    float radiusScale = 1.0f;
    std::vector<Handle<Component>> colliders;

    int colliderCount() const noexcept { return static_cast<int>(colliders.size()); }
    /// The collider of `component`'s object; `IndexError` outside 0 to 31.
    void SetCollider(int index, Component* component);
    Component* GetCollider(int index) const;
};

/// Child systems that this system's particles set off.
class ParticleSubEmittersModule final : public ParticleModule {
public:
    static void Describe(TypeBuilder<ParticleSubEmittersModule>& type);

    bool enabled = false;
    std::vector<ParticleSubEmitter> subEmitters;

    int subEmittersCount() const noexcept { return static_cast<int>(subEmitters.size()); }
    void AddSubEmitter(ParticleSystem* emitter, ParticleSystemSubEmitterType type,
                       ParticleSystemSubEmitterProperties properties, float probability);
    void RemoveSubEmitter(int index);
    ParticleSystem* GetSubEmitterSystem(int index) const;
    ParticleSystemSubEmitterType GetSubEmitterType(int index) const;
    ParticleSystemSubEmitterProperties GetSubEmitterProperties(int index) const;
    float GetSubEmitterEmitProbability(int index) const;

private:
    const ParticleSubEmitter& At(int index) const;
};

/// Lights that follow particles: copies of a template light, on a share of the particles.
class ParticleLightsModule final : public ParticleModule {
public:
    static void Describe(TypeBuilder<ParticleLightsModule>& type);

    bool enabled = false;
    Handle<Light> light;
    /// The share of particles that carry a light, 0 to 1.
    float ratio = 0.0f;
    int maxLights = 20;
    bool useParticleColor = true;
    bool sizeAffectsRange = true;
    float rangeMultiplier = 1.0f;
    float intensityMultiplier = 1.0f;
};

/// A ribbon behind each particle, drawn with the renderer's trail material.
class ParticleTrailModule final : public ParticleModule {
public:
    static void Describe(TypeBuilder<ParticleTrailModule>& type);

    /// Points kept per particle.
    static constexpr int kMaxPoints = 32;

    bool enabled = false;
    /// The share of particles that leave a trail, 0 to 1.
    float ratio = 1.0f;
    /// How long a point stays, as a share of the particle's start lifetime.
    MinMaxCurve lifetime{1.0f};
    float minVertexDistance = 0.2f;
    bool dieWithParticles = true;
    /// Width over the trail (0 at the particle, 1 at its end), times the particle's size when
    /// `sizeAffectsWidth`.
    MinMaxCurve widthOverTrail{1.0f};
    bool sizeAffectsWidth = true;
    MinMaxGradient colorOverTrail;
    bool inheritParticleColor = true;
};

/// A CPU particle simulation over structure-of-arrays storage, drawn by the
/// `ParticleSystemRenderer` beside it.
///
/// Playing systems advance once a frame by the scaled frame time times `main.simulationSpeed`,
/// after the camera brains and before the late updates. Collisions, trigger callbacks and
/// sub-emitters run after each step over a snapshot, so their hooks may destroy the system,
/// edit its particles or switch its modules. With `useAutoRandomSeed` off, a restart replays
/// the same particles from `randomSeed`.
class ParticleSystem final : public Component {
public:
    static void Describe(TypeBuilder<ParticleSystem>& type);
    ParticleSystem();
    ~ParticleSystem() override;

    ParticleMainModule* main() const noexcept { return m_Main.Get(); }
    ParticleEmissionModule* emission() const noexcept { return m_Emission.Get(); }
    ParticleShapeModule* shape() const noexcept { return m_Shape.Get(); }
    ParticleVelocityOverLifetimeModule* velocityOverLifetime() const noexcept {
        return m_Velocity.Get();
    }
    ParticleColorOverLifetimeModule* colorOverLifetime() const noexcept { return m_Color.Get(); }
    ParticleSizeOverLifetimeModule* sizeOverLifetime() const noexcept { return m_Size.Get(); }
    ParticleRotationOverLifetimeModule* rotationOverLifetime() const noexcept {
        return m_Rotation.Get();
    }
    ParticleCollisionModule* collision() const noexcept { return m_Collision.Get(); }
    ParticleTriggerModule* trigger() const noexcept { return m_Trigger.Get(); }
    ParticleSubEmittersModule* subEmitters() const noexcept { return m_SubEmitters.Get(); }
    ParticleLightsModule* lights() const noexcept { return m_Lights.Get(); }
    ParticleTrailModule* trails() const noexcept { return m_Trails.Get(); }

    uint32_t randomSeed = 0;
    bool useAutoRandomSeed = true;

    // Controls. `withChildren` also reaches the systems of the object's descendants.
    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    /// Runs the simulation for `t` seconds at once (from the start when `restart`) and leaves it
    /// paused; `Play` resumes from there.
    void Simulate(float t, bool withChildren = true, bool restart = true,
                  bool fixedTimeStep = true);
    /// Emits `count` particles now, as the shape and main module make them.
    void Emit(int count);
    /// Sets off sub-emitter `index` with `particle`, whatever its type.
    void TriggerSubEmitter(int index, const Particle& particle);

    bool isPlaying() const noexcept { return m_State == State::Playing; }
    bool isPaused() const noexcept { return m_State == State::Paused; }
    bool isStopped() const noexcept { return m_State == State::Stopped; }
    bool isEmitting() const noexcept { return m_State != State::Stopped && m_Emitting; }
    int particleCount() const noexcept { return static_cast<int>(m_Count); }
    /// Seconds into the current loop.
    float time() const noexcept { return m_Time; }
    void SetTime(float seconds);
    /// Playing, emitting or holding particles, here or (with children) below.
    bool IsAlive(bool withChildren = true) const;

    /// Copies the live particles into `buffer` (grown only when too small) and returns how
    /// many there are.
    int GetParticles(std::vector<Particle>& buffer) const;
    /// Replaces the live particles with the first `count` of `buffer` (-1: all of it), up to
    /// `main.maxParticles`.
    void SetParticles(const std::vector<Particle>& buffer, int count = -1);
    /// During an "OnParticleTrigger" call: the particles of one kind of trigger event of this
    /// step. Returns how many.
    int GetTriggerParticles(ParticleSystemTriggerEventType type,
                            std::vector<Particle>& particles) const;

    /// For the renderer: the live particles, each array `particleCount` long.
    struct Arrays {
        const Vector3* position;
        const Vector3* velocity;
        const Vector3* rotation;
        const Vector3* size;
        const Color* color;
        const float* startLifetime;
        const float* remainingLifetime;
        const uint32_t* seed;
    };
    Arrays arrays() const noexcept;
    /// A particle's current size and colour, by index.
    Vector3 CurrentSize(size_t index) const noexcept;
    Color CurrentColor(size_t index) const noexcept;
    /// Both at once.
    void CurrentLook(size_t index, Vector3& size, Color& color) const noexcept;
    /// The same for `count` particles from `first` on, into the two arrays: for whoever draws
    /// every particle, with the modules looked at once rather than per particle. Each colour is
    /// written `colorRepeat` times in a row, as the corners of a quad take it.
    void CurrentLooks(size_t first, size_t count, Vector3* sizes, Color* colors,
                      size_t colorRepeat = 1) const noexcept;
    /// The trail of particle `index`, oldest point first: where the points are and their ages
    /// as a share of the trail's lifetime.
    int TrailOf(size_t index, const Vector3*& points, const float*& birth, int& start) const;
    float TrailLifetime(size_t index) const noexcept;
    /// Seconds the simulation has run since its last restart.
    double simulationTime() const noexcept { return m_TotalTime; }
    /// Whether particles are kept in world space.
    bool worldSpace() const noexcept {
        return m_Main->simulationSpace == ParticleSystemSimulationSpace::World;
    }

    /// Advances every playing system by this frame's time; the frame's particle stage.
    static void StepPlayingSystems();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend struct ParticleModuleAccess;
    enum class State : uint8_t { Stopped, Playing, Paused };
    struct Event;
    struct TriggerHit {
        ParticleSystemTriggerEventType type;
        uint32_t index;
    };

    void CollectSystems(bool withChildren, std::vector<ParticleSystem*>& out) const;
    void Restart();
    void ClaimSubEmitters();
    void Reserve(size_t capacity);
    void Step(float dt);
    void KillExpired(bool fireDeath);
    void Advance(float dt);
    void Collide(float dt);
    void EmitForStep(float previousTime, float dt);
    void RunBursts(float from, float to);
    void EmitOne(const Vector3* atPosition, const Particle* parent,
                 ParticleSystemSubEmitterProperties inherit);
    void Kill(size_t index, bool fireDeath);
    void MoveParticle(size_t from, size_t to);
    void TestTriggers();
    void UpdateTrails();
    void UpdateLights();
    void DispatchEvents();
    void Tell(GameObject* receiver, GameObject* about, bool trigger);
    void QueueSubEmitters(ParticleSystemSubEmitterType type, size_t index);
    void EmitFromParent(const Particle& parent, ParticleSystemSubEmitterProperties inherit);
    void StartAsChild();
    bool DrivenByParent() const;
    Particle ParticleAt(size_t index) const;
    void WriteParticle(size_t index, const Particle& particle);
    float LongestLife() const;
    Vector3 SizeAt(size_t index, float life) const noexcept;
    Color ColorAt(size_t index, float life) const noexcept;
    void ReleaseLights();

    Ref<ParticleMainModule> m_Main;
    Ref<ParticleEmissionModule> m_Emission;
    Ref<ParticleShapeModule> m_Shape;
    Ref<ParticleVelocityOverLifetimeModule> m_Velocity;
    Ref<ParticleColorOverLifetimeModule> m_Color;
    Ref<ParticleSizeOverLifetimeModule> m_Size;
    Ref<ParticleRotationOverLifetimeModule> m_Rotation;
    Ref<ParticleCollisionModule> m_Collision;
    Ref<ParticleTriggerModule> m_Trigger;
    Ref<ParticleSubEmittersModule> m_SubEmitters;
    Ref<ParticleLightsModule> m_Lights;
    Ref<ParticleTrailModule> m_Trails;

    // The particles, one array per attribute.
    size_t m_Count = 0;
    size_t m_Capacity = 0;
    std::vector<Vector3> m_Position;
    std::vector<Vector3> m_Velocity3;
    std::vector<Vector3> m_Rotation3;
    std::vector<Vector3> m_Angular;
    std::vector<Vector3> m_StartSize;
    std::vector<Color> m_StartColor;
    std::vector<float> m_StartLifetime;
    std::vector<float> m_Remaining;
    std::vector<uint32_t> m_Seed;
    std::vector<uint32_t> m_Inside; ///< Trigger colliders each particle was inside, as bits.
    // Trails: a ring of points per particle.
    std::vector<Vector3> m_TrailPoints;
    std::vector<float> m_TrailBirth;
    std::vector<uint8_t> m_TrailStart;
    std::vector<uint8_t> m_TrailLength;

    State m_State = State::Stopped;
    bool m_Emitting = false;
    bool m_InStage = false;
    float m_Time = 0.0f;
    double m_TotalTime = 0.0;
    float m_DelayLeft = 0.0f;
    float m_EmitCarry = 0.0f;
    float m_DistanceCarry = 0.0f;
    Vector3 m_LastWorldPosition;
    Random m_Random;
    uint32_t m_NextSeed = 1;
    Handle<ParticleSystem> m_Parent; ///< The system this one is a sub-emitter of, while it is.
    int m_StageSlot = -1;

    // What the last step found, for the hooks that run after it.
    std::vector<Event> m_Events;
    std::vector<Event> m_Dispatching;
    std::vector<TriggerHit> m_TriggerHits;
    std::vector<Handle<GameObject>> m_CollidedWith;
    std::vector<Handle<GameObject>> m_Hits;
    std::vector<Ref<Component>> m_Receivers;
    bool m_TriggerCallback = false;
    bool m_InTriggerCallback = false;
    std::vector<Ref<GameObject>> m_LightObjects;
};

/// Receives the particle events of the object's systems: a component derives from it beside its
/// component base and overrides what it needs.
class ParticleReceiver {
public:
    virtual ~ParticleReceiver() = default;
    /// Particles of a system on this object hit `other`, or particles of `other`'s system hit
    /// this object.
    virtual void OnParticleCollision(GameObject* /*other*/) {}
    /// A trigger of this object's system with a Callback action found particles; read them with
    /// `GetTriggerParticles`.
    virtual void OnParticleTrigger() {}
};

} // namespace Vantor
