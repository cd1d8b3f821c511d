/*
 * Keeps the list of loaded scenes, the root objects of each, and the queue of scene loads. Load
 * requests only join the queue; `ProcessLoads` later takes them in order and `RunLoad` swaps
 * scenes, fills the new one through the installed loader, wakes its objects and raises the events.
 * Unloading runs at once. All of it shares one `SceneState`, whose lists change while hooks and
 * handlers run, so loops that destroy or wake objects walk copies and local `Ref`s hold what a
 * callback might release. Each root stores its own slot in its scene's list, which add, remove and
 * compaction must keep in step.
 */
#include "engine/scene/Scene.h"

#include <deque>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/ServiceSlot.h"
#include "engine/core/Time.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Vantor {

Event<void(Scene*, Scene*)> SceneManager::activeSceneChanged;
Event<void(Scene*, LoadSceneMode)> SceneManager::sceneLoaded;
Event<void(Scene*)> SceneManager::sceneUnloaded;

// One queued request. `buildIndex` is -1 when the path was not found among the build scenes. The
// path is a copy, so a later `SetBuildScenes` does not change a load that already waits.
struct PendingLoad {
    std::string path;
    int buildIndex;
    LoadSceneMode mode;
    Ref<AsyncOperation> operation;
};

namespace {

// `scenes` owns the scenes and sets their order; `active` is a plain pointer to one of them, so it
// must be changed whenever that scene leaves the list. `keptScene` is in `scenes` as well once it
// exists, which is why loops that must spare it compare against it.
struct SceneState {
    std::vector<Ref<Scene>> scenes;
    Ref<Scene> keptScene;
    Scene* active = nullptr;
    std::vector<std::string> buildScenes;
    std::deque<PendingLoad> pending;
};

// Filled by the asset layer, above this one, at the application's start-up.
ServiceSlot<SceneManager::SceneLoader> sceneLoader("SceneManager.sceneLoader");

SceneState& State() {
    static SceneState state;
    return state;
}

// Strips the directories and the last extension: "levels/Cave.v2.scene" gives "Cave.v2". The dot
// is looked for after the slash is cut, so a dot in a directory name does no harm.
std::string_view BaseName(std::string_view path) {
    size_t slash = path.find_last_of('/');
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? name : name.substr(0, dot);
}

// The scene is neither listed nor marked as loaded yet; each caller does that at the point its own
// order needs.
Ref<Scene> MakeScene(std::string_view path) {
    auto scene = MakeRef<Scene>();
    scene->name = std::string(BaseName(path));
    return scene;
}

} // namespace

void Scene::Describe(TypeBuilder<Scene>& type) {
    type.Base<Object>()
        .Property("path", &Scene::path, Script)
        .Property("buildIndex", &Scene::buildIndex, Script)
        .Property("isLoaded", &Scene::isLoaded, Script)
        .Property("rootCount", &Scene::rootCount, Script)
        .Method("GetRootGameObjects", &Scene::GetRootGameObjects, Script);
}

Scene::Scene() = default;
Scene::~Scene() = default;

// The pointers do not own the objects, so the result is only good until a root is destroyed.
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    roots.reserve(static_cast<size_t>(rootCount()));
    for (const Ref<GameObject>& root : Roots()) {
        roots.push_back(root.Get());
    }
    return roots;
}

// `index` counts live roots, not slots. At or past the end the object is appended and holes may
// stay: with slots [A, empty, C], D gets slot 3 although it is the third root after A and C in
// order. A null object is ignored.
void Scene::AddRoot(Ref<GameObject> object, size_t index) {
    if (!object) {
        return;
    }
    if (index >= static_cast<size_t>(rootCount())) {
        object->m_RootSlot = static_cast<int>(m_Roots.size());
        m_Roots.push_back(std::move(object));
        return;
    }
    // Without holes a live index equals a slot, so the insertion point is right; the roots from
    // there on have shifted by one and need new slot numbers.
    CloseRootHoles();
    m_Roots.insert(m_Roots.begin() + static_cast<ptrdiff_t>(index), std::move(object));
    for (size_t i = index; i < m_Roots.size(); ++i) {
        m_Roots[i]->m_RootSlot = static_cast<int>(i);
    }
}

