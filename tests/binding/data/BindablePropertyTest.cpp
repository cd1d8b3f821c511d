/*
 * Tests the typed key and value store beneath a data object: when a write counts as a change, who
 * is told and in which order, and what the clearing calls leave behind. Recorder builds listeners
 * that append a line to the fixture's list, so a test acts on a local store and then compares that
 * list. Store-wide handlers and listeners for one key are separate groups, and the handlers run
 * first. The kinds share the same calls but differ in how they compare values and in whether
 * ClearValue notifies.
 */
#include <cmath>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <limits>

#include "binding/data/BindableObject.h"
#include "binding/data/BindingDataTypes.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BindablePropertyTest : public testing::Test {
protected:
    void SetUp() override { RegisterBindingDataTypes(); }

    /// A listener that writes "name new old key" for each call.
    BindableIntProperty::Listener Recorder(std::string name) {
        // The name is copied into the listener but the fixture is held by pointer, so a recorder
        // must not outlive its test.
        return [this, name](int32_t now, int32_t old, const std::string& key) {
            heard.push_back(Format("{} {} {} {}", name, now, old, key));
        };
    }

    std::vector<std::string> heard;
};

TEST_F(BindablePropertyTest, SetNotifiesNewValuesOnly) {
    struct Step {
        std::string key;
        int32_t value;
        std::vector<std::string> heard;
    };
    // The steps share one store, so each builds on the ones before: 5 is stored, repeated, then
    // replaced by 0. That 0 is the default, yet it notifies because it differs from 5.
    const Step steps[] = {
        {"k", 5, {"A 5 0 k"}},              // First set: the old value is the default.
        {"k", 5, {}},                       // Equal: nobody.
        {"k", 0, {"A 0 5 k"}}, {"", 3, {}}, // Empty key: ignored.
        {"j", 0, {}},                       // Another key's listener is not called.
    };
    BindableIntProperty store;
    store.AddListener("k", Recorder("A"));
    for (const Step& step : steps) {
        // Emptied before each step so that the comparison covers this one write.
        heard.clear();
        store.Set(step.key, step.value);
        EXPECT_EQ(heard, step.heard) << step.key << " = " << step.value;
    }
    EXPECT_TRUE(store.Has("j")); // A first set to the default still stores it.
    EXPECT_FALSE(store.Has(""));
}

TEST_F(BindablePropertyTest, StoreWideHandlersHearFirstThenNewestListenerFirst) {
    BindableIntProperty store;
    store.AddListener("k", Recorder("A"));
    store.AddListener("k", Recorder("B"));
    store.onPropertyChanged.Add([this](const std::string& key, int32_t value) {
        heard.push_back(Format("H {} {}", key, value));
    });

    // A was added before B, so the pass goes from B back to A, after the handler for the whole
    // store.
    store.Set("k", 1);

    EXPECT_THAT(heard, ElementsAre("H k 1", "B 1 0 k", "A 1 0 k"));
}

TEST_F(BindablePropertyTest, ListenersChangingTheListDuringAPass) {
    BindableIntProperty store;
    BindableIntProperty::Listener a = Recorder("A");
    BindableIntProperty::Listener b = Recorder("B");
    BindableIntProperty::Listener c = Recorder("C");
    BindableIntProperty::Listener late = Recorder("late");
    // Newest first: D runs first, removes itself and the two below it, and adds one.
    BindableIntProperty::Listener d;
    // The variable is declared first and assigned here so that the lambda can name itself by
    // reference when it removes itself.
    d = [&](int32_t now, int32_t, const std::string& key) {
        heard.push_back(Format("D {}", now));
        store.RemoveListener(key, d);
        store.RemoveListener(key, b);
        store.RemoveListener(key, c);
        store.AddListener(key, late);
    };
    store.AddListener("k", a);
    store.AddListener("k", b);
    store.AddListener("k", c);
    store.AddListener("k", d);

    // The pass would be D, C, B, A. D takes out C and B before their turn, so they are skipped,
    // while A still runs. The listener added during the pass has to wait for the next change.
    store.Set("k", 1);
    EXPECT_THAT(heard, ElementsAre("D 1", "A 1 0 k"));

    heard.clear();
    // Now the list is A and then late, and the newest goes first. D removed itself, so it adds
    // nothing more.
    store.Set("k", 2);
    EXPECT_THAT(heard, ElementsAre("late 2 1 k", "A 2 1 k"));
}

