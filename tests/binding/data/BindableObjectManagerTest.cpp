/*
 * Checks how data objects are attached to scene objects, how listeners below those objects hear of
 * it, and how the attachments end. A test builds a small hierarchy, calls the manager's static
 * functions and compares the lines that the listeners wrote to one shared list, so the order of
 * the hooks is checked as well as their number. The later tests reach the same state through
 * components, copied templates and destruction instead of direct calls. Types have to be
 * registered before a scene is built, and the engine is shut down after the test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "binding/data/BindBaseListener.h"
#include "binding/data/BindableComponent.h"
#include "binding/data/BindableObjectManager.h"
#include "binding/data/BindingDataTypes.h"
#include "engine/core/Format.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/ObjectJson.h"
#include "engine/scene/Transform.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Shared by all listeners, since the engine creates them and they get no pointer to the fixture.
// It is emptied in SetUp, so lines written as late as the previous test's shutdown can't leak into
// the next one.
std::vector<std::string> g_Calls;

/// Writes "name bind <id>" and "name unbind <id>" for the hooks it hears.
class RecordingListener : public BindBaseListener {
public:
    // Naming the base matters for stored objects: the template test below loads this type from
    // JSON with an "id", a field this class doesn't declare itself.
    static void Describe(TypeBuilder<RecordingListener>& type) { type.Base<BindBaseListener>(); }

protected:
    void OnBind(BindableObject& data) override {
        // Name and id are read while the hook runs, so the expected lines also show that the scene
        // object could still be reached at that moment.
        g_Calls.push_back(Format("{} bind {}", gameObject()->name, data.id));
    }
    void OnUnbind(BindableObject& data) override {
        g_Calls.push_back(Format("{} unbind {}", gameObject()->name, data.id));
    }
};

class BindableObjectManagerTest : public testing::Test {
protected:
    void SetUp() override {
        // The binding types come first because the listener derives from one of them, and Finish
        // follows the last registration. The JSON tests depend on this, as they create components
        // by type name.
        RegisterBindingDataTypes();
        Registry::Instance().Register<RecordingListener>();
        Registry::Instance().Finish();
        g_Calls.clear();
    }
    void TearDown() override { Engine::Shutdown(); }

    /// A scene object with a listener, under parent if given.
    Ref<GameObject> Spawn(const std::string& name, GameObject* parent = nullptr,
                          const std::string& key = "") {
        // Returned as a Ref, so the test holds the object while it works with raw pointers from
        // Get().
        Ref<GameObject> object = GameObject::Create(name);
        if (parent) {
            object->transform()->SetParent(parent->transform());
        }
        // The key is written only after AddComponent has returned, so whatever the component does
        // while being added doesn't see it. A later bind or refresh does.
        object->AddComponent<RecordingListener>()->id = key;
        return object;
    }
};

TEST_F(BindableObjectManagerTest, KeyDataIsMadeOnceAndDeletedForGood) {
    BindableObject* first = BindableObjectManager::GetKeyData("hero");
    EXPECT_EQ(BindableObjectManager::GetKeyData("hero"), first);
    EXPECT_EQ(BindableObjectManager::GetKeyData(""), nullptr);
    EXPECT_EQ(BindableObjectManager::QueryKeyByData(first), "hero");
    EXPECT_THAT(BindableObjectManager::allKeyDataKeys(), ElementsAre("hero"));
    // Kept now because deleting the object overwrites its id.
    int firstId = first->id;

    BindableObjectManager::DeleteKeyData("hero");
    EXPECT_FALSE(first->valid());
    EXPECT_EQ(BindableObjectManager::QueryKeyByData(first), "");
    // Deleting a key that is already gone has no effect.
    BindableObjectManager::DeleteKeyData("hero");
    // Ids are compared, not pointers: deleted objects go back to a pool, so the new data may well
    // sit at the old address, but it gets a new id.
    EXPECT_NE(BindableObjectManager::GetKeyData("hero")->id, firstId);
}

// Binds one object, repeats it, replaces it and unbinds it on a chain of three nested objects. The
// hooks run from the parent down.
TEST_F(BindableObjectManagerTest, BindingReachesEveryListenerBelowOnce) {
    Ref<GameObject> card = Spawn("card");
    Ref<GameObject> label = Spawn("label", card.Get());
    Ref<GameObject> icon = Spawn("icon", label.Get());
    icon->SetActive(false); // Inactive listeners are bound as well.
    BindableObject* data = BindableObject::New();
    BindableObject* other = BindableObject::New();
    std::string d = std::to_string(data->id), o = std::to_string(other->id);

    BindableObjectManager::BindDataToGameObject(card.Get(), data);
    // Binding the data that is already bound is silent: the list holds three lines afterwards, not
    // six.
    BindableObjectManager::BindDataToGameObject(card.Get(), data);
    EXPECT_THAT(g_Calls, ElementsAre("card bind " + d, "label bind " + d, "icon bind " + d));

    g_Calls.clear();
    BindableObjectManager::BindDataToGameObject(card.Get(), other);
    // A change of data finishes all three unbinds before the first bind, so no listener hears of
    // the new data while another still holds the old.
    EXPECT_THAT(g_Calls, ElementsAre("card unbind " + d, "label unbind " + d, "icon unbind " + d,
                                     "card bind " + o, "label bind " + o, "icon bind " + o));
    EXPECT_EQ(BindableObjectManager::GetData(card.Get()), other);
    // The icon has no entry of its own, so the search climbs past the label to the card, two
    // levels up.
    EXPECT_EQ(BindableObjectManager::GetDataInParent(icon.Get()), other);
    EXPECT_EQ(BindableObjectManager::QueryGameObjectByData(other), card.Get());

    g_Calls.clear();
    BindableObjectManager::UnbindDataToGameObject(card.Get());
    EXPECT_THAT(g_Calls, ElementsAre("card unbind " + o, "label unbind " + o, "icon unbind " + o));
    EXPECT_EQ(BindableObjectManager::GetData(card.Get()), nullptr);
    // Unbinding removes the entry itself and doesn't leave one that points to null.
    EXPECT_THAT(BindableObjectManager::allGameObjectToDataKeys(), IsEmpty());
}

// The card carries a listener, so a call that wrongly went through would leave a line in the list.
// Lookups given null answer null instead of failing.
TEST_F(BindableObjectManagerTest, MissingOrDeletedArgumentsAreIgnored) {
    Ref<GameObject> card = Spawn("card");
    BindableObject* deleted = BindableObject::New();
    deleted->Delete();
    BindableObjectManager::BindDataToGameObject(card.Get(), deleted);
    BindableObjectManager::BindDataToGameObject(nullptr, BindableObject::New());
    BindableObjectManager::BindDataToGameObject(card.Get(), nullptr);
    BindableObjectManager::UnbindDataToGameObject(nullptr);
    BindableObjectManager::BindDataToPartGameObject(nullptr, BindableObject::New());
    EXPECT_THAT(g_Calls, IsEmpty());
    EXPECT_EQ(BindableObjectManager::GetData(nullptr), nullptr);
    EXPECT_EQ(BindableObjectManager::GetDataInParent(nullptr), nullptr);
    EXPECT_EQ(BindableObjectManager::GetDataInChildren(nullptr), nullptr);
    EXPECT_EQ(BindableObjectManager::QueryGameObjectByData(nullptr), nullptr);
}

// Binding a part redirects the listeners from that object downwards but records nothing in the
// manager's map, so lookups go on answering as if only the card were bound.
TEST_F(BindableObjectManagerTest, APartSwitchesItsListenersWithoutAnEntry) {
    Ref<GameObject> card = Spawn("card");
    Ref<GameObject> part = Spawn("part", card.Get());
    BindableObject* data = BindableObject::New();
    BindableObject* partData = BindableObject::New();
    BindableObjectManager::BindDataToGameObject(card.Get(), data);
    g_Calls.clear();

    BindableObjectManager::BindDataToPartGameObject(part.Get(), partData);
    // The card's own listener sits above the part and stays silent.
    EXPECT_THAT(g_Calls, ElementsAre(Format("part unbind {}", data->id),
                                     Format("part bind {}", partData->id)));
    EXPECT_EQ(BindableObjectManager::GetData(part.Get()), nullptr);
    EXPECT_EQ(BindableObjectManager::GetData(card.Get()), data);

    g_Calls.clear();
    BindableObjectManager::UnbindDataToPartGameObject(part.Get());
    // After the unbind the part holds nothing. It isn't handed back to the card's data, which
    // would show as a further bind line.
    EXPECT_THAT(g_Calls, ElementsAre(Format("part unbind {}", partData->id)));
}

TEST_F(BindableObjectManagerTest, RefreshBringsKeyedListenersBackToTheirKeyData) {
    Ref<GameObject> card = Spawn("card");
    Ref<GameObject> keyed = Spawn("keyed", card.Get(), "shared");
    BindableObject* data = BindableObject::New();
    // Bound as a part on purpose: the card gets no entry, and a refresh does nothing for an object
    // that has one.
    BindableObjectManager::BindDataToPartGameObject(card.Get(), data);
    BindableObject* shared = BindableObjectManager::GetKeyData("shared");
    // A listener with a key takes the data of its key, whatever object was passed for the
    // hierarchy.
    EXPECT_EQ(keyed->GetComponent<RecordingListener>()->curData(), shared);
    g_Calls.clear();

    BindableObjectManager::RefreshBindable(card.Get());
    // The refresh unbinds both listeners, then binds only the keyed one again, even though its
    // data is the same as before. The card has no key and so stays empty.
    EXPECT_THAT(g_Calls, ElementsAre(Format("card unbind {}", data->id),
                                     Format("keyed unbind {}", shared->id),
                                     Format("keyed bind {}", shared->id)));

    g_Calls.clear();
    BindableObjectManager::BindDataToGameObject(card.Get(), data);
    BindableObjectManager::RefreshBindable(card.Get()); // Has data: nothing.
    // Only the card appears: the keyed listener already holds its key's data, so binding the card
    // anew doesn't touch it.
    EXPECT_THAT(g_Calls, ElementsAre(Format("card bind {}", data->id)));
}

// The second child is nearer to the root than the grandchild, so a search level by level would
// return the second child's data. None of these objects has a listener, which shows that entries
// don't depend on them.
TEST_F(BindableObjectManagerTest, DataInChildrenIsFoundDepthFirst) {
    Ref<GameObject> root = GameObject::Create("root");
    Ref<GameObject> first = GameObject::Create("first");
    Ref<GameObject> grandchild = GameObject::Create("grandchild");
    Ref<GameObject> second = GameObject::Create("second");
    first->transform()->SetParent(root->transform());
    grandchild->transform()->SetParent(first->transform());
    second->transform()->SetParent(root->transform());
    BindableObject* deep = BindableObject::New();
    BindableObjectManager::BindDataToGameObject(grandchild.Get(), deep);
    BindableObjectManager::BindDataToGameObject(second.Get(), BindableObject::New());

    EXPECT_EQ(BindableObjectManager::GetDataInChildren(root.Get()), deep);
    // The upward search doesn't see data bound further down.
    EXPECT_EQ(BindableObjectManager::GetDataInParent(root.Get()), nullptr);
}

TEST_F(BindableObjectManagerTest, EntriesOfDestroyedSceneObjectsAreDropped) {
    Ref<GameObject> card = Spawn("card");
    BindableObject* data = BindableObject::New();
    // A stored value makes it visible whether the data object was reset along with the scene
    // object.
    data->SetInt("k", 1);
    BindableObjectManager::BindDataToGameObject(card.Get(), data);

    // Destroyed at once, so the checks below need no engine update in between.
    Object::DestroyImmediate(card.Get());

    EXPECT_THAT(BindableObjectManager::allGameObjectToDataKeys(), IsEmpty());
    EXPECT_EQ(BindableObjectManager::QueryGameObjectByData(data), nullptr);
    EXPECT_TRUE(data->valid()); // The data object is left alone.
    EXPECT_EQ(data->GetInt("k"), 1);
    EXPECT_THAT(g_Calls,
                ElementsAre(Format("card bind {}", data->id), Format("card unbind {}", data->id)));
}

TEST_F(BindableObjectManagerTest, BindableComponentOwnsItsDataAndSharesKeyData) {
    Ref<GameObject> own = GameObject::Create("own");
    // Kept inactive while it is assembled, so the listener and the component are both in place
    // when activation binds the data.
    own->SetActive(false);
    own->AddComponent<RecordingListener>();
    auto* component = own->AddComponent<BindableComponent>();
    own->SetActive(true);
    BindableObject* data = component->data();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(BindableObjectManager::GetData(own.Get()), data);
    EXPECT_THAT(g_Calls, ElementsAre(Format("own bind {}", data->id)));

    // Only the component goes. Its data is deleted and the entry removed while the scene object
    // lives on.
    Object::DestroyImmediate(component);
    EXPECT_FALSE(data->valid());
    EXPECT_EQ(BindableObjectManager::GetData(own.Get()), nullptr);

    // Two components of one key share its data, and the first to go deletes it for both.
    Ref<GameObject> a = GameObject::Create("a");
    Ref<GameObject> b = GameObject::Create("b");
    a->SetActive(false);
    b->SetActive(false);
    // The key has to be set before activation, because that is when the component fetches its
    // data.
    a->AddComponent<BindableComponent>()->id = "party";
    b->AddComponent<BindableComponent>()->id = "party";
    a->SetActive(true);
    b->SetActive(true);
    BindableObject* shared = a->GetComponent<BindableComponent>()->data();
    EXPECT_EQ(b->GetComponent<BindableComponent>()->data(), shared);
    Object::DestroyImmediate(a.Get());
    EXPECT_FALSE(shared->valid());
    // The surviving component still returns the same pointer, now to a deleted object, so a
    // non-null result isn't enough and callers have to ask valid().
    EXPECT_EQ(b->GetComponent<BindableComponent>()->data(), shared);
}

TEST_F(BindableObjectManagerTest, ATemplatesComponentsBindItsCopiesWhenTheyAreMade) {
    Ref<GameObject> card = ObjectJson::Load<GameObject>(R"({
        "$type": "GameObject", "name": "card",
        "components": [{"$type": "BindableComponent"}],
        "children": [
            {"$type": "GameObject", "name": "label", "components": [{"$type": "RecordingListener"}]},
            {"$type": "GameObject", "name": "badge",
             "components": [{"$type": "RecordingListener", "id": "party"}]}]
    })",
                                                        "card.json");

    // Copies are made twice from one template to tell data made per copy from data shared by key:
    // the two labels get different objects, the two badges the same one.
    Ref<GameObject> first = Instantiate(card);
    Ref<GameObject> second = Instantiate(card);

    BindableObject* a = first->GetComponent<BindableComponent>()->data();
    BindableObject* b = second->GetComponent<BindableComponent>()->data();
    BindableObject* party = BindableObjectManager::GetKeyData("party");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(BindableObjectManager::GetData(first.Get()), a);
    // Four lines for two copies: loading the template itself bound nothing. Within a copy the
    // hooks follow the order of the children.
    EXPECT_THAT(g_Calls,
                ElementsAre(Format("label bind {}", a->id), Format("badge bind {}", party->id),
                            Format("label bind {}", b->id), Format("badge bind {}", party->id)));
}

TEST_F(BindableObjectManagerTest, AComponentStoredWithAKeyHoldsTheSharedKeyData) {
    // The component's field "id" beside the document's own "$id".
    Ref<GameObject> card = ObjectJson::Load<GameObject>(R"({"$type": "GameObject", "name": "card",
        "components": [{"$type": "BindableComponent", "$id": 2, "id": "party"}]})",
                                                        "card.json");
    Ref<GameObject> copy = Instantiate(card);

    auto* component = copy->GetComponent<BindableComponent>();
    EXPECT_EQ(component->id, "party");
    EXPECT_EQ(component->data(), BindableObjectManager::GetKeyData("party"));
    // Index 1 although the JSON lists a single component, since the written tree has another entry
    // before it.
    EXPECT_EQ(ObjectJson::ToTree(*card)["components"][1]["id"].AsString(), "party");
}

TEST_F(BindableObjectManagerTest, ADestroyedListenerIsUnbound) {
    Ref<GameObject> card = Spawn("card");
    BindableObject* data = BindableObject::New();
    BindableObjectManager::BindDataToGameObject(card.Get(), data);
    // The Ref keeps the destroyed component readable, so its current data can be checked
    // afterwards.
    Ref<RecordingListener> listener(card->GetComponent<RecordingListener>());

    Object::DestroyImmediate(listener.Get());

    EXPECT_EQ(listener->curData(), nullptr);
    // Destroying just the listener runs its unbind hook once, while the card and its data stay.
    EXPECT_THAT(g_Calls,
                ElementsAre(Format("card bind {}", data->id), Format("card unbind {}", data->id)));
}

} // namespace
} // namespace Vantor
