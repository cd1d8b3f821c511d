/*
 * Keeps static registries that let scripts find scene objects by id, by tag or by trigger.
 * ObjectIdIndex does the id work for both GuideManager and RedDotManager, each with an index and
 * change event of its own. The components feed the registries from their life cycle: GuideTarget
 * on enable and disable, the other three on waking and destruction, while GuideTrigger also raises
 * an event when enabled or disabled. Entries are handles, so lookups test that the object still
 * exists before returning it.
 */
#include "dialogue/presentation/GuideRegistry.h"

#include <algorithm>

#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

// The id index.

void ObjectIdIndex::Add(const std::string& id, GameObject* target) {
    if (id.empty() || target == nullptr) {
        return;
    }
    // A second object added under the same id replaces the first. The event is raised even when
    // the same object is added again.
    m_Entries.Set(id, Handle<GameObject>(target));
    OnIDToGameObjectChanged();
}

void ObjectIdIndex::Remove(const std::string& id, GameObject* target) {
    if (id.empty() || target == nullptr) {
        return;
    }
    const Handle<GameObject>* entry = m_Entries.Find(id);
    // Only the very object registered: a newer owner of the id keeps it.
    if (entry == nullptr || *entry != Handle<GameObject>(target)) {
        return;
    }
    m_Entries.Erase(id);
    OnIDToGameObjectChanged();
}

std::vector<std::string> ObjectIdIndex::QueryIDs() const {
    std::vector<std::string> ids;
    ids.reserve(m_Entries.size());
    for (const auto& [id, object] : m_Entries) {
        ids.push_back(id);
    }
    return ids;
}

GameObject* ObjectIdIndex::Get(const std::string& id) const {
    const Handle<GameObject>* entry = m_Entries.Find(id);
    return entry ? entry->TryGet() : nullptr;
}

bool ObjectIdIndex::Check(const std::string& id) const {
    // An id can be listed by QueryIDs and still fail here, when its object has been destroyed
    // without being removed.
    return !id.empty() && Get(id) != nullptr;
}

// The guide manager.

void GuideManager::Describe(TypeBuilder<GuideManager>& type) {
    using G = GuideManager;
    type.Field("triggerIDHandler", &G::triggerIDHandler, Script)
        .Property("OnIDToGameObjectChanged", &G::OnIDToGameObjectChanged, Script)
        .Method("Init", &G::Init, Script)
        .Method("Clear", &G::Clear, Script)
        .Method("AddIDGameObject", &G::AddIDGameObject, Script)
        .Method("RemoveIDGameObject", &G::RemoveIDGameObject, Script)
        .Method("SetID", &G::SetID, Script)
        .Method("QueryIDs", &G::QueryIDs, Script)
        .Method("GetGameObject", &G::GetGameObject, Script)
        .Method("CheckID", &G::CheckID, Script)
        .Method("AddTagComp", &G::AddTagComp, Script)
        .Method("RemoveTagComp", &G::RemoveTagComp, Script)
        .Method("AddTag", &G::AddTag, Script)
        .Method("RemoveTag", &G::RemoveTag, Script)
        .Method("ContainTag", &G::ContainTag, Script)
        .Method("QueryGameObjectsByTag", &G::QueryGameObjectsByTag, Script)
        .Method("QueryGameObjecsByTagAndFilter", &G::QueryGameObjecsByTagAndFilter, Script)
        .Method("AddTriggerComp", &G::AddTriggerComp, Script)
        .Method("RemoveTriggerComp", &G::RemoveTriggerComp, Script)
        .Method("QueryAllTriggerGameObjects", &G::QueryAllTriggerGameObjects, Script)
        .Method("QueryTriggerIDFromGameObject", &G::QueryTriggerIDFromGameObject, Script)
        .Method("EnableGameObjectTrigger", &G::EnableGameObjectTrigger, Script)
        .Method("DisableGameObjectTrigger", &G::DisableGameObjectTrigger, Script)
        .Method("EnableTrigger", &G::EnableTrigger, Script);
}

// Subscribers stay and no change event is raised. Tags and triggers register only in Awake, so
// components already awake are not put back by this; clear before the scene's objects wake.
void GuideManager::Clear() {
    m_IDs.Clear();
    m_TagComps.clear();
    m_TriggerComps.clear();
}

// Goes further than Clear: the last query result and the subscribers of both events are dropped as
// well.
void GuideManager::ResetClassState() {
    Clear();
    m_TagResultGameobjects.clear();
    triggerIDHandler = {};
    m_IDs.OnIDToGameObjectChanged = {};
}

void GuideManager::AddIDGameObject(const std::string& id, GameObject* target) {
    m_IDs.Add(id, target);
}

void GuideManager::RemoveIDGameObject(const std::string& id, GameObject* target) {
    m_IDs.Remove(id, target);
}

void GuideManager::SetID(GameObject* go, const std::string& id) {
    // Any earlier id of the object stays registered, so one object can be found under several ids.
    m_IDs.Add(id, go);
}