// Leaves a hole instead of shifting the later roots, so their slots stay valid. From [A, B, C],
// removing B gives [A, empty, C] with one hole; removing C then pops both empty slots and the
// count returns to zero.
Ref<GameObject> Scene::RemoveRoot(GameObject& object) {
    auto slot = static_cast<size_t>(object.m_RootSlot);
    // The slot number alone proves nothing, since it may have been given by another scene; the
    // entry must also point to this very object. Otherwise nothing changes and the result is null.
    if (object.m_RootSlot < 0 || slot >= m_Roots.size() || m_Roots[slot].Get() != &object) {
        return nullptr;
    }
    Ref<GameObject> removed = std::move(m_Roots[slot]);
    object.m_RootSlot = -1;
    ++m_RootHoles;
    while (!m_Roots.empty() && !m_Roots.back()) {
        m_Roots.pop_back();
        --m_RootHoles;
    }
    return removed;
}

int Scene::RootIndex(const GameObject& object) const {
    CloseRootHoles();
    // Read after the holes are closed, since that can renumber this object.
    auto slot = static_cast<size_t>(object.m_RootSlot);
    if (object.m_RootSlot < 0 || slot >= m_Roots.size() || m_Roots[slot].Get() != &object) {
        return -1;
    }
    return object.m_RootSlot;
}

// Moves the live roots down in their order and renumbers them: [A, empty, C] becomes [A, C] with C
// in slot 1. It runs from const methods too, so even a query such as `RootIndex` can change slots.
void Scene::CloseRootHoles() const noexcept {
    if (m_RootHoles == 0) {
        return;
    }
    size_t kept = 0;
    for (Ref<GameObject>& root : m_Roots) {
        if (root) {
            root->m_RootSlot = static_cast<int>(kept);
            if (&m_Roots[kept] != &root) {
                m_Roots[kept] = std::move(root);
            }
            ++kept;
        }
    }
    m_Roots.resize(kept);
    m_RootHoles = 0;
}

// Hands over ownership of the roots and leaves the scene empty. With their slots at -1, a later
// `RemoveRoot` on these objects finds nothing.
std::vector<Ref<GameObject>> Scene::TakeRoots() {
    CloseRootHoles();
    std::vector<Ref<GameObject>> roots = std::move(m_Roots);
    m_Roots.clear();
    for (const Ref<GameObject>& root : roots) {
        root->m_RootSlot = -1;
    }
    return roots;
}

void AsyncOperation::Describe(TypeBuilder<AsyncOperation>& type) {
    type.Base<Object>()
        .Property("isDone", &AsyncOperation::isDone, Script)
        .Property("progress", &AsyncOperation::progress, Script)
        .Field("priority", &AsyncOperation::priority, Script)
        .Field("allowSceneActivation", &AsyncOperation::allowSceneActivation, Script)
        .Field("completed", &AsyncOperation::completed, Script);
}

// Only the first call has an effect. The done flag is set before the event, so handlers see a
// finished operation and a nested call returns at once.
void AsyncOperation::Finish() {
    if (m_Done) {
        return;
    }
    m_Done = true;
    m_Progress = 1.0f;
    // A handler may drop the last outside reference while the event is still being raised.
    Ref<AsyncOperation> keep(this);
    completed(this);
}

void SceneManager::Describe(TypeBuilder<SceneManager>& type) {
    type.Method("GetActiveScene", &SceneManager::GetActiveScene, Script)
        .Method("SetActiveScene", &SceneManager::SetActiveScene, Script)
        .Property("sceneCount", &SceneManager::sceneCount, Script)
        .Property("sceneCountInBuildSettings", &SceneManager::sceneCountInBuildSettings, Script)
        .Method("GetSceneAt", &SceneManager::GetSceneAt, Script)
        .Method("GetSceneByName", &SceneManager::GetSceneByName, Script)
        .Method("GetSceneByPath", &SceneManager::GetSceneByPath, Script)
        .Method("GetSceneByBuildIndex", &SceneManager::GetSceneByBuildIndex, Script)
        .Method("CreateScene", &SceneManager::CreateScene, Script)
        .Method("LoadScene", static_cast<void (*)(int, LoadSceneMode)>(&SceneManager::LoadScene),
                Script)
        .Defaults(LoadSceneMode::Single)
        .Method("LoadScene",
                static_cast<void (*)(std::string_view, LoadSceneMode)>(&SceneManager::LoadScene),
                Script)
        .Defaults(LoadSceneMode::Single)
        .Method(
            "LoadSceneAsync",
            static_cast<Ref<AsyncOperation> (*)(int, LoadSceneMode)>(&SceneManager::LoadSceneAsync),
            Script)
        .Defaults(LoadSceneMode::Single)
        .Method("LoadSceneAsync",
                static_cast<Ref<AsyncOperation> (*)(std::string_view, LoadSceneMode)>(
                    &SceneManager::LoadSceneAsync),
                Script)
        .Defaults(LoadSceneMode::Single)
        .Method("UnloadSceneAsync", &SceneManager::UnloadSceneAsync, Script)
        .Method("MoveGameObjectToScene", &SceneManager::MoveGameObjectToScene, Script)
        .Method("DontDestroyOnLoad", &SceneManager::DontDestroyOnLoad, Script)
        .Field("activeSceneChanged", &SceneManager::activeSceneChanged, Script)
        .Field("sceneLoaded", &SceneManager::sceneLoaded, Script)
        .Field("sceneUnloaded", &SceneManager::sceneUnloaded, Script);
}

