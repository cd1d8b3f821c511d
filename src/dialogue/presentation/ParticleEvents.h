/*
 * Declares components that tie particles to pooled objects, taps, events and replays, together
 * with a textured interface graphic. Public fields hold the authored settings and are registered
 * by each type's Describe; private members hold what is found or built at run time. Scene objects
 * are mostly held through Handle and fetched with TryGet at each use, so one destroyed elsewhere
 * shows up as null.
 */
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/canvas/Graphic.h"
#include "engine/core/Vector2.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Texture.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

class Camera;
class Transform;

/// Puts a pooled instance on every live particle, following its position, rotation, size and
/// colour.
class ParticleSystemBindInstantiate final : public Behaviour {
public:
    static void Describe(TypeBuilder<ParticleSystemBindInstantiate>& type);

    std::vector<Ref<GameObject>> m_Prefabs;
    Handle<Transform> root;
    // Name of the material colour property to drive; left empty, particle colours are not applied.
    std::string colorMatProp;
    // Bounds of the random start time given to an instance's PlayableDirector, x to y.
    Vector2 initialTimeRange;

    size_t idleCount() const noexcept { return m_Queues.size(); }
    size_t boundCount() const;
    // The slot is the particle's index in the latest copy, not a lasting identity. Returns null
    // when out of range or unbound.
    GameObject* InstanceAt(int32_t slot) const;

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    // What one particle slot is bound to. The renderer stays empty when the instance has none, and
    // colouring is then skipped.
    struct Instance {
        Handle<GameObject> gameObject;
        Handle<Renderer> renderer;
    };
    GameObject* GetInstance();
    void ReturnInstance(GameObject* instance);

    Handle<ParticleSystem> m_ParticleSystem;
    std::vector<Particle> m_Particles;
    // Switched-off instances awaiting reuse, taken from the front and returned to the back.
    std::deque<Handle<GameObject>> m_Queues;
    bool m_EnableColorToMaterial = false;
    // Meaningful only while m_EnableColorToMaterial is true.
    int m_ColorProperty = 0;
    Handle<Transform> m_InstanceParent;
    // Kept the same length as m_Particles, since both are indexed by particle.
    std::vector<Instance> m_Instances;
};

/// Lets a tap burst the tapped particle through the system's sub-emitters.
class ParticleSystemRaycastEmit final : public Behaviour {
public:
    static void Describe(TypeBuilder<ParticleSystemRaycastEmit>& type);

    std::string colliderLayer = "Photo";
    float maxDistance = 50.0f;

    void OnClick(Vector2 position);
    // Index of the particle tapped since the last Update, or -1 for none.
    int32_t selected() const noexcept { return m_RaycastParticleIndex; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Handle<ParticleSystem> m_ParticleSystem;
    std::vector<Particle> m_Particles;
    int32_t m_RaycastParticleIndex = -1;
    // Entry i follows particle i, and its object is named i; the two must stay in agreement.
    std::vector<Handle<SphereCollider>> m_Colliders;
    // Bit mask for the ray, 0 when the layer name is unknown.
    int32_t m_LayMaskValue = 0;
    // Filled from the main camera at the first tap that needs it, then reused.
    Handle<Camera> m_Camera;
    bool m_Subscribed = false;
};

/// Raises an event of the deferred bus when particles take part in a trigger, at most once per
/// cooldown.
class ParticleSystemTriggerToEvent final : public Behaviour, public ParticleReceiver {
public:
    static void Describe(TypeBuilder<ParticleSystemTriggerToEvent>& type);

    ParticleSystemTriggerEventType triggerType = ParticleSystemTriggerEventType::Enter;
    std::string eventID;
    float cooldown = 0.1f;

    void OnParticleTrigger() override;

protected:
    void Awake() override;

private:
    // Earliest game time at which the next event may be raised; zero lets the first one through.
    float m_NextTime = 0.0f;
    std::vector<Particle> m_Particles;
    Handle<ParticleSystem> m_ParticleSystem;
};

/// Replays its system each time it is enabled.
class ParticleSystemAutoPlayOnEnable final : public Behaviour {
public:
    static void Describe(TypeBuilder<ParticleSystemAutoPlayOnEnable>& type);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Handle<ParticleSystem> m_ParticleSystem;
};

/// An interface graphic that shows an authored texture.
class UIParticleSystem final : public MaskableGraphic {
public:
    static void Describe(TypeBuilder<UIParticleSystem>& type);
    Handle<ParticleSystemRenderer> particleSystemRenderer;
    Ref<Texture> _texture;
    Texture* mainTexture() const override;
};

} // namespace Vantor