void GuideManager::AddTagComp(GuideTag* tag) {
    Handle<GuideTag> handle(tag);
    // Keeping each component once means a query cannot return its object twice for it. Appending
    // also makes query results follow the order of registration.
    if (tag != nullptr &&
        std::find(m_TagComps.begin(), m_TagComps.end(), handle) == m_TagComps.end()) {
        m_TagComps.push_back(handle);
    }
}

void GuideManager::RemoveTagComp(GuideTag* tag) {
    if (tag != nullptr) {
        std::erase(m_TagComps, Handle<GuideTag>(tag));
    }
}

void GuideManager::AddTag(GameObject* go, const std::string& tag) {
    if (go == nullptr) {
        return;
    }
    auto* component = go->GetComponent<GuideTag>();
    if (component == nullptr) {
        // The new component enters m_TagComps through its own Awake, so it is not registered here.
        component = go->AddComponent<GuideTag>();
    }
    component->AddTag(tag);
}

void GuideManager::RemoveTag(GameObject* go, const std::string& tag) {
    if (go == nullptr) {
        return;
    }
    // The component stays on the object and in the registry even when its last tag goes; it then
    // simply matches no query.
    if (auto* component = go->GetComponent<GuideTag>()) {
        component->RemoveTag(tag);
    }
}

bool GuideManager::ContainTag(GameObject* go, const std::string& tag) {
    auto* component = go ? go->GetComponent<GuideTag>() : nullptr;
    return component != nullptr && component->ContainTag(tag);
}

std::vector<GameObject*> GuideManager::QueryGameObjectsByTag(const std::string& tag) {
    // An empty filter accepts every object that carries the tag.
    return QueryGameObjecsByTagAndFilter(tag, {});
}

// Tags count from waking to destruction, so objects whose tag component is disabled are returned
// too. An empty tag matches nothing, because ContainTag rejects it.
std::vector<GameObject*>
GuideManager::QueryGameObjecsByTagAndFilter(const std::string& tag,
                                            Callback<bool(GameObject*)> filterFunc) {
    m_TagResultGameobjects.clear();
    // The filter may change the registry: walk a copy.
    std::vector<Handle<GuideTag>> tags = m_TagComps;
    // Results gather in a local list, so a filter that runs a query of its own, which rewrites
    // m_TagResultGameobjects, cannot disturb this one.
    std::vector<GameObject*> result;
    for (const Handle<GuideTag>& handle : tags) {
        GuideTag* component = handle.TryGet();
        // An earlier filter call may have destroyed a component still present in the copy, hence
        // the check at each step.
        if (component == nullptr || !component->ContainTag(tag)) {
            continue;
        }
        GameObject* object = component->gameObject();
        if (filterFunc && !filterFunc(object)) {
            continue;
        }
        result.push_back(object);
    }
    m_TagResultGameobjects = result;
    return result;
}

void GuideManager::AddTriggerComp(GuideTrigger* trigger) {
    Handle<GuideTrigger> handle(trigger);
    if (trigger != nullptr &&
        std::find(m_TriggerComps.begin(), m_TriggerComps.end(), handle) == m_TriggerComps.end()) {
        m_TriggerComps.push_back(handle);
    }
}

void GuideManager::RemoveTriggerComp(GuideTrigger* trigger) {
    if (trigger != nullptr) {
        std::erase(m_TriggerComps, Handle<GuideTrigger>(trigger));
    }
}

std::vector<GameObject*> GuideManager::QueryAllTriggerGameObjects() {
    std::vector<GameObject*> result;
    for (const Handle<GuideTrigger>& handle : m_TriggerComps) {
        if (GuideTrigger* trigger = handle.TryGet()) {
            result.push_back(trigger->gameObject());
        }
    }
    return result;
}

// With several triggers on one object the first registered wins. An empty result can mean a null
// object, no registered trigger, or a trigger whose own id is empty.
std::string GuideManager::QueryTriggerIDFromGameObject(GameObject* go) {
    if (go == nullptr) {
        return {};
    }
    for (const Handle<GuideTrigger>& handle : m_TriggerComps) {
        GuideTrigger* trigger = handle.TryGet();
        if (trigger != nullptr && trigger->gameObject() == go) {
            return trigger->guideTriggerID;
        }
    }
    return {};
}

// The target is only checked for null; subscribers receive the id and the state, not the object.
void GuideManager::EnableGameObjectTrigger(const std::string& id, GameObject* target) {
    if (!id.empty() && target != nullptr) {
        triggerIDHandler(id, true);
    }
}

void GuideManager::DisableGameObjectTrigger(const std::string& id, GameObject* target) {
    if (!id.empty() && target != nullptr) {
        triggerIDHandler(id, false);
    }
}

// Announces an enabled trigger by id alone, with no scene object behind it.
void GuideManager::EnableTrigger(const std::string& id) {
    if (!id.empty()) {
        triggerIDHandler(id, true);
    }
}

