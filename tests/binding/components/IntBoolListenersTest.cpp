/*
 * Checks components that follow an int or bool on bound data and switch objects, materials,
 * cameras, controls or stored calls to match. A component spawned without a key answers to "k"
 * unless the test sets another. A value already in the data is pushed during Bind, so fields and
 * items have to be filled in first; later writes arrive as they are made. Where a component has a
 * startValue, it stands in only when no value was pushed.
 */
#include "binding/components/IntBoolListeners.h"

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/canvas/Button.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Renderer.h"
#include "tests/binding/components/ComponentFixture.h"

namespace Vantor::BindingTests {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(ComponentTest, IntToActiveFollowsItsValueLists) {
    struct Case {
        std::vector<int32_t> active, deactive;
        bool defaultDeactive;
        int32_t value;
        bool startActive, expectActive;
    };
    // With 1 and 2 listed as active and the default off, 2 switches an inactive object on and 5
    // switches an active one off. With 0 listed as deactive and no default, 0 switches the object
    // off, while 5 is in neither list and leaves it as it was, on in one row and off in the other.
    const Case cases[] = {
        {{1, 2}, {}, true, 2, false, true}, {{1, 2}, {}, true, 5, true, false},
        {{}, {0}, false, 0, true, false},   {{}, {0}, false, 5, true, true},
        {{}, {0}, false, 5, false, false},
    };
    for (const Case& c : cases) {
        auto* listener = Spawn<BindIntToGameObjectActive>();
        listener->activeValues = c.active;
        listener->deactiveValues = c.deactive;
        listener->defaultDeactive = c.defaultDeactive;
        listener->gameObject()->SetActive(c.startActive);
        listener->Bind(data);
        data->SetInt("k", c.value);
        EXPECT_EQ(listener->gameObject()->activeSelf(), c.expectActive) << c.value;
        // Without this the next row's Bind would find the old value under "k" and push it before
        // the row writes its own.
        data->ClearValue();
    }
}

TEST_F(ComponentTest, IntToActivesShowsTheLastMatchingItemAndKeepsAPushedValue) {
    GameObject* a = Object("a");
    GameObject* b = Object("b");
    GameObject* c = Object("c");
    c->SetActive(false);
    auto* listener = Spawn<BindIntToGameObjectActives>();
    // Value 1 matches the first and third items, so `a` and `c` show and `b` is hidden. The null
    // beside `b` has to be passed over.
    listener->items = {{"first", 1, {a}}, {"second", 2, {b, nullptr}}, {"third", 1, {c}}};
    listener->startValue = 2;
    data->SetInt("k", 1);
    listener->Bind(data);
    Frame(); // Its first frame: the pushed value stands, not startValue.
    EXPECT_TRUE(a->activeSelf()) << "an earlier item of the same target keeps its state";
    EXPECT_FALSE(b->activeSelf());
    EXPECT_TRUE(c->activeSelf());

    // Never bound, so nothing is pushed and startValue 2 applies in its first frame. That reverses
    // the state left above: `a` goes off and `b` comes on.
    auto* unbound = Spawn<BindIntToGameObjectActives>();
    unbound->items = {{"", 0, {a}}, {"", 2, {b}}};
    unbound->startValue = 2;
    Frame();
    EXPECT_FALSE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf());
}

TEST_F(ComponentTest, IntToRendererMaterialWritesOnlyWhenAnItemMatches) {
    auto* listener = Spawn<BindIntToRendererMaterial>();
    auto* renderer = listener->gameObject()->AddComponent<MeshRenderer>();
    Ref<Material> base = MakeRef<Material>(), other = MakeRef<Material>(),
                  red = MakeRef<Material>();
    renderer->SetSharedMaterials({base, other});
    // Both items match 3. The first puts `red` into slot 1, and the second names slot 7 of a
    // renderer that has two.
    listener->items = {{"", 3, 1, red}, {"", 3, 7, base}};
    listener->Bind(data);
    // No item holds 4, so slot 1 still has the material it was given.
    data->SetInt("k", 4);
    EXPECT_EQ(renderer->sharedMaterials()[1], other);
    data->SetInt("k", 3);
    EXPECT_EQ(renderer->sharedMaterials()[1], red) << "a slot outside the array is skipped";

    // Without shared materials the renderer takes copies of its own for the other slots.
    auto* own = Spawn<BindIntToRendererMaterial>();
    auto* second = own->gameObject()->AddComponent<MeshRenderer>();
    second->SetSharedMaterials({base, other});
    own->changeSharedMaterial = false;
    own->items = {{"", 1, 0, red}};
    own->startValue = 1; // Applied before the first frame: the data lacks the key.
    own->key = "absent";
    own->Bind(data);
    Frame();
    // Slot 0 holds `red` itself and not a copy, while slot 1, which no item names, now holds a
    // copy of `other`.
    EXPECT_EQ(second->sharedMaterials()[0], red);
    EXPECT_NE(second->sharedMaterials()[1], other);
    EXPECT_EQ(second->sharedMaterials()[1]->name, other->name + " (Instance)");
    EXPECT_EQ(renderer->sharedMaterials()[0], base) << "the other renderer is left alone";
}

