/*
 * Loads object templates from inline JSON, clones them and checks how a list component resolves
 * string keys to transforms, then drives an operation-releasing component from Lua. The two list
 * tests use no fixture, so they register the types themselves and end with Engine::Shutdown. The
 * last test runs on StagePackedTest, which brings the packed content, the Lua state and the
 * collected errors.
 */
#include "stage/PointList.h"

#include "engine/scene/Instantiate.h"
#include "engine/scene/ObjectJson.h"
#include "tests/stage/StagePackedFixture.h"

namespace Vantor::ResourceTests {
namespace {

TEST(PointListTest, PointsAreFoundByKeyWithTheOwnTransformForOthers) {
    RegisterStageTypes();
    // The $ref numbers point forward to Transforms that get their $id further down, under
    // children. The clone's lookups are later compared with the clone's own children, so
    // references must be remapped from the template to the copy.
    Ref<GameObject> prop = ObjectJson::Load<GameObject>(R"({"$type": "GameObject", "name": "prop",
        "components": [{"$type": "PointList", "items": [
            {"key": "muzzle", "point": {"$ref": 1}}, {"key": "", "point": {"$ref": 1}},
            {"key": "grip"}, {"key": "prop"}, {"key": "stock", "point": {"$ref": 2}}]}],
        "children": [{"$type": "GameObject", "name": "muzzle",
                      "components": [{"$type": "Transform", "$id": 1}]},
                     {"$type": "GameObject", "name": "stock",
                      "components": [{"$type": "Transform", "$id": 2}],
                      "children": [{"$type": "GameObject", "name": "grip", "active": false}]}]})",
                                                        "prop.template.json");
    Ref<GameObject> made = Instantiate<GameObject>(prop.Get());
    auto* points = made->GetComponent<PointList>();
    ASSERT_NE(points, nullptr);
    Transform* muzzle = made->transform()->GetChild(0);
    Transform* stock = made->transform()->GetChild(1);
    EXPECT_EQ(points->Get("muzzle"), muzzle);
    EXPECT_EQ(points->Get("stock"), stock);
    EXPECT_EQ(points->Get("nothing"), made->transform());
    EXPECT_EQ(points->Get("grip"), made->transform()); // Listed without a point: not entered.
    EXPECT_EQ(points->Get(""), nullptr);

    // Adding a known key replaces its point, while a null point leaves "barrel" answering with the
    // list's own transform.
    points->Add("muzzle", stock);
    points->Add("", muzzle);
    points->Add("barrel", nullptr);
    EXPECT_EQ(points->Get("muzzle"), stock);
    EXPECT_EQ(points->Get("barrel"), made->transform());

    // Gathering fills only the items without a point, the list's own object included.
    made->name = "prop";
    // Item 0 still holds muzzle although Add pointed that key at stock, so Add changes the lookup
    // and not the items. "grip" is found on an inactive grandchild, and "prop" matches because of
    // the rename just above.
    PointList::AutoGatherPoint(points);
    EXPECT_EQ(points->items[0].point.TryGet(), muzzle);
    EXPECT_EQ(points->items[2].point.TryGet(), stock->GetChild(0));
    EXPECT_EQ(points->items[3].point.TryGet(), made->transform());
    EXPECT_EQ(points->items[4].point.TryGet(), stock);

    // The order of the two reads matters: the first meets the dead entry and answers null, and the
    // next one falls back to the own transform.
    Object::DestroyImmediate(stock->gameObject());
    EXPECT_EQ(points->Get("stock"), nullptr);
    EXPECT_EQ(points->Get("stock"), made->transform()); // Its entry went with it.
    Engine::Shutdown();
}

// Items are registered in order, so "a" keeps its first point, while "b", listed after the repeat,
// is not entered and falls back to the own transform.
TEST(PointListTest, ARepeatedKeyEndsTheRegistration) {
    RegisterStageTypes();
    std::vector<std::string> errors;
    int listener = Log::AddListener([&](const LogMessage& message) {
        if (message.type == LogType::Error || message.type == LogType::Exception) {
            errors.emplace_back(message.message);
        }
    });
    // The error is expected, so it is kept off the output while the listener still records it.
    Log::SetOutput([](LogType, std::string_view) {});
    Ref<GameObject> prop = ObjectJson::Load<GameObject>(R"({"$type": "GameObject", "name": "prop",
        "components": [{"$type": "PointList", "items": [
            {"key": "a", "point": {"$ref": 1}}, {"key": "a", "point": {"$ref": 1}},
            {"key": "b", "point": {"$ref": 1}}]}],
        "children": [{"$type": "GameObject", "name": "tip",
                      "components": [{"$type": "Transform", "$id": 1}]}]})",
                                                        "prop.template.json");
    Ref<GameObject> made = Instantiate<GameObject>(prop.Get());
    auto* points = made->GetComponent<PointList>();
    EXPECT_EQ(points->Get("a"), made->transform()->GetChild(0));
    EXPECT_EQ(points->Get("b"), made->transform());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], testing::HasSubstr("the key \"a\" has already been added"));
    // The listener writes into the local vector, so it has to be removed before that goes out of
    // scope.
    Log::RemoveListener(listener);
    Log::SetOutput(nullptr);
    Engine::Shutdown();
}

class LoadAssetOperationAutoReleaseTest : public StagePackedTest {};

TEST_F(LoadAssetOperationAutoReleaseTest, DestroyingTheObjectReleasesItsOperationOnce) {
    StartContent();
    // Counts are relative to base because other loads may be active already. Two loads give 2;
    // destroying the holder releases second and leaves 1; releasing first by hand gives 0. The
    // component on "empty" holds no operation and changes nothing.
    EXPECT_EQ(Run(R"lua(
        local base = ResourceManager.ActiveLoadOperationsCount(false)
        local holder = GameObject("holder")
        local first = ResourceManager.LoadAssetAsync("assets/lamp/lamp.asset", GameObject, nil)
        local second = ResourceManager.LoadAssetAsync("assets/cam/cam.asset", GameObject, nil)
        LoadAssetOperationAutoRelease.SetLoadAssetOperation(holder, first)
        -- Replaced, not released.
        LoadAssetOperationAutoRelease.SetLoadAssetOperation(holder, second)
        local component = holder:GetComponent(LoadAssetOperationAutoRelease)
        assert(component.loadOperation == second)
        local empty = GameObject("empty")
        empty:AddComponent(LoadAssetOperationAutoRelease)
        local counts = { ResourceManager.ActiveLoadOperationsCount(false) - base }
        Object.DestroyImmediate(holder)
        Object.DestroyImmediate(empty)
        counts[#counts + 1] = ResourceManager.ActiveLoadOperationsCount(false) - base
        first:Release()
        counts[#counts + 1] = ResourceManager.ActiveLoadOperationsCount(false) - base
        return table.concat(counts, " ")
    )lua"),
              "2 1 0");
    // Released exactly once: a second release would have been logged as an error.
    EXPECT_THAT(errors, testing::IsEmpty());
}

} // namespace
} // namespace Vantor::ResourceTests
