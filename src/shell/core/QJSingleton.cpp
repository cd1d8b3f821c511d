/*
 * Finds or makes the one component behind a scene singleton, holding the type's recursive lock for
 * the whole lookup. A live handle answers at once; otherwise the loaded scenes are searched, and a
 * new object is made only when that search finds nothing and the engine is not shutting down. The
 * quitting flag is tested before the handle and the search, so once it is set neither is
 * consulted.
 */
#include "shell/core/QJSingleton.h"

#include <string>
#include <vector>

#include "engine/core/ClassState.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "shell/core/Logger.h"

namespace Vantor::Detail {

namespace {

/// The components of `type` on active objects of the loaded scenes, scene by scene, each scene's
/// objects depth first.
std::vector<Component*> FindActive(const TypeInfo& type) {
    std::vector<Component*> found;
    for (int i = 0; i < SceneManager::sceneCount(); ++i) {
        Scene* scene = SceneManager::GetSceneAt(i);
        if (!scene->isLoaded()) {
            continue;
        }
        for (const Ref<GameObject>& root : scene->Roots()) {
            root->GetComponentsInChildren(type, false, found);
        }
    }
    return found;
}

void WarnQuitting(const TypeInfo& type) {
    ZQ_LOG_WARNING_CALL(Logger::LogWarning(
        "[QJSingleton] Instance '" + type.FullName() +
        "' already destroyed on application quit. Won't create again - returning null."));
}

Component* Create(const TypeInfo& type, QJSingletonState& state) {
    Ref<GameObject> made = GameObject::Create();
    try {
        state._instance = made->AddComponent(type);
    } catch (...) {
        // No half-made object is left behind.
        Object::DestroyImmediate(made.Get());
        throw;
    }
    made->name = "(singleton) " + type.FullName();
    SceneManager::DontDestroyOnLoad(made.Get());
    return state._instance.TryGet();
}

} // namespace

Component* QJSingletonInstance(QJSingletonState& state, const TypeInfo& type) {
    std::lock_guard lock(state._lock);
    // Done once per state: the reset drops the handle and the quitting flag but leaves `kept` set,
    // so later calls do not register it twice.
    if (!state.kept) {
        state.kept = true;
        ClassState::AddReset(&state, [&state] {
            state._instance = nullptr;
            state.applicationIsQuitting = false;
        });
    }
    if (state.applicationIsQuitting) {
        WarnQuitting(type);
        return nullptr;
    }
    if (Component* live = state._instance.TryGet()) {
        return live;
    }
    std::vector<Component*> active = FindActive(type);
    state._instance = active.empty() ? nullptr : active.front();
    // The handle is already set here, so with two active instances the error is logged once, and
    // later calls return the first from the handle while it lives.
    if (active.size() > 1) {
        Log::Error("[QJSingleton] Something went really wrong  - there should never be more than 1 "
                   "singleton! Reopenning the scene might fix it.");
        return state._instance.TryGet();
    }
    if (!state._instance) {
        // Tested after the search, so an instance that already stands in a scene is still returned
        // during shutdown.
        if (Engine::IsShuttingDown()) {
            WarnQuitting(type);
            return nullptr;
        }
        return Create(type, state);
    }
    return state._instance.TryGet();
}

} // namespace Vantor::Detail
