/*
 * Checks the data objects themselves: values of several kinds stored under string keys, listeners
 * for values and events, sources that one object reads through and hears from, and the pool that
 * takes deleted objects back. Recorders write one line per call into a list on the fixture, so the
 * tests can compare order, old values and senders. Many expectations depend on whether a value was
 * set before or after a source was added: earlier values are read through the source, later writes
 * are copied into the owner.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "binding/data/BindableObject.h"
#include "binding/data/BindableProfile.h"
#include "binding/data/BindingDataTypes.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BindableObjectTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterBindingDataTypes();
        // The returned number is the only means to remove the listener again. The message is
        // copied into a string, since a string_view doesn't own its characters.
        m_Log = Log::AddListener([this](std::string_view message, std::string_view, LogType) {
            logged.emplace_back(message);
        });
    }
    void TearDown() override {
        // Removed before the shutdown, so nothing logged while the engine goes down reaches a
        // fixture about to be destroyed.
        Log::RemoveListener(m_Log);
        Engine::Shutdown();
    }

    /// An integer listener that writes "name new old key".
    BindableObject::IntListener Recorder(std::string name) {
        // The name is captured by value because the returned function outlives this call. The
        // fixture is captured by pointer, so recorders mustn't run after it is gone.
        return [this, name](int32_t now, int32_t old, const std::string& key) {
            heard.push_back(Format("{} {} {} {}", name, now, old, key));
        };
    }
    BindableObject::EventListener EventRecorder(std::string name) {
        return [this, name](BindEventData data) {
            // An event without a sender is written with id 0.
            heard.push_back(
                Format("{} {} from {}", name, data.key, data.sender ? data.sender->id : 0));
        };
    }

    // Shared by all recorders of a test, so it also shows the order between different listeners.
    std::vector<std::string> heard;
    std::vector<std::string> logged;

private:
    int m_Log = 0;
};

TEST_F(BindableObjectTest, IdsComeFromOneCounterAndThePoolHandsObjectsBack) {
    BindableObject* first = BindableObject::New();
    BindableObject* second = BindableObject::New();
    EXPECT_EQ(first->id, 2); // A new object takes one id when made and another when handed out.
    EXPECT_EQ(second->id, 4);
    EXPECT_EQ(BindableObject::allCount(), 2);

    first->SetInt("k", 1);
    first->Delete();
    first->Delete(); // Queued once.
    EXPECT_FALSE(first->valid());
    EXPECT_EQ(first->id, -1);
    EXPECT_THAT(BindableObject::allBindableObjects(), ElementsAre(second));

    BindableObject* again = BindableObject::New();
    EXPECT_EQ(again, first);
    // Ids 1 to 4 went to the first two objects. A pooled object is already made and takes only the
    // id for being handed out, hence 5.
    EXPECT_EQ(again->id, 5);
    EXPECT_FALSE(again->HasInt("k"));
    // One id for making it (6) and one for handing it out (7). Had the double Delete queued the
    // object twice, this would be the same object again, with id 6.
    EXPECT_EQ(BindableObject::New()->id, 7); // The pool was empty again.
}

TEST_F(BindableObjectTest, DeleteLeavesTheRegistryUnderTheIdItWasHandedOutWith) {
    BindableObject* edited = BindableObject::New();
    BindableObject* other = BindableObject::New();
    edited->id = other->id; // Scripts may write the field.
    edited->Delete();
    // Removing by the edited field would have taken the other object out of the registry and left
    // the deleted one in.
    EXPECT_THAT(BindableObject::allBindableObjects(), ElementsAre(other));
    other->Delete();
    EXPECT_THAT(BindableObject::allBindableObjects(), IsEmpty());
    EXPECT_EQ(BindableObject::allCount(), 0);
}

TEST_F(BindableObjectTest, TheStandInForDeletedObjectsTakesNoId) {
    // Asked for before the first New, so an id used up here would shift the 2 expected below.
    BindableObject* standIn = BindableObject::Deleted();
    EXPECT_EQ(standIn->id, -1);
    EXPECT_FALSE(standIn->valid());
    EXPECT_EQ(BindableObject::New()->id, 2); // As in a program that never asked for it.
    EXPECT_EQ(BindableObject::allCount(), 1);
}

TEST_F(BindableObjectTest, ADeletedObjectIgnoresEverything) {
    BindableObject* data = BindableObject::New();
    BindableObject* source = BindableObject::New();
    // The source holds a value under the tested key, so the misses below also show that it wasn't
    // attached.
    source->SetInt("k", 9);
    data->Delete();
    data->SetInt("k", 3);
    data->AddIntListener("k", Recorder("A"));
    data->SetString("t", SharedText("x"));
    data->TriggerEvent("e");
    data->AddSource(source);

    // Preset to something other than 0 to show that a failed lookup overwrites the output.
    int32_t value = 7;
    EXPECT_FALSE(data->GetInt("k", value));
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(data->HasInt("k"));
    EXPECT_FALSE(data->ContainsSource(source));
    EXPECT_THAT(data->GetIntKeys(), IsEmpty());
    EXPECT_EQ(data->GetString("t").View(), "");
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(BindableObjectTest, TheSharedDeletedObjectStaysDeadAndIsNeverHandedOut) {
    BindableObject* dead = BindableObject::Deleted();
    EXPECT_EQ(dead, BindableObject::Deleted());
    EXPECT_FALSE(dead->valid());
    dead->SetInt("k", 3);
    dead->Delete();
    EXPECT_FALSE(dead->HasInt("k"));
    std::vector<BindableObject*> handedOut;
    // Each round returns its object, so the next one gets it again and the pool ends up with one
    // entry.
    for (int i = 0; i < 3; ++i) {
        handedOut.push_back(BindableObject::New());
        handedOut.back()->Delete();
    }
    // These are kept, so the pool runs dry and new objects are made. If Delete had queued the
    // shared dead object, it would turn up here.
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(BindableObject::New(), dead);
    }
    EXPECT_FALSE(dead->valid());
}

TEST_F(BindableObjectTest, MissesYieldTheKindsMissValue) {
    BindableObject* data = BindableObject::New();
    // A stored colour of zeros is a hit and is told apart from a miss, which yields white:
    // presence isn't judged by the value.
    data->SetColor("black", Color(0, 0, 0, 0));
    // A write under the empty key is dropped, as the last two checks show.
    data->SetInt("", 4);

    EXPECT_EQ(data->GetColor("nowhere"), Color(1, 1, 1, 1));
    EXPECT_EQ(data->GetColor("black"), Color(0, 0, 0, 0));
    SharedText text = data->GetString("nowhere");
    // A missing string is an empty text that has a value, not a null text, so callers can read it
    // without a test.
    EXPECT_TRUE(text.HasValue());
    EXPECT_EQ(text.View(), "");
    EXPECT_EQ(data->GetVector("nowhere"), Vector4());
    EXPECT_FALSE(data->GetGameObject("nowhere"));
    EXPECT_EQ(data->GetAsset("nowhere"), nullptr);
    EXPECT_EQ(data->GetData("nowhere"), nullptr);
    EXPECT_FALSE(data->HasInt(""));
    EXPECT_THAT(data->GetIntKeys(), IsEmpty());
}

// Vectors of all widths share one table under the same key. Missing components are filled with
// zeros, and a narrower read drops the rest.
TEST_F(BindableObjectTest, NarrowVectorsAreWideVectorsWithZeros) {
    BindableObject* data = BindableObject::New();
    data->SetVector2("v", Vector2(1, 2));
    EXPECT_EQ(data->GetVector("v"), Vector4(1, 2, 0, 0));
    EXPECT_EQ(data->GetVector3("v"), Vector3(1, 2, 0));
    data->SetVector3("w", Vector3(1, 2, 3));
    EXPECT_EQ(data->GetVector("w"), Vector4(1, 2, 3, 0));
    Vector2 missing(5, 5);
    // On a miss the output is set to zeros, so the caller's preset doesn't survive as a default.
    EXPECT_FALSE(data->GetVector2("nowhere", missing));
    EXPECT_EQ(missing, Vector2(0, 0));
}

TEST_F(BindableObjectTest, GettersLookIntoSourcesAsFarAsTheirKindGoes) {
    BindableObject* a = BindableObject::New();
    BindableObject* b = BindableObject::New();
    BindableObject* c = BindableObject::New();
    // Set before the sources are linked. Written later, the values would be copied into the
    // owners, and the checks would no longer test the lookup.
    a->SetInt("n", 1);
    a->SetString("t", SharedText("deep"));
    a->SetVector("v", Vector4(1, 1, 1, 1));
    b->AddSource(a);
    c->AddSource(b);

    int32_t n = 5;
    EXPECT_TRUE(c->HasInt("n")); // Presence tests recurse for every kind.
    // Integers are looked up one level down: b finds the value in a, but c doesn't. A true HasInt
    // therefore doesn't promise that GetInt succeeds.
    EXPECT_FALSE(c->GetInt("n", n));
    EXPECT_EQ(n, 0);
    EXPECT_EQ(b->GetInt("n"), 1);
    // Strings and vectors are followed through both levels, from c over b to a.
    EXPECT_EQ(c->GetString("t").View(), "deep");
    EXPECT_EQ(c->GetVector("v"), Vector4(1, 1, 1, 1));
    // The key exists only as an integer. Kinds have separate tables, so the colour lookup misses
    // and yields white.
    EXPECT_EQ(c->GetColor("n"), Color(1, 1, 1, 1));
    EXPECT_THAT(c->GetSources(), ElementsAre(Ref<BindableObject>(b)));
}

TEST_F(BindableObjectTest, TypedAssetGetters) {
    BindableObject* data = BindableObject::New();
    auto texture = MakeRef<BindableProfileAsset>();
    auto plain = MakeRef<BindableIntProperty>();
    data->SetAsset("texture", texture);
    data->SetAsset("other", plain);

    EXPECT_EQ(data->GetAsset<BindableProfileAsset>("texture"), texture.Get());
    EXPECT_EQ(data->GetAsset<BindableProfileAsset>("nowhere"), nullptr);
    // A missing key gives null, but an asset of another type under the key throws, so the two
    // cases can't be confused.
    EXPECT_THROW(data->GetAsset<BindableProfileAsset>("other"), Error);
    Ref<BindableProfileAsset> found;
    EXPECT_TRUE(data->GetAsset("texture", found));
    EXPECT_EQ(found, texture);
}

// Set merges: values under keys that the other object lacks stay, and only values that differ
// reach the listeners.
TEST_F(BindableObjectTest, SetCopiesValuesAndSourcesAndNotifiesChangesOnly) {
    BindableObject* to = BindableObject::New();
    BindableObject* from = BindableObject::New();
    BindableObject* source = BindableObject::New();
    to->SetInt("same", 1);
    to->SetInt("mine", 2);
    from->SetInt("same", 1);
    from->SetInt("new", 3);
    from->SetString("t", SharedText("x"));
    from->AddSource(source);
    // Added after the first writes, so the recorders hear only what Set does.
    to->AddIntListener("same", Recorder("same"));
    to->AddIntListener("new", Recorder("new"));

    to->Set(from);
    // Copying from itself or from null changes nothing.
    to->Set(to);
    to->Set(nullptr);

    // The equal value under "same" is silent. The new key reports 0 as its old value, since there
    // was none.
    EXPECT_THAT(heard, ElementsAre("new 3 0 new"));
    EXPECT_EQ(to->GetInt("mine"), 2);
    EXPECT_EQ(to->GetString("t"), from->GetString("t")); // The same text object.
    EXPECT_TRUE(to->ContainsSource(source));
}

TEST_F(BindableObjectTest, ClearValueNotifiesTheReferenceKindsOnly) {
    BindableObject* data = BindableObject::New();
    data->SetString("t", SharedText("old"));
    data->SetInt("n", 1);
    std::vector<std::string> texts;
    data->AddStringListener("t", [&](SharedText now, SharedText old, const std::string& key) {
        texts.push_back(Format("{} {} {}", now ? "some" : "none", old.View(), key));
    });
    data->AddIntListener("n", Recorder("n"));

    data->ClearValue();

    // The text listener gets a null text as the new value and the removed one as the old. The
    // integer disappears without a call.
    EXPECT_THAT(texts, ElementsAre("none old t"));
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_FALSE(data->HasInt("n"));
    data->SetInt("n", 2); // The listeners stay.
    // The old value is 0, not 1: the cleared integer isn't remembered.
    EXPECT_THAT(heard, ElementsAre("n 2 0 n"));
}

TEST_F(BindableObjectTest, SceneObjectListenersAreLogged) {
    BindableObject* data = BindableObject::New();
    data->AddGameObjectListener("k",
                                [](Handle<GameObject>, Handle<GameObject>, const std::string&) {});
    data->AddGameObjectListener("", nullptr);
    // The key is logged at registration, even when the key is empty and the handler null. The
    // check covers the whole log, so any further message fails it.
    EXPECT_THAT(logged, ElementsAre(" +++++++++++++ k", " +++++++++++++ "));
}

TEST_F(BindableObjectTest, EventsReachTheTableThenTheNewestHandler) {
    BindableObject* data = BindableObject::New();
    BindableObject* other = BindableObject::New();
    data->AddEventListener("e", EventRecorder("A"));
    data->AddEventListener("e", EventRecorder("B"));
    data->m_Events->onEventTrigger.Add(EventRecorder("H"));

    data->TriggerEvent("e");
    data->TriggerEvent("");
    data->TriggerEvent(BindEventData::New("e", other));
    data->TriggerEvent(BindEventData::New("", other));

    std::string d = std::to_string(data->id), o = std::to_string(other->id);
    // Table-wide handlers come first, then those of the key, newest first. The plain empty key
    // triggers nothing, while an event object with an empty key still reaches the table-wide
    // handler, hence the two spaces in the last line.
    EXPECT_THAT(heard,
                ElementsAre("H e from " + d, "B e from " + d, "A e from " + d, "H e from " + o,
                            "B e from " + o, "A e from " + o, "H  from " + o));
}

TEST_F(BindableObjectTest, EventHandlersChangingTheListDuringATrigger) {
    BindableObject* data = BindableObject::New();
    BindableObject::EventListener a = EventRecorder("A");
    BindableObject::EventListener b = EventRecorder("B");
    BindableObject::EventListener added = EventRecorder("added");
    // Declared before it is assigned so that the lambda, which captures by reference, can remove
    // itself.
    BindableObject::EventListener c;
    c = [&](BindEventData) {
        heard.push_back("C");
        data->RemoveEventListener("e", b);
        data->RemoveEventListener("e", c);
        data->AddEventListener("e", added);
    };
    data->AddEventListener("e", a);
    data->AddEventListener("e", b);
    data->AddEventListener("e", c);

    data->TriggerEvent("e");
    data->RemoveEventListener("e", a);
    data->RemoveEventListener("e", added);
    data->TriggerEvent("e");

    std::string d = std::to_string(data->id);
    // C runs first as the newest. B is removed before its turn and is skipped, A still runs, and
    // the handler added meanwhile isn't called. The second trigger finds no handlers left and adds
    // nothing.
    EXPECT_THAT(heard, ElementsAre("C", "A e from " + d));
    EXPECT_THAT(data->m_Events->GetKeys(), ElementsAre("e")); // An emptied key stays listed.
}

// Delete drops the handlers registered under a key, but those added directly to the table stay and
// hear the events of whoever gets the pooled object next.
TEST_F(BindableObjectTest, TableWideHandlersOutliveDelete) {
    BindableObject* data = BindableObject::New();
    data->m_Events->onEventTrigger.Add(EventRecorder("H"));
    data->AddEventListener("e", EventRecorder("A"));
    data->Delete();
    BindableObject* again = BindableObject::New();
    // The rest means something only if the pool returned the same object.
    ASSERT_EQ(again, data);

    again->TriggerEvent("e");

    EXPECT_THAT(heard, ElementsAre("H e from " + std::to_string(again->id)));
}

TEST_F(BindableObjectTest, SourcesReplayThenPropagate) {
    BindableObject* owner = BindableObject::New();
    BindableObject* source = BindableObject::New();
    source->SetInt("k", 1);
    owner->AddIntListener("k", Recorder("O"));

    owner->AddSource(source);
    // The replay passes the current value as both new and old.
    EXPECT_THAT(heard, ElementsAre("O 1 1 k"));
    EXPECT_EQ(owner->GetInt("k"), 1);
    EXPECT_THAT(owner->m_Ints->GetValueKeys(), IsEmpty()); // Found through the source.

    source->SetInt("k", 2);
    source->SetInt("k", 3);
    owner->AddSource(source); // Listed already: no replay.
    // The first write after linking reports 0 as old, because the owner had no copy yet. It stores
    // one, so the second write reports 2.
    EXPECT_THAT(heard, ElementsAre("O 1 1 k", "O 2 0 k", "O 3 2 k"));

    owner->RemoveSource(source);
    source->SetInt("k", 4);
    EXPECT_EQ(owner->GetInt("k"), 3); // The copy stays; nobody heard the removal.
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(BindableObjectTest, EventsOfASourceKeepTheirSender) {
    BindableObject* owner = BindableObject::New();
    BindableObject* top = BindableObject::New();
    BindableObject* source = BindableObject::New();
    owner->AddSource(source);
    top->AddSource(owner);
    owner->AddEventListener("e", EventRecorder("O"));
    top->AddEventListener("e", EventRecorder("T"));

    // The event travels from the source over the owner to the top, and both report the source as
    // sender, not the object that forwarded it.
    source->TriggerEvent("e");

    std::string s = std::to_string(source->id);
    // The owner's table-wide handlers, its forward among them, hear before its keyed handlers.
    EXPECT_THAT(heard, ElementsAre("T e from " + s, "O e from " + s));
}

TEST_F(BindableObjectTest, TheReplayReachesTheOwnersOwnersOnly) {
    BindableObject* top = BindableObject::New();
    BindableObject* owner = BindableObject::New();
    BindableObject* source = BindableObject::New();
    top->AddSource(owner);
    source->SetString("t", SharedText("x"));

    owner->AddSource(source);

    // The replay stores a copy in the object above the owner. The owner itself stores none and
    // keeps reading through its source.
    EXPECT_THAT(top->m_Strings->GetValueKeys(), ElementsAre("t"));
    EXPECT_THAT(owner->m_Strings->GetValueKeys(), IsEmpty());
}

TEST_F(BindableObjectTest, ClearValueOfASourceReachesCopiesOfReferenceKinds) {
    BindableObject* owner = BindableObject::New();
    BindableObject* source = BindableObject::New();
    // Linked first, so both writes below leave copies in the owner.
    owner->AddSource(source);
    source->SetString("t", SharedText("x"));
    source->SetInt("n", 1);

    source->ClearValue();

    SharedText text("y");
    // The lookup succeeds with a null text, so a true result doesn't mean there is text to read.
    // The preset "y" shows that the output was written.
    EXPECT_TRUE(owner->GetString("t", text));
    EXPECT_FALSE(text.HasValue()); // The copy became none and is present.
    // Clearing integers notifies nobody, so the owner's copy keeps its last value.
    EXPECT_EQ(owner->GetInt("n"), 1);
}

TEST_F(BindableObjectTest, ADeletedSourceLeavesItsOwnersBeforeItsReuse) {
    BindableObject* owner = BindableObject::New();
    BindableObject* source = BindableObject::New();
    // Set before linking, so the owner has no copy and the value has to vanish with the source.
    source->SetInt("only", 1);
    owner->AddSource(source);
    owner->AddIntListener("k", Recorder("O"));
    owner->AddEventListener("e", EventRecorder("E"));

    source->Delete();
    EXPECT_FALSE(owner->ContainsSource(source));
    EXPECT_FALSE(owner->HasInt("only"));

    BindableObject* unrelated = BindableObject::New();
    ASSERT_EQ(unrelated, source);
    // Were the owner still subscribed, the new holder's writes and events would reach it, though
    // the two have nothing to do with each other.
    unrelated->SetInt("k", 5);
    unrelated->TriggerEvent("e");
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_FALSE(owner->HasInt("k"));
}

TEST_F(BindableObjectTest, AReplayListenerAddingTheSameSourceSubscribesOnce) {
    BindableObject* owner = BindableObject::New();
    BindableObject* source = BindableObject::New();
    source->SetInt("k", 1);
    // Runs during the replay and adds the source again. The source has to be listed by then, or
    // the nested call would start another replay, and so on without end.
    owner->AddIntListener("k",
                          [&](int32_t, int32_t, const std::string&) { owner->AddSource(source); });
    owner->AddEventListener("e", EventRecorder("O"));

    owner->AddSource(source);
    source->TriggerEvent("e");
    owner->RemoveSource(source);
    source->TriggerEvent("e");

    // One line proves both halves: a double subscription would record the first event twice, or
    // leave one behind to hear the second after the removal.
    EXPECT_THAT(heard, ElementsAre("O e from " + std::to_string(source->id)));
}

TEST_F(BindableObjectTest, ASourceThatWouldCloseALoopIsIgnored) {
    BindableObject* a = BindableObject::New();
    BindableObject* b = BindableObject::New();
    BindableObject* c = BindableObject::New();
    b->AddSource(a);
    c->AddSource(b);

    // c already reads from b and b from a, so this would lead from a back to itself. The call is
    // dropped, as is adding an object to itself.
    a->AddSource(c);
    a->AddSource(a);

    EXPECT_THAT(a->GetSources(), IsEmpty());
    EXPECT_FALSE(c->HasInt("nowhere")); // The lookup ends.
    c->AddEventListener("e", EventRecorder("C"));
    a->TriggerEvent("e");
    // The event climbs from a over b to c and arrives once.
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(BindableObjectTest, ASharedSourceListLoopStaysFinite) {
    // Scripts may hand one object's source list to another; a loop through it must still end.
    BindableObject* a = BindableObject::New();
    BindableObject* b = BindableObject::New();
    a->AddSource(b);
    // The shared list contains b, so b becomes its own source. Assigning the field bypasses the
    // loop check in AddSource, so lookups, events and writes have to end by themselves.
    b->m_Sources = a->m_Sources;

    EXPECT_FALSE(a->HasInt("nowhere"));
    EXPECT_EQ(a->GetString("nowhere").View(), "");
    a->TriggerEvent("e");
    b->SetInt("k", 1);
    // The write still arrives in a, even though b also forwards to itself.
    EXPECT_EQ(a->GetInt("k"), 1);
}

} // namespace
} // namespace Vantor
