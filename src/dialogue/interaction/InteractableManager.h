/*
 * Declares the component that runs a scene of interactables, together with settings that belong to
 * the class and not to an instance. A play request travels as a Request, which holds the name,
 * path, load operation and callback together until the load has an outcome. Scene objects are held
 * through Handles, which do not keep them alive, so code that reads one tests it first; load
 * operations and the bindable data are held through Refs. The per-id tables are static and can be
 * written while no manager exists.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "binding/data/BindableObject.h"
#include "content/resources/LoadOperation.h"
#include "dialogue/interaction/Interactable.h"
#include "dialogue/interaction/InteractableControllers.h"
#include "engine/reflect/Callback.h"
#include "engine/reflect/Event.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"

namespace Vantor {

class Camera;
class GameObject;
class LoadAssetOperation;
class LoadOperation;

/// The hub of an interactable scene: it owns the running interactables and the ordered
/// controllers, loads interactables that are asked to play but are absent, runs everything each
/// frame, and keeps the scripts' per-interactable settings, which outlive every manager.
class InteractableManager final : public Behaviour {
public:
    static void Describe(TypeBuilder<InteractableManager>& type);

    using PlayCallback = Callback<void(std::string, BindableObject*)>;

    /// A pending load of an interactable that was asked to play.
    struct Request {
        static void Describe(TypeBuilder<Request>& type);
        std::string name;
        std::string path;
        Ref<LoadAssetOperation> loadOp;
        PlayCallback onPlayCallback;
        // True once a load operation is attached, so a default-constructed Request is invalid. It
        // says nothing about progress; isDone answers that.
        bool isValid() const noexcept { return static_cast<bool>(loadOp); }
        bool isDone() const;
        GameObject* prefab() const;
        // Compares all the members, so two requests with the same name but different paths are
        // unequal. Finding a pending load by name has to compare name alone.
        bool operator==(const Request&) const = default;
    };

    // The kept manager and the scripts' tables, which only `ClearDatas` empties.
    static InteractableManager* current() { return m_Current.TryGet(); }
    // Mutable at run time, and one string for the whole program because it is an inline static.
    static inline std::string managerPrefabPath = "Assets/Game/Prefabs/Interactable";
    static void ClearDatas();
    static InteractableManager* LoadManager(const std::string& key);
    /// The HUD database drops the one it holds and loads from `value` at its next use.
    static void SetInteractHudDatabase(const std::string& value);
    static void SetInteractableEnable(const std::string& id, bool value);
    static void SetInteractableGroup(const std::string& id, int32_t value);
    static void SetInteractableBubbleGroup(const std::string& id, int32_t value);
    static void SetInteractableWeight(const std::string& id, float value);
    static void SetInteractablePlayTime(const std::string& id, float value);
    // The setting comes back through value, separate from the returned bool. Here both are bools,
    // so a caller must not take the return value for the setting itself.
    static bool GetInteractableEnable(const std::string& id, bool& value);
    static bool GetInteractableGroup(const std::string& id, int32_t& value);
    static bool GetInteractableBubbleGroup(const std::string& id, int32_t& value);
    static bool GetInteractableWeight(const std::string& id, float& value);
    static bool GetInteractablePlayTime(const std::string& id, float& value);
    /// Back to program start: no kept manager, empty tables, the default folder.
    static void ResetClassState();

    bool autoBindGameObject = false;
    // An Event can have several listeners, unlike onInteractablePrePlay below, which is a single
    // slot.
    Event<void(Interactable*)> onInteractableToPlay;
    Event<void(std::string, std::string, std::string)> onInteractableHit;
    PlayCallback onInteractablePrePlay;
    Handle<GameObject> target;

    // Hands out the live list, not a copy: a caller's changes alter the manager's own state, and
    // adding or removing during a loop over it can invalidate the iterators. Entries are Handles,
    // so test each one before use.
    std::vector<Handle<Interactable>>& interactables() noexcept { return m_Interactables; }
    std::vector<Handle<InteractableControllerBase>>& controllers() noexcept {
        return m_Controllers;
    }
    bool inputEnable() const noexcept { return m_InputEnable; }
    bool paused() const noexcept { return m_Paused; }
    bool isFocus() const noexcept { return m_Focus; }
    Camera* GetCamera();
    BindableObject* data();

    BindableObject* GetInteractableData(const std::string& id);
    Interactable* GetInteractable(const std::string& id);
    void SetInteractPlay(Interactable* interactable);
    // Only stores the flag; nothing is notified, so the change shows when something next reads
    // inputEnable(). SetFocus works the same way.
    void SetInputEnable(bool value) noexcept { m_InputEnable = value; }
    void SetFocus(bool value) noexcept { m_Focus = value; }
    void Pause();
    void Resume();
    void SetRoleVisible(bool visible);
    void SetRoleRenderEnabled(GameObject* gameObject, bool value);
    void AddRole(GameObject* gameObject);
    void RemoveRole(GameObject* gameObject);
    void ForeachRoleAction(Callback<void(GameObject*)> action);
    // Assigns over the single slot, so the last callback registered replaces the one before it.
    void RegisterPrePlayCallBack(PlayCallback callback) { onInteractablePrePlay = callback; }
    void InteractablePrePlay(const std::string& id, BindableObject* data);
    void RegisterHitCallback(Callback<void(std::string, std::string, std::string)> callback);
    void UnregisterHitCallback(Callback<void(std::string, std::string, std::string)> callback);
    void HitInteractable(const std::string& hitKey, const std::string& interactID,
                         const std::string& colliderName);
    void PlayInteractable(const std::string& name, const std::string& path,
                          PlayCallback onPlayCallback);
    void StopInteractable(const std::string& name);
    void SetPlayInteractablePlayID(int32_t id);
    // Null when no interactable is set as playing, and also when the one that was set has since
    // been destroyed.
    Interactable* GetPlayInteractable() const noexcept { return m_PlayInteractable.TryGet(); }
    GameObject* GetGameObject(const std::string& key);
    void Close();
    void StartToRun(GameObject* gameObject);
    void SetControllerEnable(const std::string& id, bool enable);
    void Update() override;

    Interactable* CreateInteractable(GameObject* prefab);
    void OnPlayInteractable(Interactable* interactable, const PlayCallback& onPlayCallback);
    void AddLoadOperation(Ref<LoadOperation> operation);
    // Counts the queued play requests only; operations in m_LoadOperations are a separate list and
    // are not included.
    size_t pendingRequests() const noexcept { return m_Requests.size(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // A Handle does not own the manager, so once the scene has destroyed it current() returns null
    // and not a dangling pointer.
    static inline Handle<InteractableManager> m_Current;
    // A missing key means that no script has set the id, which differs from a stored false or
    // zero. Reading with operator[] would insert a default entry and make an unset id look set, so
    // lookups need find. The same holds for the four tables below.
    static inline std::map<std::string, bool> m_InteractableEnables;
    static inline std::map<std::string, int32_t> m_InteractableGroups;
    static inline std::map<std::string, float> m_InteractableWeights;
    static inline std::map<std::string, float> m_InteractableTimes;
    static inline std::map<std::string, int32_t> m_InteractableBubbleGroups;

    std::vector<Handle<Interactable>> m_Interactables;
    // The Refs keep these operations alive for as long as they are listed.
    std::vector<Ref<LoadOperation>> m_LoadOperations;
    // A new manager starts with input on, in focus and not paused.
    bool m_InputEnable = true;
    bool m_Paused = false;
    // One slot, so at most one interactable counts as the playing one, even when several are in
    // m_Interactables.
    Handle<Interactable> m_PlayInteractable;
    bool m_Focus = true;
    std::vector<Request> m_Requests;
    Handle<Camera> m_Camera;
    Ref<BindableObject> m_Data;
    // The sequence carries meaning, since controllers are ordered; keep it when inserting or
    // removing.
    std::vector<Handle<InteractableControllerBase>> m_Controllers;
    // Roles can be destroyed by other code while listed, which leaves a Handle that resolves to
    // null.
    std::vector<Handle<GameObject>> m_InteractableRoles;
};

} // namespace Vantor
