/*
 * Checks two families of lazily made singletons, scene components read through Instance() and
 * plain objects read through GetSington(), together with the root object that parks others across
 * scene loads. The scene tests share a fixture that registers the types, installs a hand-driven
 * clock and shuts the engine down after each test, so a destroyed or cached instance does not
 * carry over into the next one. Construction counters are statics that outlive a test, so they are
 * compared with an earlier reading or counted from the process start. Engine messages are captured
 * and compared word for word.
 */
#include "shell/core/Singleton.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>

#include "LogCapture.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "shell/core/DontDestroyOnLoadRoot.h"
#include "shell/core/QJSingleton.h"
#include "shell/core/ShellCoreTypes.h"

namespace Vantor::SingletonTests {

/// A scene service.
class CellService : public QJSingleton<CellService> {
public:
    static void Describe(TypeBuilder<CellService>& type) { type.Base<Behaviour>(); }
    // Runs on for the whole process and is not reset, so a test reads it first and compares
    // afterwards.
    static inline int made = 0;
    CellService() { ++made; }
};

/// Reads a singleton from its own destroy hook, as managers do while the engine shuts down.
class LateReader : public Component {
public:
    static void Describe(TypeBuilder<LateReader>& type) { type.Base<Component>(); }
    static inline int reads = 0;
    // Null is both the starting value and the expected answer, so a null here proves something
    // only together with a check that reads went up.
    static inline CellService* found = nullptr;

protected:
    void OnDestroy() override {
        ++reads;
        found = CellService::Instance();
    }
};

namespace {

using LogTests::EngineLine;
using testing::ElementsAre;
using testing::IsEmpty;

/// Scene objects named `name` in the loaded scenes, active or not.
std::vector<GameObject*> ObjectsNamed(std::string_view name) {
    std::vector<GameObject*> found;
    for (GameObject* object : GameObject::All()) {
        // Destroyed objects are filtered out because a test may still hold a Ref to one.
        if (object->name == name && !object->IsDestroyed()) {
            found.push_back(object);
        }
    }
    return found;
}

class SceneSingletonTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterShellCoreTypes();
        Registry::Instance().Register<CellService>();
        Registry::Instance().Register<LateReader>();
        // Comes after the last Register call, since it closes the set of types for the scene work
        // that follows.
        Registry::Instance().Finish();
        SceneManager::SetBuildScenes({"scenes/start.scene", "scenes/town.scene"});
        Clock::Set(&m_Clock);
        Time::Reset();
    }
    void TearDown() override {
        // Runs before the clock is removed because destroy hooks execute here. The clock is a
        // member of the fixture, so the global pointer to it must be cleared before the fixture
        // dies.
        Engine::Shutdown();
        Clock::Set(nullptr);
    }
    void Frame() {
        // Time moves only here, by 1/60 of a second per step, which keeps runs independent of the
        // real clock.
        m_Clock.Advance(1.0 / 60);
        Engine::Step();
    }
    void ChangeScene() {
        // Index 1 is the second build scene, scenes/town.scene. The frame that follows gives the
        // engine a step to carry out the change before a test looks at the result.
        SceneManager::LoadScene(1);
        Frame();
    }

    LogTests::EngineLogCapture engine;

private:
    ManualClock m_Clock;
};

// --- The persistent root ------------------------------------------------------------------------

TEST_F(SceneSingletonTest, AddingNothingMakesNoRoot) {
    // The Ref keeps the destroyed object readable, so its parent can still be checked at the end.
    Ref<GameObject> gone = GameObject::Create("gone");
    Object::DestroyImmediate(gone.Get());
    DontDestroyOnLoadRoot::Add(nullptr);
    DontDestroyOnLoadRoot::Add(gone.Get());
    // Looks the root up by name, because calling Root() would create the very object that must be
    // absent.
    EXPECT_THAT(ObjectsNamed("DontDestroyOnLoadRoot"), IsEmpty());
    EXPECT_EQ(gone->transform()->parent(), nullptr);
}

