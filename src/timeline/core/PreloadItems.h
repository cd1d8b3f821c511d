#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Vector3.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"
#include "timeline/core/IPlayablePreload.h"

namespace Vantor {

class BindableObject;
class GameObject;
class PlayableManager;
class Transform;

/// The shared part of the preload items: the designer's note and the run-time flag.
class PlayablePreloadBehaviour : public Behaviour, public IPlayablePreload {
public:
    static void Describe(TypeBuilder<PlayablePreloadBehaviour>& type);

    std::string desc; ///< A designer's note; nothing reads it.

    bool isRuntimeTemp() const override { return m_IsRuntimeTemp; }
    void SetRuntimeTemp(bool value) override { m_IsRuntimeTemp = value; }
    Behaviour* GetBehaviour() override { return this; }

protected:
    /// Stops following the held resource load.
    static void Release(PlayableManager* manager, int32_t& resID);

private:
    bool m_IsRuntimeTemp = false;
};

/// Loads an animation clip and publishes it in the play's data as the asset `key`.
class PreloadAnimationClip final : public PlayablePreloadBehaviour {
public:
    static void Describe(TypeBuilder<PreloadAnimationClip>& type);

    std::string key;
    std::string path;
    /// A string of the data that replaces `path` for one play.
    std::string pathRuntimeKey;

    bool isValid() const override { return !key.empty(); }
    bool GetIsReady(PlayableManager* manager) override;
    void OnBegin(PlayableManager* manager, int32_t id, BindableObject* data) override;
    void OnEnd(PlayableManager* manager, int32_t id, BindableObject* data) override;
    void OnDelete(PlayableManager* manager) override;

private:
    std::string m_RuntimePath;
    int32_t m_ResID = -1;
};

/// Loads a template into the scene object manager's cache, under `path` as written.
class PreloadGameObjectPrefab final : public PlayablePreloadBehaviour {
public:
    static void Describe(TypeBuilder<PreloadGameObjectPrefab>& type);

    std::string path;

    bool isValid() const override { return !path.empty(); }
    bool GetIsReady(PlayableManager* manager) override;
    void OnBegin(PlayableManager* manager, int32_t id, BindableObject* data) override;
    void OnEnd(PlayableManager* manager, int32_t id, BindableObject* data) override;
    void OnDelete(PlayableManager* manager) override;

private:
    int32_t m_ResID = -1;
};

/// Loads a template and places an instance of it, at a bind point of a parent when one is
/// named; publishes it in the play's data under `key`. Fields named `...RuntimeKey` name data
/// entries that replace the designer's value for the play.
class PreloadPrefabInstance final : public PlayablePreloadBehaviour {
public:
    static void Describe(TypeBuilder<PreloadPrefabInstance>& type);

    std::string path;
    std::string pathRuntimeKey;
    std::string key;
    Vector3 localPosition;
    std::string localPositionRuntimeKey;
    Vector3 localAngle; ///< Euler degrees.
    std::string localAngleRuntimeKey;
    std::string parentRuntimeKey;
    Handle<Transform> parent;
    std::string bindPoint;
    std::string bindPointRuntimeKey;
    bool isCloneData = false;
    bool startActive = true;
    bool alwaysAnimate = false;

    bool isValid() const override { return !path.empty(); }
    bool GetIsReady(PlayableManager* manager) override;
    void OnBegin(PlayableManager* manager, int32_t id, BindableObject* data) override;
    void OnEnd(PlayableManager* manager, int32_t id, BindableObject* data) override;
    void OnDelete(PlayableManager* manager) override;

    /// The target's descendant at the point's path, else the skeleton's bind point of that
    /// name, else the target itself; an empty name is the target.
    static Transform* FindPoint(Transform* target, const std::string& pointName);
    /// Sets the animation of an `alwaysAnimate` instance going and copies the play's data into
    /// the instance's own for `isCloneData`.
    void OnPostInstantiate(BindableObject* data, GameObject* go);

private:
    std::string m_RuntimeBindPoint;
    Vector3 m_RuntimeLocalPosition;
    bool m_HasRuntimeLocalPosition = false;
    Vector3 m_RuntimeLocalAngle;
    bool m_HasRuntimeLocalAngle = false;
    int32_t m_ResID = -1;
    Handle<GameObject> m_Instance;
};

/// Copies a scene object of the play's data under `root` and publishes the copy under `key`.
class PreloadCloneGameObject final : public PlayablePreloadBehaviour {
public:
    static void Describe(TypeBuilder<PreloadCloneGameObject>& type);

    Handle<Transform> root;
    std::string sourceKey;
    std::string key;
    Vector3 localPosition;
    Vector3 localAngle;
    bool startActive = true;

    bool isValid() const override { return !sourceKey.empty(); }
    bool GetIsReady(PlayableManager*) override { return true; }
    void OnBegin(PlayableManager* manager, int32_t id, BindableObject* data) override;
    void OnEnd(PlayableManager* manager, int32_t id, BindableObject* data) override;
    void OnDelete(PlayableManager* manager) override;

private:
    Handle<GameObject> m_Instance;
};

/// Starts a looping play of another timeline template; the outer play waits until it loaded.
class PreloadPlayableInstance final : public PlayablePreloadBehaviour {
public:
    static void Describe(TypeBuilder<PreloadPlayableInstance>& type);

    std::string path;
    Vector3 position;
    Vector3 angle;
    std::string parentRuntimeKey;
    Handle<Transform> parent;

    bool isValid() const override { return !path.empty(); }
    bool GetIsReady(PlayableManager* manager) override;
    void OnBegin(PlayableManager* manager, int32_t id, BindableObject* data) override;
    void OnEnd(PlayableManager*, int32_t, BindableObject*) override {}
    void OnDelete(PlayableManager* manager) override;

private:
    int32_t m_ID = -1;
};

/// Asks the scripts for a character (through the manager's role actions) and places it.
class PreloadRoleInstantiate final : public PlayablePreloadBehaviour {
public:
    static void Describe(TypeBuilder<PreloadRoleInstantiate>& type);

    std::string id;
    std::string key;
    Vector3 localPosition;
    std::string localPositionRuntimeKey;
    Vector3 localAngle;
    std::string localAngleRuntimeKey;
    std::string parentRuntimeKey;
    Handle<Transform> parent;
    bool startActive = true;
    bool alwaysAnimate = false;

    bool isValid() const override { return true; }
    bool GetIsReady(PlayableManager* manager) override;
    void OnBegin(PlayableManager* manager, int32_t playId, BindableObject* data) override;
    void OnEnd(PlayableManager* manager, int32_t playId, BindableObject* data) override;
    void OnDelete(PlayableManager* manager) override;

    /// Sets the animation of an `alwaysAnimate` character going.
    void OnPostInstantiate(GameObject* go);

private:
    Vector3 m_RuntimeLocalPosition;
    bool m_HasRuntimeLocalPosition = false;
    Vector3 m_RuntimeLocalAngle;
    bool m_HasRuntimeLocalAngle = false;
    Handle<GameObject> m_Instance;
    bool m_IsReady = false;
    Ref<BindableObject> m_PreloadData;
};

} // namespace Vantor
