#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SceneTest.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> g_Events;

/// Notes when it wakes and goes, and what it can see of its scene when it wakes.
class ScenePiece : public Component {
public:
    static void Describe(TypeBuilder<ScenePiece>& type) { type.Base<Component>(); }

protected:
    // The root count shows whether the scene was complete. If objects woke while the loader was
    // still running, the first would see 1 root and not 2.
    void Awake() override {
        g_Events.push_back(Format("awake {} seeing {} roots", gameObject()->name,
                                  gameObject()->scene()->rootCount()));
    }
    void OnDestroy() override { g_Events.push_back("destroy " + gameObject()->name); }
};

// The active scene may be null on either side of a change, as before the first load.
std::string NameOf(Scene* scene) {
    return scene ? scene->name : "none";
}

class SceneManagerTest : public Testing::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Register<ScenePiece>();
        g_Events.clear();
        // A scene's place in this list is its build index, from 0 to 2.
        SceneManager::SetBuildScenes(
            {"scenes/menu.scene", "scenes/level.scene", "scenes/hud.scene"});
        // Each scene holds two pieces named after it.
        SceneManager::SetSceneLoader([](Scene& scene, std::string_view path) {
            g_Events.push_back(Format("load {}", path));
            for (int i = 1; i <= 2; ++i) {
                // The scene is passed explicitly because it is not the active one while it is
                // being filled.
                GameObject::Create(Format("{}{}", scene.name, i), &scene)
                    ->AddComponent<ScenePiece>();
            }
        });
        SceneManager::activeSceneChanged.Add([](Scene* from, Scene* to) {
            g_Events.push_back(Format("active {} -> {}", NameOf(from), NameOf(to)));
        });
        SceneManager::sceneLoaded.Add([](Scene* scene, LoadSceneMode mode) {
            g_Events.push_back(Format("loaded {} {}", scene->name,
                                      mode == LoadSceneMode::Single ? "single" : "additive"));
        });
        SceneManager::sceneUnloaded.Add(
            [](Scene* scene) { g_Events.push_back("unloaded " + scene->name); });
    }
    // The events are static and SetUp adds its handlers for each test, so they are cleared here.
    // Doing it before the base class shuts the engine down also keeps that shutdown from calling
    // them.
    void TearDown() override {
        SceneManager::activeSceneChanged.Clear();
        SceneManager::sceneLoaded.Clear();
        SceneManager::sceneUnloaded.Clear();
        SceneManager::SetSceneLoader(nullptr);
        SceneTest::TearDown();
    }

    // Names in the manager's own order. The scene for kept objects is listed too, once it exists.
    static std::vector<std::string> Loaded() {
        std::vector<std::string> names;
        for (int i = 0; i < SceneManager::sceneCount(); ++i) {
            names.push_back(SceneManager::GetSceneAt(i)->name);
        }
        return names;
    }
};