TEST_F(SceneSingletonTest, AParkedObjectKeepsItsWorldPoseAndSurvivesASceneChange) {
    GameObject* root = DontDestroyOnLoadRoot::Root();
    // An offset and scaled root makes a careless reparenting visible. If the local values were
    // kept, (1, 2, 3) would land at (12, 4, 6) with scale 2. To stay in place the child needs
    // local position (-4.5, 1, 1.5) and scale 0.5.
    root->transform()->SetPosition(Vector3(10, 0, 0));
    root->transform()->SetLocalScale(Vector3(2, 2, 2));
    Ref<GameObject> manager = GameObject::Create("Manager");
    manager->transform()->SetPosition(Vector3(1, 2, 3));

    DontDestroyOnLoadRoot::Add(manager.Get());
    EXPECT_EQ(manager->transform()->parent(), root->transform());
    EXPECT_EQ(manager->transform()->position(), Vector3(1, 2, 3));
    EXPECT_EQ(manager->transform()->lossyScale(), Vector3(1, 1, 1));

    ChangeScene();
    EXPECT_TRUE(manager->IsAlive());
    EXPECT_EQ(DontDestroyOnLoadRoot::Root(), root);
    EXPECT_EQ(root->scene(), SceneManager::DontDestroyOnLoadScene());
}

TEST_F(SceneSingletonTest, DestroyTakesEveryParkedObjectAndTheNextRootIsNew) {
    // With no root yet, Destroy must neither fail nor create one.
    DontDestroyOnLoadRoot::Destroy();
    EXPECT_THAT(ObjectsNamed("DontDestroyOnLoadRoot"), IsEmpty());

    // Holding the old root lets its destroyed state be read and keeps its address from being
    // reused, so the later pointer comparison is meaningful.
    Ref<GameObject> first(DontDestroyOnLoadRoot::Root());
    Ref<GameObject> manager = GameObject::Create("Manager");
    DontDestroyOnLoadRoot::Add(manager.Get());
    DontDestroyOnLoadRoot::Destroy();
    Frame();
    EXPECT_TRUE(first->IsDestroyed());
    EXPECT_TRUE(manager->IsDestroyed());

    GameObject* second = DontDestroyOnLoadRoot::Root();
    EXPECT_NE(second, first.Get());
    EXPECT_EQ(second->name, "DontDestroyOnLoadRoot");
    EXPECT_THAT(ObjectsNamed("DontDestroyOnLoadRoot"), ElementsAre(second));
}

TEST_F(SceneSingletonTest, ARootDestroyedElsewhereIsMadeAgain) {
    Ref<GameObject> first(DontDestroyOnLoadRoot::Root());
    // Bypasses DontDestroyOnLoadRoot::Destroy, so the next Add has to notice by itself that the
    // earlier root is gone.
    Object::DestroyImmediate(first.Get());
    Ref<GameObject> manager = GameObject::Create("Manager");
    DontDestroyOnLoadRoot::Add(manager.Get());
    GameObject* second = DontDestroyOnLoadRoot::Root();
    EXPECT_NE(second, first.Get());
    EXPECT_EQ(manager->transform()->parent(), second->transform());
}

// --- Scene singletons ---------------------------------------------------------------------------

TEST_F(SceneSingletonTest, AnInstancePlacedInTheSceneIsFound) {
    Ref<GameObject> holder = GameObject::Create("cells");
    auto* placed = holder->AddComponent<CellService>();
    // Taken after AddComponent, so an unchanged count shows that the lookup constructed nothing.
    int made = CellService::made;
    EXPECT_EQ(CellService::Instance(), placed);
    EXPECT_EQ(CellService::made, made);
}

TEST_F(SceneSingletonTest, WithoutOneAnInstanceIsMadeOnceAndKeptAcrossScenes) {
    // A service on an inactive object does not count as found: Instance() makes its own, as the
    // generated object name below shows.
    Ref<GameObject> sleeping = GameObject::Create("sleeping");
    sleeping->SetActive(false);
    sleeping->AddComponent<CellService>();

    CellService* service = CellService::Instance();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->gameObject()->name, "(singleton) Vantor.SingletonTests.CellService");
    EXPECT_EQ(service->gameObject()->transform()->parent(), nullptr);
    ChangeScene();
    EXPECT_TRUE(service->IsAlive());
    EXPECT_EQ(CellService::Instance(), service);
    EXPECT_EQ(ObjectsNamed("(singleton) Vantor.SingletonTests.CellService").size(), 1u);
}

TEST_F(SceneSingletonTest, OnceAnInstanceIsDestroyedEveryReadWarnsAndAnswersNull) {
    CellService* service = CellService::Instance();
    Object::DestroyImmediate(service->gameObject());
    // Drops whatever was logged so far, leaving only the lines caused by the two reads.
    engine.lines.clear();
    EXPECT_EQ(CellService::Instance(), nullptr);
    EXPECT_EQ(CellService::Instance(), nullptr);
    const EngineLine warning{LogType::Warning,
                             "[QJSingleton] Instance 'Vantor.SingletonTests.CellService' already "
                             "destroyed on application quit. Won't create again - returning null."};
    EXPECT_THAT(engine.lines, ElementsAre(warning, warning));
    EXPECT_THAT(ObjectsNamed("(singleton) Vantor.SingletonTests.CellService"), IsEmpty());
}

