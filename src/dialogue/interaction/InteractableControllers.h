#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ray.h"
#include "engine/core/Vector2.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/StoredEvent.h"

namespace Vantor {
class Camera;
} // namespace Vantor

namespace Vantor {

class InteractableManager;

/// What a tap that hit a collider is handed to: the item's key, the hit and the ray.
class IInteractableHitHandle {
public:
    static void Describe(TypeBuilder<IInteractableHitHandle>& type);

    virtual ~IInteractableHitHandle() = default;
    virtual void OnRaycastHit(const std::string& key, const RaycastHit& hit, const Ray& ray) = 0;
};

/// A scene-wide behaviour below an interactable manager: started and shut with the scene,
/// updated each frame while enabled, switched on and off by its `id`.
class InteractableControllerBase : public Behaviour {
public:
    static void Describe(TypeBuilder<InteractableControllerBase>& type);

    std::string id;
    int32_t order = 0; ///< Lower runs first.

    InteractableManager* manager() const noexcept { return m_Manager.TryGet(); }
    void SetManager(InteractableManager* value);
    bool enable() const noexcept { return m_Enable; }
    /// Stores the flag and calls the matching hook, when it changes.
    void SetEnable(bool value);
    /// Stores the flag without calling a hook; the manager calls it and the hook itself.
    void StoreEnable(bool value) noexcept { m_Enable = value; }

    virtual void OnControlEnable() {}
    virtual void OnControlDisable() {}
    virtual void OnShut() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}

protected:
    Handle<InteractableManager> m_Manager;
    bool m_Enable = true;
};

class Interactable;
class BindableObject;
class GameObject;

/// Shows the speech bubbles of the playing interactable on the HUD channel -99, and lets the
/// scene's data steer that channel: "HudVisible", "HudPlaying" and "HudParent".
class InteractableHudController final : public InteractableControllerBase {
public:
    static void Describe(TypeBuilder<InteractableHudController>& type);

    static constexpr int32_t kChannelID = -99;

    int32_t playID() const noexcept { return m_PlayID; }
    Interactable* playInteract() const noexcept { return m_PlayInteract.TryGet(); }
    GameObject* GetGameObject(std::string key);
    void OnHudParentChanged(Handle<GameObject> value, Handle<GameObject> old,
                            const std::string& key);
    void OnHudVisibleChanged(bool value, bool old, const std::string& key);
    void OnHudPlayingChanged(bool value, bool old, const std::string& key);
    void OnEventBubbleStart(BindableObject* args);
    void OnInteractToPlay(Interactable* interactable);
    void OnControlDisable() override;
    void OnShut() override;
    void OnStart() override;

private:
    Handle<Interactable> m_PlayInteract;
    Handle<BindableObject> m_ListenedData;
    int32_t m_PlayID = 0;
    bool m_Started = false;
};

/// Turns taps into ray casts through the scene camera, one per item in order, and hands the
/// first hit that has a hit handle to it.
class InteractableRaycastController final : public InteractableControllerBase {
public:
    static void Describe(TypeBuilder<InteractableRaycastController>& type);

    struct Item {
        static void Describe(TypeBuilder<Item>& type);
        std::string desc;
        std::string key;
        int32_t raycastLayer = 0;
        float raycastDist = 20.0f;
        bool operator==(const Item&) const = default;
    };

    std::vector<Item> m_Items;

    void ScreenPosRaycast(Camera* camera, Vector2 screenPosition);
    void OnClickEvent(Vector2 position);
    void OnShut() override;
    void OnStart() override;

private:
    RaycastHit m_RaycastHit;
    bool m_Subscribed = false;
};

/// A hit handle that forwards the hit to a designer's stored event.
class InteractableHitToEngineEvent final : public Behaviour, public IInteractableHitHandle {
public:
    static void Describe(TypeBuilder<InteractableHitToEngineEvent>& type);

    /// The stored event of a key, a hit and a ray.
    struct RaycastHitEvent {
        static void Describe(TypeBuilder<RaycastHitEvent>& type);
        std::vector<StoredCall> calls;
        bool operator==(const RaycastHitEvent&) const = default;
    };

    RaycastHitEvent onRaycastHit;

    void OnRaycastHit(const std::string& key, const RaycastHit& hit, const Ray& ray) override;
};

} // namespace Vantor
