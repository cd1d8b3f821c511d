/*
 * Checks two singleton bases that make their instance on the first read: one parks its object
 * under a persistent root, the other keeps a root object of its own. The fixture registers the
 * types, installs a hand-driven clock and advances the engine frame by frame. The tests then
 * follow an instance through scene loads, duplicates, destruction and engine shutdown. Counters in
 * static members outlive the objects, so destroy hooks can be checked after the objects are gone.
 */
#include "stage/SingletonDontDestroy.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "shell/core/DontDestroyOnLoadRoot.h"
#include "shell/core/ShellCoreTypes.h"

namespace Vantor::StageTests {

/// A manager parked under the persistent root, which counts its own destroy hooks.
class DialogueManager : public SingletonDontDestroy<DialogueManager> {
public:
    static void Describe(TypeBuilder<DialogueManager>& type) { type.Base<Behaviour>(); }
    // Kept across tests, so a test compares it with a value read beforehand instead of with zero.
    static inline int destroyed = 0;

protected:
    void OnDestroy() override {
        ++destroyed;
        // This override replaces the base hook, which would not run for this class without the
        // explicit call.
        SingletonDontDestroy::OnDestroy();
    }
};

/// A manager on a root object of its own.
class EventManager : public DovuDurizuvizu::Singleton<EventManager> {
public:
    static void Describe(TypeBuilder<EventManager>& type) { type.Base<Behaviour>(); }
};

/// Reads both managers from its destroy hook, as scene objects do while the engine shuts down.
class LateReader : public Component {
public:
    static void Describe(TypeBuilder<LateReader>& type) { type.Base<Component>(); }
    static inline int reads = 0;
    static inline bool foundAny = false;

protected:
    void OnDestroy() override {
        ++reads;
        // Reading current() normally creates a missing instance, so this is the call that must
        // answer null during shutdown. Once something was found the flag stays true and the
        // managers are not read again.
        foundAny = foundAny || DialogueManager::current() || EventManager::current();
    }
};

namespace {

using testing::IsEmpty;

std::vector<GameObject*> ObjectsNamed(std::string_view name) {
    std::vector<GameObject*> found;
    for (GameObject* object : GameObject::All()) {
        // Destroyed objects are filtered out, so the size checks count live instances alone.
        if (object->name == name && !object->IsDestroyed()) {
            found.push_back(object);
        }
    }
    return found;
}

class KeptSingletonTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterShellCoreTypes();
        Registry::Instance().Register<DialogueManager>();
        Registry::Instance().Register<EventManager>();
        Registry::Instance().Register<LateReader>();
        // Finish closes the registration, so it comes after the last Register call.
        Registry::Instance().Finish();
        SceneManager::SetBuildScenes({"scenes/start.scene", "scenes/town.scene"});
        Clock::Set(&m_Clock);
        Time::Reset();
    }
    void TearDown() override {
        // The engine is shut down while the clock is still installed, and the clock is then
        // detached because m_Clock dies with the fixture.
        Engine::Shutdown();
        Clock::Set(nullptr);
    }
    void Frame() {
        m_Clock.Advance(1.0 / 60);
        Engine::Step();
    }

private:
    ManualClock m_Clock;
};

TEST_F(KeptSingletonTest, TwoReadsShareOneInstanceOnOneObject) {
    DialogueManager* first = DialogueManager::current();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(DialogueManager::current(), first);
    EXPECT_EQ(ObjectsNamed("DialogueManager").size(), 1u);
    EventManager* other = EventManager::current();
    EXPECT_EQ(EventManager::current(), other);
    EXPECT_EQ(ObjectsNamed("EventManager").size(), 1u);
}

TEST_F(KeptSingletonTest, EachBaseKeepsItsObjectInItsOwnWay) {
    DialogueManager* parked = DialogueManager::current();
    EventManager* own = EventManager::current();
    EXPECT_EQ(parked->transform()->parent(), DontDestroyOnLoadRoot::Root()->transform());
    EXPECT_EQ(own->transform()->parent(), nullptr);
    EXPECT_EQ(own->gameObject()->scene(), SceneManager::DontDestroyOnLoadScene());

    // Index 1 is the town scene in the list given to SetBuildScenes. The frame lets the load take
    // effect before survival is checked.
    SceneManager::LoadScene(1);
    Frame();
    EXPECT_TRUE(parked->IsAlive());
    EXPECT_TRUE(own->IsAlive());
    EXPECT_EQ(DialogueManager::current(), parked);
    EXPECT_EQ(EventManager::current(), own);
}

TEST_F(KeptSingletonTest, ASecondInstanceDestroysItsOwnObjectAtOnce) {
    DialogueManager* current = DialogueManager::current();
    // The Ref keeps the object readable, so IsDestroyed can be asked after AddComponent has
    // already destroyed it.
    Ref<GameObject> intruder = GameObject::Create("intruder");
    intruder->AddComponent<DialogueManager>();
    EXPECT_TRUE(intruder->IsDestroyed());
    EXPECT_TRUE(current->IsAlive());
    EXPECT_EQ(DialogueManager::current(), current);
}

// Here the placed component exists before the first read. It is neither adopted nor destroyed:
// current() makes another, and the two live side by side.
TEST_F(KeptSingletonTest, AnInstanceMadeAnotherWayIsNotTheCurrentOne) {
    Ref<GameObject> placed = GameObject::Create("placed");
    auto* own = placed->AddComponent<DialogueManager>();
    DialogueManager* current = DialogueManager::current();
    EXPECT_NE(current, own);
    EXPECT_TRUE(own->IsAlive());
    // Destroying the placed one leaves the current one in its place.
    Object::DestroyImmediate(placed.Get());
    EXPECT_EQ(DialogueManager::current(), current);
}

TEST_F(KeptSingletonTest, AfterItsDestructionANewInstanceIsMadeUnderTheSameName) {
    // Both Refs hold on to the old component and object. Their addresses therefore cannot be
    // reused, and the inequality checks below prove that new ones were made.
    Ref<DialogueManager> first(DialogueManager::current());
    Ref<GameObject> firstObject(first->gameObject());
    int destroyed = DialogueManager::destroyed;
    DontDestroyOnLoadRoot::Destroy();
    Frame();
    EXPECT_EQ(DialogueManager::destroyed, destroyed + 1);
    EXPECT_TRUE(first->IsDestroyed());

    DialogueManager* second = DialogueManager::current();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first.Get());
    EXPECT_NE(second->gameObject(), firstObject.Get());
    EXPECT_EQ(second->gameObject()->name, "DialogueManager");
    EXPECT_EQ(second->transform()->parent(), DontDestroyOnLoadRoot::Root()->transform());
}

TEST_F(KeptSingletonTest, AReadDuringShutdownMakesNothing) {
    GameObject::Create("reader")->AddComponent<LateReader>();
    LateReader::reads = 0;
    LateReader::foundAny = false;
    // Shut down inside the test so that the hook's results can be read; TearDown then does it a
    // second time, which has to be harmless.
    Engine::Shutdown();
    EXPECT_EQ(LateReader::reads, 1);
    EXPECT_FALSE(LateReader::foundAny);
    EXPECT_THAT(GameObject::All(), IsEmpty());
    // Shutdown is not final: after another frame a read makes an instance again.
    Frame();
    EXPECT_NE(DialogueManager::current(), nullptr);
}

} // namespace
} // namespace Vantor::StageTests
