/*
 * Drives scene objects, colliders and events from the particles of a ParticleSystem on the same
 * object. The components look the system up in Awake and keep a handle to it, and those that track
 * single particles copy them into a reused buffer every frame and work by position in that buffer.
 * Pooled instances and tap spheres sit in arrays parallel to it, so entry i belongs to particle i
 * of the latest copy. Taps arrive through the input database between frames and are acted on in
 * the next Update, while trigger callbacks pass straight on to the event manager. At the end stand
 * a component that replays its system and an interface graphic with a fallback texture.
 */
#include "dialogue/presentation/ParticleEvents.h"

#include <charconv>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/Texture2D.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/timeline/PlayableDirector.h"
#include "stage/input/InputDatabase.h"
#include "timeline/core/EventPlayManager.h"

namespace Vantor {

namespace {

size_t MaxParticles(const ParticleSystem& system) {
    // The clamp comes before the cast because a negative int turned into size_t would become an
    // enormous buffer size.
    return static_cast<size_t>(std::max(system.main()->maxParticles(), 0));
}

} // namespace

// Bound instances.

void ParticleSystemBindInstantiate::Describe(TypeBuilder<ParticleSystemBindInstantiate>& type) {
    using P = ParticleSystemBindInstantiate;
    type.Base<Behaviour>()
        .Field("m_Prefabs", &P::m_Prefabs, Stored | Script)
        .Field("root", &P::root, Stored | Script)
        .Field("colorMatProp", &P::colorMatProp, Stored | Script)
        .Field("initialTimeRange", &P::initialTimeRange, Stored | Script)
        .Property("idleCount", &P::idleCount, Script)
        .Property("boundCount", &P::boundCount, Script)
        .Method("InstanceAt", &P::InstanceAt, Script);
}

// Counts the slots that hold an instance; idle ones waiting in the queue are not included.
size_t ParticleSystemBindInstantiate::boundCount() const {
    size_t count = 0;
    for (const Instance& instance : m_Instances) {
        count += instance.gameObject ? 1 : 0;
    }
    return count;
}

GameObject* ParticleSystemBindInstantiate::InstanceAt(int32_t slot) const {
    // The sign is tested before the cast, since a negative slot would otherwise wrap to a huge
    // index. A slot in range that has no instance also gives null.
    if (slot < 0 || slot >= static_cast<int32_t>(m_Instances.size())) {
        return nullptr;
    }
    return m_Instances[static_cast<size_t>(slot)].gameObject.TryGet();
}

// Settles everything that stays fixed for the component's life: the parent for instances, the
// colour property and the two parallel buffers. With no prefabs it returns before m_ParticleSystem
// is set, so LateUpdate does nothing even if the component is enabled again.
void ParticleSystemBindInstantiate::Awake() {
    if (m_Prefabs.empty()) {
        SetEnabled(false);
        return;
    }
    m_InstanceParent = root ? root.TryGet() : transform();
    m_EnableColorToMaterial = !colorMatProp.empty();
    if (m_EnableColorToMaterial) {
        // The name is resolved to an id once here, so that LateUpdate can set a colour per
        // particle without looking the name up.
        m_ColorProperty = Shader::PropertyToID(colorMatProp);
    }
    auto* system = gameObject()->GetComponent<ParticleSystem>();
    m_ParticleSystem = system;
    if (system != nullptr) {
        m_Particles.resize(MaxParticles(*system));
        m_Instances.resize(m_Particles.size());
    }
}

// Takes an idle instance if there is one and instantiates a random prefab only when the queue is
// empty. The result can be null, for a null prefab entry or a queued object that has since been
// destroyed; LateUpdate then leaves the slot empty and asks again next frame.
GameObject* ParticleSystemBindInstantiate::GetInstance() {
    GameObject* instance = nullptr;
    if (m_Queues.empty()) {
        // The upper bound is the list size, so the list must not be empty. With three prefabs the
        // pick is 0, 1 or 2.
        int32_t pick = Random::Default().Range(0, static_cast<int32_t>(m_Prefabs.size()));
        GameObject* prefab = m_Prefabs[static_cast<size_t>(pick)].Get();
        if (prefab == nullptr) {
            return nullptr;
        }
        Ref<Object> made = Instantiate(prefab, m_InstanceParent.TryGet(), false);
        instance = dynamic_cast<GameObject*>(made.Get());
    } else {
        // Instances are reused in the order they were returned. The handle leaves the queue before
        // it is checked, so a dead entry is dropped and not met again.
        Handle<GameObject> oldest = m_Queues.front();
        m_Queues.pop_front();
        instance = oldest.TryGet();
        if (instance == nullptr) {
            return nullptr;
        }
        instance->SetActive(true);
    }
    if (instance != nullptr) {
        // Reused instances pass through here as well as new ones, so each binding draws its own
        // start time and neighbouring timelines do not run in step.
        if (auto* director = instance->GetComponent<PlayableDirector>()) {
            director->SetInitialTime(
                Random::Default().Range(initialTimeRange.x, initialTimeRange.y));
        }
    }
    return instance;
}

// Switches the instance off and puts it at the back of the queue. The caller must clear its own
// slot, or the same object could be bound to two particles.
void ParticleSystemBindInstantiate::ReturnInstance(GameObject* instance) {
    if (instance == nullptr) {
        return;
    }
    instance->SetActive(false);
    m_Queues.emplace_back(instance);
}

// Runs in three steps: copy the particles, bind and pose one instance for each live particle, then
// release the slots past the live count. Releasing comes last, so an instance given back in this
// frame can be reused from the next one.
void ParticleSystemBindInstantiate::LateUpdate() {
    ParticleSystem* system = m_ParticleSystem.TryGet();
    if (system == nullptr) {
        return;
    }
    // The particle limit may be raised while running. The buffers only grow, and they grow
    // together, so an index valid in one is valid in the other.
    if (m_Particles.size() < MaxParticles(*system)) {
        m_Particles.resize(MaxParticles(*system));
        m_Instances.resize(m_Particles.size());
    }
    int count = system->GetParticles(m_Particles);
    // A system that simulates in world space keeps its particles' places and turns in world
    // space already: taken as local to the system, they would be moved by its pose a second time.
    const bool world = system->main()->simulationSpace == ParticleSystemSimulationSpace::World;
    Transform* frame = system->transform();
    Quaternion frameRotation = world ? Quaternion::identity : frame->rotation();
    for (int i = 0; i < count; ++i) {
        const Particle& particle = m_Particles[static_cast<size_t>(i)];
        Instance& slot = m_Instances[static_cast<size_t>(i)];
        if (!slot.gameObject) {
            if (GameObject* instance = GetInstance()) {
                slot.gameObject = instance;
                // The renderer is searched for once, at binding, and kept in the slot, which
                // spares a walk through the children for every particle in every frame.
                slot.renderer = static_cast<Renderer*>(
                    instance->GetComponentInChildren(TypeOf<Renderer>(), true));
            }
        }
        GameObject* bound = slot.gameObject.TryGet();
        if (bound == nullptr) {
            continue;
        }
        Transform* place = bound->transform();
        // For a system simulating locally, the position goes through its transform and the
        // rotation is multiplied onto the system's own, parent first. In world space the frame
        // rotation is identity and both values pass through unchanged.
        place->SetPositionAndRotation(world ? particle.position
                                            : frame->TransformPoint(particle.position),
                                      frameRotation * Quaternion::Euler(particle.rotation3D));
        place->SetLocalScale(particle.GetCurrentSize3D(system));
        if (m_EnableColorToMaterial) {
            if (Renderer* renderer = slot.renderer.TryGet()) {
                if (Material* material = renderer->material()) {
                    material->SetColor(m_ColorProperty, particle.GetCurrentColor(system));
                }
            }
        }
    }
    // Slots past the live count lose their instance. If five particles were live last frame and
    // three are now, slots 3 and 4 are returned and reset.
    for (size_t i = static_cast<size_t>(count); i < m_Instances.size(); ++i) {
        if (GameObject* bound = m_Instances[i].gameObject.TryGet()) {
            ReturnInstance(bound);
        }
        m_Instances[i] = Instance();
    }
}

// Idle and bound instances are both destroyed explicitly, because with root set they hang under
// another transform and would not go down with this object.
void ParticleSystemBindInstantiate::OnDestroy() {
    for (const Handle<GameObject>& idle : m_Queues) {
        if (GameObject* object = idle.TryGet()) {
            Object::Destroy(object);
        }
    }
    m_Queues.clear();
    for (Instance& slot : m_Instances) {
        if (GameObject* object = slot.gameObject.TryGet()) {
            Object::Destroy(object);
        }
        slot = Instance();
    }
}

// Tapped particles.

void ParticleSystemRaycastEmit::Describe(TypeBuilder<ParticleSystemRaycastEmit>& type) {
    using P = ParticleSystemRaycastEmit;
    type.Base<Behaviour>()
        .Field("colliderLayer", &P::colliderLayer, Stored | Script)
        .Field("maxDistance", &P::maxDistance, Stored | Script)
        .Property("selected", &P::selected, Script)
        .Method("OnClick", &P::OnClick, Script);
}

// Builds one disabled sphere for each particle the system may hold. The pool is made once and is
// not enlarged later, which is why Update also stops at the number of colliders.
void ParticleSystemRaycastEmit::Awake() {
    int layer = LayerMask::NameToLayer(colliderLayer);
    // Turns the layer number into a one-bit mask: layer 8 gives 256. An unknown layer name gives
    // the mask 0, which selects no layer, so taps hit nothing.
    m_LayMaskValue = layer >= 0 ? (1 << (layer & 31)) : 0;
    auto* system = gameObject()->GetComponent<ParticleSystem>();
    m_ParticleSystem = system;
    if (system == nullptr) {
        return;
    }
    size_t count = MaxParticles(*system);
    m_Particles.resize(count);
    m_Colliders.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        // The object's name is its index in decimal, and OnClick reads it back to learn which
        // particle was hit.
        Ref<GameObject> holder = GameObject::Create(std::to_string(i));
        holder->hideFlags = HideFlags::HideAndDontSave;
        if (layer >= 0) {
            holder->SetLayer(layer);
        }
        holder->transform()->SetParent(transform(), false);
        auto* collider = holder->AddComponent<SphereCollider>();
        collider->SetEnabled(false);
        m_Colliders.emplace_back(collider);
    }
}