TEST_F(SceneManagerTest, ScenesLoadByBuildIndexPathOrNameAtTheNextFrame) {
    struct Case {
        std::function<void()> load;
        const char* path;
        int buildIndex;
    };
    // A bare name finds the listed path with that file name, so "menu" loads scenes/menu.scene. A
    // path outside the list still loads, but with build index -1.
    const Case cases[] = {
        {[] { SceneManager::LoadScene(1); }, "scenes/level.scene", 1},
        {[] { SceneManager::LoadScene("scenes/hud.scene"); }, "scenes/hud.scene", 2},
        {[] { SceneManager::LoadScene("menu"); }, "scenes/menu.scene", 0},
        {[] { SceneManager::LoadScene("extra/loose.scene"); }, "extra/loose.scene", -1},
    };
    for (const Case& c : cases) {
        c.load();
        // The request alone must not create the scene yet.
        EXPECT_EQ(SceneManager::GetSceneByPath(c.path), nullptr) << c.path;
        Frame();
        Scene* scene = SceneManager::GetSceneByPath(c.path);
        ASSERT_NE(scene, nullptr) << c.path;
        EXPECT_EQ(scene->buildIndex(), c.buildIndex);
        EXPECT_TRUE(scene->isLoaded());
        EXPECT_EQ(SceneManager::GetActiveScene(), scene);
        if (c.buildIndex >= 0) {
            EXPECT_EQ(SceneManager::GetSceneByBuildIndex(c.buildIndex), scene);
        }
        EXPECT_EQ(SceneManager::sceneCount(), 1) << "a single load replaces the others";
    }
    // The list has three entries, so 3 is one past its end. Bad indexes fail in the call itself,
    // not in the next frame.
    EXPECT_THROW(SceneManager::LoadScene(3), ArgumentError);
    EXPECT_THROW(SceneManager::LoadScene(-1), ArgumentError);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(SceneManagerTest, SingleReplacesAdditiveAddsAndObjectsWakeOnceTheSceneIsWhole) {
    SceneManager::LoadScene(0);
    Frame();
    EXPECT_THAT(g_Events, ElementsAre("load scenes/menu.scene", "awake menu1 seeing 2 roots",
                                      "awake menu2 seeing 2 roots", "active none -> menu",
                                      "loaded menu single"));
    g_Events.clear();
    SceneManager::LoadScene(2, LoadSceneMode::Additive);
    Frame();
    EXPECT_THAT(Loaded(), ElementsAre("menu", "hud"));
    EXPECT_EQ(NameOf(SceneManager::GetActiveScene()), "menu");
    // No change of the active scene is listed: an additive load leaves it alone when there is one.
    EXPECT_THAT(g_Events, ElementsAre("load scenes/hud.scene", "awake hud1 seeing 2 roots",
                                      "awake hud2 seeing 2 roots", "loaded hud additive"));
    g_Events.clear();
    // Both loaded scenes have to go, the additive one included. The change from menu to level is
    // reported after menu was unloaded, so the handler can still read the old scene's name at that
    // point.
    SceneManager::LoadScene(1);
    Frame();
    EXPECT_THAT(Loaded(), ElementsAre("level"));
    // The old scenes go (with their objects' destroy hooks) before the new one is filled.
    EXPECT_THAT(g_Events,
                ElementsAre("destroy menu1", "destroy menu2", "unloaded menu", "destroy hud1",
                            "destroy hud2", "unloaded hud", "load scenes/level.scene",
                            "awake level1 seeing 2 roots", "awake level2 seeing 2 roots",
                            "active menu -> level", "loaded level single"));
    ExpectConsistentWorld();
}

// The second load could finish at once but stays behind the held first one, so loads complete in
// the order of their requests.
TEST_F(SceneManagerTest, AnAsynchronousLoadWaitsForActivationAndQueuesTheRest) {
    Ref<AsyncOperation> first = SceneManager::LoadSceneAsync(1, LoadSceneMode::Additive);
    Ref<AsyncOperation> second = SceneManager::LoadSceneAsync("hud", LoadSceneMode::Additive);
    first->allowSceneActivation = false;
    int completions = 0;
    first->completed.Add([&](AsyncOperation* operation) {
        ++completions;
        EXPECT_TRUE(operation->isDone());
    });
    Frames(3);
    EXPECT_FALSE(first->isDone());
    // A held load stops at 0.9 and reaches 1 only when it is activated.
    EXPECT_FLOAT_EQ(first->progress(), 0.9f);
    EXPECT_FALSE(second->isDone());
    EXPECT_EQ(SceneManager::GetSceneByName("level"), nullptr);

    first->allowSceneActivation = true;
    // One frame is enough for both, since releasing the first also frees the queue behind it.
    Frame();
    EXPECT_TRUE(first->isDone());
    EXPECT_TRUE(second->isDone());
    EXPECT_FLOAT_EQ(first->progress(), 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(Loaded(), ElementsAre("level", "hud"));
    // Another frame shows that the completion event is raised once and not again for a finished
    // operation.
    Frame();
    EXPECT_EQ(completions, 1);
}

TEST_F(SceneManagerTest, ObjectsKeptAcrossLoadsSurviveSingleLoads) {
    SceneManager::LoadScene(0);
    Frame();
    GameObject* menu1 = GameObject::Find("menu1");
    // Not part of the loaded file: it only gives the kept object a hierarchy.
    auto child = GameObject::Create("child");
    child->transform()->SetParent(menu1->transform());
    // Keeping a child keeps its whole hierarchy.
    SceneManager::DontDestroyOnLoad(child.Get());
    EXPECT_EQ(menu1->scene(), SceneManager::DontDestroyOnLoadScene());
    EXPECT_EQ(child->scene(), SceneManager::DontDestroyOnLoadScene());

    SceneManager::LoadScene(1);
    Frame();
    EXPECT_FALSE(menu1->IsDestroyed());
    EXPECT_EQ(GameObject::Find("menu1/child"), child.Get());
    // The sibling that was not kept went with its scene.
    EXPECT_EQ(GameObject::Find("menu2"), nullptr);
    EXPECT_THAT(Loaded(), ElementsAre("DontDestroyOnLoad", "level"));
    // The kept scene is never the active one.
    EXPECT_FALSE(SceneManager::SetActiveScene(SceneManager::DontDestroyOnLoadScene()));
    EXPECT_EQ(NameOf(SceneManager::GetActiveScene()), "level");
    ExpectConsistentWorld();
}

TEST_F(SceneManagerTest, TheActiveSceneEventFollowsEveryChange) {
    SceneManager::LoadScene(0);
    Frame();
    SceneManager::LoadScene(1, LoadSceneMode::Additive);
    Frame();
    g_Events.clear();

    Scene* menu = SceneManager::GetSceneByName("menu");
    Scene* level = SceneManager::GetSceneByName("level");
    // Succeeds for a loaded scene even if it is active already, and returns false for null.
    EXPECT_TRUE(SceneManager::SetActiveScene(level));
    EXPECT_TRUE(SceneManager::SetActiveScene(level)); // No change, no event.
    EXPECT_FALSE(SceneManager::SetActiveScene(nullptr));
    // Takes effect within the call, unlike a load. The active scene is being unloaded, so the
    // remaining one takes its place, and that is reported after the unloading.
    SceneManager::UnloadSceneAsync(level);
    EXPECT_EQ(SceneManager::GetActiveScene(), menu);
    EXPECT_THAT(g_Events, ElementsAre("active menu -> level", "destroy level1", "destroy level2",
                                      "unloaded level", "active level -> menu"));

    // A handler may unsubscribe itself, or others, while the event is raised.
    int calls = 0;
    // Declared before the handlers and filled after them, since they capture it by reference and
    // call it only when the event is raised.
    std::function<void()> removeAll;
    SceneManager::activeSceneChanged.Add([&](Scene*, Scene*) {
        ++calls;
        removeAll();
    });
    SceneManager::activeSceneChanged.Add([&](Scene*, Scene*) { ++calls; });
    removeAll = [] { SceneManager::activeSceneChanged.Clear(); };
    SceneManager::LoadScene(2);
    Frame();
    // The first handler clears the whole list, itself included, but the second is still called for
    // the change under way. The later load finds no handlers and leaves the count at 2.
    EXPECT_EQ(calls, 2);
    SceneManager::LoadScene(0);
    Frame();
    EXPECT_EQ(calls, 2);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(SceneManagerTest, UnloadedScenesTakeNothingIn) {
    // The reference keeps the scene object valid after its unloading, so the calls below can still
    // be given it.
    Ref<Scene> extra(SceneManager::CreateScene("extra"));
    auto object = GameObject::Create("loose");
    SceneManager::UnloadSceneAsync(extra.Get());
    EXPECT_FALSE(extra->isLoaded());
    EXPECT_THROW(SceneManager::MoveGameObjectToScene(object.Get(), extra.Get()),
                 InvalidOperationError);
    EXPECT_THROW(GameObject::Create("late", extra.Get()), InvalidOperationError);
    EXPECT_THROW(SceneManager::CreateScene("Untitled"), InvalidOperationError);
    // The refused calls must leave nothing half done, such as an object linked to a scene that is
    // gone.
    ExpectConsistentWorld();
}

} // namespace
} // namespace Vantor