TEST_F(BindablePropertyTest, RemovingTheLastListenerForgetsTheKey) {
    BindableIntProperty store;
    auto a = Recorder("A");
    store.Set("a", 1);
    store.Set("b", 2);
    store.AddListener("b", a);
    store.AddListener("c", a);
    store.AddListener("c", a); // Twice: called twice, removed one at a time.
    // GetKeys joins keys that hold a value with keys that have a listener: a has a value, b has
    // both, c has just a listener.
    EXPECT_THAT(store.GetKeys(), ElementsAre("a", "b", "c"));
    EXPECT_THAT(store.GetListenerKeys(), ElementsAre("b", "c"));

    store.RemoveListener("c", a);
    EXPECT_THAT(store.GetKeys(), ElementsAre("a", "b", "c"));
    // This takes away the second registration. With no listener and no value left, c drops out of
    // the keys; b would stay, because it holds 2.
    store.RemoveListener("c", a);
    EXPECT_THAT(store.GetKeys(), ElementsAre("a", "b"));
    store.RemoveListener("c", a); // Not registered: ignored.
    EXPECT_FALSE(store.isListenerEmpty());
    // Listeners and values are cleared apart: the values of a and b remain, so the store as a
    // whole is not empty.
    store.ClearListener();
    EXPECT_TRUE(store.isListenerEmpty());
    EXPECT_FALSE(store.isEmpty());
}

TEST_F(BindablePropertyTest, EqualityOfFloatsColoursAndVectors) {
    // NaN differs from itself under the built-in comparison, so each store's own notion of
    // equality decides whether a repeated write notifies.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    int floats = 0;
    BindableFloatProperty floatStore;
    floatStore.AddListener("k", [&](float, float, const std::string&) { ++floats; });
    floatStore.Set("k", nan);
    floatStore.Set("k", nan);
    EXPECT_EQ(floats, 1); // NaN equals NaN here.

    int colors = 0;
    BindableColorProperty colorStore;
    colorStore.AddListener("k", [&](Color, Color, const std::string&) { ++colors; });
    // Colours follow the float rule: the second write with a NaN component counts as equal.
    colorStore.Set("k", Color(nan, 0, 0, 1));
    colorStore.Set("k", Color(nan, 0, 0, 1));
    EXPECT_EQ(colors, 1);

    int vectors = 0;
    BindableVectorProperty vectorStore;
    vectorStore.AddListener("k", [&](Vector4, Vector4, const std::string&) { ++vectors; });
    // Vectors differ from colours here. A vector with a NaN component notifies on every write,
    // even when nothing has changed.
    vectorStore.Set("k", Vector4(nan, 0, 0, 0));
    vectorStore.Set("k", Vector4(nan, 0, 0, 0));
    EXPECT_EQ(vectors, 2); // A NaN component never compares equal.
}