void ParticleSystemRaycastEmit::OnEnable() {
    // The flag keeps the listener from being added twice and lets OnDisable remove it only if it
    // was added.
    if (!m_Subscribed) {
        InputDatabase::current()->onClickEvent.Add({this, &ParticleSystemRaycastEmit::OnClick});
        m_Subscribed = true;
    }
}

void ParticleSystemRaycastEmit::OnDisable() {
    if (m_Subscribed) {
        InputDatabase::current()->onClickEvent.Remove({this, &ParticleSystemRaycastEmit::OnClick});
        m_Subscribed = false;
    }
    // Update no longer runs while disabled, so the spheres are switched off here; otherwise they
    // would stay in the scene and catch rays.
    for (const Handle<SphereCollider>& collider : m_Colliders) {
        if (SphereCollider* sphere = collider.TryGet()) {
            sphere->SetEnabled(false);
        }
    }
}

// Only records which particle was hit. The burst waits for Update, where the particle data is
// copied and written back, and a second tap before then replaces the first.
void ParticleSystemRaycastEmit::OnClick(Vector2 position) {
    if (!m_Camera) {
        m_Camera = Camera::main();
    }
    Camera* camera = m_Camera.TryGet();
    if (camera == nullptr || !camera->isActiveAndEnabled()) {
        return;
    }
    Ray ray = camera->ScreenPointToRay(Vector3(position.x, position.y, 1.0f));
    RaycastHit hit;
    if (!Physics::Raycast(ray, hit, maxDistance, m_LayMaskValue)) {
        return;
    }
    Collider* collider = hit.collider();
    // Other systems' spheres share the layer: only this system's own select a particle.
    auto* sphere = dynamic_cast<SphereCollider*>(collider);
    if (sphere == nullptr || std::find(m_Colliders.begin(), m_Colliders.end(),
                                       Handle<SphereCollider>(sphere)) == m_Colliders.end()) {
        return;
    }
    const std::string& name = sphere->gameObject()->name;
    int32_t index = -1;
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
    // The whole name must parse as a number: "12" selects particle 12, while "12a" leaves the
    // selection as it was.
    if (error == std::errc() && end == name.data() + name.size()) {
        m_RaycastParticleIndex = index;
    }
}