TEST_F(SceneSingletonTest, TwoInstancesAtTheFirstLookAreReportedOnce) {
    Ref<GameObject> a = GameObject::Create("a");
    Ref<GameObject> b = GameObject::Create("b");
    auto* first = a->AddComponent<CellService>();
    auto* second = b->AddComponent<CellService>();
    CellService* found = CellService::Instance();
    // Either component is acceptable, but the choice must then stick for later reads.
    EXPECT_TRUE(found == first || found == second);
    EXPECT_EQ(CellService::Instance(), found);
    // Two reads give one error, because the duplicate check belongs to the first look and the
    // second read returns the remembered instance.
    EXPECT_THAT(engine.lines,
                ElementsAre(EngineLine{LogType::Error,
                                       "[QJSingleton] Something went really wrong  - there should "
                                       "never be more than 1 singleton! Reopenning the scene "
                                       "might fix it."}));
}

TEST_F(SceneSingletonTest, AReadDuringShutdownMakesNothing) {
    GameObject::Create("reader")->AddComponent<LateReader>();
    GameObject::Create("kept")->AddComponent<LateReader>();
    // One reader stays in the loaded scene and the other moves to the persistent one, so two reads
    // prove that shutdown runs the destroy hooks in both.
    SceneManager::DontDestroyOnLoad(ObjectsNamed("kept").front());
    LateReader::reads = 0;
    int made = CellService::made;

    Engine::Shutdown();
    EXPECT_EQ(LateReader::reads, 2);
    EXPECT_EQ(LateReader::found, nullptr);
    EXPECT_EQ(CellService::made, made);
    EXPECT_THAT(GameObject::All(), IsEmpty());
    // The engine starts again afterwards, with nothing left over.
    Frame();
    // The refusal to create ends with the shutdown; a restarted engine gets a fresh instance.
    EXPECT_NE(CellService::Instance(), nullptr);
}

// --- Plain singletons ---------------------------------------------------------------------------

struct Counted : Singleton<Counted> {
    // Atomic because a broken singleton could run this constructor on several threads at once.
    static inline std::atomic<int> made = 0;
    Counted() { ++made; }
};

struct Failing : Singleton<Failing> {
    static inline int attempts = 0;
    Failing() {
        // Only the first construction in the process throws; later ones succeed.
        if (++attempts == 1) {
            throw std::runtime_error("not yet");
        }
    }
};

struct SelfReading : Singleton<SelfReading> {
    // Asks for the instance while it is still being built, which must raise an error instead of
    // recursing or waiting on itself.
    SelfReading() { GetSington(); }
};

/// A shared object: a Ref that a caller takes and drops must not free it.
struct SharedSystem : Object, Singleton<SharedSystem> {};

TEST(SingletonTest, TheInstanceIsMadeOnceAcrossThreads) {
    std::vector<std::thread> threads;
    // Sized before the threads start and not resized later, so each thread writes its own slot
    // without a lock.
    std::vector<Counted*> seen(8);
    for (size_t i = 0; i < seen.size(); ++i) {
        threads.emplace_back([&seen, i] { seen[i] = &Counted::GetSington(); });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(Counted::made, 1);
    for (Counted* instance : seen) {
        EXPECT_EQ(instance, &Counted::GetSington());
    }
}

TEST(SingletonTest, AFailedConstructionIsTriedAgain) {
    EXPECT_THROW(Failing::GetSington(), std::runtime_error);
    Failing& instance = Failing::GetSington();
    EXPECT_EQ(&Failing::GetSington(), &instance);
    // The first read throws, the second constructs, and the third reuses the result, hence 2
    // attempts for three reads.
    EXPECT_EQ(Failing::attempts, 2);
}

TEST(SingletonTest, AConstructorAskingForItsOwnInstanceRaises) {
    EXPECT_THROW(SelfReading::GetSington(), InvalidOperationError);
}

TEST(SingletonTest, ASharedObjectOutlivesTheRefsOfItsCallers) {
    SharedSystem* system = &SharedSystem::GetSington();
    { Ref<SharedSystem> held(system); }
    EXPECT_EQ(&SharedSystem::GetSington(), system);
    // The temporary Ref has added and released its count, so what remains is the reference held by
    // the singleton itself.
    EXPECT_GE(system->RefCount(), 1);
}

} // namespace
} // namespace Vantor::SingletonTests
