/*
 * Checks that Instantiate makes a separate copy of an object tree, a component's owner or a data
 * asset. References that point inside the copied tree must lead to the copy's own parts, while
 * references to anything outside stay as they were. Sources are loaded from JSON, built asleep
 * with MakeRef, or created live in the scene, and the tests then read the copy's fields, hooks and
 * poses. Hook order is read from g_Calls, which is cleared first where earlier steps may have
 * written to it.
 */
#include "engine/scene/Instantiate.h"

#include <gmock/gmock.h>

#include "StoredContentFixtures.h"

namespace Vantor::StoredContent {
namespace {

using testing::ElementsAre;

// The ids tie the tree together: 2 is the lid's HookRecorder, 3 the lid, 4 its Transform and 6 the
// circle. References 2, 3 and 4 come before the objects they name, so the loader has to settle
// them after reading the children. Both shape fields name the one circle.
constexpr std::string_view Crate = R"({
    "$type": "GameObject", "name": "Crate",
    "components": [{"$type": "Holder", "other": {"$ref": 2}, "list": [{"$ref": 3}, null],
                    "byName": {"lid": {"$ref": 4}}, "maybe": {"$ref": 3},
                    "shape": {"$type": "Circle", "$id": 6, "name": "circle", "radius": 3},
                    "sameShape": {"$ref": 6}}],
    "children": [{"$type": "GameObject", "$id": 3, "name": "Lid",
                  "components": [{"$type": "Transform", "$id": 4}, {"$type": "HookRecorder", "$id": 2}]}]})";

void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(StoredContentTest, ATemplateCopiesRemapInsideReferencesAndKeepOutsideOnes) {
    Ref<GameObject> crate = ObjectJson::Load<GameObject>(Crate, "crate.json");
    Ref<Palette> palette = ObjectJson::Load<Palette>(R"({"$type": "Palette"})", "pal.json");
    Ref<GameObject> outside = GameObject::Create("outside");
    auto* original = crate->GetComponent<Holder>();
    // These two are set by hand because the JSON lies apart from them: one is a live object
    // outside the crate, the other an asset loaded on its own. Both must come through the copy
    // unchanged.
    original->outside = outside;
    original->palette = palette;
    g_Calls.clear();

    Ref<GameObject> first = Instantiate(crate);
    // The circle is embedded, so it passes through its own store and restore hooks before the
    // copied lid's recorder wakes. The order shows that stored data is in place before Awake runs.
    EXPECT_THAT(g_Calls, ElementsAre("circle.OnBeforeSerialize", "circle.OnAfterDeserialize",
                                     "circle.OnEnable", "r.Awake", "r.OnEnable"));
    // The first copy was made from a Ref and this one from a raw pointer; both forms must give the
    // same result.
    Ref<GameObject> second = Instantiate(crate.Get());
    for (const Ref<GameObject>& copy : {first, second}) {
        EXPECT_EQ(copy->name, "Crate(Clone)");
        EXPECT_EQ(copy->scene(), SceneManager::GetActiveScene());
        EXPECT_TRUE(copy->activeInHierarchy());
        auto* holder = copy->GetComponent<Holder>();
        ASSERT_NE(holder, nullptr);
        // The checks below go through child 0, so the test stops here if the child is missing.
        ASSERT_EQ(copy->transform()->childCount(), 1);
        GameObject* lid = copy->transform()->GetChild(0)->gameObject();
        EXPECT_EQ(lid->name, "Lid");
        EXPECT_EQ(holder->other.TryGet(), lid->GetComponent<HookRecorder>());
        EXPECT_EQ(holder->list[0].TryGet(), lid);
        // The null entry keeps its slot, so the list's later positions would not shift.
        EXPECT_FALSE(holder->list[1]);
        EXPECT_EQ(holder->byName.Find("lid")->TryGet(), lid->transform());
        EXPECT_EQ(holder->maybe->TryGet(), lid);
        // The embedded sub-asset is copied with its owner; the loaded asset is shared.
        ASSERT_TRUE(holder->shape);
        EXPECT_NE(holder->shape, original->shape);
        EXPECT_EQ(static_cast<Circle&>(*holder->shape).radius, 3.0f);
        // Two references to one embedded object must lead to one copy of it, not to two equal
        // circles.
        EXPECT_EQ(holder->sameShape.TryGet(), holder->shape.Get());
        EXPECT_EQ(holder->palette, palette);
        EXPECT_EQ(holder->outside.TryGet(), outside.Get());
    }
    // A second copy gets parts of its own rather than sharing those of the first.
    EXPECT_NE(first->transform()->GetChild(0), second->transform()->GetChild(0));
    // The template is untouched and still asleep.
    EXPECT_EQ(crate->scene(), nullptr);
    // Remapping writes into the copy alone; the template's references still lead to its own lid.
    EXPECT_EQ(original->other.TryGet(),
              crate->transform()->GetChild(0)->gameObject()->GetComponent<HookRecorder>());
    EXPECT_EQ(original->sameShape.TryGet(), original->shape.Get());
}

