/*
 * Checks three ways of sharing one object (a component, a plain class and a data asset) and the
 * JSON helpers that store maps and lists. The fixture registers the types, installs a manual clock
 * and tears down in reverse, so a test can step the engine by exact frames. The singleton tests
 * run one cycle: null at first, made on Init or the first Instance call, and null again after
 * Shutdown. The serialization test needs no engine and stands outside the fixture.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Error.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneTypes.h"
#include "toolkit/JsonUtils.h"
#include "toolkit/Singletons.h"

namespace Vantor::ToolkitSingletons {

/// Counts its hooks.
class Manager final : public QKToolKit::Utilities::ComponentSingleton<Manager> {
public:
    static void Describe(TypeBuilder<Manager>& type) { type.Base<Behaviour>(); }
    void OnInit() override { ++inits; }
    void OnBeforeDestroy() override { ++destroys; }
    // Static, so the counts outlive the components whose hooks raise them. Nothing resets them, so
    // an exact count of 1 holds only for the first test in the process that makes a Manager.
    static inline int inits = 0;
    static inline int destroys = 0;
};

class Settings final : public QKToolKit::Utilities::Singleton<Settings> {
public:
    void OnInit() override { ++inits; }
    // Kept per object, unlike Manager's counters, so reading 1 through Instance() shows that the
    // hook ran once on that very object.
    int inits = 0;
};

class Table final : public QKToolKit::Utilities::DataAssetSingleton<Table> {
public:
    static void Describe(TypeBuilder<Table>& type) { type.Base<DataAsset>(); }
};

} // namespace Vantor::ToolkitSingletons

namespace Vantor::QKToolKit::Utilities {
namespace {

using namespace ToolkitSingletons;

int ObjectsNamed(std::string_view name) {
    int count = 0;
    for (GameObject* object : GameObject::All()) {
        // The bool adds 0 or 1. An object that is already destroyed but still listed is not
        // counted.
        count += object->name == name && !object->IsDestroyed();
    }
    return count;
}

class SingletonsTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterSceneTypes();
        Registry::Instance().Register<Manager>();
        Registry::Instance().Register<Table>();
        // Finish comes after the last Register call, since it closes the registration.
        Registry::Instance().Finish();
        Clock::Set(&m_Clock);
        Time::Reset();
    }
    void TearDown() override {
        Manager::Shutdown();
        Engine::Shutdown();
        // The clock is a member of the fixture, so the global pointer has to be cleared before the
        // fixture goes away.
        Clock::Set(nullptr);
    }
    void Frame() {
        // Time moves before the step, so the frame sees a sixtieth of a second gone by.
        m_Clock.Advance(1.0 / 60);
        Engine::Step();
    }

private:
    ManualClock m_Clock;
};

TEST_F(SingletonsTest, AComponentSingletonIsMadeOnce) {
    EXPECT_TRUE(Manager::IsNull());
    Manager* first = Manager::Instance();
    Manager* second = Manager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(ObjectsNamed("Manager"), 1);
    EXPECT_EQ(first->gameObject()->scene(), SceneManager::DontDestroyOnLoadScene());
    Manager::Init();
    EXPECT_EQ(Manager::inits, 1);

    Manager::Shutdown();
    EXPECT_TRUE(Manager::IsNull());
    EXPECT_EQ(Manager::destroys, 1);
    // One frame passes before the count, so the check holds whether the object goes at once or at
    // the end of the frame.
    Frame();
    EXPECT_EQ(ObjectsNamed("Manager"), 0);
    EXPECT_NE(Manager::Instance(), nullptr);
    EXPECT_EQ(ObjectsNamed("Manager"), 1);

    // A later-made component takes over; an object named after the full name is used.
    Ref<GameObject> other = GameObject::Create("Vantor.ToolkitSingletons.Manager");
    auto* later = other->AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), later);
}

TEST_F(SingletonsTest, PlainAndDataAssetSingletons) {
    EXPECT_TRUE(Settings::IsNull());
    Settings::Init();
    EXPECT_FALSE(Settings::IsNull());
    EXPECT_EQ(Settings::Instance().inits, 1);
    Settings direct; // Every construction becomes the shared instance.
    EXPECT_EQ(&Settings::Instance(), &direct);
    Settings::Shutdown();
    EXPECT_TRUE(Settings::IsNull());

    EXPECT_TRUE(Table::IsNull());
    Table& table = Table::Instance();
    EXPECT_EQ(&Table::Instance(), &table);
    Table::Shutdown();
    EXPECT_TRUE(Table::IsNull());
}

TEST(Serialization, MapsRoundTripThroughRecordJson) {
    OrderedMap<std::string, int32_t> map{{"b", 2}, {"a", 1}, {"c", 3}};
    std::string json = JsonUtils::DictionaryToJson(map);
    // Keys keep the order in which they were inserted, not a sorted one.
    EXPECT_EQ(json, R"({"_keys":["b","a","c"],"_values":[2,1,3]})");
    EXPECT_EQ((JsonUtils::JsonToDictionary<std::string, int32_t>(json)), map);
    // Pairs stop at the shorter list: three keys with two values give x and y, and z is dropped.
    auto shorter = JsonUtils::JsonToDictionary<std::string, int32_t>(
        R"({"_keys":["x","y","z"],"_values":[1,2]})");
    EXPECT_EQ(shorter, (OrderedMap<std::string, int32_t>{{"x", 1}, {"y", 2}}));
    // A repeated key is an error; the second value does not replace the first.
    EXPECT_THROW((JsonUtils::JsonToDictionary<std::string, int32_t>(
                     R"({"_keys":["x","x"],"_values":[1,2]})")),
                 KeyError);

    std::vector<float> list = {1.5f, 2};
    std::string listJson = JsonUtils::ListToJson(list, true);
    EXPECT_NE(listJson.find('\n'), std::string::npos);
    EXPECT_EQ(JsonUtils::JsonToList<float>(listJson), list);
    EXPECT_THROW(JsonUtils::JsonToList<float>("{"), ParseError);
}

} // namespace
} // namespace Vantor::QKToolKit::Utilities
