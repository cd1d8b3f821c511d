/*
 * Tests the listener components that scenes attach to data objects: typed value listeners, event
 * listeners and triggers, the component that finds a data object to write to, and the one that
 * watches registered scene objects. Small recording subclasses turn each callback into a line in
 * one shared list, which the fixture's Heard returns and empties. Tests spawn a listener, set its
 * key, bind it and then change the data. Time comes from a manual clock that Frame advances, so
 * cooldown limits can be met exactly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "binding/data/BindableObjectManager.h"
#include "binding/listeners/BaseBindValueToBindableObject.h"
#include "binding/listeners/BindEventListener.h"
#include "binding/listeners/BindValueListener.h"
#include "binding/listeners/BindingListenerTypes.h"
#include "binding/listeners/GameObjectChangeListener.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectJson.h"
#include "engine/script/LuaState.h"
#include "stage/GameObjectManager.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Global because the recorders are created by AddComponent and have no way to reach the fixture.
// It outlives a test, so SetUp empties it.
std::vector<std::string> g_Heard;

// The overloads let the recorder template print whichever value type it is given.
std::string Show(int32_t v) {
    return Format("{}", v);
}
std::string Show(float v) {
    return Format("{}", v);
}
// Without this overload a bool would promote to int32_t and show as 1 or 0.
std::string Show(bool v) {
    return v ? "true" : "false";
}
// The quotes keep an empty text visible as '' in the expected lines.
std::string Show(const std::string& v) {
    return "'" + v + "'";
}
std::string Show(Color c) {
    return Format("({} {} {} {})", c.r, c.g, c.b, c.a);
}
std::string Show(Vector4 v) {
    return Format("({} {} {} {})", v.x, v.y, v.z, v.w);
}
// An empty handle shows as none, which is what a first update reports as its old value.
std::string Show(const Handle<GameObject>& go) {
    return go ? go->name : "none";
}
std::string Show(const Ref<Object>& asset) {
    return asset ? "asset" : "none";
}

/// Writes "new<-old" for each update that its base hands over.
template <class Base, class V>
class Recorder : public Base {
public:
    // The first Base is the builder's member template and the second is this class's parameter.
    // The word template is needed because the builder's type depends on that parameter.
    static void Describe(TypeBuilder<Recorder>& type) { type.template Base<Base>(); }

protected:
    // The override fails to compile if V is not exactly the type the base hands over, so a wrong
    // pairing in the aliases below cannot slip through.
    void OnUpdate(V newValue, V oldValue) override {
        g_Heard.push_back(Show(newValue) + "<-" + Show(oldValue));
    }
};

using IntRecorder = Recorder<BindIntListener, int32_t>;
using FloatRecorder = Recorder<BindFloatListener, float>;
using BoolRecorder = Recorder<BindBoolListener, bool>;
using StringRecorder = Recorder<BindStringListener, std::string>;
using ColorRecorder = Recorder<BindColorListener, Color>;
using VectorRecorder = Recorder<BindVectorListener, Vector4>;
using GameObjectRecorder = Recorder<BindGameObjectListener, Handle<GameObject>>;
using AssetRecorder = Recorder<BindAssetListener, Ref<Object>>;

class EventRecorder : public BindEventListener {
public:
    static void Describe(TypeBuilder<EventRecorder>& type) { type.Base<BindEventListener>(); }

protected:
    // Reads the sender's id, so events sent to this recorder need a sender; the tests raise them
    // with TriggerEvent on a data object.
    void OnEventRaised(const BindEventData& eventData) override {
        g_Heard.push_back(Format("{} from {}", eventData.key, eventData.sender->id));
    }
};

class ChangeRecorder : public GameObjectChangeListener {
public:
    static void Describe(TypeBuilder<ChangeRecorder>& type) {
        type.Base<GameObjectChangeListener>();
    }

protected:
    void OnAddGameObject(GameObject* go) override { g_Heard.push_back("add " + go->name); }
    void OnRemoveGameObject(GameObject* go) override { g_Heard.push_back("remove " + go->name); }
};

// Members are public because the spawn functions of the kind table call Spawn through a reference
// to this class, which a derived test class could not do with protected members.
class ListenerBasesTest : public testing::Test {
public:
    void SetUp() override {
        RegisterBindingListenerTypes();
        Registry& registry = Registry::Instance();
        registry.Register<IntRecorder>();
        registry.Register<FloatRecorder>();
        registry.Register<BoolRecorder>();
        registry.Register<StringRecorder>();
        registry.Register<ColorRecorder>();
        registry.Register<VectorRecorder>();
        registry.Register<GameObjectRecorder>();
        registry.Register<AssetRecorder>();
        registry.Register<EventRecorder>();
        registry.Register<ChangeRecorder>();
        // Finish follows the last Register call, so a new recorder type has to be added above it.
        registry.Finish();
        // The manual clock is installed before time is reset, so game time starts from it and
        // moves when Frame advances it.
        Clock::Set(&m_Clock);
        Time::Reset();
        g_Heard.clear();
        data = BindableObject::New();
    }
    void TearDown() override {
        GameObjectManager::Clear();
        Engine::Shutdown();
        // Comes last: the clock in use is a member of this fixture, and the global pointer must
        // not outlast it.
        Clock::Set(nullptr);
    }
    /// Advances game time by a step that floats hold exactly.
    void Frame(double seconds = 0.25) {
        // The clock moves before the step, so the step sees the new time. Two default steps make
        // exactly 0.5, which the cooldown tests rely on to hit equality.
        m_Clock.Advance(seconds);
        Engine::Step();
    }
    // Creates one scene object per listener. The key is set after AddComponent, so this suits
    // listeners that read it at Bind and not those that need it on waking.
    template <class T>
    T* Spawn(const std::string& key = "k") {
        Ref<GameObject> go = GameObject::Create("listener");
        // The returned pointer is raw; this reference keeps its scene object alive until the
        // fixture ends.
        m_Objects.push_back(go);
        T* listener = go->AddComponent<T>();
        listener->key = key;
        return listener;
    }
    // Returns the lines and leaves the list empty, so the next check covers just what came after
    // this one.
    std::vector<std::string> Heard() { return std::exchange(g_Heard, {}); }

    BindableObject* data = nullptr;

private:
    ManualClock m_Clock;
    std::vector<Ref<GameObject>> m_Objects;
};

struct KindCase {
    const char* name;
    // Creates a fresh listener per call, since a case needs one for data that holds a value and
    // one for data that does not.
    std::function<IBindableListener*(ListenerBasesTest&)> spawn;
    // Writes the same value under k each time, so a second write counts as a change only if the
    // store has been cleared between.
    std::function<void(BindableObject&)> write;
    std::vector<std::string> atBind;  ///< Heard when bound to data holding the first value.
    std::vector<std::string> onWrite; ///< Heard on the first write of a key the data lacked.
};

// Runs two scenarios for each kind. Binding to data that holds the key pushes the value at once,
// against the listener's default as old value. Binding to data without the key pushes nothing
// until the first write, whose old value comes from the store. For colours the two defaults
// differ.
TEST_F(ListenerBasesTest, EachKindPushesAtBindAndFollowsChangesWithItsOwnOldValue) {
    Ref<GameObject> hero = GameObject::Create("hero");
    // The asset store takes any Object, so a scene object loaded from JSON serves as the value.
    Ref<Object> texture = ObjectJson::Load(R"({"$type": "GameObject", "name": "a"})", "a.json");
    auto setInt = [](BindableObject& d) { d.SetInt("k", 3); };
    auto setFloat = [](BindableObject& d) { d.SetFloat("k", 0.5f); };
    auto setBool = [](BindableObject& d) { d.SetBool("k", true); };
    auto setString = [](BindableObject& d) { d.SetString("k", SharedText("hi")); };
    auto setColor = [](BindableObject& d) { d.SetColor("k", Color(1, 0, 0, 0.5f)); };
    auto setVector = [](BindableObject& d) { d.SetVector("k", Vector4(1, 2, 3, 4)); };
    auto setObject = [&](BindableObject& d) { d.SetGameObject("k", hero.Get()); };
    auto setAsset = [&](BindableObject& d) { d.SetAsset("k", texture); };
    // Inversion applies to the old value as well: true against the default false arrives as false
    // against true.
    auto invert = [](ListenerBasesTest& t) -> IBindableListener* {
        auto* listener = t.Spawn<BoolRecorder>();
        listener->isInvert = true;
        return listener;
    };
    const std::vector<KindCase> cases = {
        {"int",
         [](auto& t) { return t.template Spawn<IntRecorder>(); },
         setInt,
         {"3<-0"},
         {"3<-0"}},
        {"float",
         [](auto& t) { return t.template Spawn<FloatRecorder>(); },
         setFloat,
         {"0.5<-0"},
         {"0.5<-0"}},
        {"bool",
         [](auto& t) { return t.template Spawn<BoolRecorder>(); },
         setBool,
         {"true<-false"},
         {"true<-false"}},
        {"inverted bool", invert, setBool, {"false<-true"}, {"false<-true"}},
        {"string",
         [](auto& t) { return t.template Spawn<StringRecorder>(); },
         setString,
         {"'hi'<-''"},
         {"'hi'<-''"}},
        // White at bind time, the store's zero colour on a first write.
        {"colour",
         [](auto& t) { return t.template Spawn<ColorRecorder>(); },
         setColor,
         {"(1 0 0 0.5)<-(1 1 1 1)"},
         {"(1 0 0 0.5)<-(0 0 0 0)"}},
        {"vector",
         [](auto& t) { return t.template Spawn<VectorRecorder>(); },
         setVector,
         {"(1 2 3 4)<-(0 0 0 0)"},
         {"(1 2 3 4)<-(0 0 0 0)"}},
        {"scene object",
         [](auto& t) { return t.template Spawn<GameObjectRecorder>(); },
         setObject,
         {"hero<-none"},
         {"hero<-none"}},
        {"asset",
         [](auto& t) { return t.template Spawn<AssetRecorder>(); },
         setAsset,
         {"asset<-none"},
         {"asset<-none"}},
    };
    for (const KindCase& kind : cases) {
        SCOPED_TRACE(kind.name);
        BindableObject* holding = BindableObject::New();
        // Written before the bind, so the value arrives as part of Bind itself.
        kind.write(*holding);
        IBindableListener* early = kind.spawn(*this);
        early->Bind(holding);
        EXPECT_EQ(Heard(), kind.atBind);
        early->Bind(holding); // The same data again pushes nothing.
        EXPECT_THAT(Heard(), IsEmpty());

        BindableObject* empty = BindableObject::New();
        IBindableListener* late = kind.spawn(*this);
        // The key is absent, so there is no value to push yet.
        late->Bind(empty);
        EXPECT_THAT(Heard(), IsEmpty());
        kind.write(*empty);
        EXPECT_EQ(Heard(), kind.onWrite);

        late->Unbind();
        // Clearing makes the next write a real change. Without it the equal value would be silent
        // anyway, and the check would prove nothing.
        empty->ClearValue();
        kind.write(*empty);
        EXPECT_THAT(Heard(), IsEmpty()) << "an unbound listener hears nothing";
    }
}

TEST_F(ListenerBasesTest, InvertedBoolFollowsEveryChange) {
    auto* listener = Spawn<BoolRecorder>();
    listener->isInvert = true;
    data->SetBool("k", true);
    // The stored true is pushed as false. The later change from true to false arrives as true, so
    // both sides are flipped each time.
    listener->Bind(data);
    data->SetBool("k", false);
    EXPECT_THAT(Heard(), ElementsAre("false<-true", "true<-false"));
}

TEST_F(ListenerBasesTest, AnIdBindsToKeyDataWhateverItIsOffered) {
    // With an id set, the argument of Bind is set aside: nullptr and another object both lead to
    // the key data. The second Bind finds the same data, so 7 is pushed once.
    auto* keyed = Spawn<IntRecorder>();
    keyed->id = "shared";
    BindableObject* shared = BindableObjectManager::GetKeyData("shared");
    shared->SetInt("k", 7);
    keyed->Bind(nullptr);
    EXPECT_EQ(keyed->curData(), shared);
    keyed->Bind(data);
    EXPECT_EQ(keyed->curData(), shared);
    EXPECT_THAT(Heard(), ElementsAre("7<-0"));

    auto* plain = Spawn<IntRecorder>();
    plain->Bind(data);
    // Without an id, binding to nullptr unbinds, so the write after it goes unheard.
    plain->Bind(nullptr);
    EXPECT_EQ(plain->curData(), nullptr);
    data->SetInt("k", 1);
    EXPECT_THAT(Heard(), IsEmpty());
}

// A binding belongs to one life of a pooled object and not to its address. Otherwise a listener
// would follow whoever is given the object next.
TEST_F(ListenerBasesTest, ADeletedAndReusedDataObjectIsNotTheOneItWasBoundTo) {
    auto* listener = Spawn<IntRecorder>();
    auto* trigger = Spawn<BindEventTrigger>("ping");
    listener->Bind(data);
    trigger->Bind(data);
    data->Delete();
    BindableObject* reused = BindableObject::New();
    ASSERT_EQ(reused, data) << "the pool hands the same object out again";
    int pings = 0;
    reused->AddEventListener("ping", [&](BindEventData) { ++pings; });

    // Still bound to the old life: the new one's events and values are not its business.
    EXPECT_FALSE(listener->curData()->valid());
    // The address now has a ping listener, but the trigger was bound to the deleted life and sends
    // nothing.
    trigger->Trigger();
    EXPECT_EQ(pings, 0);

    // Written before the new bind, so it is not heard as a change; Bind then pushes 4 against the
    // default 0.
    reused->SetInt("k", 4);
    // The pointer equals the old one, yet this is a real bind: comparing addresses alone would
    // take it for the same data and push nothing.
    listener->Bind(reused);
    EXPECT_EQ(listener->curData(), reused);
    reused->SetInt("k", 5);
    EXPECT_THAT(Heard(), ElementsAre("4<-0", "5<-4"));
}

TEST_F(ListenerBasesTest, ListenersThatNeverWokeAreBoundAndUnboundWhenDestroyed) {
    Ref<GameObject> card = GameObject::Create("card");
    // Inactive before the label is attached and given its component, so the listener does not
    // wake.
    card->SetActive(false);
    Ref<GameObject> label = GameObject::Create("label");
    label->transform()->SetParent(card->transform());
    auto* listener = label->AddComponent<IntRecorder>();
    listener->key = "k";
    data->SetInt("k", 2);
    // Reaches listeners on inactive children too, and the stored 2 is pushed although the listener
    // has not woken.
    BindableObjectManager::BindDataToGameObject(card.Get(), data);
    EXPECT_FALSE(listener->HasAwoken());
    data->SetInt("k", 3);
    // Destroying the label must end its binding even though it never woke; the 4 written
    // afterwards is not heard.
    Object::DestroyImmediate(label.Get());
    data->SetInt("k", 4);
    EXPECT_THAT(Heard(), ElementsAre("2<-0", "3<-2"));
}

TEST_F(ListenerBasesTest, EventListenerCooldownIsStrict) {
    auto* listener = Spawn<EventRecorder>("hit");
    listener->hasCooldown = true;
    listener->cooldownTime = 0.25f;
    listener->Bind(data);
    Frame(); // 0.25
    // At 0.25 the first event passes and sets the next allowed time to 0.5, so the second one is
    // dropped.
    data->TriggerEvent("hit");
    data->TriggerEvent("hit");
    EXPECT_FALSE(listener->canTrigger());
    Frame(); // 0.5: exactly the next allowed time, still dropped
    data->TriggerEvent("hit");
    Frame();
    // At 0.75 the time is past 0.5 and the event is heard. Of the four raised while bound, the
    // first and this one count.
    data->TriggerEvent("hit");
    EXPECT_EQ(Heard(), std::vector<std::string>(2, Format("hit from {}", data->id)));

    listener->Unbind();
    Frame();
    data->TriggerEvent("hit");
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(ListenerBasesTest, TriggerRulesCountAndReset) {
    std::vector<std::string> sent;
    data->AddEventListener("go", [&](BindEventData e) { sent.push_back(e.key); });
    auto* once = Spawn<BindEventTrigger>("go");
    once->triggerOnce = true;
    // A trigger spent while unbound stays spent, so binding afterwards does not give it back.
    once->Trigger(); // Unbound: nothing is sent, but it counts.
    once->Bind(data);
    once->Trigger();
    EXPECT_THAT(sent, IsEmpty());
    once->ResetTrigger();
    // The reset allows one more send; the second call here is blocked again.
    once->Trigger();
    once->Trigger();
    EXPECT_THAT(sent, ElementsAre("go"));
    // Disabling and enabling also gives the trigger its one send back, without a call to
    // ResetTrigger.
    once->SetEnabled(false);
    once->SetEnabled(true);
    once->Trigger();
    EXPECT_THAT(sent, ElementsAre("go", "go"));

    sent.clear();
    auto* cooled = Spawn<BindEventTrigger>("go");
    cooled->hasCooldown = true;
    cooled->cooldownTime = 0.25f;
    cooled->Bind(data);
    cooled->Trigger();
    cooled->Trigger();
    EXPECT_FALSE(cooled->canTrigger());
    // The next allowed time is one step of 0.25 after the first send. The trigger accepts
    // equality, whereas the event listener has to be past it.
    Frame(); // Exactly the next allowed time passes, unlike the listener's test.
    EXPECT_TRUE(cooled->canTrigger());
    cooled->Trigger();
    EXPECT_THAT(sent, ElementsAre("go", "go"));
}

TEST_F(ListenerBasesTest, WriterTargetIsSearchedUntilFoundThenKept) {
    Ref<GameObject> host = GameObject::Create("host");
    auto* writer = host->AddComponent<BaseBindValueToBindableObject>();
    writer->type = BaseBindValueToBindableObject::Type::GameObjectData;
    writer->runtimeGameObjectKey = "panel";
    // Nothing is registered under panel yet. The failed search is not remembered, so a later call
    // looks again.
    EXPECT_EQ(writer->data(), nullptr);

    Ref<GameObject> panel = GameObject::Create("panel");
    BindableObjectManager::BindDataToGameObject(panel.Get(), data);
    GameObjectManager::Add("panel", panel.Get());
    // Found in two steps: the scene object registered under panel, then the data bound to that
    // object.
    EXPECT_EQ(writer->data(), data);

    Ref<GameObject> other = GameObject::Create("other");
    BindableObject* otherData = BindableObject::New();
    BindableObjectManager::BindDataToGameObject(other.Get(), otherData);
    // A newer object takes the same key, but the writer keeps its first target. Code that swaps
    // panels cannot count on existing writers to follow.
    GameObjectManager::Add("panel", other.Get());
    EXPECT_EQ(writer->data(), data) << "once found, the target stays";

    // The type is left at its default, which looks up key data by dataKey. An empty key gives
    // null, and setting it later is enough for the next call to find the data.
    auto* keyWriter = host->AddComponent<BaseBindValueToBindableObject>();
    EXPECT_EQ(keyWriter->data(), nullptr) << "no key, no key data";
    keyWriter->dataKey = "score";
    EXPECT_EQ(keyWriter->data(), BindableObjectManager::GetKeyData("score"));
}

TEST_F(ListenerBasesTest, ChangeListenerHearsThePresentObjectAndLaterChangesOfItsKey) {
    Ref<GameObject> first = GameObject::Create("first");
    GameObjectManager::Add("hero", first.Get());
    Ref<GameObject> host = GameObject::Create("host");
    // Inactive while the component is added, so its key is set before it wakes and starts
    // watching.
    host->SetActive(false);
    auto* listener = host->AddComponent<ChangeRecorder>();
    listener->key = "hero";
    // Activation reports the object already registered under hero, so the listener does not miss
    // one that came earlier.
    host->SetActive(true);
    Ref<GameObject> second = GameObject::Create("second");
    GameObjectManager::Add("hero", second.Get());
    // Another key, so this adds no line even though the object is one the listener has already
    // seen.
    GameObjectManager::Add("villain", first.Get());
    GameObjectManager::Remove("hero", second.Get());
    Object::DestroyImmediate(host.Get());
    // The host is destroyed, so the listener must have stopped watching and this change goes
    // unheard.
    GameObjectManager::Add("hero", first.Get());
    EXPECT_THAT(Heard(), ElementsAre("add first", "add second", "remove second"));
}

// Checks that component fields load from JSON by name and that the same trigger works from Lua.
// The whole number 2 is accepted for the float cooldown.
TEST_F(ListenerBasesTest, FieldsLoadFromJsonAndTriggersRunFromLua) {
    Ref<GameObject> root = ObjectJson::Load<GameObject>(R"({"$type": "GameObject", "name": "b",
        "components": [{"$type": "BindEventTrigger", "key": "tap", "triggerOnce": true,
                        "hasCooldown": true, "cooldownTime": 2, "id": "ui"}]})",
                                                        "b.template.json");
    auto* trigger = root->GetComponent<BindEventTrigger>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_EQ(trigger->key, "tap");
    EXPECT_EQ(trigger->id, "ui");
    EXPECT_TRUE(trigger->triggerOnce);
    EXPECT_FLOAT_EQ(trigger->cooldownTime, 2.0f);

    LuaState lua;
    lua.Create();
    lua.SetGlobal("root", root.Get());
    // Bind(nil) still gives the trigger data because its id is ui. The first Trigger is heard and
    // the second is blocked, so the count is 1. ResetTrigger permits another send but raises no
    // event itself.
    auto results = lua.Run(R"lua(
        local trigger = root:GetComponent(BindEventTrigger)
        trigger:Bind(nil)
        local data = trigger.curData
        local heard = 0
        data:AddEventListener("tap", function(e) heard = heard + 1 end)
        trigger:Trigger()
        trigger:Trigger()
        assert(not trigger.canTrigger)
        trigger:ResetTrigger()
        return heard
    )lua",
                           "=test");
    EXPECT_EQ(results.at(0).ToString(), "1");
    // Closed while the root object is alive and before TearDown shuts the engine down.
    lua.Close();
}

} // namespace
} // namespace Vantor