TEST_F(StoredContentTest, PlainFieldsCopyWhereverTheyLieAndUnstoredOnesStayTheCopysOwn) {
    Ref<GameObject> dial = GameObject::Create("Dial");
    auto* gauge = dial->AddComponent<Gauge>();
    gauge->low = 2.5f;
    gauge->high = 9.0f;
    gauge->steps = 7;
    // Not a stored field: the copies below show 0, as a new Gauge would, and not 99.
    gauge->scratch = 99;
    gauge->label = "pressure";
    gauge->lit = true;
    gauge->last = -3;
    // The second and third copies reuse the first's plan.
    for (int round = 0; round < 3; ++round) {
        Ref<GameObject> copy = Instantiate(dial);
        auto* copied = copy->GetComponent<Gauge>();
        ASSERT_NE(copied, nullptr);
        EXPECT_EQ(copied->low, 2.5f);
        EXPECT_EQ(copied->high, 9.0f);
        EXPECT_EQ(copied->steps, 7);
        EXPECT_EQ(copied->scratch, 0);
        EXPECT_EQ(copied->label, "pressure");
        EXPECT_TRUE(copied->lit);
        // The source left this flag unset, so it must stay false beside the copied lit flag.
        EXPECT_FALSE(copied->dim);
        EXPECT_EQ(copied->last, -3);
        // The component's link to its owner belongs to the copy and must not be carried over from
        // the dial.
        EXPECT_EQ(copied->gameObject(), copy.Get());
    }
}

TEST_F(StoredContentTest, ALiveCopyAimsItsStoredEventAtItsOwnParts) {
    Ref<GameObject> button = GameObject::Create("Button");
    Ref<GameObject> panel = GameObject::Create("Panel");
    panel->transform()->SetParent(button->transform());
    auto* listener = panel->AddComponent<HookRecorder>();
    listener->tag = "original";
    Ref<GameObject> bystander = GameObject::Create("Bystander");
    bystander->AddComponent<HookRecorder>()->tag = "outside";
    auto* hider = button->AddComponent<HideAfterDelay>();
    hider->target = panel;
    StoredCall call;
    call.target = listener;
    call.method = "Say";
    call.mode = StoredArgumentMode::String;
    call.stringArgument = "hidden";
    hider->onHidden.calls.push_back(call);
    // The list keeps its own copy of each call, so changing the target here leaves the first entry
    // aimed at the panel's listener. Method and argument stay the same for both.
    call.target = bystander->GetComponent<HookRecorder>();
    hider->onHidden.calls.push_back(call);

    Ref<GameObject> copy = Instantiate(button);
    GameObject* copiedPanel = copy->transform()->GetChild(0)->gameObject();
    // The copy arrives with the tag "original"; a new tag lets the call log tell its listener from
    // the source's.
    copiedPanel->GetComponent<HookRecorder>()->tag = "copy";
    auto* copiedHider = copy->GetComponent<HideAfterDelay>();
    EXPECT_EQ(copiedHider->target.TryGet(), copiedPanel);
    EXPECT_EQ(copiedHider->onHidden.calls[0].target.TryGet(),
              copiedPanel->GetComponent<HookRecorder>());
    // The bystander is not under the button, so there is no copied part to aim at and the
    // reference stays.
    EXPECT_EQ(copiedHider->onHidden.calls[1].target.TryGet(),
              bystander->GetComponent<HookRecorder>());

    g_Calls.clear();
    copiedHider->Hide();
    EXPECT_FALSE(copiedPanel->activeSelf());
    EXPECT_TRUE(panel->activeSelf());
    // Stored calls run in the order they were added, first on the copy's own listener, then on the
    // shared bystander. The original listener must not hear anything.
    EXPECT_THAT(g_Calls, ElementsAre("copy.Say hidden", "outside.Say hidden"));
}