TEST_F(BindablePropertyTest, TextsCompareByIdentity) {
    BindableStringProperty store;
    std::vector<std::string> texts;
    store.AddListener("k", [&](SharedText now, SharedText old, const std::string&) {
        texts.push_back(Format("{}<-{}", now ? now.String() : "none", old ? old.String() : "none"));
    });
    // Five writes give three calls: the first none, the first hello, and the second hello object.
    // A repeat of none or of the same text object is silent, so equal characters alone do not
    // suppress a call.
    store.Set("k", SharedText()); // None, for the first time, notifies.
    store.Set("k", SharedText());
    SharedText hello("hello");
    store.Set("k", hello);
    store.Set("k", hello);
    store.Set("k", SharedText("hello")); // The same characters in another text object.

    EXPECT_THAT(texts, ElementsAre("none<-none", "hello<-none", "hello<-hello"));
    // Starts with other content so that the reads below show Get overwriting it, first with hello
    // and later with none.
    SharedText held("x");
    EXPECT_TRUE(store.Get("k", held));
    EXPECT_EQ(held.View(), "hello");
    // Storing none is not removal: the key remains, and Get succeeds while handing back an empty
    // text.
    store.Set("k", SharedText());
    EXPECT_TRUE(store.Has("k"));
    EXPECT_TRUE(store.Get("k", held));
    EXPECT_FALSE(held.HasValue());
}

TEST_F(BindablePropertyTest, NotifyingClearValueStillHoldsEveryValue) {
    BindableStringProperty store;
    store.Set("a", SharedText("1"));
    store.Set("b", SharedText("2"));
    // Reads both keys from inside the callback. Each call sees 1 and 2 together, so values are
    // removed after the walk and not one by one.
    auto listener = [&](SharedText now, SharedText old, const std::string& key) {
        SharedText a, b;
        heard.push_back(Format("{} {}<-{} while {}{}", key, now ? "x" : "none", old.View(),
                               store.Get("a", a) ? a.View() : "-",
                               store.Get("b", b) ? b.View() : "-"));
        store.Set("c", SharedText("3")); // Written during the walk, dropped with the rest.
    };
    store.AddListener("a", listener);
    store.AddListener("b", listener);

    // Each listener is told none as the new value and its stored text as the old one.
    store.ClearValue();

    EXPECT_THAT(heard, ElementsAre("a none<-1 while 12", "b none<-2 while 12"));
    EXPECT_TRUE(store.isValueEmpty());

    BindableIntProperty ints;
    ints.Set("k", 1);
    ints.AddListener("k", Recorder("A"));
    // The integer store clears without a call: the recorder on k would have added a third line to
    // the list.
    ints.ClearValue();
    EXPECT_FALSE(ints.Has("k"));
    EXPECT_THAT(heard, ElementsAre("a none<-1 while 12", "b none<-2 while 12"));
}

TEST_F(BindablePropertyTest, RefreshReplaysWithoutChangingValues) {
    BindableIntProperty from;
    from.Set("k", 3);
    BindableIntProperty to;
    to.Set("k", 7);
    to.AddListener("k", Recorder("A"));

    // Listeners of the target are called with the other store's value as both new and old, 3 and
    // 3, while the target keeps its own 7.
    to.RefreshValueListener(from);

    EXPECT_THAT(heard, ElementsAre("A 3 3 k"));
    int32_t value = 0;
    EXPECT_TRUE(to.Get("k", value));
    EXPECT_EQ(value, 7);
}

TEST_F(BindablePropertyTest, ClearForgetsEverythingSilently) {
    BindableIntProperty store;
    store.AddListener("k", Recorder("A"));
    int wide = 0;
    store.onPropertyChanged.Add([&](const std::string&, int32_t) { ++wide; });
    store.Set("k", 1);
    // Values, key listeners and store-wide handlers go together, so the write of 2 reaches neither
    // the recorder nor the counter.
    store.Clear();
    store.Set("k", 2);
    EXPECT_THAT(heard, ElementsAre("A 1 0 k"));
    EXPECT_EQ(wide, 1);
}

TEST_F(BindablePropertyTest, AFailingListenerIsLoggedAndTheOthersRun) {
    BindableIntProperty store;
    store.AddListener("k", Recorder("A"));
    // Added last, so it runs first. The recorder's line shows that the throw did not end the pass,
    // and Set itself returns normally.
    store.AddListener("k", [](int32_t, int32_t, const std::string&) { throw Error("boom"); });
    store.Set("k", 1);
    EXPECT_THAT(heard, ElementsAre("A 1 0 k"));
}

} // namespace
} // namespace Vantor
