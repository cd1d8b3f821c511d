#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/BlockPool.h"
#include "engine/core/PoolAllocator.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Component.h"

namespace Vantor {

class Scene;
class Transform;

/// A scene object: a named, layered, tagged holder of components, the first of which is always
/// its `Transform`. An object made with `Create` lives in the active scene; one made detached
/// (loaded templates) belongs to no scene, and its components do not wake until it is placed in
/// one.
class GameObject final : public Object {
public:
    VANTOR_POOLED_ALLOCATION

    static void Describe(TypeBuilder<GameObject>& type);

    /// A detached object with a transform, in no scene.
    GameObject();
    ~GameObject() override;

    /// A new object in the active scene (or in `scene`).
    static Ref<GameObject> Create(std::string name = "GameObject", Scene* scene = nullptr);

    Transform* transform() const noexcept { return m_Transform; }
    Scene* scene() const noexcept { return m_Scene; }

    int layer() const noexcept { return m_Layer; }
    /// Layers are 0 to 31; anything else is an `ArgumentError`.
    void SetLayer(int layer);
    const std::string& tag() const noexcept { return m_Tag; }
    void SetTag(std::string tag);
    bool CompareTag(std::string_view tag) const noexcept { return m_Tag == tag; }

    bool activeSelf() const noexcept { return m_ActiveSelf; }
    bool activeInHierarchy() const noexcept { return m_ActiveInHierarchy; }
    /// Runs the created and enabled hooks (or the disabled ones) of every component that starts
    /// or stops running, inside this call.
    void SetActive(bool active);

    /// Adds a component of a registered class; its created and enabled hooks run inside this call
    /// when the object is active. A second `Transform` is refused; a class derived from it
    /// replaces a plain one, keeping its pose, parent and children.
    Component* AddComponent(const TypeInfo& type);
    template <class T>
    T* AddComponent() {
        return static_cast<T*>(AddComponent(TypeOf<T>()));
    }

    /// The first component that is, derives from or implements `type`, in component order.
    Component* GetComponent(const TypeInfo& type) const;
    template <class T>
    T* GetComponent() const;
    void GetComponents(const TypeInfo& type, std::vector<Component*>& found) const;
    /// This object first, then its children depth first, in sibling order.
    Component* GetComponentInChildren(const TypeInfo& type, bool includeInactive = false) const;
    void GetComponentsInChildren(const TypeInfo& type, bool includeInactive,
                                 std::vector<Component*>& found) const;
    /// This object first, then its parents upwards.
    Component* GetComponentInParent(const TypeInfo& type, bool includeInactive = false) const;
    void GetComponentsInParent(const TypeInfo& type, bool includeInactive,
                               std::vector<Component*>& found) const;

    std::span<const Ref<Component>> Components() const noexcept { return m_Components; }

    /// Calls the script-visible method `method` on every component that has one; with
    /// `requireReceiver`, no receiver at all is an error.
    void SendMessage(std::string_view method, bool requireReceiver = false);
    void BroadcastMessage(std::string_view method, bool requireReceiver = false);
    void SendMessageUpwards(std::string_view method, bool requireReceiver = false);
    /// Calls `method` with `text` on every component whose method of that name takes one text,
    /// or else none; a component's failure is logged. Whether any component had the method.
    bool SendTextMessage(std::string_view method, std::string_view text);

    /// Searches the loaded scenes for an active object: by name, or by a slash path of names
    /// ("Arm/Hand" is a Hand whose parent is an Arm; "/Body/Arm/Hand" starts at a root).
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    /// Every scene object not yet destroyed, in no particular order; the engine destroys what is
    /// left at quit.
    static std::span<GameObject* const> All() noexcept;
    /// Frees destroyed objects that nothing outside their own components still holds: a scene
    /// object and its components hold each other until then. The frame calls it at its end.
    static void CollectDestroyed();
    /// The destroyed objects that `CollectDestroyed` has not freed yet, as something still held
    /// them or one of their components when it last looked.
    static std::span<const Ref<GameObject>> DestroyedButHeld() noexcept;

protected:
    void OnDestroyObject() override;
    /// When each of its components does.
    bool FreesAtOnce() const override;
    bool HeldOnlyByItself() const override;
    /// Breaks the cycle with its components, or leaves it to the end of the frame.
    void SettleDestroyed(bool unheld) override;

private:
    friend class Transform;
    friend class Scene;
    friend class SceneManager;
    friend class Component;
    friend struct DestroyedObjects;

    void Adopt(Ref<Component> component);
    Transform* ReplaceTransform(const TypeInfo& type);
    /// Recomputes the active state of this subtree and runs the hooks of what changed.
    void RefreshActive();
    void CollectActivation(bool active, std::vector<Ref<Component>>& changed);
    void SetSceneRecursive(Scene* scene);
    void DetachComponent(Component& component);
    void LeaveAll();
    /// Drops the components of a destroyed object, which breaks its cycle with them.
    void ReleaseComponents();

    PooledVector<Ref<Component>> m_Components;
    Transform* m_Transform = nullptr;
    Scene* m_Scene = nullptr;
    std::string m_Tag = "Untagged";
    int m_Layer = 0;
    int m_AllSlot = -1;
    int m_RootSlot = -1; ///< Where it is among its scene's roots, while it is one.
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = false;
};

template <class T>
T* GameObject::GetComponent() const {
    return static_cast<T*>(GetComponent(TypeOf<T>()));
}

/// The 32 layers' names; unnamed layers have an empty name.
class LayerMask {
public:
    static const std::string& LayerToName(int layer);
    /// -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    static void SetLayerName(int layer, std::string name);
    /// The mask of the named layers; unknown names add nothing.
    static int32_t GetMask(std::span<const std::string> names);
};

/// The tags that objects may carry. "Untagged" and the built-in tags always exist.
class TagManager {
public:
    static bool Exists(std::string_view tag);
    static void Add(std::string tag);
};

} // namespace Vantor
