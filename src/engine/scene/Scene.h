#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/reflect/Event.h"
#include "engine/reflect/Object.h"

namespace Vantor {

class GameObject;

enum class LoadSceneMode : int32_t { Single = 0, Additive = 1 };

/// A loaded scene: a named set of root objects. Objects kept across loads live in a scene of
/// their own that is never unloaded.
class Scene final : public Object {
public:
    static void Describe(TypeBuilder<Scene>& type);

    Scene();
    ~Scene() override;

    const std::string& path() const noexcept { return m_Path; }
    int buildIndex() const noexcept { return m_BuildIndex; }
    bool isLoaded() const noexcept { return m_Loaded; }
    int rootCount() const noexcept { return static_cast<int>(m_Roots.size() - m_RootHoles); }
    std::span<const Ref<GameObject>> Roots() const noexcept {
        CloseRootHoles();
        return m_Roots;
    }
    std::vector<GameObject*> GetRootGameObjects() const;

private:
    friend class SceneManager;
    friend class GameObject;
    friend class Transform;

    void AddRoot(Ref<GameObject> object, size_t index);
    void AddRoot(Ref<GameObject> object) { AddRoot(std::move(object), m_Roots.size()); }
    Ref<GameObject> RemoveRoot(GameObject& object);
    int RootIndex(const GameObject& object) const;
    /// Moves the roots up over the holes that removals left, keeping their order.
    void CloseRootHoles() const noexcept;
    /// Empties the list of roots and gives what it held.
    std::vector<Ref<GameObject>> TakeRoots();

    std::string m_Path;
    int m_BuildIndex = -1;
    bool m_Loaded = false;
    bool m_Unloaded = false; ///< Gone for good: nothing may be put in it.
    // A removed root leaves an empty place, closed up the next time the roots are read, so that
    // tearing down many roots costs each the same, however many there are.
    mutable std::vector<Ref<GameObject>> m_Roots;
    mutable size_t m_RootHoles = 0;
};

/// A piece of work that finishes in a later frame: a scene load, an asset load, a request.
class AsyncOperation : public Object {
public:
    static void Describe(TypeBuilder<AsyncOperation>& type);

    bool isDone() const noexcept { return m_Done; }
    float progress() const noexcept { return m_Progress; }
    int priority = 0;
    /// A scene load waits at 0.9 while this is false.
    bool allowSceneActivation = true;
    /// Raised once, when it finishes; a handler added after that runs at the next frame.
    Event<void(AsyncOperation*)> completed;

    void SetProgress(float progress) noexcept { m_Progress = progress; }
    /// Marks it done and raises `completed`.
    void Finish();

private:
    bool m_Done = false;
    float m_Progress = 0.0f;
};

/// The scenes that are loaded, the active one, and loading by build index or by path.
class SceneManager {
public:
    static void Describe(TypeBuilder<SceneManager>& type);

    /// Fills a new scene with the content stored under a path; installed by the content layer.
    using SceneLoader = std::function<void(Scene& scene, std::string_view path)>;
    static void SetSceneLoader(SceneLoader loader);
    /// The scenes of the build, by index.
    static void SetBuildScenes(std::vector<std::string> paths);
    static int sceneCountInBuildSettings();

    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    static int sceneCount();
    static Scene* GetSceneAt(int index);
    static Scene* GetSceneByName(std::string_view name);
    static Scene* GetSceneByPath(std::string_view path);
    static Scene* GetSceneByBuildIndex(int buildIndex);
    static Scene* CreateScene(std::string name);

    /// Loads at the next frame's start; `Single` first unloads every other scene.
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(std::string_view nameOrPath, LoadSceneMode mode = LoadSceneMode::Single);
    static Ref<AsyncOperation> LoadSceneAsync(int buildIndex,
                                              LoadSceneMode mode = LoadSceneMode::Single);
    static Ref<AsyncOperation> LoadSceneAsync(std::string_view nameOrPath,
                                              LoadSceneMode mode = LoadSceneMode::Single);
    static Ref<AsyncOperation> UnloadSceneAsync(Scene* scene);

    static void MoveGameObjectToScene(GameObject* object, Scene* scene);
    /// Keeps a root object (or the root of the given one) across scene loads.
    static void DontDestroyOnLoad(Object* object);
    static Scene* DontDestroyOnLoadScene();

    static Event<void(Scene*, Scene*)> activeSceneChanged;
    static Event<void(Scene*, LoadSceneMode)> sceneLoaded;
    static Event<void(Scene*)> sceneUnloaded;

    /// The engine's part: runs the loads that are due.
    static void ProcessLoads();
    /// Unloads every scene (at quit).
    static void UnloadAll();

private:
    static void Unload(Scene& scene);
    static void RunLoad(struct PendingLoad& load);
};

} // namespace Vantor