void SceneManager::SetSceneLoader(SceneLoader loader) {
    sceneLoader.Install(std::move(loader));
}

// The position in this list is the build index.
void SceneManager::SetBuildScenes(std::vector<std::string> paths) {
    State().buildScenes = std::move(paths);
}

int SceneManager::sceneCountInBuildSettings() {
    return static_cast<int>(State().buildScenes.size());
}

// Creates an untitled scene on demand, so the result is not null even when `state.active` is. This
// raises no `activeSceneChanged`.
Scene* SceneManager::GetActiveScene() {
    auto& state = State();
    if (state.active == nullptr) {
        // There is always an active scene to put new objects in.
        auto scene = MakeScene("Untitled");
        scene->m_Loaded = true;
        state.scenes.push_back(scene);
        state.active = scene.Get();
    }
    return state.active;
}

// Refuses null, a scene that is not loaded and the kept scene. Choosing the scene that is already
// active returns true without an event.
bool SceneManager::SetActiveScene(Scene* scene) {
    auto& state = State();
    if (scene == nullptr || !scene->isLoaded() || scene == state.keptScene.Get()) {
        return false;
    }
    Scene* previous = state.active;
    if (previous != scene) {
        state.active = scene;
        activeSceneChanged(previous, scene);
    }
    return true;
}

int SceneManager::sceneCount() {
    return static_cast<int>(State().scenes.size());
}

Scene* SceneManager::GetSceneAt(int index) {
    auto& scenes = State().scenes;
    if (index < 0 || index >= static_cast<int>(scenes.size())) {
        throw IndexError(
            Format("scene index {} is out of range ({} loaded)", index, scenes.size()));
    }
    return scenes[static_cast<size_t>(index)].Get();
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
    for (const Ref<Scene>& scene : State().scenes) {
        if (scene->name == name) {
            return scene.Get();
        }
    }
    return nullptr;
}

Scene* SceneManager::GetSceneByPath(std::string_view path) {
    for (const Ref<Scene>& scene : State().scenes) {
        if (scene->path() == path) {
            return scene.Get();
        }
    }
    return nullptr;
}

// Scenes from outside the build carry -1, so the test for a negative argument keeps -1 from
// matching one of them.
Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) {
    for (const Ref<Scene>& scene : State().scenes) {
        if (scene->buildIndex() == buildIndex && buildIndex >= 0) {
            return scene.Get();
        }
    }
    return nullptr;
}

Scene* SceneManager::CreateScene(std::string name) {
    if (GetSceneByName(name)) {
        throw InvalidOperationError(Format("a scene named \"{}\" is already loaded", name));
    }
    auto scene = MakeScene(name);
    // `MakeScene` has treated the name as a path and would turn "Arena.v2" into "Arena"; the full
    // name is put back here.
    scene->name = std::move(name);
    scene->m_Loaded = true;
    State().scenes.push_back(scene);
    return scene.Get();
}

namespace {

/// The build path and index of a scene named by build index, path or bare name.
std::pair<std::string, int> ResolveScene(std::string_view nameOrPath) {
    // The first match in build order wins: with "a/Main.scene" before "b/Main.scene", "Main" means
    // the former, and the latter needs its whole path.
    const auto& build = State().buildScenes;
    for (size_t i = 0; i < build.size(); ++i) {
        if (build[i] == nameOrPath || BaseName(build[i]) == nameOrPath) {
            return {build[i], static_cast<int>(i)};
        }
    }
    // An unknown name is no error here; it goes on as the path itself.
    return {std::string(nameOrPath), -1};
}

} // namespace

