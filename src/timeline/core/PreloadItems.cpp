/*
 * Implements the items that prepare assets and objects for a play before it starts. Each follows
 * the same course: OnBegin starts the work, GetIsReady is polled, OnEnd collects the result, and
 * OnDelete undoes what is left. Results reach the play through its data, stored under the item's
 * `key`, and some are also announced through the manager's preload callback. Items that load an
 * asset hold a loader id in `m_ResID`, where -1 means none. Overrides read from the data are kept
 * in members when OnEnd needs them or a later play may reuse them.
 */
#include "timeline/core/PreloadItems.h"

#include "binding/data/BindableObject.h"
#include "binding/data/BindableObjectManager.h"
#include "character/SkeletonBind.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "stage/GameObjectManager.h"
#include "timeline/core/PlayableManager.h"
#include "timeline/core/PlaybackServices.h"

namespace Vantor {

namespace {

// Leaves `value` untouched when it returns false. No data, an empty key and a failed lookup all
// count as missing.
bool ReadString(BindableObject* data, const std::string& key, std::string& value) {
    SharedText text;
    if (!data || key.empty() || !data->GetString(key, text)) {
        return false;
    }
    value = text.String();
    return true;
}

bool ReadVector(BindableObject* data, const std::string& key, Vector3& value) {
    return data && !key.empty() && data->GetVector3(key, value);
}

/// Keeps a vector override of the data in `value`, and marks it held; a missing entry leaves an
/// earlier override in force.
void ReadPoseOverride(BindableObject* data, const std::string& key, Vector3& value, bool& held) {
    Vector3 read;
    if (ReadVector(data, key, read)) {
        value = read;
        held = true;
    }
}

// Null stands for no data, an empty key, a missing entry or a handle whose object is gone, so
// callers need one check.
GameObject* ReadObject(BindableObject* data, const std::string& key) {
    if (!data || key.empty()) {
        return nullptr;
    }
    Handle<GameObject> found;
    return data->GetGameObject(key, found) ? found.TryGet() : nullptr;
}

/// The first animator below go (inactive ones included), optionally added when there is none.
void AnimateAlways(GameObject& go, bool addWhenMissing) {
    auto* animator = static_cast<Animator*>(go.GetComponentInChildren(TypeOf<Animator>(), true));
    if (!animator && addWhenMissing) {
        // The new animator goes on `go` itself, not on one of its children.
        animator = go.AddComponent<Animator>();
    }
    if (animator) {
        animator->cullingMode = AnimatorCullingMode::AlwaysAnimate;
    }
}

// The pose is relative to the parent, so the parent must be set before this call. Activation comes
// last, so that an object switched on here already has its pose.
void PlaceLocally(GameObject& go, const Vector3& position, const Vector3& angle, bool active) {
    go.transform()->SetLocalPosition(position);
    go.transform()->SetLocalEulerAngles(angle);
    go.SetActive(active);
}

} // namespace

// Sets the caller's id to -1, even without a manager, so that an OnDelete after OnEnd finds
// nothing to release a second time. The asset must be fetched before this call, because the id is
// lost afterwards.
void PlayablePreloadBehaviour::Release(PlayableManager* manager, int32_t& resID) {
    if (manager) {
        manager->DeleteResource(resID);
    }
    resID = -1;
}

// Animation clip.

void PreloadAnimationClip::OnBegin(PlayableManager* manager, int32_t, BindableObject* data) {
    // A path found in the data is remembered in `m_RuntimePath` and stays in force for later plays
    // whose data has no such entry.
    std::string runtimePath;
    if (!pathRuntimeKey.empty() && ReadString(data, pathRuntimeKey, runtimePath)) {
        m_RuntimePath = runtimePath;
    }
    // With `path` "a" and a data entry "b", "b" is loaded, and again next time if the entry is
    // then missing. An entry that is present but empty clears the override and brings back "a".
    const std::string& chosen = m_RuntimePath.empty() ? path : m_RuntimePath;
    m_ResID = manager ? manager->LoadResource(chosen, &TypeOf<AnimationClip>()) : -1;
}

// Without a manager no load was started, so there is nothing to wait for; OnEnd then finds no clip
// and stores nothing.
bool PreloadAnimationClip::GetIsReady(PlayableManager* manager) {
    return !manager || manager->IsResourceReady(m_ResID);
}

void PreloadAnimationClip::OnEnd(PlayableManager* manager, int32_t, BindableObject* data) {
    auto* clip =
        manager ? dynamic_cast<AnimationClip*>(manager->GetResourceAsset(m_ResID)) : nullptr;
    // A failed load or an asset of another type leaves the data's entry as it was. The loader is
    // released in either case.
    if (clip && data) {
        data->SetAsset(key, Ref<Object>(clip));
    }
    Release(manager, m_ResID);
}

// Covers a play that is dropped between OnBegin and OnEnd, while the loader is still held.
void PreloadAnimationClip::OnDelete(PlayableManager* manager) {
    if (m_ResID != -1) {
        Release(manager, m_ResID);
    }
}

// Template into the scene object manager's cache.

void PreloadGameObjectPrefab::OnBegin(PlayableManager* manager, int32_t, BindableObject*) {
    m_ResID = manager ? manager->LoadResource(path, &TypeOf<GameObject>()) : -1;
}

bool PreloadGameObjectPrefab::GetIsReady(PlayableManager* manager) {
    return !manager || manager->IsResourceReady(m_ResID);
}

void PreloadGameObjectPrefab::OnEnd(PlayableManager* manager, int32_t, BindableObject*) {
    auto* loaded =
        manager ? dynamic_cast<GameObject*>(manager->GetResourceAsset(m_ResID)) : nullptr;
    // Nothing is instantiated: the template is registered under `path` exactly as written in the
    // item, and a failed load leaves the registry alone.
    if (Vantor::IsAlive(loaded)) {
        GameObjectManager::SetPrefab(path, loaded);
    }
    Release(manager, m_ResID);
}

void PreloadGameObjectPrefab::OnDelete(PlayableManager* manager) {
    if (m_ResID != -1) {
        Release(manager, m_ResID);
    }
}

// Template instance.

Transform* PreloadPrefabInstance::FindPoint(Transform* target, const std::string& pointName) {
    // Looks for the point with Find first, then among the binds of a SkeletonBindHelper below the
    // target. If neither knows the name, the target itself is returned, so a misspelt point
    // attaches the object to the target instead of failing. An empty name asks for the target
    // directly.
    if (!Vantor::IsAlive(target) || pointName.empty()) {
        return target;
    }
    if (Transform* found = target->Find(pointName)) {
        return found;
    }
    auto* helper = static_cast<SkeletonBindHelper*>(
        target->gameObject()->GetComponentInChildren(TypeOf<SkeletonBindHelper>()));
    if (helper != nullptr) {
        if (Transform* bind = helper->FindBind(pointName)) {
            return bind;
        }
    }
    return target;
}

void PreloadPrefabInstance::OnBegin(PlayableManager* manager, int32_t, BindableObject* data) {
    // The path's override holds for this play; the others stay with the component, so that a
    // pooled object played again with data that lacks an entry keeps the earlier override.
    std::string chosen = path;
    std::string runtime;
    if (!pathRuntimeKey.empty() && ReadString(data, pathRuntimeKey, runtime)) {
        chosen = runtime;
    }
    // Bind point, position and angle go into members because they are applied in OnEnd, after the
    // load, and not here.
    if (!bindPointRuntimeKey.empty() && ReadString(data, bindPointRuntimeKey, runtime)) {
        m_RuntimeBindPoint = runtime;
    }
    ReadPoseOverride(data, localPositionRuntimeKey, m_RuntimeLocalPosition,
                     m_HasRuntimeLocalPosition);
    ReadPoseOverride(data, localAngleRuntimeKey, m_RuntimeLocalAngle, m_HasRuntimeLocalAngle);
    m_ResID = manager ? manager->LoadResource(chosen, &TypeOf<GameObject>()) : -1;
}

bool PreloadPrefabInstance::GetIsReady(PlayableManager* manager) {
    return !manager || manager->IsResourceReady(m_ResID);
}

// Replaces the instance of an earlier play with a new one under the resolved parent, then
// publishes it. All of this depends on a live template: after a failed load the earlier instance
// stays, no callback is triggered, and only the loader is released.
void PreloadPrefabInstance::OnEnd(PlayableManager* manager, int32_t id, BindableObject* data) {
    auto* loaded =
        manager ? dynamic_cast<GameObject*>(manager->GetResourceAsset(m_ResID)) : nullptr;
    if (Vantor::IsAlive(loaded)) {
        Ref<GameObject> templateObject(loaded);
        Transform* at = parent.TryGet();
        // The parent is sought in order: the `parent` reference, the object in the play's data,
        // the object of that name in GameObjectManager, and at last this item's own transform. The
        // key is not consulted while the reference is alive.
        if (!at && !parentRuntimeKey.empty()) {
            GameObject* named = ReadObject(data, parentRuntimeKey);
            if (!named) {
                named = GameObjectManager::Get(parentRuntimeKey);
            }
            at = named ? named->transform() : nullptr;
        }
        if (!at) {
            at = transform();
        }
        at = FindPoint(at, m_RuntimeBindPoint.empty() ? bindPoint : m_RuntimeBindPoint);
        if (GameObject* earlier = m_Instance.TryGet()) {
            Object::Destroy(earlier);
        }
        Ref<GameObject> made = Instantiate<GameObject>(templateObject.Get(), at, false);
        made->name = templateObject->name;
        // Position and angle are decided separately, so data that overrides just the position
        // still gets the item's own `localAngle`.
        made->transform()->SetLocalPosition(m_HasRuntimeLocalPosition ? m_RuntimeLocalPosition
                                                                      : localPosition);
        made->transform()->SetLocalEulerAngles(m_HasRuntimeLocalAngle ? m_RuntimeLocalAngle
                                                                      : localAngle);
        m_Instance = made;
        // Runs before the active state is applied and before the object is published, so receivers
        // of the callback see it with its animator and data set up.
        OnPostInstantiate(data, made.Get());
        made->SetActive(startActive);
        if (!key.empty()) {
            if (data) {
                data->SetGameObject(key, Handle<GameObject>(made.Get()));
            }
            // Follows the write to the data, so a receiver can already find the object there under
            // `key`.
            if (manager) {
                manager->DoTriggerPreloadGameObjectCallback(id, key, made.Get());
            }
        }
    }
    Release(manager, m_ResID);
}

void PreloadPrefabInstance::OnPostInstantiate(BindableObject* data, GameObject* go) {
    if (!Vantor::IsAlive(go)) {
        return;
    }
    // A template without an animator gets one, unlike a role character, for which the same option
    // changes an existing animator only.
    if (alwaysAnimate) {
        AnimateAlways(*go, true);
    }
    if (isCloneData && data) {
        // The instance needs data of its own for this; if it has none, the play's data is not
        // passed on.
        if (BindableObject* own = BindableObjectManager::GetData(go)) {
            own->Set(data);
        }
    }
}

// Destroys the instance and also drops a load that has not reached OnEnd, so it works at whichever
// stage the play ended.
void PreloadPrefabInstance::OnDelete(PlayableManager* manager) {
    if (GameObject* made = m_Instance.TryGet()) {
        Object::Destroy(made);
    }
    m_Instance.Reset();
    if (m_ResID != -1) {
        Release(manager, m_ResID);
    }
}

// Clone of a scene object of the data.

void PreloadCloneGameObject::OnBegin(PlayableManager*, int32_t, BindableObject* data) {
    // The clone is made at once, since its source is already in the scene and nothing has to load.
    // If the data has no live source, the item does nothing, and a clone from an earlier play
    // stays as it is.
    GameObject* from = ReadObject(data, sourceKey);
    if (!from) {
        return;
    }
    if (GameObject* earlier = m_Instance.TryGet()) {
        Object::Destroy(earlier);
    }
    Ref<GameObject> made = Instantiate<GameObject>(from, root.TryGet(), false);
    made->name = from->name;
    PlaceLocally(*made, localPosition, localAngle, startActive);
    m_Instance = made;
    if (!key.empty() && data) {
        data->SetGameObject(key, Handle<GameObject>(made.Get()));
    }
}

// The data already holds the clone since OnBegin; only the callback waits until now. It receives
// null when there is no clone.
void PreloadCloneGameObject::OnEnd(PlayableManager* manager, int32_t id, BindableObject*) {
    if (manager) {
        manager->DoTriggerPreloadGameObjectCallback(id, key, m_Instance.TryGet());
    }
}

void PreloadCloneGameObject::OnDelete(PlayableManager*) {
    if (GameObject* made = m_Instance.TryGet()) {
        Object::Destroy(made);
    }
    m_Instance.Reset();
}

// Nested play.

void PreloadPlayableInstance::OnBegin(PlayableManager*, int32_t, BindableObject*) {
    // A parent key takes precedence over the `parent` reference, even when it finds no object; the
    // nested play is then given a null parent. The key is looked up in GameObjectManager alone,
    // not in the play's data.
    GameObject* parentObject = nullptr;
    if (!parentRuntimeKey.empty()) {
        parentObject = GameObjectManager::Get(parentRuntimeKey);
    } else if (Transform* at = parent.TryGet()) {
        parentObject = at->gameObject();
    }
    m_ID = PlayableManager::Play(path, true);
    PlayableManager::SetParent(m_ID, parentObject, position, angle);
}

// Ready means that the nested play is no longer loading, not that it has finished.
bool PreloadPlayableInstance::GetIsReady(PlayableManager* manager) {
    return !manager || !manager->DoIsLoading(m_ID);
}

void PreloadPlayableInstance::OnDelete(PlayableManager*) {
    if (m_ID != -1) {
        // The id is cleared before Stop, so that a call leading back here during Stop does not
        // stop the same play twice.
        int32_t nested = m_ID;
        m_ID = -1;
        PlayableManager::Stop(nested, 0.0f);
    }
}

// Character from the scripts.

void PreloadRoleInstantiate::OnBegin(PlayableManager*, int32_t, BindableObject* data) {
    // Asks the scripts for a character through a small record: it goes out with "ID" set and
    // "IsReady" false, and the handler answers by writing "IsReady" and "Instance" into it. With
    // no handler installed the item is ready at once, so the play is not held up.
    m_IsReady = false;
    if (!PlayableManager::preloadRoleInstantiateAction) {
        m_IsReady = true;
        return;
    }
    ReadPoseOverride(data, localPositionRuntimeKey, m_RuntimeLocalPosition,
                     m_HasRuntimeLocalPosition);
    ReadPoseOverride(data, localAngleRuntimeKey, m_RuntimeLocalAngle, m_HasRuntimeLocalAngle);
    if (m_PreloadData) {
        m_PreloadData->Delete();
    }
    m_PreloadData = BindableObject::New();
    m_PreloadData->SetString("ID", SharedText(id));
    m_PreloadData->SetBool("IsReady", false);
    // The local reference and the copied action keep both alive during the call, even if the
    // handler causes this item to be deleted or the static action to be replaced.
    Ref<BindableObject> ask = m_PreloadData;
    PlayableManager::DataAction action = PlayableManager::preloadRoleInstantiateAction;
    action(ask.Get());
}

// Once true, the answer is kept until the next OnBegin, and the record is not read again. A
// missing record counts as ready, because no answer can come.
bool PreloadRoleInstantiate::GetIsReady(PlayableManager*) {
    if (m_IsReady) {
        return true;
    }
    m_IsReady = m_PreloadData ? m_PreloadData->GetBool("IsReady") : true;
    return m_IsReady;
}

void PreloadRoleInstantiate::OnEnd(PlayableManager*, int32_t, BindableObject* data) {
    if (!m_PreloadData) {
        return;
    }
    // Without a character the record is left in place, and OnDelete or the next OnBegin disposes
    // of it.
    GameObject* role = ReadObject(m_PreloadData.Get(), "Instance");
    if (!role) {
        return;
    }
    // This reference is taken before the record is deleted, so the character does not depend on
    // the record from here on.
    Ref<GameObject> character(role);
    m_PreloadData->Delete();
    m_PreloadData.Reset();
    Transform* at = parent.TryGet();
    if (!at && !parentRuntimeKey.empty()) {
        GameObject* named = ReadObject(data, parentRuntimeKey);
        if (!named) {
            named = GameObjectManager::Get(parentRuntimeKey);
        }
        at = named ? named->transform() : nullptr;
    }
    m_Instance = character.Get();
    // There is no fallback to the item's own transform here: without a parent the character stays
    // where the scripts put it, and the pose below applies relative to that place.
    if (at) {
        character->transform()->SetParent(at, false);
    }
    PlaceLocally(*character, m_HasRuntimeLocalPosition ? m_RuntimeLocalPosition : localPosition,
                 m_HasRuntimeLocalAngle ? m_RuntimeLocalAngle : localAngle, startActive);
    OnPostInstantiate(character.Get());
    // The dialogue service is optional; without it the character is still placed and stored in the
    // data.
    if (IPlaybackDialogue* dialogue = PlaybackServices::dialogue()) {
        dialogue->SetRoleInstance(character.Get());
    }
    if (!key.empty() && data) {
        data->SetGameObject(key, Handle<GameObject>(character.Get()));
    }
}

void PreloadRoleInstantiate::OnPostInstantiate(GameObject* go) {
    if (alwaysAnimate && Vantor::IsAlive(go)) {
        AnimateAlways(*go, false);
    }
}

void PreloadRoleInstantiate::OnDelete(PlayableManager*) {
    // The character came from the scripts, so it goes back to their destroy action instead of
    // being destroyed here. The handle is cleared first, so that a nested call does not hand it
    // over twice.
    if (GameObject* role = m_Instance.TryGet()) {
        m_Instance.Reset();
        if (PlayableManager::preloadRoleDestroyAction) {
            PlayableManager::ObjectAction action = PlayableManager::preloadRoleDestroyAction;
            action(role);
        }
    }
    m_Instance.Reset();
    // A record is still here if the play ended before the scripts answered, or if they answered
    // without a character.
    if (m_PreloadData) {
        Ref<BindableObject> owned = std::move(m_PreloadData);
        m_PreloadData.Reset();
        owned->Delete();
    }
}

// Script and designer surface.

void IPlayablePreload::Describe(TypeBuilder<IPlayablePreload>& type) {
    using P = IPlayablePreload;
    type.Property("isRuntimeTemp", &P::isRuntimeTemp, &P::SetRuntimeTemp, Script)
        .Method("GetBehaviour", &P::GetBehaviour, Script)
        .Property("isValid", &P::isValid, Script)
        .Method("GetIsReady", &P::GetIsReady, Script)
        .Method("OnBegin", &P::OnBegin, Script)
        .Method("OnEnd", &P::OnEnd, Script)
        .Method("OnDelete", &P::OnDelete, Script);
}

// Abstract, so this type serves only as a base; the items below take `desc` and the preload
// interface from it.
void PlayablePreloadBehaviour::Describe(TypeBuilder<PlayablePreloadBehaviour>& type) {
    type.Base<Behaviour>().Implements<IPlayablePreload>().Abstract().Field(
        "desc", &PlayablePreloadBehaviour::desc, Stored | Script);
}

void PreloadAnimationClip::Describe(TypeBuilder<PreloadAnimationClip>& type) {
    using P = PreloadAnimationClip;
    type.Base<PlayablePreloadBehaviour>()
        .Field("key", &P::key, Stored | Script)
        .Field("path", &P::path, Stored | Script)
        .Field("pathRuntimeKey", &P::pathRuntimeKey, Stored | Script);
}

void PreloadGameObjectPrefab::Describe(TypeBuilder<PreloadGameObjectPrefab>& type) {
    type.Base<PlayablePreloadBehaviour>().Field("path", &PreloadGameObjectPrefab::path,
                                                Stored | Script);
}

// The string names are what scripts use and are separate from the C++ names, so renaming a member
// must leave its string alone. The overrides kept from the data are not listed.
void PreloadPrefabInstance::Describe(TypeBuilder<PreloadPrefabInstance>& type) {
    using P = PreloadPrefabInstance;
    type.Base<PlayablePreloadBehaviour>()
        .Field("path", &P::path, Stored | Script)
        .Field("pathRuntimeKey", &P::pathRuntimeKey, Stored | Script)
        .Field("key", &P::key, Stored | Script)
        .Field("localPosition", &P::localPosition, Stored | Script)
        .Field("localPositionRuntimeKey", &P::localPositionRuntimeKey, Stored | Script)
        .Field("localAngle", &P::localAngle, Stored | Script)
        .Field("localAngleRuntimeKey", &P::localAngleRuntimeKey, Stored | Script)
        .Field("parentRuntimeKey", &P::parentRuntimeKey, Stored | Script)
        .Field("parent", &P::parent, Stored | Script)
        .Field("bindPoint", &P::bindPoint, Stored | Script)
        .Field("bindPointRuntimeKey", &P::bindPointRuntimeKey, Stored | Script)
        .Field("isCloneData", &P::isCloneData, Stored | Script)
        .Field("startActive", &P::startActive, Stored | Script)
        .Field("alwaysAnimate", &P::alwaysAnimate, Stored | Script)
        .Method("FindPoint", &P::FindPoint, Script)
        .Method("OnPostInstantiate", &P::OnPostInstantiate, Script);
}

void PreloadCloneGameObject::Describe(TypeBuilder<PreloadCloneGameObject>& type) {
    using P = PreloadCloneGameObject;
    type.Base<PlayablePreloadBehaviour>()
        .Field("root", &P::root, Stored | Script)
        .Field("sourceKey", &P::sourceKey, Stored | Script)
        .Field("key", &P::key, Stored | Script)
        .Field("localPosition", &P::localPosition, Stored | Script)
        .Field("localAngle", &P::localAngle, Stored | Script)
        .Field("startActive", &P::startActive, Stored | Script);
}

void PreloadPlayableInstance::Describe(TypeBuilder<PreloadPlayableInstance>& type) {
    using P = PreloadPlayableInstance;
    type.Base<PlayablePreloadBehaviour>()
        .Field("path", &P::path, Stored | Script)
        .Field("position", &P::position, Stored | Script)
        .Field("angle", &P::angle, Stored | Script)
        .Field("parentRuntimeKey", &P::parentRuntimeKey, Stored | Script)
        .Field("parent", &P::parent, Stored | Script);
}

// The request record and the ready flag are left out, so scripts answer through the record passed
// to their action and not through this item.
void PreloadRoleInstantiate::Describe(TypeBuilder<PreloadRoleInstantiate>& type) {
    using P = PreloadRoleInstantiate;
    type.Base<PlayablePreloadBehaviour>()
        .Field("id", &P::id, Stored | Script)
        .Field("key", &P::key, Stored | Script)
        .Field("localPosition", &P::localPosition, Stored | Script)
        .Field("localPositionRuntimeKey", &P::localPositionRuntimeKey, Stored | Script)
        .Field("localAngle", &P::localAngle, Stored | Script)
        .Field("localAngleRuntimeKey", &P::localAngleRuntimeKey, Stored | Script)
        .Field("parentRuntimeKey", &P::parentRuntimeKey, Stored | Script)
        .Field("parent", &P::parent, Stored | Script)
        .Field("startActive", &P::startActive, Stored | Script)
        .Field("alwaysAnimate", &P::alwaysAnimate, Stored | Script)
        .Method("OnPostInstantiate", &P::OnPostInstantiate, Script);
}

} // namespace Vantor
