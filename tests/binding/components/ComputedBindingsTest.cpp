/*
 * Exercises components that derive bound values from other keys or turn events and scene state
 * into values, sounds and template instances. A case fills in a component's fields and rule or
 * item list, binds it to a data object, then changes a key, raises an event or steps frames and
 * reads back what was written. Inputs and results usually meet in that one data object, so
 * listeners added to it record what a component sends and in which order. Unbinding, disabling or
 * destroying the component is then used to show that its handlers and pending loads end with it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "binding/components/BindComputed.h"
#include "binding/components/BindEventsAndInputs.h"
#include "binding/components/ComponentsTest.h"
#include "engine/canvas/Toggle.h"
#include "engine/scene/Transform.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using ComputedBindingsTest = ComponentsTest;

// Three components on one object read the same base key `n` and write a key each, so a single
// SetInt drives all of them and a single binding call reaches them all.
TEST_F(ComputedBindingsTest, TheFirstHoldingRuleWinsAndNoRuleKeepsTheKey) {
    auto* flag = Spawn<BindComputedBoolFromInt>();
    flag->key = "flag";
    flag->baseKey = "n";
    flag->m_ValueRules = {{"", BindCompare::Great, 5, true}, {"", BindCompare::Less, 10, false}};
    auto* equal = flag->gameObject()->AddComponent<BindComputedBoolFromInt>();
    equal->key = "one";
    equal->baseKey = "n";
    equal->m_ValueRules = {{"", BindCompare::Equal, 1, true}};
    auto* level = flag->gameObject()->AddComponent<BindComputedIntFromInt>();
    level->key = "level";
    level->baseKey = "n";
    level->m_ValueRules = {{"", BindCompare::NotEqual, 1, 7}};

    data->SetInt("n", 1); // Present at bind time: refreshed once.
    BindableObjectManager::BindDataToGameObject(flag->gameObject(), data);
    // With n = 1 the Equal rule holds, so `one` is already true after binding. The NotEqual rule
    // does not hold, and `level` must then be absent, not merely 0, which is why HasInt is asked
    // instead of GetInt.
    EXPECT_TRUE(data->GetBool("one"));
    EXPECT_FALSE(data->HasInt("level"));

    struct Case {
        int32_t base;
        bool flag;
    };
    // 7 satisfies both rules of `flag` (above 5, below 10) and the first one decides: true. 3
    // satisfies only the second: false. 5 is not greater than 5, so it falls to the second as
    // well.
    for (Case c : {Case{7, true}, Case{3, false}, Case{5, false}}) {
        data->SetInt("n", c.base);
        EXPECT_EQ(data->GetBool("flag"), c.flag) << c.base;
        // None of 7, 3 and 5 equals 1, so the true written at binding has to survive. A component
        // that reset its key when no rule holds would fail here.
        EXPECT_TRUE(data->GetBool("one")) << "no rule holds for " << c.base;
        EXPECT_EQ(data->GetInt("level"), 7);
    }
}

TEST_F(ComputedBindingsTest, FloatsAreConvertedByTheirOperation) {
    using Operation = BindComputedFloatFromFloat::Operation;
    // One conversion: the operation, the value put under `in` and the value expected under `out`.
    struct Case {
        Operation operation;
        float base;
        float result;
    };
    // OneMinus stops at zero: 1 - 1.5 = -0.5 comes out as 0, while 1 - 0.25 = 0.75 passes
    // unchanged. Remap takes 0..1 to 0..10 and goes on beyond both ends, so 3 gives 30 and -1
    // gives -10. The AnimationCurve case leaves the component's default curve in place, which
    // reads 1 at 7.
    const Case cases[] = {
        {Operation::OneMinus, 1.5f, 0.0f},       {Operation::OneMinus, 0.25f, 0.75f},
        {Operation::Negative, 2.0f, -2.0f},      {Operation::Abstract, -3.0f, 3.0f},
        {Operation::Remap, 3.0f, 30.0f},         {Operation::Remap, -1.0f, -10.0f}, // Unclamped.
        {Operation::AnimationCurve, 7.0f, 1.0f},
    };
    for (const Case& c : cases) {
        auto* convert = Spawn<BindComputedFloatFromFloat>();
        convert->key = "out";
        convert->baseKey = "in";
        convert->operate = c.operation;
        convert->remapIn = Vector2(0, 1);
        convert->remapOut = Vector2(0, 10);
        // Each case gets its own data object, so an `out` left by an earlier case cannot pass for
        // this one's. The input is set before Bind and not touched again: the result comes from
        // the refresh at binding.
        Ref<BindableObject> own(BindableObject::New());
        own->SetFloat("in", c.base);
        convert->Bind(own.Get());
        EXPECT_FLOAT_EQ(own->GetFloat("out"), c.result) << static_cast<int>(c.operation);
    }
}

TEST_F(ComputedBindingsTest, ChangesSendEventsByTheirRules) {
    auto* fromInt = Spawn<BindComputedEventFromIntChanged>();
    fromInt->baseKey = "n";
    // A rule holds the new value, the old value, whether the old value counts, and the event to
    // send. The first needs exactly 1 -> 2; the second takes 5 from anything, its 0 being ignored.
    fromInt->m_ValueRules = {{"", 2, 1, true, "one to two"}, {"", 5, 0, false, "five"}};
    auto* fromBool = fromInt->gameObject()->AddComponent<BindComputedEventFromBoolChanged>();
    fromBool->baseKey = "b";
    // Two rules match true. Only the first may send, so `never` must stay out of the result.
    fromBool->m_ValueRules = {{"", false, "off"}, {"", true, "on"}, {"", true, "never"}};
    auto* fromText = fromInt->gameObject()->AddComponent<BindComputedEventFromStringChanged>();
    fromText->baseKey = "s";
    fromText->eventKey = "text";
    std::vector<std::string> sent;
    for (const char* key : {"one to two", "five", "off", "on", "never", "text"}) {
        data->AddEventListener(key, [&](BindEventData e) { sent.push_back(e.key); });
    }

    data->SetInt("n", 2); // Held at bind time: nothing is sent for it.
    BindableObjectManager::BindDataToGameObject(fromInt->gameObject(), data);
    EXPECT_THAT(sent, IsEmpty());

    // From the held 2, the steps 2 -> 3, 3 -> 2 and 2 -> 1 send nothing. Then 1 -> 2 sends `one to
    // two`, and 2 -> 5 sends `five` although the old value is not 0.
    data->SetInt("n", 3);
    data->SetInt("n", 2); // 3 -> 2: the rule wants 1 -> 2.
    data->SetInt("n", 1);
    data->SetInt("n", 2);
    data->SetInt("n", 5);
    data->SetBool("b", true);
    data->SetBool("b", false);
    // The string component has no rules, only one event key, so both changes send the same event
    // and `text` is expected twice.
    data->SetString("s", SharedText("a"));
    data->SetString("s", SharedText("b"));
    EXPECT_THAT(sent, ElementsAre("one to two", "five", "on", "off", "text", "text"));
}

TEST_F(ComputedBindingsTest, ADeferredEventArgumentIsCopiedIntoTheBoundData) {
    using Type = BindComputedPropertyFromEventPlay::Type;
    auto* copy = Spawn<BindComputedPropertyFromEventPlay>();
    copy->key = "score";
    copy->eventKey = "SCORED";
    // Arguments are picked by position, written as text: `0` is the first one, the 42 below, and
    // not the string after it.
    copy->argKey = "0";
    copy->type = Type::Int;
    BindableObjectManager::BindDataToGameObject(copy->gameObject(), data);

    EventPlayManager::Raise("SCORED", 42, std::string("x"));
    // The event does not have to arrive within Raise, so up to 5 frames are stepped until the key
    // appears.
    FramesUntil([&] { return data->HasInt("score"); }, 5);
    EXPECT_EQ(data->GetInt("score"), 42);

    BindableObjectManager::UnbindDataToGameObject(copy->gameObject());
    // The event is raised again with a different number, so a handler that outlived the unbinding
    // would show as 7. The three frames give a late delivery time to arrive before the value is
    // read.
    EventPlayManager::Raise("SCORED", 7, std::string("x"));
    for (int i = 0; i < 3; ++i) {
        Frame();
    }
    EXPECT_EQ(data->GetInt("score"), 42);
}

TEST_F(ComputedBindingsTest, ValueProfilesApplyAtBindOnlyWhenAsked) {
    auto* apply = Spawn<SetBindableValueBehaviour>();
    apply->overrideProfile.m_Ints = {{"", "gold", 5}};
    // With this flag off, binding alone leaves the data untouched and the profile waits for an
    // explicit Apply. The second component below keeps the default and writes during Bind, without
    // a frame in between.
    apply->autoAuto = false;
    BindableObjectManager::BindDataToGameObject(apply->gameObject(), data);
    EXPECT_FALSE(data->HasInt("gold"));
    apply->Apply();
    EXPECT_EQ(data->GetInt("gold"), 5);

    auto* automatic = Spawn<SetBindableValueBehaviour>();
    automatic->overrideProfile.m_Ints = {{"", "gems", 2}};
    Ref<BindableObject> other(BindableObject::New());
    automatic->Bind(other.Get());
    EXPECT_EQ(other->GetInt("gems"), 2);
}

TEST_F(ComputedBindingsTest, ObjectActivityIsMirroredIntoBoolKeys) {
    auto* mirror = Spawn<TriggerBoolValuesOnGameObjectActive>();
    Ref<GameObject> lamp = GameObject::Create("lamp");
    // The bool after the key inverts: `lit` follows the lamp's active state and `dark` its
    // opposite, so the two always differ once written.
    mirror->m_Items = {{"", "lit", false, lamp.Get(), false},
                       {"", "dark", true, lamp.Get(), false},
                       {"", "", false, lamp.Get(), false}}; // No key: skipped.
    BindableObjectManager::BindDataToGameObject(mirror->gameObject(), data);
    Frame();
    EXPECT_TRUE(data->GetBool("lit"));
    EXPECT_FALSE(data->GetBool("dark"));
    lamp->SetActive(false);
    Frame();
    EXPECT_FALSE(data->GetBool("lit"));
    EXPECT_TRUE(data->GetBool("dark"));
    // The exact set of keys shows that the item without a key did not create a bool under an empty
    // name.
    EXPECT_THAT(data->GetBoolKeys(), testing::UnorderedElementsAre("lit", "dark"));
}

TEST_F(ComputedBindingsTest, TogglesSendEventsAndWriteTheValueOfTheOneSwitchedOn) {
    Ref<GameObject> groupObject = GameObject::Create("group");
    auto* group = groupObject->AddComponent<ToggleGroup>();
    auto* writer = Spawn<TriggerIntValuesOnToggleOn>("writer");
    writer->key = "choice";
    std::vector<Ref<GameObject>> toggles;
    for (int i = 0; i < 2; ++i) {
        toggles.push_back(GameObject::Create("toggle"));
        auto* toggle = toggles.back()->AddComponent<Toggle>();
        toggle->SetGroup(group);
        // The two toggles write 10 and 20, so the number heard tells which one was switched on.
        writer->m_Items.push_back({"", toggle, 10 * (i + 1)});
    }
    auto* sender = toggles[1]->AddComponent<TriggerEventOnToggleValueChange>();
    sender->trueEventKey = "picked";
    sender->falseEventKey = "dropped";
    std::vector<std::string> heard;
    data->AddIntListener("choice", [&](int32_t v, int32_t, const std::string&) {
        heard.push_back(Format("{}", v));
    });
    data->AddEventListener("picked", [&](BindEventData e) { heard.push_back(e.key); });
    data->AddEventListener("dropped", [&](BindEventData e) { heard.push_back(e.key); });
    BindableObjectManager::BindDataToGameObject(writer->gameObject(), data);
    // The sender sits on the toggle's own object, not the writer's, and therefore needs a binding
    // of its own.
    BindableObjectManager::BindDataToGameObject(toggles[1].Get(), data);

    // The first call gives `10`. The second switches the other toggle on: `picked`, then `20`. The
    // third switches it off through the group, `dropped`, and the first one's `10` follows. The
    // expected list fixes this order, so the event comes before the value each time.
    writer->m_Items[0].toggle->SetIsOn(true);
    writer->m_Items[1].toggle->SetIsOn(true); // A's change to false writes nothing.
    writer->m_Items[0].toggle->SetIsOn(true);
    EXPECT_THAT(heard, ElementsAre("10", "picked", "20", "dropped", "10"));

    BindableObjectManager::UnbindDataToGameObject(writer->gameObject());
    // Unbound, the writer must ignore the toggle that would have written 20, and `choice` stays at
    // 10.
    writer->m_Items[1].toggle->SetIsOn(true);
    EXPECT_EQ(data->GetInt("choice"), 10);
}

TEST_F(ComputedBindingsTest, EveryItemOfAnEventPlaysItsSoundAndLaterItemsGetNoHandler) {
    auto* sounds = Spawn<BindEventsToPlayUISFX>();
    sounds->m_Items = {{"", "tap", "click"}, {"", "tap", "chime"}, {"", "", "skipped"}};
    BindableObjectManager::BindDataToGameObject(sounds->gameObject(), data);
    // The item is added between two bindings: binding again attaches the handlers for `tap` anew
    // but does not pick up `late`.
    sounds->m_Items.push_back({"", "late", "bell"});
    BindableObjectManager::UnbindDataToGameObject(sounds->gameObject());
    BindableObjectManager::BindDataToGameObject(sounds->gameObject(), data);
    log.clear();

    data->TriggerEvent("tap");
    data->TriggerEvent("late"); // Its key was not among the keys taken at the first binding.
    // Without audio tables the manager names each sound it cannot find, in the order asked.
    std::vector<std::string> named;
    // BELL and SKIPPED are collected too, so that a sound played by mistake breaks the comparison.
    // The exact list also shows that the second binding did not double the handlers, which would
    // name CLICK and CHIME twice.
    for (const std::string& line : log) {
        if (line == "CLICK" || line == "CHIME" || line == "BELL" || line == "SKIPPED") {
            named.push_back(line);
        }
    }
    EXPECT_THAT(named, ElementsAre("CLICK", "CHIME"));
}

TEST_F(ComputedBindingsTest, EventsMakeTemplateInstancesUnderFreshRootsAndLeaveNoLoad) {
    // The template carries a position of its own, (5, 5, 5), so that the test can tell whether it
    // is kept.
    Mount({{"fx/star.template.json",
            {{"fx/star.template.json", "GameObject", Text(R"({"$type": "GameObject", "name": "star",
                       "components": [{"$type": "Transform", "localPosition": [5, 5, 5]}]})")}}}});
    auto* maker = Spawn<BindEventsToInstantiate>();
    maker->m_Items = {{"", "burst", "fx/star.template.json", Vector3(0, 2, 0), {}},
                      {"", "burst", "", Vector3(), {}}}; // No template: skipped.
    BindableObjectManager::BindDataToGameObject(maker->gameObject(), data);
    Frame();

    data->TriggerEvent("burst");
    // The root exists as soon as the event returns, before the template has loaded. It has the
    // item's position, and the star appears under it some frames later.
    GameObject* first = maker->m_Items[0].m_Instance.TryGet();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name, "BindInsRoot");
    EXPECT_EQ(first->transform()->localPosition(), Vector3(0, 2, 0));
    ASSERT_TRUE(FramesUntil([&] { return first->transform()->childCount() == 1; }));
    Transform* star = first->transform()->GetChild(0);
    // The instance is placed at the root's origin: the template's (5, 5, 5) is dropped, leaving
    // the item's (0, 2, 0) to decide where it stands.
    EXPECT_EQ(star->localPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(ResourceManager::ActiveLoadOperationsCount(), 0);

    data->TriggerEvent("burst"); // Replaces the instance; its load outlives the component.
    // A handle is kept because this root is destroyed along with the maker, and the handle can
    // still be asked afterwards.
    Handle<GameObject> second = maker->m_Items[0].m_Instance;
    EXPECT_NE(second.TryGet(), first);
    // The maker goes while the second load may still be running. Up to 50 frames are allowed for
    // the count of active loads to return to zero; a load left behind would keep it up.
    Object::DestroyImmediate(maker->gameObject());
    FramesUntil([&] { return ResourceManager::ActiveLoadOperationsCount() == 0; }, 50);
    EXPECT_EQ(ResourceManager::ActiveLoadOperationsCount(), 0);
    EXPECT_FALSE(second);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(ComputedBindingsTest, ADisabledMakerMakesNothingAndDropsItsInstances) {
    Mount({{"fx/star.template.json",
            {{"fx/star.template.json", "GameObject", Text(R"({"$type": "GameObject"})")}}}});
    auto* maker = Spawn<BindEventsToInstantiate>();
    maker->m_Items = {{"", "burst", "fx/star.template.json", Vector3(), {}}};
    BindableObjectManager::BindDataToGameObject(maker->gameObject(), data);
    Frame();
    data->TriggerEvent("burst");
    Handle<GameObject> root = maker->m_Items[0].m_Instance;
    // Disabling must remove the root made by the first event, checked after one frame. The object
    // stays bound, so the next `burst` does reach the data and has to be ignored.
    maker->SetEnabled(false);
    Frame();
    EXPECT_FALSE(root);
    data->TriggerEvent("burst");
    EXPECT_FALSE(maker->m_Items[0].m_Instance);
    // The first event's load was started before the component was disabled and must still be
    // finished or released.
    FramesUntil([&] { return ResourceManager::ActiveLoadOperationsCount() == 0; }, 50);
    EXPECT_EQ(ResourceManager::ActiveLoadOperationsCount(), 0);
}

} // namespace
} // namespace Vantor
