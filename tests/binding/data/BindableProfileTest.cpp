/*
 * Tests how a profile, a record of typed key and value lists, is written into a data object. One
 * helper builds a profile with entries of seven kinds, the fixture's Watch subscribes to the
 * object's stores, and the tests compare the lines heard with the values read back afterwards.
 * Profiles are applied directly, one after another, and from JSON, where asset references go
 * through a resolver. Watch has to be called before the Apply whose effects are to be seen, since
 * it records changes and not values already present.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "binding/data/BindableObject.h"
#include "binding/data/BindableProfile.h"
#include "binding/data/BindingDataTypes.h"
#include "engine/core/Format.h"
#include "engine/scene/Engine.h"
#include "engine/scene/ObjectJson.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BindableProfileTest : public testing::Test {
protected:
    void SetUp() override { RegisterBindingDataTypes(); }
    // The resolver is process-wide and may capture a test's locals by reference, so it is removed
    // here before the engine shuts down.
    void TearDown() override {
        ObjectJson::SetAssetResolver(nullptr);
        Engine::Shutdown();
    }

    /// Records every change of data, in order, as "kind key".
    void Watch(BindableObject& data) {
        // Integers also record their value, because the profile writes the same integer key twice
        // and the order of 1 and 2 matters.
        data.m_Ints->onPropertyChanged.Add([this](const std::string& key, int32_t value) {
            heard.push_back(Format("int {} {}", key, value));
        });
        data.m_Strings->onPropertyChanged.Add(
            [this](const std::string& key, SharedText) { heard.push_back("string " + key); });
        data.m_Floats->onPropertyChanged.Add(
            [this](const std::string& key, float) { heard.push_back("float " + key); });
        data.m_Bools->onPropertyChanged.Add(
            [this](const std::string& key, bool) { heard.push_back("bool " + key); });
        data.m_Vectors->onPropertyChanged.Add(
            [this](const std::string& key, Vector4) { heard.push_back("vector " + key); });
        data.m_Assets->onPropertyChanged.Add(
            [this](const std::string& key, Ref<Object>) { heard.push_back("asset " + key); });
        data.m_GameObjects->onPropertyChanged.Add(
            [this](const std::string& key, Handle<GameObject>) {
                heard.push_back("object " + key);
            });
    }

    std::vector<std::string> heard;
};

BindableProfile ProfileWithEveryKind() {
    BindableProfile profile;
    // An entry is description, key, value. The integer list holds an empty key, which Apply skips,
    // and the key k twice, so both writes can be seen.
    profile.m_Bools = {{"", "b", true}};
    profile.m_Ints = {{"", "", 9}, {"", "k", 1}, {"", "k", 2}};
    profile.m_Floats = {{"", "f", 0.5f}};
    profile.m_Strings.push_back({});
    profile.m_Strings.back().key = "s";
    profile.m_Strings.back().value = "text";
    profile.m_Vectors = {{"", "v", Vector4(1, 2, 3, 4)}};
    // A null asset is still an entry: its first write stores the key and notifies, which is why
    // HasAsset("a") holds later.
    profile.m_Assets = {{"", "a", nullptr}};
    profile.m_GameObjects = {{"", "g", nullptr}};
    return profile;
}

TEST_F(BindableProfileTest, ApplyWritesTheListsInItsOwnOrder) {
    BindableObject* data = BindableObject::New();
    Watch(*data);
    int kHeard = 0;
    // Counts the calls for one key. The two entries for k are written one by one, 0 to 1 and then
    // 1 to 2, so it ends at 2.
    data->AddIntListener("k", [&](int32_t, int32_t, const std::string&) { ++kHeard; });

    ProfileWithEveryKind().Apply(*data);

    // Integers first, although booleans come first in the record; the empty key is skipped.
    EXPECT_THAT(heard, ElementsAre("int k 1", "int k 2", "string s", "float f", "bool b",
                                   "vector v", "asset a", "object g"));
    EXPECT_EQ(kHeard, 2);
    EXPECT_EQ(data->GetInt("k"), 2);
    EXPECT_EQ(data->GetString("s").View(), "text");
    EXPECT_EQ(data->GetVector("v"), Vector4(1, 2, 3, 4));
    EXPECT_TRUE(data->HasAsset("a"));
}

TEST_F(BindableProfileTest, ApplyingAgainNotifiesNobody) {
    // One profile object is applied twice because texts compare by identity; a text built afresh
    // could count as a change.
    BindableProfile profile = ProfileWithEveryKind();
    BindableObject* data = BindableObject::New();
    profile.Apply(*data);
    Watch(*data);

    // At this point k holds 2, so the list takes it to 1 and back to 2. The other entries equal
    // what is stored and stay silent.
    profile.Apply(*data);
    EXPECT_THAT(heard, ElementsAre("int k 1", "int k 2")); // Only the repeated key changes.
}

TEST_F(BindableProfileTest, ADeletedObjectTakesNothing) {
    BindableObject* data = BindableObject::New();
    // The pointer is still usable after Delete, but writes to the deleted object are dropped, so
    // no keys appear.
    data->Delete();
    ProfileWithEveryKind().Apply(*data);
    EXPECT_THAT(data->GetIntKeys(), IsEmpty());
    EXPECT_THAT(data->GetStringKeys(), IsEmpty());
}

TEST_F(BindableProfileTest, TheEmbeddedProfileWinsOverTheSharedAsset) {
    auto asset = ObjectJson::Load<BindableProfileAsset>(R"({
        "$type": "BindableProfileAsset",
        "profile": {"desc": "shared", "m_Ints": [{"desc": "hp", "key": "k", "value": 1}],
                    "m_Strings": [{"key": "name", "value": "Ada"}]}
    })",
                                                        "shared.json");
    BindableProfile embedded;
    embedded.m_Ints = {{"", "k", 2}};
    BindableObject* data = BindableObject::New();

    asset->Apply(*data);
    EXPECT_EQ(data->GetInt("k"), 1);
    // The later Apply wins key by key: k goes from 1 to 2, while name, which the embedded profile
    // lacks, keeps the shared value.
    embedded.Apply(*data);

    EXPECT_EQ(data->GetInt("k"), 2);
    EXPECT_EQ(data->GetString("name").View(), "Ada");
}

TEST_F(BindableProfileTest, AssetsAndMistakesInStoredProfiles) {
    auto texture = MakeRef<BindableProfileAsset>();
    // Maps one path to one object and others to null. The object's type does not matter here,
    // since the test compares references.
    ObjectJson::SetAssetResolver([&](std::string_view path, const TypeInfo&) -> Ref<Object> {
        return path == "ui/icon" ? Ref<Object>(texture) : nullptr;
    });
    auto asset = ObjectJson::Load<BindableProfileAsset>(R"({
        "$type": "BindableProfileAsset",
        "profile": {"m_Assets": [{"key": "icon", "value": {"$asset": "ui/icon"}}],
                    "m_Vectors": [{"key": "v", "value": [1, 2, 3, 4]}]}
    })",
                                                        "icons.json");
    BindableObject* data = BindableObject::New();
    asset->Apply(*data);
    EXPECT_EQ(data->GetAsset("icon"), texture);
    EXPECT_EQ(data->GetVector("v"), Vector4(1, 2, 3, 4));

    // A text where an integer belongs makes the whole load throw, rather than leaving the entry at
    // its default.
    EXPECT_THROW(
        ObjectJson::Load<BindableProfileAsset>(
            R"({"$type": "BindableProfileAsset", "profile": {"m_Ints": [{"value": "x"}]}})",
            "bad.json"),
        Error);
}

} // namespace
} // namespace Vantor
