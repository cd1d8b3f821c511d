/*
 * Simulates particles kept in parallel arrays, where the first m_Count slots are alive and a dead
 * particle's slot is refilled from the last one. The particle stage calls StepPlayingSystems,
 * which runs Step and then DispatchEvents on the playing systems. Step ages, moves, collides,
 * emits and tests particles but only notes what happened; DispatchEvents then feeds sub-emitters
 * and calls the receivers' hooks, so no hook runs in the middle of a pass over the arrays. Picks
 * for curves come from hashing a particle's seed with a Purpose, so they stay the same for life
 * without being stored.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/gfx/Light.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Vantor {

/// Something a step found that a hook or a sub-emitter acts on after it: a particle as it was,
/// in world space.
/// Lets the system claim the modules it is made with.
struct ParticleModuleAccess {
    // Called from the ParticleSystem constructor for the modules it creates.
    static void Claim(ParticleModule& module) { module.m_Claimed = true; }
};

// Holds a copy of the particle and not its slot, because Kill may refill the slot before
// DispatchEvents reads the event. QueueSubEmitters fills it in.
struct ParticleSystem::Event {
    ParticleSystemSubEmitterType type;
    Particle particle;
};

namespace {

// Purposes of a particle's own random values: each start value and curve has its own.
enum Purpose : uint32_t {
    // These numbers go into ParticleRandom together with the seed, so two start values of one
    // particle do not share a pick. Inserting an entry in the middle renumbers those after it and
    // changes how particles with a fixed seed look; a new purpose at the end leaves the others as
    // they are.
    Speed = 1,
    Lifetime,
    SizeX,
    SizeY,
    SizeZ,
    RotationX,
    RotationY,
    RotationZ,
    StartColor,
    VelocityX,
    VelocityY,
    VelocityZ,
    ColorLife,
    SizeLife,
    AngularX,
    AngularY,
    AngularZ,
    Gravity,
    Bounce,
    Dampen,
    LifetimeLoss,
    LightPick,
    TrailPick,
    TrailLife,
    TrailWidth,
    TrailColor,
};

// A fixed acceleration in world space, scaled by the main module's gravityModifier. A modifier of
// 0 leaves particles weightless, and a negative one makes them rise.
const Vector3 kGravity(0.0f, -9.81f, 0.0f);

/// The systems that are enabled, in the order they were; the particle stage walks them.
struct SystemList {
    // A system's m_StageSlot is its index here. A system that leaves sets its entry to null and
    // does not erase it, so the other slots stay right and a walk in progress does not skip
    // anyone.
    std::vector<ParticleSystem*> items;
    // The number of null entries, used to decide when compacting the list pays off.
    size_t holes = 0;
    // Depth of StepPlayingSystems calls in progress. The list may only be compacted at 0, since an
    // outer walk still holds an index into it.
    int walking = 0;
    bool stageAdded = false;
};

// The list is built on first use, so it exists no matter which system is enabled first.
SystemList& Systems() {
    static SystemList list;
    return list;
}

// Share of life already spent, from 0 at birth to 1 at death: a start lifetime of 4 with 3
// remaining gives 0.25. The negated test also sends a NaN lifetime to 1, and the clamp covers
// particles whose remaining time is below 0 or above the start value.
float LifeFraction(float startLifetime, float remaining) noexcept {
    if (!(startLifetime > 0.0f)) {
        return 1.0f;
    }
    return Mathf::Clamp01(1.0f - remaining / startLifetime);
}

Vector3 SizeOverLife(const ParticleSizeOverLifetimeModule& size, Vector3 start, uint32_t seed,
                     float life) noexcept {
    if (!size.separateAxes) {
        // Reads the curve directly in the common mode, which avoids both the hash for a random
        // pick and the mode switch in Evaluate. The result equals what Evaluate would give.
        if (size.size.mode == ParticleSystemCurveMode::Curve) {
            return start * (size.size.curve.Evaluate(life) * size.size.curveMultiplier);
        }
        float pick = size.size.UsesRandom() ? ParticleRandom(seed, SizeLife) : 1.0f;
        return start * size.size.Evaluate(life, pick);
    }
    // One pick serves all three axes, so a particle that draws a large x also draws large y and z
    // from its ranges. Particle::GetCurrentSize3D uses the same purpose and so agrees with this
    // result.
    float pick = ParticleRandom(seed, SizeLife);
    return Vector3(start.x * size.x.Evaluate(life, pick), start.y * size.y.Evaluate(life, pick),
                   start.z * size.z.Evaluate(life, pick));
}

// The module's colour multiplies the start colour, so white leaves it unchanged. The hash is
// computed only for modes that use a pick; 1 is a placeholder the others ignore.
Color ColorOverLife(const MinMaxGradient& color, Color start, uint32_t seed, float life) noexcept {
    float pick = color.UsesRandom() ? ParticleRandom(seed, ColorLife) : 1.0f;
    return start * color.Evaluate(life, pick);
}

// The properties are bit flags, so several can be set at once; scoped enums need the casts before
// they can be masked.
bool Has(ParticleSystemSubEmitterProperties set, ParticleSystemSubEmitterProperties flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

/// Whether `position` (world) lies inside the collider on `component`'s object, grown by
/// `radius`.
bool InsideCollider(Component& component, Vector3 position, float radius) {
    GameObject* object = component.gameObject();
    if (object == nullptr) {
        return false;
    }
    Transform* t = object->transform();
    if (auto* sphere = dynamic_cast<SphereCollider*>(&component)) {
        Vector3 scale = t->lossyScale();
        // A sphere stays a sphere under uneven scale by taking the largest axis: radius 0.5 with
        // scale (1, 3, 2) reaches 1.5, plus the particle's own radius. Absolute values keep a
        // mirrored object from giving a negative reach.
        float largest = std::max({Mathf::Abs(scale.x), Mathf::Abs(scale.y), Mathf::Abs(scale.z)});
        Vector3 centre = t->TransformPoint(sphere->center());
        float reach = sphere->radius() * largest + radius;
        return (position - centre).sqrMagnitude() <= reach * reach;
    }
    if (auto* box = dynamic_cast<BoxCollider*>(&component)) {
        // The test runs in the box's local space, where the box is aligned with the axes whatever
        // the object's rotation.
        Vector3 local = t->InverseTransformPoint(position) - box->center();
        Vector3 scale = t->lossyScale();
        Vector3 half = box->size() * 0.5f;
        auto within = [](float p, float h, float s, float r) {
            // The particle's radius is in world units and has to be divided by the scale to be
            // compared locally: radius 0.2 on an axis scaled by 2 grows the half size by 0.1. An
            // axis scaled to almost 0 gets no growth, which avoids dividing by 0.
            float grow = Mathf::Abs(s) > 1e-6f ? r / Mathf::Abs(s) : 0.0f;
            return Mathf::Abs(p) <= h + grow;
        };
        return within(local.x, half.x, scale.x, radius) &&
               within(local.y, half.y, scale.y, radius) && within(local.z, half.z, scale.z, radius);
    }
    if (auto* collider = dynamic_cast<Collider*>(&component)) {
        // Other kinds of collider are tested by their bounds and not by their exact shape, so a
        // particle in an empty corner of the bounds counts as inside.
        Bounds bounds = collider->bounds();
        bounds.Expand(radius * 2.0f);
        return bounds.Contains(position);
    }
    return false;
}

} // namespace

// Modules.

void ParticleMainModule::SetMaxParticles(int count) {
    // Only stores the limit. The arrays follow when Step, Emit, SetParticles or EmitFromParent
    // next compares it with m_Capacity.
    if (count < 0 || count > kMaxParticleCount) {
        throw ArgumentError(
            Format("maxParticles is 0 to {}; {} is not possible", kMaxParticleCount, count));
    }
    m_MaxParticles = count;
}

ParticleBurst ParticleEmissionModule::GetBurst(int index) const {
    if (index < 0 || index >= burstCount()) {
        throw IndexError(Format("burst {} is out of range (there are {})", index, burstCount()));
    }
    return bursts[static_cast<size_t>(index)];
}

void ParticleEmissionModule::SetBurst(int index, const ParticleBurst& burst) {
    if (index < 0 || index >= burstCount()) {
        throw IndexError(Format("burst {} is out of range (there are {})", index, burstCount()));
    }
    bursts[static_cast<size_t>(index)] = burst;
}

void ParticleCollisionModule::SetPlane(int index, Transform* transform) {
    // The upper limit keeps a mistaken index from growing the list without bound, since setting a
    // plane past the end resizes the list up to it.
    if (index < 0 || index > 1024) {
        throw IndexError(Format("plane {} is out of range (0 to 1024)", index));
    }
    if (static_cast<size_t>(index) >= planes.size()) {
        // Slots skipped by the resize hold default handles; Collide passes over any handle that
        // resolves to null.
        planes.resize(static_cast<size_t>(index) + 1);
    }
    planes[static_cast<size_t>(index)] = transform;
}

Transform* ParticleCollisionModule::GetPlane(int index) const {
    if (index < 0 || index >= planeCount()) {
        throw IndexError(Format("plane {} is out of range (there are {})", index, planeCount()));
    }
    return planes[static_cast<size_t>(index)].TryGet();
}

void ParticleTriggerModule::SetCollider(int index, Component* component) {
    if (index < 0 || index >= kMaxColliders) {
        throw IndexError(
            Format("trigger collider {} is out of range (0 to {})", index, kMaxColliders - 1));
    }
    // The collider of the component's object: a transform names its object's collider.
    Component* collider = component;
    // Done when the collider is set, so InsideCollider can cast the stored component directly. A
    // collider added to or swapped on the object later is not picked up until SetCollider is
    // called again.
    if (component && !dynamic_cast<Collider*>(component) && component->gameObject()) {
        collider = component->gameObject()->GetComponent<Collider>();
    }
    if (static_cast<size_t>(index) >= colliders.size()) {
        colliders.resize(static_cast<size_t>(index) + 1);
    }
    colliders[static_cast<size_t>(index)] = collider;
}

Component* ParticleTriggerModule::GetCollider(int index) const {
    if (index < 0 || index >= colliderCount()) {
        throw IndexError(
            Format("trigger collider {} is out of range (there are {})", index, colliderCount()));
    }
    return colliders[static_cast<size_t>(index)].TryGet();
}

void ParticleSubEmittersModule::AddSubEmitter(ParticleSystem* emitter,
                                              ParticleSystemSubEmitterType type,
                                              ParticleSystemSubEmitterProperties properties,
                                              float probability) {
    if (emitter == nullptr) {
        throw ArgumentError("a sub-emitter needs a particle system");
    }
    // The probability is clamped to 0 to 1 here, and DispatchEvents relies on that: at 1 it skips
    // the random draw altogether.
    subEmitters.push_back({emitter, type, properties, Mathf::Clamp01(probability)});
}

const ParticleSubEmitter& ParticleSubEmittersModule::At(int index) const {
    if (index < 0 || index >= subEmittersCount()) {
        throw IndexError(
            Format("sub-emitter {} is out of range (there are {})", index, subEmittersCount()));
    }
    return subEmitters[static_cast<size_t>(index)];
}

void ParticleSubEmittersModule::RemoveSubEmitter(int index) {
    // Called for its range check alone: At throws IndexError before erase could be given an
    // iterator outside the list.
    At(index);
    subEmitters.erase(subEmitters.begin() + index);
}

ParticleSystem* ParticleSubEmittersModule::GetSubEmitterSystem(int index) const {
    return At(index).emitter.TryGet();
}

ParticleSystemSubEmitterType ParticleSubEmittersModule::GetSubEmitterType(int index) const {
    return At(index).type;
}

ParticleSystemSubEmitterProperties
ParticleSubEmittersModule::GetSubEmitterProperties(int index) const {
    return At(index).properties;
}

float ParticleSubEmittersModule::GetSubEmitterEmitProbability(int index) const {
    return At(index).emitProbability;
}

// Particles.

float Particle::GetCurrentSize(const ParticleSystem* system) const {
    // The single size is the x axis, the same axis that collisions, triggers and light ranges use.
    return GetCurrentSize3D(system).x;
}

Vector3 Particle::GetCurrentSize3D(const ParticleSystem* system) const {
    // Without a system there is no module to read, so the start size is the answer.
    if (system == nullptr) {
        return startSize3D;
    }
    const ParticleSizeOverLifetimeModule& size = *system->sizeOverLifetime();
    if (!size.enabled) {
        return startSize3D;
    }
    float life = LifeFraction(startLifetime, remainingLifetime);
    // The same seed and purpose as in SizeOverLife, so the size reported for a copied particle
    // matches the one the system computes for its slot.
    float pick = ParticleRandom(randomSeed, SizeLife);
    if (!size.separateAxes) {
        return startSize3D * size.size.Evaluate(life, pick);
    }
    return Vector3(startSize3D.x * size.x.Evaluate(life, pick),
                   startSize3D.y * size.y.Evaluate(life, pick),
                   startSize3D.z * size.z.Evaluate(life, pick));
}

Color Particle::GetCurrentColor(const ParticleSystem* system) const {
    // Null is tested first, because the second operand goes through the pointer.
    if (system == nullptr || !system->colorOverLifetime()->enabled) {
        return startColor;
    }
    float life = LifeFraction(startLifetime, remainingLifetime);
    return startColor *
           system->colorOverLifetime()->color.Evaluate(life, ParticleRandom(randomSeed, ColorLife));
}

// The system.

ParticleSystem::ParticleSystem()
    : m_Main(MakeRef<ParticleMainModule>())
    , m_Emission(MakeRef<ParticleEmissionModule>())
    , m_Shape(MakeRef<ParticleShapeModule>())
    , m_Velocity(MakeRef<ParticleVelocityOverLifetimeModule>())
    , m_Color(MakeRef<ParticleColorOverLifetimeModule>())
    , m_Size(MakeRef<ParticleSizeOverLifetimeModule>())
    , m_Rotation(MakeRef<ParticleRotationOverLifetimeModule>())
    , m_Collision(MakeRef<ParticleCollisionModule>())
    , m_Trigger(MakeRef<ParticleTriggerModule>())
    , m_SubEmitters(MakeRef<ParticleSubEmittersModule>())
    , m_Lights(MakeRef<ParticleLightsModule>())
    , m_Trails(MakeRef<ParticleTrailModule>()) {
    // Every module made in the initialiser list has to appear here as well, or it is neither
    // marked as embedded nor claimed.
    Object* modules[] = {m_Main.Get(),    m_Emission.Get(),    m_Shape.Get(),    m_Velocity.Get(),
                         m_Color.Get(),   m_Size.Get(),        m_Rotation.Get(), m_Collision.Get(),
                         m_Trigger.Get(), m_SubEmitters.Get(), m_Lights.Get(),   m_Trails.Get()};
    for (Object* module : modules) {
        module->MarkAsEmbedded(); // Copied with the system, never shared.
        ParticleModuleAccess::Claim(*static_cast<ParticleModule*>(module));
    }
}

// Covers a system destroyed while still listed. After OnDisable the slot is -1 and nothing is left
// to do; otherwise the entry has to be nulled, or the next walk would follow a dangling pointer.
ParticleSystem::~ParticleSystem() {
    if (m_StageSlot >= 0) {
        SystemList& list = Systems();
        list.items[static_cast<size_t>(m_StageSlot)] = nullptr;
        ++list.holes;
    }
}

void ParticleSystem::Awake() {
    // Makes the storage up front, so that the first step does not have to allocate it.
    Reserve(static_cast<size_t>(m_Main->maxParticles()));
}

void ParticleSystem::OnEnable() {
    SystemList& list = Systems();
    // The stage handler is added once for the whole program, by the first system that is enabled;
    // it serves every listed system.
    if (!list.stageAdded) {
        list.stageAdded = true;
        Engine::AddStageHandler(FrameStage::Particles, &ParticleSystem::StepPlayingSystems);
    }
    // A system that still has its slot is not listed twice, which would step it twice a frame.
    if (m_StageSlot < 0) {
        m_StageSlot = static_cast<int>(list.items.size());
        list.items.push_back(this);
    }
    // Emission over distance measures from here, so a system moved while it was disabled does not
    // emit particles for that jump.
    if (transform()) {
        m_LastWorldPosition = transform()->position();
    }
    if (m_Main->playOnAwake) {
        Play(false);
    }
}

void ParticleSystem::OnDisable() {
    // Clearing leaves no particles, so Stop puts the system in the Stopped state, and enabling it
    // again with playOnAwake restarts it from the beginning.
    Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
    SystemList& list = Systems();
    if (m_StageSlot >= 0) {
        // The slot becomes a hole and keeps its place, because this may run from a hook while
        // StepPlayingSystems is walking the list.
        list.items[static_cast<size_t>(m_StageSlot)] = nullptr;
        ++list.holes;
        m_StageSlot = -1;
    }
}

void ParticleSystem::OnDestroy() {
    // The pooled light objects are separate game objects created by UpdateLights, so they have to
    // be destroyed explicitly.
    ReleaseLights();
}

void ParticleSystem::StepPlayingSystems() {
    SystemList& list = Systems();
    float dt = Time::deltaTime();
    ++list.walking;
    // Walks by index and reads the size on each turn: a hook may enable a system, which appends to
    // the vector and may move its storage. A system added during the walk is reached in the same
    // walk.
    for (size_t i = 0; i < list.items.size(); ++i) {
        ParticleSystem* system = list.items[i];
        if (system == nullptr || !system->isPlaying()) {
            continue;
        }
        // Keeps the system alive until its events are dispatched, even if a hook destroys it.
        Ref<ParticleSystem> keep(system);
        // An exception is logged against the system that raised it, and the walk goes on with the
        // next one. If Step throws, that system's DispatchEvents is left out for this frame.
        try {
            system->Step(dt * system->m_Main->simulationSpeed);
            system->DispatchEvents();
        } catch (const std::exception& error) {
            Log::WriteException(error, system);
        }
    }
    --list.walking;
    // Compacts once more than half the entries are holes: with 10 entries, 6 holes trigger it and
    // 5 do not. This spreads the cost over many removals.
    if (list.walking == 0 && list.holes * 2 > list.items.size()) {
        size_t kept = 0;
        for (ParticleSystem* system : list.items) {
            if (system) {
                // The slot has to be rewritten along with the move, since OnDisable and the
                // destructor index the list through it. Writing in place works because kept never
                // passes the entry being read.
                system->m_StageSlot = static_cast<int>(kept);
                list.items[kept++] = system;
            }
        }
        list.items.resize(kept);
        list.holes = 0;
    }
}

void ParticleSystem::CollectSystems(bool withChildren, std::vector<ParticleSystem*>& out) const {
    // This system comes first and is left out of the search results below, so it is handled once.
    // The const_cast lets const callers such as IsAlive share this helper.
    out.push_back(const_cast<ParticleSystem*>(this));
    if (!withChildren || !gameObject()) {
        return;
    }
    std::vector<Component*> found;
    gameObject()->GetComponentsInChildren(TypeOf<ParticleSystem>(), true, found);
    for (Component* component : found) {
        if (component != this) {
            out.push_back(static_cast<ParticleSystem*>(component));
        }
    }
}

void ParticleSystem::Reserve(size_t capacity) {
    // The step and emit paths call this only when the limit has changed, and an unchanged capacity
    // costs nothing here either.
    if (capacity == m_Capacity) {
        return;
    }
    m_Capacity = capacity;
    // Shrinking drops the particles in the highest slots: with 100 alive and a new capacity of 60,
    // slots 60 to 99 are gone. They end without a Death event.
    m_Count = std::min(m_Count, capacity);
    m_Position.resize(capacity);
    m_Velocity3.resize(capacity);
    m_Rotation3.resize(capacity);
    m_Angular.resize(capacity);
    m_StartSize.resize(capacity);
    m_StartColor.resize(capacity);
    m_StartLifetime.resize(capacity);
    m_Remaining.resize(capacity);
    m_Seed.resize(capacity);
    m_Inside.resize(capacity);
    // Trail storage is resized only once it exists. UpdateTrails creates it the first time trails
    // are enabled, so systems without trails do not pay for it.
    if (!m_TrailStart.empty()) {
        m_TrailPoints.resize(capacity * ParticleTrailModule::kMaxPoints);
        m_TrailBirth.resize(capacity * ParticleTrailModule::kMaxPoints);
        m_TrailStart.resize(capacity);
        m_TrailLength.resize(capacity);
    }
    // The scratch of one step holds an entry per particle at most, so steps never grow it.
    m_Events.reserve(capacity + 64);
    m_Dispatching.reserve(capacity + 64);
    m_TriggerHits.reserve(capacity);
    m_CollidedWith.reserve(capacity);
    m_Hits.reserve(capacity);
}

void ParticleSystem::Restart() {
    // Clears this system alone; the callers that work on a whole hierarchy restart its systems one
    // by one.
    Clear(false);
    if (useAutoRandomSeed) {
        randomSeed = Random::Default().NextUInt();
    }
    // The generator is seeded before the start delay draws from it, so with useAutoRandomSeed off,
    // the same randomSeed repeats the same delay and the same particles.
    m_Random.InitState(static_cast<int32_t>(randomSeed));
    m_NextSeed = randomSeed;
    m_Time = 0.0f;
    m_TotalTime = 0.0;
    m_EmitCarry = 0.0f;
    m_DistanceCarry = 0.0f;
    m_DelayLeft = std::max(0.0f, m_Main->startDelay.Evaluate(0.0f, m_Random.value()));
    // Restart leaves the system emitting and playing; callers need not set either.
    m_Emitting = true;
    m_State = State::Playing;
    if (transform()) {
        m_LastWorldPosition = transform()->position();
    }
    // Claims the children again, since the list of sub-emitters may have changed since the last
    // start.
    ClaimSubEmitters();
}

void ParticleSystem::ClaimSubEmitters() {
    for (const ParticleSubEmitter& entry : m_SubEmitters->subEmitters) {
        // A system listed as its own sub-emitter is skipped: as its own parent it would count as
        // driven by a parent, and EmitForStep would stop its emission.
        if (ParticleSystem* child = entry.emitter.TryGet(); child && child != this) {
            child->m_Parent = this;
        }
    }
}

void ParticleSystem::Play(bool withChildren) {
    std::vector<ParticleSystem*> systems;
    CollectSystems(withChildren, systems);
    // Sub-emitters first learn whose they are, so that they wait for their parents.
    for (ParticleSystem* system : systems) {
        system->ClaimSubEmitters();
    }
    for (ParticleSystem* system : systems) {
        // Only a stopped system starts over. A paused one skips this block and resumes with its
        // particles and time intact.
        if (system->m_State == State::Stopped) {
            system->Restart();
            if (system->m_Main->prewarm && system->m_Main->loop) {
                // Prewarming runs one full loop at once, in steps of the fixed time step or of
                // 0.02 s when that is not positive. The floor of 0.05 s matches the one in
                // EmitForStep.
                float duration = std::max(system->m_Main->duration, 0.05f);
                float step = Time::fixedDeltaTime() > 0.0f ? Time::fixedDeltaTime() : 0.02f;
                // The half step absorbs rounding in the sum: with a duration of 5 and steps of
                // 0.02 it runs 250 steps, where a plain comparison could add one more when the sum
                // lands just under 5.
                for (float done = 0.0f; done + step * 0.5f < duration; done += step) {
                    system->Step(step);
                }
                // Events from the prewarm steps are thrown away, so the sub-emitters do not
                // receive a whole loop of them at the next dispatch.
                system->m_Events.clear();
            }
        }
        system->m_State = State::Playing;
        system->m_Emitting = true;
    }
}

void ParticleSystem::Pause(bool withChildren) {
    std::vector<ParticleSystem*> systems;
    CollectSystems(withChildren, systems);
    for (ParticleSystem* system : systems) {
        // A stopped system stays stopped: as Paused, it would resume on the next Play without the
        // Restart it needs.
        if (system->m_State == State::Playing) {
            system->m_State = State::Paused;
        }
    }
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    std::vector<ParticleSystem*> systems;
    CollectSystems(withChildren, systems);
    for (ParticleSystem* system : systems) {
        system->m_Emitting = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) {
            system->Clear(false);
        }
        // Stopped particles live out their lives while the system keeps playing them.
        if (system->m_Count == 0) {
            system->m_State = State::Stopped;
            system->m_Time = 0.0f;
        } else if (system->m_State == State::Stopped) {
            system->m_State = State::Playing;
        }
    }
}

void ParticleSystem::Clear(bool withChildren) {
    std::vector<ParticleSystem*> systems;
    CollectSystems(withChildren, systems);
    for (ParticleSystem* system : systems) {
        // Dropping the count is enough to remove every particle, as slots past m_Count are not
        // read. Death events are not queued.
        system->m_Count = 0;
        system->m_Events.clear();
        // Hits refer to slots by index, so they lose their meaning together with the particles.
        system->m_TriggerHits.clear();
        system->m_CollidedWith.clear();
        system->m_TriggerCallback = false;
        for (const Ref<GameObject>& light : system->m_LightObjects) {
            if (Vantor::IsAlive(light) && light->activeSelf()) {
                // Lights are switched off and stay in the pool, where UpdateLights can use them
                // again.
                light->SetActive(false);
            }
        }
    }
}

void ParticleSystem::SetTime(float seconds) {
    // Moves only the position in the loop; living particles keep their age, and no bursts between
    // the old and the new time are run.
    m_Time = Mathf::Clamp(seconds, 0.0f, std::max(m_Main->duration, 0.0f));
}

float ParticleSystem::LongestLife() const {
    // An upper bound on how long after the start of the system a first particle can still be
    // alive. Negative curve values count as 0.
    return std::max(0.0f, m_Main->startLifetime.Largest()) +
           std::max(0.0f, m_Main->startDelay.Largest());
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart, bool fixedTimeStep) {
    // Positive infinity becomes the largest float, which the shortening below can handle. NaN and
    // negative times fail the next test and throw.
    if (!std::isfinite(t) && t > 0.0f) {
        t = std::numeric_limits<float>::max();
    }
    if (!(t >= 0.0f)) {
        throw ArgumentError(Format("a simulation runs forward: {} seconds is not possible", t));
    }
    std::vector<ParticleSystem*> found;
    CollectSystems(withChildren, found);
    // Holds references for the whole run, since the hooks called by DispatchEvents may destroy any
    // of these systems.
    std::vector<Ref<ParticleSystem>> systems(found.begin(), found.end());
    for (const Ref<ParticleSystem>& system : systems) {
        if (restart || system->m_State == State::Stopped) {
            system->Restart();
        } else {
            system->m_State = State::Playing;
        }
    }
    // Whole loops that no particle outlives change nothing that can be seen: the time to run is
    // cut to the last loops that matter, in phase with the loop.
    double seconds = t;
    float horizon = 0.0f;
    for (const Ref<ParticleSystem>& system : systems) {
        // The lives are summed and not compared, because sub-emitters form chains: a child's
        // particle may be born only when its parent's dies.
        horizon += system->LongestLife();
    }
    const ParticleMainModule& main = *m_Main;
    float duration = std::max(main.duration, 0.05f);
    horizon += duration * 2.0f;
    if (seconds > horizon) {
        if (main.loop) {
            // Only whole loops are cut. With a duration of 5 and a horizon of 12, 100 s gives
            // floor(88 / 5) * 5 = 85 to skip, leaving 15 s, which ends at the same point of the
            // loop as 100 s would.
            double skip = std::floor((seconds - horizon) / duration) * duration;
            seconds -= skip;
            for (const Ref<ParticleSystem>& system : systems) {
                system->m_TotalTime += skip;
            }
        } else {
            seconds = horizon;
        }
    }
    float step =
        fixedTimeStep && Time::fixedDeltaTime() > 0.0f ? Time::fixedDeltaTime() : 1.0f / 30.0f;
    double ratio = seconds / step;
    // The small addition counts a ratio such as 4.9999 as 5 whole steps. The rest then comes out
    // slightly negative and fails the test below, so no extra tiny step runs.
    double whole = std::floor(ratio + 1e-3);
    float rest = static_cast<float>(seconds - whole * step);
    auto stepAll = [&](float dt) {
        for (const Ref<ParticleSystem>& system : systems) {
            // The conditions are tested again for each step, as a hook in an earlier one may have
            // stopped, paused or destroyed a system.
            if (system->IsAlive(false) && system->m_State == State::Playing &&
                !system->IsDestroyed()) {
                system->Step(dt);
                system->DispatchEvents();
            }
        }
    };
    for (double i = 0; i < whole; ++i) {
        stepAll(step);
    }
    if (rest > 1e-6f) {
        stepAll(rest);
    }
    for (const Ref<ParticleSystem>& system : systems) {
        if (system->m_State == State::Playing) {
            // A simulated system is left paused, so the frame stage does not move it on from the
            // requested time. Play resumes it from there.
            system->m_State = State::Paused;
        }
    }
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    auto alive = [](const ParticleSystem& system) {
        // Alive means that particles exist or that more may still come: a system that loops, or
        // has not reached its duration, counts even while it is momentarily empty.
        return system.m_Count > 0 ||
               (system.m_State != State::Stopped && system.m_Emitting &&
                (system.m_Main->loop || system.m_Time < system.m_Main->duration));
    };
    if (!withChildren) {
        return alive(*this);
    }
    std::vector<ParticleSystem*> systems;
    CollectSystems(true, systems);
    return std::any_of(systems.begin(), systems.end(),
                       [&](ParticleSystem* system) { return alive(*system); });
}

bool ParticleSystem::DrivenByParent() const {
    ParticleSystem* parent = m_Parent.TryGet();
    // The remembered parent alone is not enough. Its module must be enabled and still list this
    // system, so removing the entry or disabling the module gives the child its own emission back.
    if (parent == nullptr || !parent->m_SubEmitters->enabled) {
        return false;
    }
    for (const ParticleSubEmitter& entry : parent->m_SubEmitters->subEmitters) {
        if (entry.emitter.TryGet() == this) {
            return true;
        }
    }
    return false;
}

void ParticleSystem::Step(float dt) {
    // Rejects zero, negative, NaN and infinite steps, so a time scale of 0 freezes the system
    // without further checks below.
    if (!(dt > 0.0f) || !std::isfinite(dt)) {
        return;
    }
    size_t capacity = static_cast<size_t>(m_Main->maxParticles());
    // The limit may have changed since the last step; the arrays are fitted before any loop relies
    // on m_Capacity.
    if (capacity != m_Capacity) {
        Reserve(capacity);
    }
    m_TotalTime += dt;
    // Particles whose lifetime a script or a component set to 0 die first.
    KillExpired(true);
    for (size_t i = 0; i < m_Count; ++i) {
        m_Remaining[i] -= dt;
    }
    KillExpired(true);
    // Movement and collision run before emission, so newborn particles are not moved by the whole
    // step. EmitForStep moves them by their own share of it.
    Advance(dt);
    if (m_Collision->enabled) {
        Collide(dt);
    }
    float emitTime = dt;
    if (m_DelayLeft > 0.0f) {
        // A delay that ends inside the step leaves the rest of it for emission: with 0.005 s of
        // delay left and a step of 0.02 s, emission runs for 0.015 s.
        float used = std::min(m_DelayLeft, dt);
        m_DelayLeft -= used;
        emitTime -= used;
    }
    if (emitTime > 0.0f) {
        float previous = m_Time;
        EmitForStep(previous, emitTime);
    }
    if (transform() != nullptr) {
        // Updated after EmitForStep, which needs the old position to measure the distance moved.
        // It also runs during the start delay, so movement in that time is not emitted for later.
        m_LastWorldPosition = transform()->position();
    }
    if (m_Trigger->enabled) {
        // Triggers may kill particles, so they run before trails and lights, which then see only
        // the survivors.
        TestTriggers();
    }
    if (m_Trails->enabled) {
        UpdateTrails();
    }
    // Called even when the module is disabled, because that is how lights left on from an earlier
    // step get switched off.
    UpdateLights();
    if (!m_Emitting && m_Count == 0) {
        m_State = State::Stopped;
    }
}

void ParticleSystem::KillExpired(bool fireDeath) {
    // From the end, so that the particle moved into a freed place has been looked at.
    for (size_t i = m_Count; i-- > 0;) {
        // The negated comparison also removes a particle whose remaining time is NaN, which would
        // otherwise never expire.
        if (!(m_Remaining[i] > 0.0f)) {
            Kill(i, fireDeath);
        }
    }
}

void ParticleSystem::Kill(size_t index, bool fireDeath) {
    if (fireDeath) {
        // Queued first, while the slot still holds the dying particle; the move below overwrites
        // it.
        QueueSubEmitters(ParticleSystemSubEmitterType::Death, index);
    }
    size_t last = m_Count - 1;
    if (index != last) {
        // The last particle fills the gap, so removal takes constant time but the order of
        // particles changes. Loops that kill have to run from the end, or they would miss the one
        // moved in.
        MoveParticle(last, index);
    }
    --m_Count;
}

// Copies every per-particle array. A new array has to be added here, and in Reserve and EmitOne,
// or its values stay behind with the wrong particle.
void ParticleSystem::MoveParticle(size_t from, size_t to) {
    m_Position[to] = m_Position[from];
    m_Velocity3[to] = m_Velocity3[from];
    m_Rotation3[to] = m_Rotation3[from];
    m_Angular[to] = m_Angular[from];
    m_StartSize[to] = m_StartSize[from];
    m_StartColor[to] = m_StartColor[from];
    m_StartLifetime[to] = m_StartLifetime[from];
    m_Remaining[to] = m_Remaining[from];
    m_Seed[to] = m_Seed[from];
    m_Inside[to] = m_Inside[from];
    // The whole ring of points is copied, start and length included, so its internal order carries
    // over unchanged.
    if (!m_TrailStart.empty()) {
        constexpr size_t k = ParticleTrailModule::kMaxPoints;
        std::copy_n(m_TrailPoints.begin() + static_cast<ptrdiff_t>(from * k), k,
                    m_TrailPoints.begin() + static_cast<ptrdiff_t>(to * k));
        std::copy_n(m_TrailBirth.begin() + static_cast<ptrdiff_t>(from * k), k,
                    m_TrailBirth.begin() + static_cast<ptrdiff_t>(to * k));
        m_TrailStart[to] = m_TrailStart[from];
        m_TrailLength[to] = m_TrailLength[from];
    }
}

void ParticleSystem::Advance(float dt) {
    const ParticleMainModule& main = *m_Main;
    // The gravity curve is read at the system's place in its loop, whereas the velocity and
    // rotation curves below are read at each particle's own life.
    float systemTime = main.duration > 0.0f ? Mathf::Clamp01(m_Time / main.duration) : 0.0f;
    bool world = worldSpace();
    Transform* t = transform();
    // Gravity and world-space velocities reach local particles turned into the system's space.
    Vector3 gravity = world || t == nullptr ? kGravity : t->InverseTransformDirection(kGravity);
    const bool gravityConstant = main.gravityModifier.mode == ParticleSystemCurveMode::Constant;
    const float constantGravity = main.gravityModifier.constant;
    const ParticleVelocityOverLifetimeModule& velocity = *m_Velocity;
    bool extraInWorld = velocity.space == ParticleSystemSimulationSpace::World;
    Matrix4x4 toSystem = Matrix4x4::identity;
    // A matrix is needed only when the module's space and the simulation space differ; otherwise
    // the extra velocity is used as it is.
    if (velocity.enabled && t != nullptr && extraInWorld != world) {
        toSystem = world ? t->localToWorldMatrix() : t->worldToLocalMatrix();
    }
    const ParticleRotationOverLifetimeModule& rotation = *m_Rotation;
    if (gravityConstant && !velocity.enabled && !rotation.enabled) {
        // The usual case, without curves: straight loops that the compiler can keep tight.
        Vector3 pull = gravity * (constantGravity * dt);
        for (size_t i = 0; i < m_Count; ++i) {
            Vector3 v = m_Velocity3[i] + pull;
            m_Velocity3[i] = v;
            m_Position[i] += v * dt;
        }
        for (size_t i = 0; i < m_Count; ++i) {
            const Vector3& spin = m_Angular[i];
            if (spin.x != 0.0f || spin.y != 0.0f || spin.z != 0.0f) {
                m_Rotation3[i] += spin * dt;
            }
        }
        return;
    }
    for (size_t i = 0; i < m_Count; ++i) {
        uint32_t seed = m_Seed[i];
        float g = gravityConstant
                      ? constantGravity
                      : main.gravityModifier.Evaluate(systemTime, ParticleRandom(seed, Gravity));
        Vector3 v = m_Velocity3[i] + gravity * (g * dt);
        // Stored before the module's velocity is added: the curve describes a speed at a moment,
        // and storing the sum would add it again on each step and make the particle accelerate.
        m_Velocity3[i] = v;
        if (velocity.enabled) {
            float life = LifeFraction(m_StartLifetime[i], m_Remaining[i]);
            Vector3 extra(velocity.x.Evaluate(life, ParticleRandom(seed, VelocityX)),
                          velocity.y.Evaluate(life, ParticleRandom(seed, VelocityY)),
                          velocity.z.Evaluate(life, ParticleRandom(seed, VelocityZ)));
            v += toSystem.MultiplyVector(extra);
        }
        m_Position[i] += v * dt;
        Vector3 spin = m_Angular[i];
        if (rotation.enabled) {
            float life = LifeFraction(m_StartLifetime[i], m_Remaining[i]);
            // Without separate axes only z turns, the axis that the single start rotation also
            // uses.
            spin.z += rotation.z.Evaluate(life, ParticleRandom(seed, AngularZ));
            if (rotation.separateAxes) {
                spin.x += rotation.x.Evaluate(life, ParticleRandom(seed, AngularX));
                spin.y += rotation.y.Evaluate(life, ParticleRandom(seed, AngularY));
            }
        }
        if (spin.x != 0.0f || spin.y != 0.0f || spin.z != 0.0f) {
            m_Rotation3[i] += spin * dt; // Most particles do not spin: their angles stay put.
        }
    }
}

void ParticleSystem::Collide(float dt) {
    const ParticleCollisionModule& collision = *m_Collision;
    bool world = worldSpace();
    Transform* t = transform();
    // Collisions are worked out in world space, where planes and colliders are; the results go
    // back through toLocal at the end.
    Matrix4x4 toWorld = world || t == nullptr ? Matrix4x4::identity : t->localToWorldMatrix();
    Matrix4x4 toLocal = world || t == nullptr ? Matrix4x4::identity : t->worldToLocalMatrix();
    bool sizeEnabled = m_Size->enabled;
    for (size_t i = 0; i < m_Count; ++i) {
        Vector3 velocity = toWorld.MultiplyVector(m_Velocity3[i]);
        Vector3 end = toWorld.MultiplyPoint3x4(m_Position[i]);
        // Advance has already moved the particle, so the path of this step is rebuilt backwards
        // from its end.
        Vector3 start = end - velocity * dt;
        Vector3 size = sizeEnabled ? CurrentSize(i) : m_StartSize[i];
        float radius = std::max(0.0f, size.x * 0.5f * collision.radiusScale);
        bool hit = false;
        Vector3 point;
        Vector3 normal;
        GameObject* other = nullptr;
        if (collision.type == ParticleSystemCollisionType::Planes) {
            for (const Handle<Transform>& handle : collision.planes) {
                Transform* plane = handle.TryGet();
                if (plane == nullptr) {
                    continue;
                }
                Vector3 n = plane->up();
                Vector3 p = plane->position();
                float before = Vector3::Dot(start - p, n) - radius;
                float after = Vector3::Dot(end - p, n) - radius;
                // Only a crossing from front to back counts; a particle that starts the step
                // behind the plane is left alone. The first plane in the list that is crossed
                // wins, and the rest are not tested for this particle.
                if (before >= 0.0f && after < 0.0f) {
                    // The share of the path covered at contact: a distance of 0.3 before and -0.1
                    // after gives 0.3 / 0.4 = 0.75. The denominator is positive here, as before is
                    // at least 0 and after is below 0.
                    float f = before / (before - after);
                    point = start + (end - start) * f;
                    normal = n;
                    other = plane->gameObject();
                    hit = true;
                    break;
                }
            }
        } else {
            Vector3 travel = end - start;
            float distance = travel.magnitude();
            RaycastHit found;
            // A particle that hardly moved has no direction to cast along, and dividing by its
            // distance would be unsound. The cast uses a radius of at least 0.001, so particles of
            // size 0 can still hit.
            if (distance > 1e-6f &&
                Physics::SphereCast(start, std::max(radius, 1e-3f), travel / distance, found,
                                    distance, collision.collidesWith,
                                    QueryTriggerInteraction::Ignore)) {
                point = start + travel / distance * found.distance;
                normal = found.normal;
                other = found.collider() ? found.collider()->gameObject() : nullptr;
                hit = true;
            }
        }
        if (!hit) {
            continue;
        }
        uint32_t seed = m_Seed[i];
        float life = LifeFraction(m_StartLifetime[i], m_Remaining[i]);
        float bounce = collision.bounce.Evaluate(life, ParticleRandom(seed, Bounce));
        float dampen =
            Mathf::Clamp01(collision.dampen.Evaluate(life, ParticleRandom(seed, Dampen)));
        // Splits off the part of the velocity along the normal. Removing it once leaves a slide
        // along the surface, and removing bounce times more turns it back. Velocity (3, -4, 0) on
        // a floor with bounce 0.5 and dampen 0 gives (3, 2, 0).
        Vector3 along = normal * Vector3::Dot(velocity, normal);
        Vector3 reflected = (velocity - along - along * bounce) * (1.0f - dampen);
        // The part of the step left after the contact is travelled with the new velocity. If
        // contact came at 75% of the path, the particle moves on for a quarter of the step.
        Vector3 rest = reflected * (dt * (1.0f - (point - start).magnitude() /
                                                     std::max((end - start).magnitude(), 1e-6f)));
        m_Velocity3[i] = toLocal.MultiplyVector(reflected);
        // The small push along the normal puts the particle in front of the surface, so the next
        // step sees it start on the front side and can detect another crossing.
        m_Position[i] = toLocal.MultiplyPoint3x4(point + normal * 1e-3f + rest);
        // The loss is a fraction of the start lifetime: 0.25 on a 4 s particle takes 1 s. One that
        // drops to 0 or below stays in its slot until the next step removes it with a Death event.
        m_Remaining[i] -=
            collision.lifetimeLoss.Evaluate(life, ParticleRandom(seed, LifetimeLoss)) *
            m_StartLifetime[i];
        QueueSubEmitters(ParticleSystemSubEmitterType::Collision, i);
        if (collision.sendCollisionMessages && other != nullptr) {
            Handle<GameObject> handle(other);
            // Each object is noted once, however many particles hit it, so its hooks run once per
            // dispatch.
            if (std::find(m_CollidedWith.begin(), m_CollidedWith.end(), handle) ==
                m_CollidedWith.end()) {
                m_CollidedWith.push_back(handle);
            }
        }
    }
}

void ParticleSystem::EmitForStep(float previousTime, float dt) {
    const ParticleMainModule& main = *m_Main;
    float duration = std::max(main.duration, 0.05f);
    // A system driven by a parent keeps its clock running here but emits nothing itself; its
    // particles come through EmitFromParent.
    bool emit = m_Emitting && m_Emission->enabled && !DrivenByParent() && m_Capacity > 0;
    float now = previousTime + dt;
    auto emitSpan = [&](float from, float to, bool includeStart) {
        if (!emit || to <= from) {
            // A span of zero length still runs the bursts at its start. This matters when a step
            // ends exactly on the end of the loop: the wrapped span is 0 to 0, and a burst at time
            // 0 has to fire.
            if (emit && includeStart && to >= from) {
                RunBursts(from - 1e-6f, to);
            }
            return;
        }
        float rate = m_Emission->rateOverTime.Evaluate(from / duration, m_Random.value());
        // The fraction of a particle left over is carried to the next step. At 10 per second and
        // steps of 0.02 s the carry grows by 0.2, so a particle comes out about every fifth step.
        m_EmitCarry += std::max(0.0f, rate) * (to - from);
        // RunBursts excludes its start time, so consecutive spans do not fire a burst twice.
        // Moving the start back slightly lets a burst exactly at it be included.
        RunBursts(includeStart ? from - 1e-6f : from, to);
        int count = static_cast<int>(m_EmitCarry);
        m_EmitCarry -= static_cast<float>(count);
        for (int k = 0; k < count; ++k) {
            size_t before = m_Count;
            EmitOne(nullptr, nullptr, ParticleSystemSubEmitterProperties::InheritNothing);
            // EmitOne adds nothing when the arrays are full, so the count tells whether slot
            // before holds a new particle.
            if (m_Count > before) {
                // Spread over the step: earlier births have moved on since.
                float age = (to - from) *
                            (1.0f - (static_cast<float>(k) + 0.5f) / static_cast<float>(count));
                m_Position[before] += m_Velocity3[before] * age;
                m_Remaining[before] -= age;
            }
        }
    };
    bool atStart = previousTime <= 0.0f && m_TotalTime <= dt + 1e-6;
    if (now < duration) {
        emitSpan(previousTime, now, atStart);
        m_Time = now;
    } else if (main.loop) {
        emitSpan(previousTime, duration, atStart);
        // With a duration of 5, a time of 4.99 and a step of 0.02, the first span ends at 5 and
        // the second runs from 0 to 0.01, including the bursts at 0.
        float wrapped = std::fmod(now - duration, duration);
        emitSpan(0.0f, wrapped, true);
        m_Time = wrapped;
    } else {
        emitSpan(previousTime, duration, atStart);
        m_Time = duration;
        // Ends emission for good when the system does not loop; Step stops the system once its
        // remaining particles have died.
        m_Emitting = false;
    }
    // Emission over distance, from the way the system moved in this step.
    if (emit && transform()) {
        float rate = m_Emission->rateOverDistance.Evaluate(m_Time / duration, m_Random.value());
        if (rate > 0.0f) {
            float moved = Vector3::Distance(transform()->position(), m_LastWorldPosition);
            // Works like the carry over time, but per unit of distance: 0.3 units at a rate of 5
            // add 1.5, so one particle comes out and 0.5 is kept.
            m_DistanceCarry += moved * rate;
            int count = static_cast<int>(m_DistanceCarry);
            m_DistanceCarry -= static_cast<float>(count);
            for (int k = 0; k < count; ++k) {
                EmitOne(nullptr, nullptr, ParticleSystemSubEmitterProperties::InheritNothing);
            }
        }
    }
}

void ParticleSystem::RunBursts(float from, float to) {
    for (const ParticleBurst& burst : m_Emission->bursts) {
        // A cycle count of 0 or less repeats until the end of the duration, which the test on at
        // enforces.
        int cycles = burst.cycleCount <= 0 ? std::numeric_limits<int>::max() : burst.cycleCount;
        // The floor keeps an interval of 0 from placing endless repeats at the same time.
        float interval = std::max(burst.repeatInterval, 1e-4f);
        for (int c = 0; c < cycles; ++c) {
            float at = burst.time + interval * static_cast<float>(c);
            if (at > to || at > m_Main->duration) {
                break;
            }
            // The span is open at its start and closed at its end, so a burst on the border of two
            // spans fires in the earlier one only.
            if (at <= from) {
                if (burst.cycleCount <= 0) {
                    // Skip straight to the first repeat inside the span.
                    c = std::max(c, static_cast<int>((from - burst.time) / interval));
                }
                continue;
            }
            // The probability is drawn for each repeat separately, so one missed cycle does not
            // cancel the others.
            if (burst.probability < 1.0f && m_Random.value() > burst.probability) {
                continue;
            }
            float countValue =
                burst.count.Evaluate(at / std::max(m_Main->duration, 1e-4f), m_Random.value());
            int count = static_cast<int>(std::max(0.0f, std::round(countValue)));
            for (int k = 0; k < count; ++k) {
                EmitOne(nullptr, nullptr, ParticleSystemSubEmitterProperties::InheritNothing);
            }
        }
    }
}

void ParticleSystem::Emit(int count) {
    if (count < 0) {
        throw ArgumentError(Format("cannot emit {} particles", count));
    }
    size_t capacity = static_cast<size_t>(m_Main->maxParticles());
    if (capacity != m_Capacity) {
        Reserve(capacity);
    }
    if (m_State == State::Stopped) {
        // Emitting into a stopped system plays its particles without starting its emission.
        if (useAutoRandomSeed && m_TotalTime == 0.0) {
            m_Random.InitState(static_cast<int32_t>(Random::Default().NextUInt()));
        }
        m_State = State::Playing;
    }
    // Particles beyond the capacity are dropped without an error.
    for (int k = 0; k < count && m_Count < m_Capacity; ++k) {
        EmitOne(nullptr, nullptr, ParticleSystemSubEmitterProperties::InheritNothing);
    }
}

void ParticleSystem::EmitOne(const Vector3* atPosition, const Particle* parent,
                             ParticleSystemSubEmitterProperties inherit) {
    if (m_Count >= m_Capacity) {
        return;
    }
    const ParticleMainModule& main = *m_Main;
    const ParticleShapeModule& shape = *m_Shape;
    // Takes the slot after the last living particle. Every array is written for it below, because
    // the slot may still hold the values of a dead particle.
    size_t i = m_Count++;
    uint32_t seed = m_Random.NextUInt();
    // Particles made here have a seed other than 0.
    if (seed == 0) {
        seed = 1;
    }
    float systemTime = main.duration > 0.0f ? Mathf::Clamp01(m_Time / main.duration) : 0.0f;

    // Where on the shape, and which way, in the system's own space.
    Vector3 position;
    Vector3 direction(0.0f, 0.0f, 1.0f);
    if (shape.enabled) {
        float thickness = Mathf::Clamp01(shape.radiusThickness);
        auto radial = [&] {
            // Between the surface (0) and the whole volume (1).
            float u = m_Random.value();
            // With a radius of 2 and a thickness of 0.25, the result lies between 1.5 and 2. A
            // thickness of 0 keeps every particle on the surface, and 1 reaches the centre.
            return shape.radius * (1.0f - thickness * u);
        };
        switch (shape.shapeType) {
        case ParticleSystemShapeType::Sphere:
        case ParticleSystemShapeType::Hemisphere: {
            direction = m_Random.onUnitSphere();
            if (shape.shapeType == ParticleSystemShapeType::Hemisphere && direction.z < 0.0f) {
                // Mirroring the lower half upwards keeps the directions evenly spread, without
                // drawing again.
                direction.z = -direction.z;
            }
            position = direction * radial();
            break;
        }
        case ParticleSystemShapeType::Box: {
            position = Vector3((m_Random.value() - 0.5f) * shape.scale.x,
                               (m_Random.value() - 0.5f) * shape.scale.y,
                               (m_Random.value() - 0.5f) * shape.scale.z);
            direction = Vector3(0.0f, 0.0f, 1.0f);
            break;
        }
        case ParticleSystemShapeType::Circle: {
            float a = m_Random.value() * shape.arc * Mathf::Deg2Rad;
            Vector3 out(std::cos(a), std::sin(a), 0.0f);
            position = out * radial();
            direction = out;
            break;
        }
        default: { // Cone: from a disc at the base, opening along +Z by the angle.
            float a = m_Random.value() * shape.arc * Mathf::Deg2Rad;
            float r = radial();
            // The spread grows from the centre to the rim: a particle in the middle flies straight
            // along +Z and one on the rim leaves at the full angle. A radius of 0 sends them all
            // straight.
            float along = shape.radius > 0.0f ? r / shape.radius : 0.0f;
            Vector3 out(std::cos(a), std::sin(a), 0.0f);
            position = out * r;
            // The limit of 89.9 degrees keeps the tangent finite, as it grows without bound
            // towards 90.
            float spread = std::tan(Mathf::Clamp(shape.angle, 0.0f, 89.9f) * Mathf::Deg2Rad);
            direction = (Vector3(0.0f, 0.0f, 1.0f) + out * (spread * along)).normalized();
            break;
        }
        }
        if (shape.randomDirectionAmount > 0.0f) {
            // Blends towards a random direction and normalises again, since the mix is shorter
            // than 1 and would slow the particle down.
            direction = Vector3::Lerp(direction, m_Random.onUnitSphere(),
                                      Mathf::Clamp01(shape.randomDirectionAmount))
                            .normalized();
        }
        // The shape's own rotation and offset come before the system's transform, so they are
        // relative to the system.
        Quaternion turn = Quaternion::Euler(shape.rotation);
        position = turn * position + shape.position;
        direction = turn * direction;
    }

    Transform* t = transform();
    bool world = worldSpace();
    if (atPosition != nullptr) {
        // A sub-emitter's particle starts where its parent's was (given in world space).
        Vector3 at = world || t == nullptr ? *atPosition : t->InverseTransformPoint(*atPosition);
        position += at;
        if (world && t) {
            direction = t->TransformDirection(direction);
        }
    } else if (world && t) {
        position = t->TransformPoint(position);
        direction = t->TransformDirection(direction);
    }

    // The start values are read at the system's time in its loop, with picks hashed from the new
    // seed. Their evaluation does not draw from m_Random, so changing a curve leaves the sequence
    // of later seeds alone.
    float speed = main.startSpeed.Evaluate(systemTime, ParticleRandom(seed, Speed));
    float lifetime = main.startLifetime.Evaluate(systemTime, ParticleRandom(seed, Lifetime));
    Vector3 size;
    if (main.startSize3D) {
        size = Vector3(main.startSizeX.Evaluate(systemTime, ParticleRandom(seed, SizeX)),
                       main.startSizeY.Evaluate(systemTime, ParticleRandom(seed, SizeY)),
                       main.startSizeZ.Evaluate(systemTime, ParticleRandom(seed, SizeZ)));
    } else {
        // Uses the purpose of the x axis, so switching to separate sizes with the same x curve
        // keeps each particle's x size. The single rotation shares the z purpose in the same way.
        float s = main.startSize.Evaluate(systemTime, ParticleRandom(seed, SizeX));
        size = Vector3(s, s, s);
    }
    Vector3 rotation;
    if (main.startRotation3D) {
        rotation =
            Vector3(main.startRotationX.Evaluate(systemTime, ParticleRandom(seed, RotationX)),
                    main.startRotationY.Evaluate(systemTime, ParticleRandom(seed, RotationY)),
                    main.startRotationZ.Evaluate(systemTime, ParticleRandom(seed, RotationZ)));
    } else {
        rotation.z = main.startRotation.Evaluate(systemTime, ParticleRandom(seed, RotationZ));
    }
    Color color = main.startColor.Evaluate(systemTime, ParticleRandom(seed, StartColor));
    if (parent != nullptr) {
        if (Has(inherit, ParticleSystemSubEmitterProperties::InheritColor)) {
            // Inherited values combine with the child's own: colour and size multiply, rotation
            // adds. The event that carries the parent holds its current colour and size in the
            // start fields.
            color *= parent->startColor;
        }
        if (Has(inherit, ParticleSystemSubEmitterProperties::InheritSize)) {
            size = Vector3::Scale(size, parent->startSize3D);
        }
        if (Has(inherit, ParticleSystemSubEmitterProperties::InheritRotation)) {
            rotation += parent->rotation3D;
        }
    }
    m_Position[i] = position;
    m_Velocity3[i] = direction * speed;
    m_Rotation3[i] = rotation;
    m_Angular[i] = Vector3::zero;
    m_StartSize[i] = size;
    m_StartColor[i] = color;
    // A lifetime of 0 or less becomes 0.0001 s, so the particle is alive when it is added and
    // expires in a following step.
    m_StartLifetime[i] = std::max(lifetime, 1e-4f);
    m_Remaining[i] = m_StartLifetime[i];
    m_Seed[i] = seed;
    // No collider contains a new particle yet, so being born inside one counts as entering it at
    // the next trigger test.
    m_Inside[i] = 0;
    if (!m_TrailStart.empty()) {
        m_TrailStart[i] = 0;
        m_TrailLength[i] = 0;
    }
    // Comes last, because the event copies the slot and needs its final values.
    QueueSubEmitters(ParticleSystemSubEmitterType::Birth, i);
}

Particle ParticleSystem::ParticleAt(size_t i) const {
    Particle p;
    p.position = m_Position[i];
    p.velocity = m_Velocity3[i];
    p.rotation3D = m_Rotation3[i];
    p.angularVelocity3D = m_Angular[i];
    p.startSize3D = m_StartSize[i];
    p.startColor = m_StartColor[i];
    p.startLifetime = m_StartLifetime[i];
    p.remainingLifetime = m_Remaining[i];
    p.randomSeed = m_Seed[i];
    return p;
}

// Leaves the trigger mask and the trail of the slot untouched; SetParticles resets them for slots
// that were not alive before.
void ParticleSystem::WriteParticle(size_t i, const Particle& p) {
    m_Position[i] = p.position;
    m_Velocity3[i] = p.velocity;
    m_Rotation3[i] = p.rotation3D;
    m_Angular[i] = p.angularVelocity3D;
    m_StartSize[i] = p.startSize3D;
    m_StartColor[i] = p.startColor;
    m_StartLifetime[i] = p.startLifetime;
    m_Remaining[i] = p.remainingLifetime;
    m_Seed[i] = p.randomSeed;
}

int ParticleSystem::GetParticles(std::vector<Particle>& buffer) const {
    // The buffer grows but does not shrink, so one reused between frames avoids allocation.
    // Entries past the returned count are left over from earlier use.
    if (buffer.size() < m_Count) {
        buffer.resize(m_Count);
    }
    for (size_t i = 0; i < m_Count; ++i) {
        buffer[i] = ParticleAt(i);
    }
    return static_cast<int>(m_Count);
}

void ParticleSystem::SetParticles(const std::vector<Particle>& buffer, int count) {
    // A count of -1 means the whole buffer; lower values are an error.
    if (count < -1) {
        throw ArgumentError(Format("cannot set {} particles", count));
    }
    size_t wanted = count < 0 ? buffer.size() : static_cast<size_t>(count);
    if (wanted > buffer.size()) {
        throw ArgumentError(
            Format("cannot set {} particles from a list of {}", wanted, buffer.size()));
    }
    size_t capacity = static_cast<size_t>(m_Main->maxParticles());
    if (capacity != m_Capacity) {
        Reserve(capacity);
    }
    // Entries beyond the particle limit are ignored.
    wanted = std::min(wanted, m_Capacity);
    size_t kept = m_Count;
    for (size_t i = 0; i < wanted; ++i) {
        WriteParticle(i, buffer[i]);
        // Slots that were alive keep their trigger mask and trail, so reading particles, changing
        // them and writing them back does not cause false Enter hits or cut trails. The buffer
        // should keep the order that GetParticles gave.
        if (i >= kept) {
            m_Inside[i] = 0;
            if (!m_TrailStart.empty()) {
                m_TrailStart[i] = 0;
                m_TrailLength[i] = 0;
            }
        }
    }
    m_Count = wanted;
}

int ParticleSystem::GetTriggerParticles(ParticleSystemTriggerEventType type,
                                        std::vector<Particle>& particles) const {
    particles.clear();
    for (const TriggerHit& hit : m_TriggerHits) {
        // Hits name slots, and a hook may have reduced the number of particles since the test, so
        // indices past the end are passed over.
        if (hit.type == type && hit.index < m_Count) {
            particles.push_back(ParticleAt(hit.index));
        }
    }
    return static_cast<int>(particles.size());
}

ParticleSystem::Arrays ParticleSystem::arrays() const noexcept {
    // The order has to match the members of Arrays. The pointers hold until Reserve resizes the
    // storage, and only the first m_Count entries are alive.
    return {m_Position.data(),   m_Velocity3.data(),     m_Rotation3.data(), m_StartSize.data(),
            m_StartColor.data(), m_StartLifetime.data(), m_Remaining.data(), m_Seed.data()};
}

Vector3 ParticleSystem::CurrentSize(size_t i) const noexcept {
    const ParticleSizeOverLifetimeModule& size = *m_Size;
    if (!size.enabled) {
        return m_StartSize[i];
    }
    return SizeAt(i, LifeFraction(m_StartLifetime[i], m_Remaining[i]));
}

Vector3 ParticleSystem::SizeAt(size_t i, float life) const noexcept {
    // Does not test whether the size module is enabled; CurrentSize and CurrentLook do that before
    // calling it.
    return SizeOverLife(*m_Size, m_StartSize[i], m_Seed[i], life);
}

Color ParticleSystem::CurrentColor(size_t i) const noexcept {
    if (!m_Color->enabled) {
        return m_StartColor[i];
    }
    return ColorAt(i, LifeFraction(m_StartLifetime[i], m_Remaining[i]));
}

Color ParticleSystem::ColorAt(size_t i, float life) const noexcept {
    return ColorOverLife(m_Color->color, m_StartColor[i], m_Seed[i], life);
}

void ParticleSystem::CurrentLook(size_t i, Vector3& size, Color& color) const noexcept {
    // Computes the life fraction once for both results, where CurrentSize and CurrentColor would
    // each do it again.
    float life = LifeFraction(m_StartLifetime[i], m_Remaining[i]);
    size = m_Size->enabled ? SizeAt(i, life) : m_StartSize[i];
    color = m_Color->enabled ? ColorAt(i, life) : m_StartColor[i];
}

void ParticleSystem::CurrentLooks(size_t first, size_t count, Vector3* sizes, Color* colors,
                                  size_t colorRepeat) const noexcept {
    const ParticleSizeOverLifetimeModule& size = *m_Size;
    const MinMaxGradient& color = m_Color->color;
    const bool sizeEnabled = size.enabled;
    const bool colorEnabled = m_Color->enabled;
    // A single curve and a single gradient, the usual case, are read straight.
    const bool sizeCurve =
        sizeEnabled && !size.separateAxes && size.size.mode == ParticleSystemCurveMode::Curve;
    const bool colorGradient = colorEnabled && color.mode == ParticleSystemGradientMode::Gradient;
    for (size_t n = 0; n < count; ++n) {
        size_t i = first + n;
        float life = LifeFraction(m_StartLifetime[i], m_Remaining[i]);
        if (sizeCurve) {
            sizes[n] =
                m_StartSize[i] * (size.size.curve.Evaluate(life) * size.size.curveMultiplier);
        } else {
            sizes[n] =
                sizeEnabled ? SizeOverLife(size, m_StartSize[i], m_Seed[i], life) : m_StartSize[i];
        }
        Color look;
        if (colorGradient) {
            look = m_StartColor[i] * color.gradient.Evaluate(life);
        } else {
            look = colorEnabled ? ColorOverLife(color, m_StartColor[i], m_Seed[i], life)
                                : m_StartColor[i];
        }
        // Writes one colour per vertex: with a repeat of 4, the particle at n = 2 fills entries 8
        // to 11. The caller's array needs count * colorRepeat entries.
        Color* into = colors + n * colorRepeat;
        for (size_t k = 0; k < colorRepeat; ++k) {
            into[k] = look;
        }
    }
}

void ParticleSystem::TestTriggers() {
    const ParticleTriggerModule& trigger = *m_Trigger;
    // Hits from the previous test last until here, so hooks can read them through
    // GetTriggerParticles between steps.
    m_TriggerHits.clear();
    m_TriggerCallback = false;
    size_t colliders = std::min(trigger.colliders.size(),
                                static_cast<size_t>(ParticleTriggerModule::kMaxColliders));
    if (colliders == 0 || m_Count == 0) {
        return;
    }
    bool world = worldSpace();
    Transform* t = transform();
    Matrix4x4 toWorld = world || t == nullptr ? Matrix4x4::identity : t->localToWorldMatrix();
    // A kill is only noted, as all actions of a particle have to be looked at before its slot is
    // refilled. Actions other than Kill and Callback do nothing.
    auto act = [&](ParticleSystemOverlapAction action, ParticleSystemTriggerEventType type,
                   size_t i, bool& kill) {
        if (action == ParticleSystemOverlapAction::Kill) {
            kill = true;
        } else if (action == ParticleSystemOverlapAction::Callback) {
            m_TriggerHits.push_back({type, static_cast<uint32_t>(i)});
        }
    };
    // From the end: a killed particle's place takes the last one, which was looked at already.
    for (size_t i = m_Count; i-- > 0;) {
        Vector3 position = toWorld.MultiplyPoint3x4(m_Position[i]);
        float radius = CurrentSize(i).x * 0.5f * trigger.radiusScale;
        uint32_t was = m_Inside[i];
        uint32_t now = 0;
        for (size_t c = 0; c < colliders; ++c) {
            Component* collider = trigger.colliders[c].TryGet();
            if (collider && InsideCollider(*collider, position, radius)) {
                // One bit per collider slot, so the mask remembers which colliders the particle is
                // in and not just whether it is in any.
                now |= 1u << c;
            }
        }
        m_Inside[i] = now;
        bool kill = false;
        if (now != 0) {
            act(trigger.inside, ParticleSystemTriggerEventType::Inside, i, kill);
        } else {
            act(trigger.outside, ParticleSystemTriggerEventType::Outside, i, kill);
        }
        // Bits that are new since the last test mean an entry, and bits that went away mean an
        // exit. Going from collider 0 to collider 1 changes the mask from 01 to 10, so both
        // actions run, besides the one for being inside.
        if ((now & ~was) != 0) {
            act(trigger.enter, ParticleSystemTriggerEventType::Enter, i, kill);
        }
        if ((was & ~now) != 0) {
            act(trigger.exit, ParticleSystemTriggerEventType::Exit, i, kill);
        }
        if (kill) {
            // Hits already noted for this particle go with it; the one moved here keeps its own.
            std::erase_if(m_TriggerHits, [i](const TriggerHit& hit) { return hit.index == i; });
            size_t last = m_Count - 1;
            for (TriggerHit& hit : m_TriggerHits) {
                if (hit.index == last) {
                    // Kill moves the last particle into slot i, so its hits have to follow it to
                    // the new index.
                    hit.index = static_cast<uint32_t>(i);
                }
            }
            // Queued before Kill, while the slot still holds this particle. Kill then adds a Death
            // event as well.
            QueueSubEmitters(ParticleSystemSubEmitterType::Trigger, i);
            Kill(i, true);
        }
    }
    m_TriggerCallback = !m_TriggerHits.empty();
    if (m_TriggerCallback && m_SubEmitters->enabled) {
        // Particles that survive with a callback hit also set off Trigger sub-emitters, once for
        // each hit.
        for (const TriggerHit& hit : m_TriggerHits) {
            QueueSubEmitters(ParticleSystemSubEmitterType::Trigger, hit.index);
        }
    }
}

void ParticleSystem::UpdateTrails() {
    constexpr size_t k = ParticleTrailModule::kMaxPoints;
    if (m_TrailStart.size() != m_Capacity) {
        // Trails were switched on: their storage is made once, like the particles'.
        m_TrailPoints.resize(m_Capacity * k);
        m_TrailBirth.resize(m_Capacity * k);
        m_TrailStart.assign(m_Capacity, 0);
        m_TrailLength.assign(m_Capacity, 0);
    }
    const ParticleTrailModule& trails = *m_Trails;
    float now = static_cast<float>(m_TotalTime);
    float minDistance = std::max(trails.minVertexDistance, 0.0f);
    for (size_t i = 0; i < m_Count; ++i) {
        // The pick depends on the seed alone, so a particle has a trail for all its life or not at
        // all while the ratio stays the same. TrailOf repeats this test.
        if (ParticleRandom(m_Seed[i], TrailPick) > trails.ratio) {
            continue;
        }
        Vector3* points = m_TrailPoints.data() + i * k;
        float* birth = m_TrailBirth.data() + i * k;
        uint8_t& start = m_TrailStart[i];
        uint8_t& length = m_TrailLength[i];
        float lifetime = TrailLifetime(i);
        // Expired points leave from the oldest end of the ring; since points are added in order of
        // time, the loop can stop at the first one young enough.
        while (length > 0 && now - birth[start] > lifetime) {
            start = static_cast<uint8_t>((start + 1) % k);
            --length;
        }
        // For a ring of 8 with start 6 and length 3, the points are in 6, 7 and 0, and the newest
        // is (6 + 3 + 7) % 8 = 0. With no points the index is meaningless, which is why the length
        // is tested first below.
        size_t newest = (start + length + k - 1) % k;
        if (length == 0 || Vector3::Distance(points[newest], m_Position[i]) >= minDistance) {
            // A full ring gives up its oldest point to make room for the new one.
            if (length == k) {
                start = static_cast<uint8_t>((start + 1) % k);
                --length;
            }
            size_t at = (start + length) % k;
            points[at] = m_Position[i];
            birth[at] = now;
            ++length;
        }
    }
}

float ParticleSystem::TrailLifetime(size_t i) const noexcept {
    float life = LifeFraction(m_StartLifetime[i], m_Remaining[i]);
    // The curve gives a share of the particle's start lifetime: 0.5 on a 4 s particle keeps trail
    // points for 2 s.
    return std::max(0.0f, m_Trails->lifetime.Evaluate(life, ParticleRandom(m_Seed[i], TrailLife))) *
           m_StartLifetime[i];
}

int ParticleSystem::TrailOf(size_t i, const Vector3*& points, const float*& birth,
                            int& start) const {
    // The output parameters are set only when the particle has trail storage and was picked for a
    // trail; on this early return of 0 they are left unchanged. Points are read from start,
    // wrapping at kMaxPoints.
    if (m_TrailStart.empty() || i >= m_Count ||
        ParticleRandom(m_Seed[i], TrailPick) > m_Trails->ratio) {
        return 0;
    }
    constexpr size_t k = ParticleTrailModule::kMaxPoints;
    points = m_TrailPoints.data() + i * k;
    birth = m_TrailBirth.data() + i * k;
    start = m_TrailStart[i];
    return m_TrailLength[i];
}

void ParticleSystem::UpdateLights() {
    const ParticleLightsModule& lights = *m_Lights;
    Light* templateLight = lights.light.TryGet();
    size_t used = 0;
    if (lights.enabled && templateLight && lights.maxLights > 0 && lights.ratio > 0.0f) {
        bool world = worldSpace();
        Transform* t = transform();
        size_t limit = static_cast<size_t>(lights.maxLights);
        // Lights go to the first matching particles in slot order until the limit is reached. As
        // slots are refilled when particles die, a pooled light may follow a different particle in
        // the next step.
        for (size_t i = 0; i < m_Count && used < limit; ++i) {
            if (ParticleRandom(m_Seed[i], LightPick) > lights.ratio) {
                continue;
            }
            // A pooled light may have been destroyed from elsewhere, for instance with its scene,
            // so a dead entry is replaced in place and the pool stays without gaps.
            if (used == m_LightObjects.size() || !Vantor::IsAlive(m_LightObjects[used])) {
                Ref<GameObject> object = GameObject::Create("Particle Light");
                object->hideFlags = HideFlags::HideAndDontSave;
                object->AddComponent<Light>();
                if (used == m_LightObjects.size()) {
                    m_LightObjects.push_back(object);
                } else {
                    m_LightObjects[used] = object;
                }
            }
            GameObject& object = *m_LightObjects[used++];
            auto* light = object.GetComponent<Light>();
            if (light == nullptr) {
                continue;
            }
            Vector3 position =
                world || t == nullptr ? m_Position[i] : t->TransformPoint(m_Position[i]);
            object.transform()->SetPosition(position);
            light->type = templateLight->type;
            light->color = lights.useParticleColor ? templateLight->color * CurrentColor(i)
                                                   : templateLight->color;
            light->intensity = templateLight->intensity * lights.intensityMultiplier;
            // The particle's x size scales the range: a template range of 10, a multiplier of 1
            // and a size of 0.5 give 5.
            float size = lights.sizeAffectsRange ? CurrentSize(i).x : 1.0f;
            light->range = templateLight->range * lights.rangeMultiplier * size;
            if (!object.activeSelf()) {
                object.SetActive(true);
            }
        }
    }
    // Switches off the lights not needed in this step. With the module disabled, used is 0 and
    // this covers the whole pool.
    for (size_t j = used; j < m_LightObjects.size(); ++j) {
        if (Vantor::IsAlive(m_LightObjects[j]) && m_LightObjects[j]->activeSelf()) {
            m_LightObjects[j]->SetActive(false);
        }
    }
}

void ParticleSystem::ReleaseLights() {
    for (const Ref<GameObject>& object : m_LightObjects) {
        if (Vantor::IsAlive(object)) {
            Object::Destroy(object.Get());
        }
    }
    m_LightObjects.clear();
}

void ParticleSystem::QueueSubEmitters(ParticleSystemSubEmitterType type, size_t index) {
    if (!m_SubEmitters->enabled || m_SubEmitters->subEmitters.empty()) {
        return;
    }
    bool wanted = false;
    for (const ParticleSubEmitter& entry : m_SubEmitters->subEmitters) {
        // Checks whether any entry listens to this type before the particle is copied, since
        // births and deaths are frequent.
        wanted = wanted || entry.type == type;
    }
    if (!wanted || m_Events.size() >= m_Events.capacity()) {
        return; // A step notes at most one event per particle slot, and more are dropped.
    }
    Particle particle = ParticleAt(index);
    // Events are kept in world space because the child may simulate in another space or sit
    // elsewhere.
    if (!worldSpace() && transform()) {
        particle.position = transform()->TransformPoint(particle.position);
        particle.velocity = transform()->TransformDirection(particle.velocity);
    }
    // Replaces the start values with the current look, so a child that inherits colour or size
    // takes what the particle looked like at that moment and not at birth.
    particle.startColor = CurrentColor(index);
    particle.startSize3D = CurrentSize(index);
    m_Events.push_back({type, particle});
}

void ParticleSystem::StartAsChild() {
    // A child that is already playing is left alone: restarting it would clear particles from
    // earlier events.
    if (m_State == State::Stopped) {
        Restart();
    }
}

void ParticleSystem::EmitFromParent(const Particle& parent,
                                    ParticleSystemSubEmitterProperties inherit) {
    size_t capacity = static_cast<size_t>(m_Main->maxParticles());
    if (capacity != m_Capacity) {
        Reserve(capacity);
    }
    StartAsChild();
    // A sub-emitter lets out its bursts at once; with none, one particle.
    int count = 0;
    for (const ParticleBurst& burst : m_Emission->bursts) {
        // The bursts' times and repeats are not used here; each contributes its count once, read
        // at the start of its curve. Two bursts of 10 and 5 give 15 particles at once.
        if (burst.probability >= 1.0f || m_Random.value() <= burst.probability) {
            count += static_cast<int>(
                std::max(0.0f, std::round(burst.count.Evaluate(0.0f, m_Random.value()))));
        }
    }
    // Applies only when no burst is defined. Bursts that all miss their probability leave the
    // count at 0 and emit nothing.
    if (m_Emission->bursts.empty()) {
        count = 1;
    }
    for (int k = 0; k < count && m_Count < m_Capacity; ++k) {
        EmitOne(&parent.position, &parent, inherit);
    }
}

void ParticleSystem::TriggerSubEmitter(int index, const Particle& particle) {
    const ParticleSubEmitter& entry = [&]() -> const ParticleSubEmitter& {
        if (index < 0 || index >= m_SubEmitters->subEmittersCount()) {
            throw IndexError(Format("sub-emitter {} is out of range (there are {})", index,
                                    m_SubEmitters->subEmittersCount()));
        }
        return m_SubEmitters->subEmitters[static_cast<size_t>(index)];
    }();
    ParticleSystem* child = entry.emitter.TryGet();
    if (child == nullptr || child == this) {
        return;
    }
    // The caller passes the particle in this system's simulation space, as GetParticles returns
    // it, while EmitFromParent expects world space.
    Particle world = particle;
    if (!worldSpace() && transform()) {
        world.position = transform()->TransformPoint(particle.position);
        world.velocity = transform()->TransformDirection(particle.velocity);
    }
    child->m_Parent = this;
    // Acts at once and whatever the entry's type or probability; DispatchEvents is the path that
    // applies those.
    child->EmitFromParent(world, entry.properties);
}

void ParticleSystem::DispatchEvents() {
    if (m_Events.empty() && m_CollidedWith.empty() && !m_TriggerCallback) {
        return;
    }
    // A hook may drop the last outside reference to this system, and the members are still needed
    // after it returns.
    Ref<ParticleSystem> keep(this);
    m_Dispatching.clear();
    // Swapping keeps the storage of both vectors, and events queued from here on go into the
    // emptied m_Events for the next dispatch.
    m_Dispatching.swap(m_Events);
    // Sub-emitters, from the snapshot of what the step found; the list may change under us.
    for (size_t e = 0; e < m_Dispatching.size(); ++e) {
        const Event& event = m_Dispatching[e];
        for (size_t s = 0; s < m_SubEmitters->subEmitters.size(); ++s) {
            // Copies the entry and loops by index, so a change to the list does not leave a
            // reference to freed storage.
            ParticleSubEmitter entry = m_SubEmitters->subEmitters[s];
            ParticleSystem* child = entry.emitter.TryGet();
            if (!m_SubEmitters->enabled || entry.type != event.type || child == nullptr ||
                child == this) {
                continue;
            }
            if (entry.emitProbability < 1.0f && m_Random.value() > entry.emitProbability) {
                continue;
            }
            child->m_Parent = this;
            Ref<ParticleSystem> hold(child);
            // The child queues its own Birth events while emitting; they wait for the child's own
            // DispatchEvents, so chains of sub-emitters do not recurse here.
            child->EmitFromParent(event.particle, entry.properties);
        }
    }
    m_Dispatching.clear();
    if (!m_CollidedWith.empty()) {
        // Both sides hear of it: this system's object with what it hit, and what it hit with
        // this system's object. The list is taken first: the hooks may start another step.
        m_Hits.clear();
        m_Hits.swap(m_CollidedWith);
        GameObject* self = gameObject();
        for (size_t i = 0; i < m_Hits.size(); ++i) {
            Handle<GameObject> other = m_Hits[i];
            // Handles are resolved again for each call, as the first hook may destroy the object
            // that the second would be told about. Tell ignores a null receiver.
            Tell(self, other.TryGet(), false);
            Tell(other.TryGet(), gameObject(), false);
        }
        m_Hits.clear();
    }
    if (m_TriggerCallback && gameObject()) {
        // Lowered before the hook runs, so a dispatch started from inside it does not report the
        // same hits again.
        m_TriggerCallback = false;
        m_InTriggerCallback = true;
        Tell(gameObject(), nullptr, true);
        m_InTriggerCallback = false;
    }
}

void ParticleSystem::Tell(GameObject* receiver, GameObject* about, bool trigger) {
    if (receiver == nullptr || !receiver->activeInHierarchy()) {
        return;
    }
    // A snapshot of the receivers, kept in a reused list: the hooks may add or destroy any.
    size_t first = m_Receivers.size();
    for (const Ref<Component>& component : receiver->Components()) {
        if (dynamic_cast<ParticleReceiver*>(component.Get())) {
            m_Receivers.push_back(component);
        }
    }
    for (size_t i = first; i < m_Receivers.size(); ++i) {
        // Copied out of the list, because a nested call may grow the vector and move its storage
        // while the hook is running.
        Ref<Component> component = m_Receivers[i];
        auto* target = dynamic_cast<ParticleReceiver*>(component.Get());
        // A hook called earlier in this loop may have destroyed this component; the reference
        // keeps the memory valid but the component must not be called.
        if (target == nullptr || component->IsDestroyed()) {
            continue;
        }
        try {
            if (trigger) {
                target->OnParticleTrigger();
            } else {
                target->OnParticleCollision(about);
            }
        } catch (const std::exception& error) {
            Log::WriteException(error, component.Get());
        }
    }
    m_Receivers.resize(first);
}

} // namespace Vantor