TEST_F(StoredContentTest, CopiesWakeInsideTheCallWhereTheyArePlaced) {
    // Built with MakeRef, the pair is in no scene and its recorders stay asleep, so g_Calls needs
    // no clearing before the first Instantiate.
    auto parent = MakeRef<GameObject>();
    parent->name = "P";
    parent->AddComponent<HookRecorder>()->tag = "p";
    parent->transform()->SetLocalPosition(Vector3(1, 0, 0));
    auto child = MakeRef<GameObject>();
    child->AddComponent<HookRecorder>()->tag = "c";
    child->transform()->SetParent(parent->transform(), false);

    // The result is dropped on purpose: the hooks have run by the time the call returns. Both
    // Awakes come before the first OnEnable, parent ahead of child.
    Instantiate(parent);
    EXPECT_THAT(g_Calls, ElementsAre("p.Awake", "c.Awake", "p.OnEnable", "c.OnEnable"));

    g_Calls.clear();
    Ref<GameObject> holder = GameObject::Create("holder");
    holder->transform()->SetLocalPosition(Vector3(10, 0, 0));
    holder->SetActive(false);
    // Without a third argument the source's local position is kept under the new parent, so x
    // becomes 10 + 1 = 11. With true, as in the next line, the world position is kept instead and
    // x stays 1.
    Ref<GameObject> kept = Instantiate(parent, holder->transform());
    Ref<GameObject> world = Instantiate(parent, holder->transform(), true);
    EXPECT_TRUE(g_Calls.empty()); // Under an inactive parent nothing wakes yet.
    ExpectNear(kept->transform()->position(), Vector3(11, 0, 0));
    ExpectNear(world->transform()->position(), Vector3(1, 0, 0));
    holder->SetActive(true);
    // Two copies, each with two recorders, each getting Awake and OnEnable: 2 * 2 * 2 = 8.
    EXPECT_EQ(g_Calls.size(), 8u);

    Quaternion turn = Quaternion::Euler(0, 90, 0);
    Ref<GameObject> placed = Instantiate(parent, Vector3(5, 5, 5), turn);
    ExpectNear(placed->transform()->position(), Vector3(5, 5, 5));
    // The position is taken in world space even with a parent given: the result is (5, 5, 5), not
    // (15, 5, 5) from adding the holder's offset.
    Ref<GameObject> nested = Instantiate(parent, Vector3(5, 5, 5), turn, holder->transform());
    EXPECT_EQ(nested->transform()->parent(), holder->transform());
    ExpectNear(nested->transform()->position(), Vector3(5, 5, 5));
    ExpectNear(nested->transform()->forward(), turn * Vector3(0, 0, 1));
}

/// What a copy is left with: its stored fields as a file would keep them, and the state beside
/// them that the setters move (a pose's version and change mark, a rotation's Euler hint, the
/// world pose, activity and hooks), object by object.
std::string StateOf(GameObject& root) {
    std::string state = ObjectJson::Write(root, false);
    std::vector<Component*> transforms;
    // The second argument brings in inactive objects too. The rig's hand is inactive, and its line
    // is looked for in the result.
    root.GetComponentsInChildren(TypeOf<Transform>(), true, transforms);
    for (Component* component : transforms) {
        auto& transform = static_cast<Transform&>(*component);
        GameObject& object = *transform.gameObject();
        Vector3 euler = transform.localEulerAngles();
        Vector3 world = transform.position();
        state +=
            Format("\n{} v{} changed {} euler {} {} {} world {} {} {} active {} {}", object.name,
                   transform.poseVersion(), transform.hasChanged(), euler.x, euler.y, euler.z,
                   world.x, world.y, world.z, object.activeSelf(), object.activeInHierarchy());
        for (const Ref<Component>& part : object.Components()) {
            // A component that is not a Behaviour has no enabled switch, so it is written as true
            // to keep the lines of one form.
            auto* behaviour = dynamic_cast<Behaviour*>(part.Get());
            state += Format(" | {} {} awoken {}", part->GetType().ScriptName(),
                            behaviour ? behaviour->enabled() : true, part->HasAwoken());
        }
    }
    return state;
}