// Moves the spheres onto the live particles, bursts the tapped one and switches off the spheres
// left over.
void ParticleSystemRaycastEmit::Update() {
    ParticleSystem* system = m_ParticleSystem.TryGet();
    if (system == nullptr) {
        return;
    }
    int count = system->GetParticles(m_Particles);
    bool changed = false;
    for (int i = 0; i < count && static_cast<size_t>(i) < m_Colliders.size(); ++i) {
        Particle& particle = m_Particles[static_cast<size_t>(i)];
        if (SphereCollider* sphere = m_Colliders[static_cast<size_t>(i)].TryGet()) {
            sphere->SetEnabled(true);
            sphere->SetRadius(particle.GetCurrentSize3D(system).x);
            sphere->transform()->SetLocalPosition(particle.position);
        }
        if (i == m_RaycastParticleIndex) {
            // The sub-emitters are triggered while the particle still has its lifetime; setting
            // that to zero afterwards ends it once the buffer is written back.
            for (int e = 0; e < system->subEmitters()->subEmittersCount(); ++e) {
                system->TriggerSubEmitter(e, particle);
            }
            particle.remainingLifetime = 0.0f;
            changed = true;
        }
    }
    // The buffer goes back to the system only when a particle was ended, since the sphere updates
    // change nothing in it.
    if (changed) {
        system->SetParticles(m_Particles, count);
    }
    for (size_t i = static_cast<size_t>(std::max(count, 0)); i < m_Colliders.size(); ++i) {
        if (SphereCollider* sphere = m_Colliders[i].TryGet()) {
            sphere->SetEnabled(false);
        }
    }
    // A tap lasts for one Update. If its index was past the live count it is dropped here, not
    // kept for a later particle.
    m_RaycastParticleIndex = -1;
}

