/*
 * Tests how objects and components are found and how messages reach components. The fixture
 * registers small shape components, builds named objects and labels each shape, so a search result
 * can be compared as text such as "a1.c". The message tests compare g_Received, to which the
 * shapes append when they are called, and the inherited list of errors. SetUp empties g_Received
 * before each test; within a test it grows until it is cleared by hand.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SceneTest.h"
#include "engine/script/LuaState.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Has no component base, so a search by this type tests matching on an implemented interface and
// not on a base class.
class ISearchHittable {
public:
    virtual ~ISearchHittable() = default;
    virtual void Hit() = 0;
    static void Describe(TypeBuilder<ISearchHittable>& type) {
        type.Method("Hit", &ISearchHittable::Hit, Script);
    }
};

std::vector<std::string> g_Received;

/// A component that names itself after its object and a tag, and receives messages.
class SearchShape : public Behaviour {
public:
    // The tests send these names as messages. "Nothing" and "Absent" belong to none of the classes
    // here, so they find no receiver.
    static void Describe(TypeBuilder<SearchShape>& type) {
        type.Base<Behaviour>()
            .Method("Ping", &SearchShape::Ping, Script)
            .Method("Fail", &SearchShape::Fail, Script)
            .Method("Vanish", &SearchShape::Vanish, Script)
            .Method("Meet", &SearchShape::Meet, Script);
    }
    std::string label;
    void Ping() { g_Received.push_back(Owner() + "." + label); }
    void Fail() { throw ArgumentError("no"); }
    // A null argument is recorded as "nobody" and is not dereferenced.
    void Meet(GameObject* other) {
        g_Received.push_back(Owner() + " meets " + (other ? other->name : "nobody"));
    }
    void Vanish() {
        // Recorded before the destruction, because Owner() reads the name through gameObject().
        g_Received.push_back(Owner() + " vanishes");
        Object::DestroyImmediate(gameObject());
    }

private:
    // Scripts may call these on a component made on its own.
    std::string Owner() const { return gameObject() ? gameObject()->name : "nothing"; }
};

class SearchCircle : public SearchShape, public ISearchHittable {
public:
    // Names the interface next to the base, which makes this the one class here that answers to
    // both SearchShape and ISearchHittable.
    static void Describe(TypeBuilder<SearchCircle>& type) {
        type.Base<SearchShape>().Implements<ISearchHittable>();
    }
    void Hit() override {}
};

class SearchSquare : public SearchShape {
public:
    static void Describe(TypeBuilder<SearchSquare>& type) { type.Base<SearchShape>(); }
};

class SearchTest : public Testing::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Register<ISearchHittable, SearchShape, SearchCircle, SearchSquare>();
        g_Received.clear();
    }

    // The returned Ref lets a test go on asking about the object after it was destroyed, as the
    // message test does with IsDestroyed().
    Ref<GameObject> Make(const std::string& name, GameObject* parent = nullptr) {
        auto object = GameObject::Create(name);
        if (parent) {
            object->transform()->SetParent(parent->transform());
        }
        return object;
    }
    template <class T>
    T* Add(GameObject& object, std::string label) {
        // The label is set once AddComponent has returned, so it is still empty while the
        // component is being added.
        auto* shape = object.AddComponent<T>();
        shape->label = std::move(label);
        return shape;
    }

    // Writes each component as "object.label". The static_cast is unchecked, so the list may hold
    // only SearchShape components; a Transform in it would be undefined behaviour.
    static std::vector<std::string> Labels(const std::vector<Component*>& found) {
        std::vector<std::string> labels;
        for (Component* component : found) {
            labels.push_back(component->gameObject()->name + "." +
                             static_cast<SearchShape*>(component)->label);
        }
        return labels;
    }
};

TEST_F(SearchTest, ComponentsByClassBaseOrInterfaceInComponentOrder) {
    auto object = Make("o");
    Add<SearchSquare>(*object, "s1");
    auto* circle = Add<SearchCircle>(*object, "c");
    Add<SearchSquare>(*object, "s2");
    auto* gone = Add<SearchCircle>(*object, "gone");
    // Destroyed before the first search, so "gone" must be missing from the lists below; otherwise
    // SearchCircle would yield two entries.
    Object::DestroyImmediate(gone);

    struct Case {
        const TypeInfo& type;
        std::vector<std::string> all;
    };
    const Case cases[] = {
        {TypeOf<SearchSquare>(), {"o.s1", "o.s2"}},
        {TypeOf<SearchCircle>(), {"o.c"}},
        {TypeOf<SearchShape>(), {"o.s1", "o.c", "o.s2"}},
        {TypeOf<ISearchHittable>(), {"o.c"}},
    };
    for (const Case& c : cases) {
        std::vector<Component*> found;
        object->GetComponents(c.type, found);
        EXPECT_EQ(Labels(found), c.all) << c.type.Name();
        Component* first = object->GetComponent(c.type);
        // Stops the test on null, because Labels dereferences the pointer on the next line.
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(Labels({first}).front(), c.all.front()) << c.type.Name();
    }
    EXPECT_EQ(object->GetComponent<SearchCircle>(), circle);
    EXPECT_EQ(object->GetComponent(TypeOf<Transform>()), object->transform());
    // Asked for Behaviour, the search gives s1, the first shape added, and not the Transform.
    EXPECT_EQ(object->GetComponent(TypeOf<Behaviour>()), object->GetComponent<SearchSquare>());
}

TEST_F(SearchTest, ChildrenDepthFirstInSiblingOrderAndParentsUpwards) {
    auto root = Make("root");
    auto a = Make("a", root.Get());
    auto b = Make("b", root.Get());
    auto a1 = Make("a1", a.Get());
    auto a2 = Make("a2", a.Get());
    auto a21 = Make("a21", a2.Get());
    for (GameObject* object : {root.Get(), a.Get(), b.Get(), a1.Get(), a2.Get(), a21.Get()}) {
        Add<SearchSquare>(*object, "s");
    }
    Add<SearchCircle>(*a1, "c");
    // Only a2 itself is switched off, yet a21 below it also drops out of the searches that skip
    // inactive objects.
    a2->SetActive(false);
    // Sibling order, not creation order, decides.
    b->transform()->SetAsFirstSibling();

    auto children = [](GameObject& from, bool includeInactive) {
        std::vector<Component*> found;
        from.GetComponentsInChildren(TypeOf<SearchShape>(), includeInactive, found);
        return Labels(found);
    };
    // After the move the tree reads root(b, a(a1, a2(a21))). Each object's own shapes come before
    // those of its children, and a branch is finished before the next sibling starts.
    EXPECT_THAT(children(*root, false), ElementsAre("root.s", "b.s", "a.s", "a1.s", "a1.c"));
    EXPECT_THAT(children(*root, true),
                ElementsAre("root.s", "b.s", "a.s", "a1.s", "a1.c", "a2.s", "a21.s"));
    EXPECT_THAT(children(*a2, false), IsEmpty());
    EXPECT_EQ(root->GetComponentInChildren(TypeOf<ISearchHittable>()),
              a1->GetComponent<SearchCircle>());
    // Starting on the inactive a2 finds nothing, not even its own shape, unless inactive objects
    // are included.
    EXPECT_EQ(a2->GetComponentInChildren(TypeOf<SearchShape>()), nullptr);
    EXPECT_EQ(a2->GetComponentInChildren(TypeOf<SearchShape>(), true),
              a2->GetComponent<SearchShape>());

    auto parents = [](GameObject& from, bool includeInactive) {
        std::vector<Component*> found;
        from.GetComponentsInParent(TypeOf<SearchShape>(), includeInactive, found);
        return Labels(found);
    };
    EXPECT_THAT(parents(*a1, false), ElementsAre("a1.s", "a1.c", "a.s", "root.s"));
    // From a21 the two inactive levels are left out, but the climb goes on to a and root; an
    // inactive start does not end it.
    EXPECT_THAT(parents(*a21, false), ElementsAre("a.s", "root.s"));
    EXPECT_THAT(parents(*a21, true), ElementsAre("a21.s", "a2.s", "a.s", "root.s"));
    // The circle sits on a1, which is a sibling of a2 and not above a21, so even the widest search
    // upwards misses it.
    EXPECT_EQ(a21->GetComponentInParent(TypeOf<SearchCircle>(), true), nullptr);
    EXPECT_EQ(a1->GetComponentInParent(TypeOf<SearchCircle>()), a1->GetComponent<SearchCircle>());
}

TEST_F(SearchTest, FindByNameOrPathAndByTag) {
    auto body = Make("Body");
    SceneManager::CreateScene("second"); // Searched after the first.
    auto arm = Make("Arm", body.Get());
    auto hand = Make("Hand", arm.Get());
    auto hidden = Make("Hidden", arm.Get());
    hidden->SetActive(false);
    // Other is put into the second scene explicitly, and its child repeats the name Hand, so the
    // name exists once in each scene.
    auto other = GameObject::Create("Other", SceneManager::GetSceneByName("second"));
    auto otherHand = Make("Hand", other.Get());
    TagManager::Add("Enemy");
    hand->SetTag("Enemy");
    other->SetTag("Enemy");
    hidden->SetTag("Enemy");

    struct Case {
        const char* query;
        GameObject* found;
    };
    // A name or a relative path may begin at any depth, while a leading slash ties its first part
    // to a root: "Arm/Hand" is found, "/Arm/Hand" is not, since Arm lies under Body. "Hand" alone
    // gives the one in the first scene, and "Other/Hand" reaches the second. Inactive objects,
    // unknown names and the empty query give null.
    const Case cases[] = {
        {"Body", body.Get()},
        {"Hand", hand.Get()},
        {"Arm/Hand", hand.Get()},
        {"Body/Arm/Hand", hand.Get()},
        {"/Body/Arm/Hand", hand.Get()},
        {"/Arm/Hand", nullptr},
        {"Other/Hand", otherHand.Get()},
        {"Hidden", nullptr},
        {"Arm/Hidden", nullptr},
        {"Arm/Nothing", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameObject::Find(c.query), c.found) << c.query;
    }

    std::vector<GameObject*> enemies = GameObject::FindGameObjectsWithTag("Enemy");
    // Both lists are sorted by address, so the order in which the search found them does not
    // matter. Hidden has the tag too but is inactive and must not appear.
    std::sort(enemies.begin(), enemies.end());
    std::vector<GameObject*> expected = {hand.Get(), other.Get()};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(enemies, expected);
    GameObject* one = GameObject::FindWithTag("Enemy");
    // Either tagged object will do, since the test leaves open which one is found first.
    EXPECT_TRUE(one == hand.Get() || one == other.Get());
    EXPECT_EQ(GameObject::FindWithTag("Player"), nullptr);
    // A tag must be known to TagManager before it can be set. The refused call leaves the old tag
    // in place, as the next line confirms.
    EXPECT_THROW(hand->SetTag("Undefined"), ArgumentError);
    EXPECT_TRUE(hand->CompareTag("Enemy"));
    EXPECT_TRUE(hand->transform()->CompareTag("Enemy"));
}

TEST_F(SearchTest, MessagesReachTheirReceiversAndSurviveThem) {
    auto root = Make("root");
    auto child = Make("child", root.Get());
    auto sleeping = Make("sleeping", root.Get());
    Add<SearchSquare>(*root, "a");
    Add<SearchCircle>(*root, "b");
    Add<SearchSquare>(*child, "c");
    Add<SearchSquare>(*sleeping, "d");
    sleeping->SetActive(false);
    // A disabled component still receives.
    child->GetComponent<SearchSquare>()->SetEnabled(false);

    // SendMessage stays on root, BroadcastMessage also goes down the tree, and SendMessageUpwards
    // climbs from child. The shape d appears in none of the lists because its object is inactive.
    root->SendMessage("Ping");
    EXPECT_THAT(g_Received, ElementsAre("root.a", "root.b"));
    g_Received.clear();
    root->BroadcastMessage("Ping");
    EXPECT_THAT(g_Received, ElementsAre("root.a", "root.b", "child.c"));
    g_Received.clear();
    child->SendMessageUpwards("Ping");
    EXPECT_THAT(g_Received, ElementsAre("child.c", "root.a", "root.b"));
    EXPECT_THAT(errors, IsEmpty());

    // No receiver is an error only when one is required; a failing one is logged alone.
    child->SendMessage("Nothing");
    EXPECT_THAT(errors, IsEmpty());
    child->SendMessage("Nothing", true);
    EXPECT_THAT(TakeErrors(), ElementsAre("SendMessage Nothing has no receiver!"));
    g_Received.clear();
    root->BroadcastMessage("Fail");
    // Three receivers throw: a and b on root, and c on child. One failure does not keep the
    // message from the others.
    EXPECT_EQ(errors.size(), 3u);
    TakeErrors();

    // A receiver that destroys its object mid-message stops nothing else.
    root->BroadcastMessage("Vanish");
    // The shape a runs first and destroys root together with its children, so b and c record
    // nothing afterwards.
    EXPECT_THAT(g_Received, ElementsAre("root vanishes"));
    EXPECT_TRUE(root->IsDestroyed());
    EXPECT_TRUE(child->IsDestroyed());
    EXPECT_THAT(errors, IsEmpty());
    ExpectConsistentWorld();
}

TEST_F(SearchTest, AMessageFromAScriptCarriesAnObject) {
    auto root = Make("root");
    auto guest = Make("guest");
    Add<SearchSquare>(*root, "a");
    LuaState state;
    state.Create();
    state.SetGlobal("root", root);
    state.SetGlobal("guest", guest);
    // Ping takes no argument and still runs both for an object and for a bare true, which is why
    // root.a appears twice. The last call passes true after the object to require a receiver, and
    // so logs an error.
    state.Run(R"lua(
        root:SendMessage("Meet", guest)
        root:SendMessage("Ping", guest) -- a receiver without an argument still hears it
        root:SendMessage("Ping", true)
        root:SendMessage("Absent", guest, true)
    )lua",
              "messages");
    EXPECT_THAT(g_Received, ElementsAre("root meets guest", "root.a", "root.a"));
    EXPECT_THAT(TakeErrors(), ElementsAre("SendMessage Absent has no receiver!"));
    state.Close();
}

} // namespace
} // namespace Vantor