// Makes the same copy along two routes, through the type descriptions and by direct engine field
// copies, and requires equal results. The rig mixes changed fields, an object left at its defaults
// and an inactive object with a rotation, so a field that just one route sets shows up as a
// difference in the text.
TEST_F(StoredContentTest, EngineFieldsCopiedDirectlyLeaveWhatTheirDescriptionsLeft) {
    TagManager::Add("Rig");
    auto rig = MakeRef<GameObject>();
    rig->name = "Rig";
    rig->SetTag("Rig");
    rig->SetLayer(5);
    rig->transform()->SetLocalPosition(Vector3(1, 2, 3));
    rig->transform()->SetLocalEulerAngles(Vector3(10, 200, 30)); // A hint the copy does not keep.
    rig->transform()->SetLocalScale(Vector3(2, 2, 0.5f));
    // Disabled but on an active object: the copy's recorder must still wake, which the last check
    // reads as "false awoken true".
    rig->AddComponent<HookRecorder>()->SetEnabled(false);
    auto arm = MakeRef<GameObject>(); // Left at every default.
    arm->transform()->SetParent(rig->transform(), false);
    auto hand = MakeRef<GameObject>();
    hand->name = "Hand";
    hand->SetLayer(31);
    hand->transform()->SetParent(arm->transform(), false);
    hand->transform()->SetLocalRotation(Quaternion::Euler(0, 0, 45));
    hand->AddComponent<HookRecorder>()->tag = "hand";
    hand->SetActive(false);

    struct Copy {
        std::string state;
        uint64_t poseChanges;
        uint64_t hierarchyChanges;
    };
    auto copy = [&](bool direct) {
        CopyEngineFieldsDirectly(direct);
        // These counters are shared by all transforms and keep growing, so the differences between
        // before and after are compared, not the totals.
        uint64_t poses = Transform::PoseChanges();
        uint64_t hierarchy = Transform::HierarchyChanges();
        Ref<GameObject> made = Instantiate(rig);
        // Braced initialisers run left to right, so the state is read before the two differences
        // on both routes alike. The differences are taken before the destroy below, which could
        // move the counters as well.
        Copy result{StateOf(*made), Transform::PoseChanges() - poses,
                    Transform::HierarchyChanges() - hierarchy};
        // Clears the copy away so that the second route starts from the same scene as the first.
        Object::DestroyImmediate(made.Get());
        return result;
    };
    Copy described = copy(false);
    Copy direct = copy(true);
    EXPECT_EQ(direct.state, described.state);
    EXPECT_EQ(direct.poseChanges, described.poseChanges);
    EXPECT_EQ(direct.hierarchyChanges, described.hierarchyChanges);
    // The fields did arrive: the comparison is not between two empty copies.
    EXPECT_THAT(direct.state, testing::HasSubstr("\"tag\":\"Rig\""));
    // Matches the line StateOf adds for the transform, a name followed by its pose version, and so
    // proves that the grandchild was copied too.
    EXPECT_THAT(direct.state, testing::HasSubstr("Hand v"));
    EXPECT_THAT(direct.state, testing::HasSubstr("HookRecorder false awoken true"));
}

TEST_F(StoredContentTest, ComponentsAndDataAssetsCopyAndWrongCallsFail) {
    Ref<GameObject> owner = GameObject::Create("Owner");
    auto* recorder = owner->AddComponent<HookRecorder>();
    recorder->total = 7;
    // Copying a component copies its whole object and hands back the matching component on the
    // copy, as the owner's name shows below.
    Ref<HookRecorder> copied = Instantiate(recorder);
    EXPECT_NE(copied.Get(), recorder);
    EXPECT_EQ(copied->total, 7.0f);
    EXPECT_EQ(copied->gameObject()->name, "Owner(Clone)");

    // The favourite names id 2, the square, which is also the second shape, so the copy has to
    // keep both fields on one object.
    Ref<Palette> palette = ObjectJson::Load<Palette>(R"({"$type": "Palette", "name": "pal",
        "shapes": [{"$type": "Circle", "name": "c"}, {"$type": "Square", "$id": 2, "name": "s"}],
        "favourite": {"$ref": 2}})",
                                                     "pal.json");
    g_Calls.clear();
    Ref<Palette> copy = Instantiate(palette);
    EXPECT_EQ(copy->name, "pal(Clone)");
    ASSERT_EQ(copy->shapes.size(), 2u);
    EXPECT_NE(copy->shapes[1], palette->shapes[1]);
    EXPECT_EQ(copy->favourite, copy->shapes[1]);
    // Each phase finishes for the palette and both shapes before the next begins. The first phase
    // runs on the source under its old name; by the second the palette copy already has its new
    // name.
    EXPECT_THAT(g_Calls, ElementsAre("pal.OnBeforeSerialize", "c.OnBeforeSerialize",
                                     "s.OnBeforeSerialize", "pal(Clone).OnAfterDeserialize",
                                     "c.OnAfterDeserialize", "s.OnAfterDeserialize",
                                     "pal(Clone).OnEnable", "c.OnEnable", "s.OnEnable"));

    // The cast gives the null pointer a type, so that an overload can be picked and the check
    // happens at run time.
    EXPECT_THROW(Instantiate(static_cast<Object*>(nullptr)), ArgumentNullError);
    // A data asset has no transform, so asking for a parent is an error rather than something to
    // ignore.
    EXPECT_THROW(Instantiate(palette, owner->transform()), ArgumentError);
    Ref<GameObject> gone = GameObject::Create("gone");
    Object::DestroyImmediate(gone.Get());
    // The Ref keeps the destroyed object's memory, so the call receives a real object and has to
    // refuse it for being destroyed.
    EXPECT_THROW(Instantiate(gone), ArgumentError);

    // Scripts reach the whole family through Object.
    EXPECT_EQ(TypeOf<Object>().FindMembers("Instantiate").size(), 5u);
}

} // namespace
} // namespace Vantor::StoredContent
