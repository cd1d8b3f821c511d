#pragma once

#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/reflect/Callback.h"
#include "engine/reflect/Event.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

class GameObject;

/// Scene objects under ids, one object per id: the index behind guide targets and red dots.
/// Removal takes out an entry only for the very object registered; a destroyed object reads as
/// absent but stays listed until it is removed.
class ObjectIdIndex {
public:
    Event<void()> OnIDToGameObjectChanged;

    void Clear() { m_Entries.Clear(); }
    void Add(const std::string& id, GameObject* target);
    void Remove(const std::string& id, GameObject* target);
    std::vector<std::string> QueryIDs() const;
    GameObject* Get(const std::string& id) const;
    bool Check(const std::string& id) const;

private:
    OrderedMap<std::string, Handle<GameObject>> m_Entries;
};

class GuideTag;
class GuideTrigger;

/// The registry of what the scripts' tutorials point at: targets by id, tagged objects and
/// trigger objects, which announce when they are enabled or disabled.
class GuideManager {
public:
    static void Describe(TypeBuilder<GuideManager>& type);

    using GuideTriggerIDHandler = Event<void(std::string, bool)>;

    static inline GuideTriggerIDHandler triggerIDHandler;
    static Event<void()>& OnIDToGameObjectChanged() { return m_IDs.OnIDToGameObjectChanged; }

    /// The start-up hook: empties the indexes.
    static void Init() { Clear(); }
    static void Clear();
    static void AddIDGameObject(const std::string& id, GameObject* target);
    static void RemoveIDGameObject(const std::string& id, GameObject* target);
    static void SetID(GameObject* go, const std::string& id);
    static std::vector<std::string> QueryIDs() { return m_IDs.QueryIDs(); }
    static GameObject* GetGameObject(const std::string& id) { return m_IDs.Get(id); }
    static bool CheckID(const std::string& id) { return m_IDs.Check(id); }
    static void AddTagComp(GuideTag* tag);
    static void RemoveTagComp(GuideTag* tag);
    static void AddTag(GameObject* go, const std::string& tag);
    static void RemoveTag(GameObject* go, const std::string& tag);
    static bool ContainTag(GameObject* go, const std::string& tag);
    static std::vector<GameObject*> QueryGameObjectsByTag(const std::string& tag);
    static std::vector<GameObject*>
    QueryGameObjecsByTagAndFilter(const std::string& tag, Callback<bool(GameObject*)> filterFunc);
    static void AddTriggerComp(GuideTrigger* trigger);
    static void RemoveTriggerComp(GuideTrigger* trigger);
    static std::vector<GameObject*> QueryAllTriggerGameObjects();
    static std::string QueryTriggerIDFromGameObject(GameObject* go);
    static void EnableGameObjectTrigger(const std::string& id, GameObject* target);
    static void DisableGameObjectTrigger(const std::string& id, GameObject* target);
    static void EnableTrigger(const std::string& id);
    /// Back to program start: empty indexes, no subscribers.
    static void ResetClassState();

private:
    static inline ObjectIdIndex m_IDs;
    static inline std::vector<Handle<GuideTag>> m_TagComps;
    static inline std::vector<GameObject*> m_TagResultGameobjects;
    static inline std::vector<Handle<GuideTrigger>> m_TriggerComps;
};

/// Registers a scene object under an id for the tutorials while it is enabled.
class GuideTarget final : public Behaviour {
public:
    static void Describe(TypeBuilder<GuideTarget>& type);
    std::string id;
    Handle<GameObject> bindGo;
    void SetID(const std::string& value);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    GameObject* Registered() const;
};

/// The tags of its scene object, for the tutorials' queries.
class GuideTag final : public Behaviour {
public:
    static void Describe(TypeBuilder<GuideTag>& type);
    std::vector<std::string> tags;
    void AddTag(const std::string& value);
    void RemoveTag(const std::string& value);
    bool ContainTag(const std::string& value) const;

protected:
    void Awake() override { GuideManager::AddTagComp(this); }
    void OnDestroy() override { GuideManager::RemoveTagComp(this); }
};

/// Announces to the tutorials when its scene object is enabled or disabled.
class GuideTrigger final : public Behaviour {
public:
    static void Describe(TypeBuilder<GuideTrigger>& type);
    std::string guideTriggerID;

protected:
    void Awake() override { GuideManager::AddTriggerComp(this); }
    void OnDestroy() override { GuideManager::RemoveTriggerComp(this); }
    void OnEnable() override {
        GuideManager::EnableGameObjectTrigger(guideTriggerID, gameObject());
    }
    void OnDisable() override {
        GuideManager::DisableGameObjectTrigger(guideTriggerID, gameObject());
    }
};

/// The registry of notification badges by id.
class RedDotManager {
public:
    static void Describe(TypeBuilder<RedDotManager>& type);
    static Event<void()>& OnIDToGameObjectChanged() { return m_IDs.OnIDToGameObjectChanged; }
    /// The start-up hook: empties the index.
    static void Init() { Clear(); }
    static void Clear() { m_IDs.Clear(); }
    static void AddIDGameObject(const std::string& id, GameObject* target) {
        m_IDs.Add(id, target);
    }
    static void RemoveIDGameObject(const std::string& id, GameObject* target) {
        m_IDs.Remove(id, target);
    }
    static void SetID(GameObject* go, const std::string& id) { m_IDs.Add(id, go); }
    static std::vector<std::string> QueryIDs() { return m_IDs.QueryIDs(); }
    static GameObject* GetGameObject(const std::string& id) { return m_IDs.Get(id); }
    static bool CheckID(const std::string& id) { return m_IDs.Check(id); }
    static void ResetClassState();

private:
    static inline ObjectIdIndex m_IDs;
};

/// Registers its badge object under an id from when it wakes until it is destroyed.
class RedDotTarget final : public Behaviour {
public:
    static void Describe(TypeBuilder<RedDotTarget>& type);
    std::string id;
    Handle<GameObject> bindGo;
    void SetID(const std::string& value);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    GameObject* Registered() const;
};

} // namespace Vantor