// A bad index throws here, before anything is queued; a good one only queues the load.
Ref<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    const auto& build = State().buildScenes;
    if (buildIndex < 0 || buildIndex >= static_cast<int>(build.size())) {
        throw ArgumentError(
            Format("no scene has build index {} ({} in the build)", buildIndex, build.size()));
    }
    auto operation = MakeRef<AsyncOperation>();
    State().pending.push_back(
        {build[static_cast<size_t>(buildIndex)], buildIndex, mode, operation});
    return operation;
}

Ref<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view nameOrPath, LoadSceneMode mode) {
    auto [path, index] = ResolveScene(nameOrPath);
    auto operation = MakeRef<AsyncOperation>();
    State().pending.push_back({std::move(path), index, mode, operation});
    return operation;
}

// The scene is not there yet when this returns. The dropped result does no harm, since the queue
// holds its own reference to the operation.
void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    LoadSceneAsync(buildIndex, mode);
}

void SceneManager::LoadScene(std::string_view nameOrPath, LoadSceneMode mode) {
    LoadSceneAsync(nameOrPath, mode);
}

void SceneManager::ProcessLoads() {
    auto& pending = State().pending;
    while (!pending.empty()) {
        if (!pending.front().operation->allowSceneActivation) {
            pending.front().operation->SetProgress(0.9f);
            return;
        }
        // Taken off the queue before it runs, because handlers may queue more loads; this same
        // loop then runs those too.
        PendingLoad load = std::move(pending.front());
        pending.pop_front();
        RunLoad(load);
    }
}

void SceneManager::RunLoad(PendingLoad& load) {
    auto& state = State();
    auto scene = MakeScene(load.path);
    scene->m_Path = load.path;
    scene->m_BuildIndex = load.buildIndex;
    // The previous active scene is reported even when the load unloads it, so it is kept until
    // the event has been raised.
    Ref<Scene> previous(state.active);
    std::vector<Ref<Scene>> old;
    if (load.mode == LoadSceneMode::Single) {
        // Copied before the new scene is added, so the new one is not unloaded with the others,
        // and because `Unload` erases from the list being walked.
        old = state.scenes;
    }
    state.scenes.push_back(scene);
    if (load.mode == LoadSceneMode::Single || state.active == nullptr) {
        // Active first: objects that destroy hooks make while the old scenes go land in it.
        state.active = scene.Get();
    }
    for (const Ref<Scene>& other : old) {
        if (other != state.keptScene) {
            Unload(*other);
        }
    }
    // A loader that throws a `std::exception` does not stop the load: the scene keeps the roots it
    // got so far, and the events and `Finish` still follow. With no loader installed the scene
    // gets no objects here.
    try {
        if (sceneLoader.filled()) {
            sceneLoader.get()(*scene, load.path);
        }
    } catch (const std::exception& error) {
        Log::WriteException(error);
    }
    scene->m_Loaded = true;
    // Objects wake once the whole scene is there.
    std::vector<Ref<GameObject>> roots(scene->Roots().begin(), scene->Roots().end());
    for (const Ref<GameObject>& root : roots) {
        root->SetSceneRecursive(scene.Get());
        root->RefreshActive();
    }
    Time::LevelLoaded();
    // An additive load beside an active scene usually leaves it active and raises nothing here.
    // Handlers run in the order `activeSceneChanged`, `sceneLoaded`, then the operation's
    // `completed`.
    if (state.active != previous.Get()) {
        activeSceneChanged(previous.Get(), state.active);
    }
    sceneLoaded(scene.Get(), load.mode);
    load.operation->Finish();
}