// Trigger events.

void ParticleSystemTriggerToEvent::Describe(TypeBuilder<ParticleSystemTriggerToEvent>& type) {
    using P = ParticleSystemTriggerToEvent;
    type.Base<Behaviour>()
        .Field("triggerType", &P::triggerType, Stored | Script)
        .Field("eventID", &P::eventID, Stored | Script)
        .Field("cooldown", &P::cooldown, Stored | Script)
        .Method("OnParticleTrigger", &P::OnParticleTrigger, Script);
}

void ParticleSystemTriggerToEvent::Awake() {
    m_ParticleSystem = gameObject()->GetComponent<ParticleSystem>();
}

// Raises the event once per callback, however many particles took part. The cooldown starts only
// when an event is raised: after one at 10.0 with a cooldown of 0.1, calls before 10.1 are
// ignored, and a call that finds no particles delays nothing.
void ParticleSystemTriggerToEvent::OnParticleTrigger() {
    ParticleSystem* system = m_ParticleSystem.TryGet();
    float now = Time::time();
    if (system == nullptr || now < m_NextTime || eventID.empty()) {
        return;
    }
    if (system->GetTriggerParticles(triggerType, m_Particles) <= 0) {
        return;
    }
    EventPlayManager::Raise(eventID, static_cast<BindableObject*>(nullptr), false);
    m_NextTime = now + cooldown;
}

// Replays.

void ParticleSystemAutoPlayOnEnable::Describe(TypeBuilder<ParticleSystemAutoPlayOnEnable>& type) {
    type.Base<Behaviour>();
}

void ParticleSystemAutoPlayOnEnable::Awake() {
    auto* system = gameObject()->GetComponent<ParticleSystem>();
    m_ParticleSystem = system;
    if (system != nullptr) {
        // With play on awake and looping both off, the start is left to OnEnable and each play
        // runs through once.
        system->main()->playOnAwake = false;
        system->main()->loop = false;
    }
}

void ParticleSystemAutoPlayOnEnable::OnEnable() {
    if (ParticleSystem* system = m_ParticleSystem.TryGet()) {
        system->Play(true);
    }
}

// The interface graphic.

void UIParticleSystem::Describe(TypeBuilder<UIParticleSystem>& type) {
    type.Base<MaskableGraphic>()
        .Field("particleSystemRenderer", &UIParticleSystem::particleSystemRenderer, Stored | Script)
        .Field("_texture", &UIParticleSystem::_texture, Stored | Script);
}

Texture* UIParticleSystem::mainTexture() const {
    // Without an authored texture the graphic falls back to plain white, so it draws in its flat
    // colour.
    return _texture ? _texture.Get() : Texture2D::whiteTexture();
}

} // namespace Vantor