// Components.

void GuideTarget::Describe(TypeBuilder<GuideTarget>& type) {
    type.Base<Behaviour>()
        .Field("id", &GuideTarget::id, Stored | Script)
        .Field("bindGo", &GuideTarget::bindGo, Stored | Script)
        .Method("SetID", &GuideTarget::SetID, Script);
}

// The bound object takes precedence over the component's own. Removal compares the object with the
// one registered, so bindGo has to be the same at both moments.
GameObject* GuideTarget::Registered() const {
    GameObject* bound = bindGo.TryGet();
    return bound ? bound : gameObject();
}

void GuideTarget::OnEnable() {
    if (!id.empty()) {
        GuideManager::AddIDGameObject(id, Registered());
    }
}

void GuideTarget::OnDisable() {
    if (!id.empty()) {
        GuideManager::RemoveIDGameObject(id, Registered());
    }
}

// The old entry must go before id is overwritten, because it can only be found under the old id.
// Changing "a" to "b" therefore raises the change event twice if this object held "a"; setting the
// same id again raises nothing.
void GuideTarget::SetID(const std::string& value) {
    if (value == id) {
        return;
    }
    if (!id.empty()) {
        GuideManager::RemoveIDGameObject(id, Registered());
    }
    id = value;
    if (!id.empty()) {
        GuideManager::AddIDGameObject(id, Registered());
    }
}

void GuideTag::Describe(TypeBuilder<GuideTag>& type) {
    type.Base<Behaviour>()
        .Field("tags", &GuideTag::tags, Stored | Script)
        .Method("AddTag", &GuideTag::AddTag, Script)
        .Method("RemoveTag", &GuideTag::RemoveTag, Script)
        .Method("ContainTag", &GuideTag::ContainTag, Script);
}

void GuideTag::AddTag(const std::string& value) {
    if (!value.empty() && !ContainTag(value)) {
        tags.push_back(value);
    }
}

// One occurrence is erased, which is enough for tags added through AddTag, as it refuses
// duplicates. A list loaded from stored data is not checked for them here.
void GuideTag::RemoveTag(const std::string& value) {
    if (!value.empty()) {
        auto found = std::find(tags.begin(), tags.end(), value);
        if (found != tags.end()) {
            tags.erase(found);
        }
    }
}

bool GuideTag::ContainTag(const std::string& value) const {
    return !value.empty() && std::find(tags.begin(), tags.end(), value) != tags.end();
}

void GuideTrigger::Describe(TypeBuilder<GuideTrigger>& type) {
    type.Base<Behaviour>().Field("guideTriggerID", &GuideTrigger::guideTriggerID, Stored | Script);
}

// Red dots.

void RedDotManager::Describe(TypeBuilder<RedDotManager>& type) {
    using R = RedDotManager;
    type.Property("OnIDToGameObjectChanged", &R::OnIDToGameObjectChanged, Script)
        .Method("Init", &R::Init, Script)
        .Method("Clear", &R::Clear, Script)
        .Method("AddIDGameObject", &R::AddIDGameObject, Script)
        .Method("RemoveIDGameObject", &R::RemoveIDGameObject, Script)
        .Method("SetID", &R::SetID, Script)
        .Method("QueryIDs", &R::QueryIDs, Script)
        .Method("GetGameObject", &R::GetGameObject, Script)
        .Method("CheckID", &R::CheckID, Script);
}

// Clear leaves the event's subscribers in place, so they are dropped separately.
void RedDotManager::ResetClassState() {
    Clear();
    m_IDs.OnIDToGameObjectChanged = {};
}

void RedDotTarget::Describe(TypeBuilder<RedDotTarget>& type) {
    type.Base<Behaviour>()
        .Field("id", &RedDotTarget::id, Stored | Script)
        .Field("bindGo", &RedDotTarget::bindGo, Stored | Script)
        .Method("SetID", &RedDotTarget::SetID, Script);
}

GameObject* RedDotTarget::Registered() const {
    GameObject* bound = bindGo.TryGet();
    return bound ? bound : gameObject();
}

// Uses Awake rather than OnEnable, so a badge that is switched off and on keeps its entry.
void RedDotTarget::Awake() {
    if (!id.empty()) {
        RedDotManager::AddIDGameObject(id, Registered());
    }
}

// After SetID the id may be one this object was never registered under; the index compares
// objects, so another badge's entry under that id survives.
void RedDotTarget::OnDestroy() {
    if (!id.empty()) {
        RedDotManager::RemoveIDGameObject(id, Registered());
    }
}

void RedDotTarget::SetID(const std::string& value) {
    if (value == id) {
        return;
    }
    if (!id.empty()) {
        RedDotManager::RemoveIDGameObject(id, Registered());
    }
    // Registered when the component wakes: a later change only takes the badge out.
    id = value;
}

} // namespace Vantor