// Does not raise `activeSceneChanged`; callers compare the active scene before and after. The list
// may hold the last reference to the scene, hence the local one.
void SceneManager::Unload(Scene& scene) {
    auto& state = State();
    Ref<Scene> keep(&scene);
    // Off the list and inactive before any destroy hook runs, so that the objects those hooks
    // make (a lazy singleton) go to a scene that stays.
    scene.m_Loaded = false;
    scene.m_Unloaded = true;
    std::erase_if(state.scenes, [&](const Ref<Scene>& item) { return item.Get() == &scene; });
    // The first other loaded scene in list order takes over, never the kept one. If there is none,
    // `active` stays null until `GetActiveScene` or a load fills it. In a single load the new
    // scene is already active, so this is skipped.
    if (state.active == &scene) {
        state.active = nullptr;
        for (const Ref<Scene>& other : state.scenes) {
            if (other != state.keptScene && other->isLoaded()) {
                state.active = other.Get();
                break;
            }
        }
    }
    // Destroy hooks can add roots again, so the scene is emptied up to four times; the limit ends
    // a hook that makes a new object each time.
    for (int pass = 0; pass < 4 && scene.rootCount() > 0; ++pass) {
        std::vector<Ref<GameObject>> roots(scene.Roots().begin(), scene.Roots().end());
        for (const Ref<GameObject>& root : roots) {
            Object::DestroyImmediate(root.Get());
        }
    }
    // What destroy hooks keep adding to this very scene is cut loose rather than left pointing
    // at a scene that goes; the quit destroys loose objects.
    std::vector<Ref<GameObject>> left = scene.TakeRoots();
    for (const Ref<GameObject>& root : left) {
        root->SetSceneRecursive(nullptr);
        root->RefreshActive();
    }
    sceneUnloaded(&scene);
}

// The work is done before this returns, so the operation comes back finished, also when the scene
// was null, not loaded or the kept one and nothing was unloaded.
Ref<AsyncOperation> SceneManager::UnloadSceneAsync(Scene* scene) {
    auto operation = MakeRef<AsyncOperation>();
    auto& state = State();
    if (scene && scene->isLoaded() && scene != state.keptScene.Get()) {
        Ref<Scene> previous(state.active);
        Unload(*scene);
        if (state.active != previous.Get()) {
            activeSceneChanged(previous.Get(), state.active);
        }
    }
    operation->Finish();
    return operation;
}

void SceneManager::MoveGameObjectToScene(GameObject* object, Scene* scene) {
    if (object == nullptr || scene == nullptr || object->IsDestroyed()) {
        throw ArgumentNullError("MoveGameObjectToScene needs a live object and a scene");
    }
    if (scene->m_Unloaded) {
        throw InvalidOperationError(Format("the scene {} has been unloaded", scene->name));
    }
    if (object->transform()->parent()) {
        throw ArgumentError("only a root object can move to another scene");
    }
    if (object->scene() == scene) {
        return;
    }
    // `RemoveRoot` gives up the old scene's reference and its result is dropped here, so this one
    // carries the object over to the new list.
    Ref<GameObject> keep(object);
    bool wasInScene = object->scene() != nullptr;
    if (wasInScene) {
        object->scene()->RemoveRoot(*object);
    }
    scene->AddRoot(keep);
    object->SetSceneRecursive(scene);
    object->RefreshActive();
}

// Made on first use and listed like any other scene, so it counts in `sceneCount`.
Scene* SceneManager::DontDestroyOnLoadScene() {
    auto& state = State();
    if (!state.keptScene) {
        state.keptScene = MakeScene("DontDestroyOnLoad");
        state.keptScene->m_Loaded = true;
        state.scenes.push_back(state.keptScene);
    }
    return state.keptScene.Get();
}

void SceneManager::DontDestroyOnLoad(Object* object) {
    GameObject* target = dynamic_cast<GameObject*>(object);
    if (auto* component = dynamic_cast<Component*>(object)) {
        target = component->gameObject();
    }
    if (target == nullptr || target->IsDestroyed()) {
        return;
    }
    // Only roots can move between scenes, so a child or a component takes its whole hierarchy
    // along.
    GameObject* root = target->transform()->root()->gameObject();
    MoveGameObjectToScene(root, DontDestroyOnLoadScene());
}

void SceneManager::UnloadAll() {
    auto& state = State();
    // Destroy hooks may make objects, and with them a new active scene; a few passes take those
    // too, and then the rest is cut loose.
    for (int pass = 0; pass < 4 && !state.scenes.empty(); ++pass) {
        // Walks a copy from the newest scene to the oldest, since `Unload` erases from the real
        // list. The kept scene goes as well.
        std::vector<Ref<Scene>> scenes = state.scenes;
        for (auto it = scenes.rbegin(); it != scenes.rend(); ++it) {
            Unload(**it);
        }
    }
    for (const Ref<Scene>& scene : state.scenes) {
        std::vector<Ref<GameObject>> left = scene->TakeRoots();
        for (const Ref<GameObject>& root : left) {
            root->SetSceneRecursive(nullptr);
            root->RefreshActive();
        }
    }
    state.scenes.clear();
    state.keptScene.Reset();
    state.active = nullptr;
    state.pending.clear();
}

} // namespace Vantor