TEST_F(ComponentTest, IntToEngineEventsHonourTheValueTheyComeFrom) {
    auto* listener = Spawn<BindIntToEngineEvents>();
    // An item gives the value to reach, whether the value being left matters, and which one that
    // is. Going from 3 to 7 satisfies "from three" and "any", in list order; going from 4 to 7
    // satisfies "any" alone, and arriving at 4 satisfies none.
    listener->items = {{"from three", 7, true, 3, tally->Call("Ping", false)},
                       {"any", 7, false, 0, tally->CallWith("Count", 70)},
                       {"from zero", 3, true, 0, tally->Call("Ping", false)}};
    data->SetInt("k", 3);
    listener->Bind(data); // The push comes from 0.
    EXPECT_THAT(tally->Heard(), ElementsAre("ping"));
    data->SetInt("k", 7);
    EXPECT_THAT(tally->Heard(), ElementsAre("ping", "count 70"));
    data->SetInt("k", 4);
    data->SetInt("k", 7);
    EXPECT_THAT(tally->Heard(), ElementsAre("count 70"));

    auto* single = Spawn<BindIntToEngineEvent>();
    // This call takes the bound value as its argument, so binding with 7 in the data logs "count
    // 7", unlike the fixed 70 of the item above.
    single->onValueChanged = tally->Call("Count");
    single->Bind(data);
    EXPECT_THAT(tally->Heard(), ElementsAre("count 7"));
}

TEST_F(ComponentTest, IntToVirtualCameraActiveSendsItsEventOnceTheCameraIsLive) {
    GameObject* eye = Object("eye");
    eye->AddComponent<Camera>();
    auto* brain = eye->AddComponent<CameraBrain>();
    auto* near = Object("near")->AddComponent<VirtualCamera>();
    auto* far = Object("far")->AddComponent<VirtualCamera>();
    auto* listener = Spawn<BindIntToVirtualCameraActive>();
    listener->targetBrain = brain;
    CameraBlendDefinition cut(CameraBlendStyle::Cut, 0.0f);
    // Only the first item names an event; the empty name on the second sends none when `far` goes
    // live.
    listener->m_Items = {{"near", 1, near, cut, "nearLive"}, {"far", 2, far, cut, ""}};
    int live = 0;
    data->AddEventListener("nearLive", [&](BindEventData) { ++live; });
    listener->Bind(data);
    data->SetInt("k", 2);
    Frames(2);
    EXPECT_TRUE(brain->IsLive(far));
    data->SetInt("k", 1);
    // The blend is on the brain as soon as the value is written, before any frame. The event waits
    // for `near` to be live and is then sent once, however many frames it stays live.
    EXPECT_EQ(brain->defaultBlend, cut);
    Frames(3);
    EXPECT_TRUE(brain->IsLive(near));
    EXPECT_EQ(live, 1);
    data->SetInt("k", 9); // No item: nothing changes.
    Frames(2);
    EXPECT_TRUE(brain->IsLive(near));
    EXPECT_EQ(live, 1);
}

TEST_F(ComponentTest, IntToBlendAndPriorityReachTheirCameras) {
    GameObject* eye = Object("eye");
    eye->AddComponent<Camera>();
    auto* brain = eye->AddComponent<CameraBrain>();
    // No brain on its object or below: it takes the brain of the first enabled camera.
    auto* blend = Spawn<BindIntToVirtualCameraBlend>();
    CameraBlendDefinition slow(CameraBlendStyle::Linear, 3.0f);
    // The blend listener looks the value up in its items, while the priority listener below uses
    // the value itself, so writing 5 picks `slow` for one and sets priority 5 for the other.
    blend->m_Items = {{5, slow}};
    auto* priority = Spawn<BindIntToVirtualCameraPriority>();
    auto* camera = priority->gameObject()->AddComponent<VirtualCamera>();
    blend->Bind(data);
    priority->Bind(data);
    data->SetInt("k", 5);
    EXPECT_EQ(brain->defaultBlend, slow);
    EXPECT_EQ(camera->priority, 5);
}

TEST_F(ComponentTest, BoolListenersSwitchObjectsControlsAndEvents) {
    auto* active = Spawn<BindBoolToGameObjectActive>();
    auto* interactable = Spawn<BindBoolToSelectableInteractable>();
    // Added after the listener but before Bind, whose push of true is the first time the listener
    // needs a control.
    auto* button = interactable->gameObject()->AddComponent<Button>();
    auto* events = Spawn<BindBoolToEngineEvent>();
    // Inverts what is sent and also which event runs: a bound true logs "flag false" and then the
    // false event's "count 0". The value event comes before the true or false one.
    events->isInvert = true;
    events->onValueChanged = tally->Call("Flag");
    events->onTrueEvent = tally->Call("Ping", false);
    events->onFalseEvent = tally->CallWith("Count", 0);
    data->SetBool("k", true);
    for (IBindableListener* listener :
         std::initializer_list<IBindableListener*>{active, interactable, events}) {
        listener->Bind(data);
    }
    EXPECT_TRUE(active->gameObject()->activeSelf());
    EXPECT_TRUE(button->interactable());
    EXPECT_THAT(tally->Heard(), ElementsAre("flag false", "count 0"));
    data->SetBool("k", false);
    EXPECT_FALSE(active->gameObject()->activeSelf());
    EXPECT_FALSE(button->interactable());
    EXPECT_THAT(tally->Heard(), ElementsAre("flag true", "ping"));
    EXPECT_THAT(errors, IsEmpty());
}

} // namespace
} // namespace Vantor::BindingTests
