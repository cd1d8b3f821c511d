/*
 * Drives the stage manager from Lua over packed content and compares strings that each script
 * builds from its results. Stages are created by key, fill in their items as loads finish, take
 * photos, and go through deletion into a pool from which a later creation can revive them.
 * Deletion and pooling are completed by a pass, run through Engine::Step or StageManager.Simulate,
 * so the place of those calls decides what a script sees. Lua globals carry ids and objects from
 * one script to the next within a test. Most tests end by checking that no error was logged.
 */
#include "stage/StageManager.h"

#include <fstream>

#include "binding/data/BindableObject.h"
#include "engine/gfx/ImageCodec.h"
#include "engine/gfx/RenderTexture.h"
#include "support/gfx/DrawingTest.h"
#include "support/script/ScriptSweep.h"
#include "tests/stage/StagePackedFixture.h"

namespace Vantor::ResourceTests {
namespace {

/// Writes a render texture as build/pictures/<name>.png for people to look at.
void SavePicture(RenderTexture& texture, const std::string& name) {
    RgbaImage image;
    image.width = texture.width();
    image.height = texture.height();
    for (const Color& pixel : texture.ReadPixels(0, 0, image.width, image.height)) {
        for (float channel : {pixel.r, pixel.g, pixel.b, pixel.a}) {
            // Clamping keeps the cast within 0 to 255, and adding 0.5 rounds to the nearest byte:
            // 0.5 becomes 127.5 + 0.5 = 128.
            image.pixels.push_back(static_cast<uint8_t>(Mathf::Clamp01(channel) * 255.0f + 0.5f));
        }
    }
    std::error_code error;
    // The folder is found from the running program and not from the working directory: a program
    // in build/bin writes to build/pictures. If the link cannot be read, the path is empty and the
    // folder becomes a relative "pictures".
    fs::path program = fs::read_symlink("/proc/self/exe", error);
    fs::path folder = program.parent_path().parent_path() / "pictures";
    fs::create_directories(folder);
    std::vector<uint8_t> png = EncodePng(image);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement.
    std::ofstream(folder / (name + ".png"), std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

class StageManagerTest : public StagePackedTest {};

TEST_F(StageManagerTest, AStageLoadsPushesValuesIsPhotographedChangesKeyAndComesBackFromThePool) {
    UseHeadlessDisplay();
    VANTOR_NEED_DRAWING();
    StartContent();
    // The floor has no path, so it exists as soon as Create returns, at (5, 0, 0) + (0, -1, 0) =
    // (5, -1, 0). The callback for the lamp is set while its load is still pending.
    Run(R"lua(
        id = StageManager.Create("Room", Vector3(5, 0, 0), Vector3.zero)
        assert(id > 0, id)
        -- The id is the root's in the scene object manager; the root is named after the key.
        assert(GameObjectManager.GetInstanceGameObject(id).name == "Room")
        assert(StageManager.GetKeyGameObject(id, "floor").name == "floor")
        assert(StageManager.GetKeyGameObject(id, "floor").transform.position == Vector3(5, -1, 0))
        -- A path loads asynchronously even when the configuration says otherwise.
        assert(StageManager.GetKeyGameObject(id, "lamp") == nil)
        calls = {}
        StageManager.SetKeyInstanceCallback(id, "lamp", function(stage, key, go)
            calls[#calls + 1] = stage .. " " .. key .. " " .. go.name end)
        StageManager.SetInt(id, "early", 1)
    )lua");
    // Both loaded items are awaited: the lamp for the values read next, the cam for the photo
    // after that.
    ASSERT_TRUE(RunUntilLua("StageManager.GetKeyGameObject(id, 'lamp') ~= nil and "
                            "StageManager.GetKeyGameObject(id, 'cam') ~= nil"));
    // The lamp stands at 5 + 1 = 6. Its data holds level 3 and title "hall" from the
    // configuration; "lit" is false there because the last of two entries is written, while
    // StageManager.GetBool answers the first, true. Later sets reach both the stage and the lamp,
    // hence 7 in both places.
    EXPECT_EQ(Run(R"lua(
        local lamp = StageManager.GetKeyGameObject(id, "lamp")
        local data = BindableObjectManager.GetData(lamp)
        assert(lamp.transform.position == Vector3(6, 0, 0))
        -- The configuration's values arrive with the load; a run-time value set before it does not.
        local early = data:GetInt("level") .. " " .. data:GetString("title") .. " " ..
            tostring(data:GetBool("lit")) .. " " .. tostring(data:HasInt("early"))
        StageManager.SetInt(id, "level", 7)
        StageManager.SetString(id, "title", "yard")
        StageManager.SetFloat(id, "glow", 2)
        StageManager.SetBool(id, "", true)
        local stage = StageManager.current.instances[0]
        return table.concat(calls, ",") .. " | " .. early .. " | " .. data:GetInt("level") .. " " ..
            data:GetString("title") .. " " .. data:GetFloat("glow") .. " " ..
            StageManager.GetInt(id, "level") .. " " .. tostring(StageManager.GetBool(id, "lit")) ..
            " " .. tostring(stage:GetVector("tint")) .. " " .. stage.key .. " " .. stage.group
    )lua"),
              "1 lamp lamp | 3 hall false false | 7 yard 2.0 7 true (1.00, 0.50, 0.00, 1.00) Room "
              "rooms");

    // A white quad in front of the stage's camera, on a blue ground.
    EXPECT_EQ(Run(R"lua(
        quad = Primitives.CreatePrimitive(PrimitiveType.Quad)
        quad:GetComponent(MeshRenderer).material = Material(Shader.Find("Vantor/Unlit"))
        StageManager.AddItem(id, "quad", quad, Vector3.zero, Vector3.zero, Vector3(2, 2, 1), "")
        photo = StageManager.TakePhoto(id, "_StagePhoto", 64, 32)
        local record = StageManager.current.photos[0]
        assert(Shader.GetGlobalTexture(Shader.PropertyToID("_StagePhoto")) == record.renderTexture)
        return photo .. " " .. record.renderTexture.width .. "x" .. record.renderTexture.height
    )lua"),
              "1 64x32");
    RenderTexture* picture = StageManager::current()->photos()[0]->renderTexture();
    ASSERT_NE(picture, nullptr);
    // Saved before the pixel checks, so the picture is there to look at when they fail.
    SavePicture(*picture, "stage-photo");
    std::vector<Color> pixels = picture->ReadPixels(0, 0, 64, 32);
    // Pixels are indexed as row * 64 + column. 16 * 64 + 32 is the centre and must be white; index
    // 0 is a corner, and 16 * 64 + 2 lies on the centre row near its edge. Both of those must show
    // the blue background, so the quad may neither be missing nor fill the width.
    EXPECT_TRUE(Near(pixels[16 * 64 + 32], Color(1, 1, 1, 1), 0.05f))
        << pixels[16 * 64 + 32].ToString();
    EXPECT_TRUE(Near(pixels[0], Color(0, 0, 1, 1), 0.05f)) << pixels[0].ToString();
    EXPECT_TRUE(Near(pixels[16 * 64 + 2], Color(0, 0, 1, 1), 0.05f))
        << pixels[16 * 64 + 2].ToString();

    // Another key: the added quad moves over with its pose; the old stage goes to the pool.
    EXPECT_EQ(Run(R"lua(
        quad.transform.localPosition = Vector3(0, 0.5, 0)
        StageManager.Simulate()
        oldRoot = StageManager.GetGameObject(id)
        oldLamp = StageManager.GetKeyGameObject(id, "lamp")
        yard = StageManager.Change(id, "Yard")
        assert(yard ~= id and StageManager.Change(yard, "Yard") == yard)
        assert(quad.transform.parent == StageManager.GetGameObject(yard).transform)
        assert(quad.transform.localPosition == Vector3(0, 0.5, 0))
        assert(oldRoot.activeSelf, "shown until the next pass")
        return tostring(StageManager.GetKeyGameObject(yard, "shed").activeSelf)
    )lua"),
              "false");
    // This pass hides the old root and moves its stage into the pool; the script before it still
    // saw the root active.
    Engine::Step();
    // The pooled stage answers level 3 again instead of 7. Creating "Room" revives it with the
    // same id, root and lamp, and an unchanged request count shows that nothing was loaded again.
    // Position and angle come from the new call, not from the earlier life of the stage.
    EXPECT_EQ(Run(R"lua(
        local pool = StageManager.current.instancesInPool
        assert(pool.Count == 1 and pool[0].id == id and not oldRoot.activeSelf)
        assert(StageManager.current.instances.Count == 1)
        -- Run-time values were cleared on the way into the pool.
        assert(pool[0]:GetInt("level") == 3)
        requestsBefore = GameObjectManager.current.requests.Count
        back = StageManager.Create("Room", Vector3(0, 3, 0), Vector3(0, 90, 0))
        assert(back == id and oldRoot.activeSelf)
        assert(StageManager.GetKeyGameObject(back, "lamp") == oldLamp)
        assert(GameObjectManager.current.requests.Count == requestsBefore)
        return tostring(StageManager.GetAngle(back)) .. " " ..
            tostring(oldRoot.transform.position)
    )lua"),
              "(0.00, 90.00, 0.00) (0.00, 3.00, 0.00)");
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(StageManagerTest, MissingConfigurationsAreCachedAndValuesFollowTheirRules) {
    StartContent();
    // An empty and an unknown key both give -1. Yard is the sole stage outside "rooms" and is
    // switched off, so "outside" and the search that excludes "rooms" are both false. Unknown
    // names and ids answer with empty values: an empty string, 0, the zero vector or false. The
    // empty key reads 0 although the configuration lists 9 under it.
    EXPECT_EQ(Run(R"lua(
        local results = {
            StageManager.Create("", Vector3.zero, Vector3.zero),
            StageManager.Create("Nowhere", Vector3.zero, Vector3.zero),
        }
        local room = StageManager.Create("Room", Vector3.zero, Vector3.zero)
        local yard = StageManager.Create("Yard", Vector3.zero, Vector3.zero)
        StageManager.SetActive(yard, false)
        results[#results + 1] = tostring(StageManager.HasAnyActive("rooms"))
        results[#results + 1] = tostring(StageManager.HasAnyActive("outside"))
        results[#results + 1] = tostring(StageManager.HasAnyActiveExcept("rooms"))
        results[#results + 1] = tostring(StageManager.HasAnyActive())
        results[#results + 1] = StageManager.GetString(room, "missing") .. "|"
        results[#results + 1] = StageManager.GetInt(room, "")
        results[#results + 1] = StageManager.GetInt(-5, "level")
        results[#results + 1] = tostring(StageManager.GetPosition(99))
        results[#results + 1] = tostring(StageManager.IsValid(-1))
        return table.concat(results, " ")
    )lua"),
              "-1 -1 true false false true | 0 0 (0.00, 0.00, 0.00) false");
    // Once missed, a key keeps failing until the cache is cleared.
    EXPECT_EQ(Run(R"lua(
        StageManager.Clear()
        StageManager.configPath = "assets/game/elsewhere"
        local missed = StageManager.Create("Room", Vector3.zero, Vector3.zero)
        StageManager.configPath = "assets/game/stages"
        local still = StageManager.Create("Room", Vector3.zero, Vector3.zero)
        StageManager.Clear()
        return missed .. " " .. still .. " " ..
            tostring(StageManager.Create("Room", Vector3.zero, Vector3.zero) > 0)
    )lua"),
              "-1 -1 true");
    // Failed creations and reads of unknown ids are ordinary answers here and log no error.
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(StageManagerTest, DeletedStagesArePooledOnlyWhenWholeAndPoolable) {
    StartContent();
    // Between Delete and the next pass a stage is in neither place: GetGameObject no longer finds
    // it, yet the pool cannot hand it out. That is why the second Create has to build b.
    EXPECT_EQ(Run(R"lua(
        local a = StageManager.Create("Room", Vector3.zero, Vector3.zero)
        StageManager.Delete(a)
        -- Hidden at once, still valid until the next pass, and out of reach of the live search.
        local hidden = not GameObjectManager.GetInstanceGameObject(a).activeSelf
        local state = tostring(hidden) .. " " .. tostring(StageManager.IsValid(a)) .. " " ..
            tostring(StageManager.GetGameObject(a))
        -- Not in the pool yet: the same key builds a second stage.
        b = StageManager.Create("Room", Vector3.zero, Vector3.zero)
        first = a
        return state .. " " .. tostring(b ~= a)
    )lua"),
              "true true nil true");
    Engine::Step();
    // Room's configuration sets enablePool to true, so the value set on b at run time has to win
    // over it. The globals b and first are used again after the steps.
    EXPECT_EQ(Run(R"lua(
        assert(StageManager.current.instancesInPool.Count == 1)
        -- A run-time "enablePool" of false deletes instead.
        StageManager.SetBool(b, "enablePool", false)
        StageManager.Delete(b)
        bRoot = GameObjectManager.GetInstanceGameObject(b)
        -- The pooled stage's root is destroyed while it waits.
        Object.Destroy(GameObjectManager.GetInstanceGameObject(first))
    )lua"),
              "");
    Engine::Step();
    Engine::Step();
    // The pool still counts 1 because the stage with the destroyed root has not been dropped yet.
    // Create comes upon it, discards it and builds c, which leaves 0.
    EXPECT_EQ(Run(R"lua(
        assert(StageManager.current.instancesInPool.Count == 1)
        assert(not StageManager.IsValid(b) and GameObjectManager.GetInstanceGameObject(b) == nil)
        -- The dead pooled stage is not handed out: a new one is built.
        local c = StageManager.Create("Room", Vector3.zero, Vector3.zero)
        assert(c ~= first and StageManager.IsValid(c))
        return StageManager.current.instancesInPool.Count
    )lua"),
              "0");
    // The second "Room" is created before a pass has pooled the first, so they are two separate
    // stages. Yard's configuration has no enablePool, hence the explicit true. Three stages enter
    // the pool; clearing by id, by group and by key then takes one each: 3, 2, 1, 0.
    EXPECT_EQ(Run(R"lua(
        local keep = {}
        for _, key in ipairs({"Room", "Room", "Yard"}) do
            local made = StageManager.Create(key, Vector3.zero, Vector3.zero)
            StageManager.SetBool(made, "enablePool", true)
            StageManager.Delete(made)
            keep[#keep + 1] = made
        end
        StageManager.Simulate()
        local pool = StageManager.current.instancesInPool
        local counts = { pool.Count }
        StageManager.ClearInPoolByID(keep[1])
        counts[#counts + 1] = pool.Count
        StageManager.ClearInPoolByGroup("outside")
        counts[#counts + 1] = pool.Count
        StageManager.ClearInPoolByKey("Room")
        counts[#counts + 1] = pool.Count
        return table.concat(counts, " ")
    )lua"),
              "3 2 1 0");
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(StageManagerTest, ItemsCanBeAddedRemovedAndSwitched) {
    StartContent();
    // The box sits at x 1 under the shed, which is at z 4 in a stage at z 1, so its world position
    // is (1, 0, 5). RemoveItem detaches it and keeps that world position. SetKeyActive switches
    // the configured shed on but leaves the added box as it was, which is why stillActive is true.
    EXPECT_EQ(Run(R"lua(
        id = StageManager.Create("Yard", Vector3(0, 0, 1), Vector3.zero)
        box = GameObject("box")
        StageManager.AddItem(id, "box", box, Vector3(1, 0, 0), Vector3.zero, Vector3.one, "shed")
        assert(box.transform.parent == StageManager.GetKeyGameObject(id, "shed").transform)
        assert(StageManager.GetKeyGameObject(id, "box") == box)
        StageManager.SetKeyActive(id, "box", false)
        local stillActive = box.activeSelf
        StageManager.SetKeyActive(id, "shed", true)
        local shed = StageManager.GetKeyGameObject(id, "shed")
        StageManager.RemoveItem(id, "box")
        local stage = StageManager.current.instances[0]
        stage:DeleteItem("shed")
        return tostring(stillActive) .. " " .. tostring(shed.activeSelf) .. " " ..
            tostring(box.transform.parent) .. " " .. tostring(box.transform.position) .. " " ..
            tostring(StageManager.GetKeyGameObject(id, "box")) .. " " .. stage.addItems.Count
    )lua"),
              "true true nil (1.00, 0.00, 5.00) nil 0");
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(StageManagerTest, PhotosKeepTheirIdsAndTheirNames) {
    UseHeadlessDisplay();
    VANTOR_NEED_DRAWING();
    StartContent();
    // Three ways to have no camera, each answered with -1: an item still loading, an item without
    // a path and so without a camera, and an id that belongs to no stage.
    EXPECT_EQ(Run(R"lua(
        bare = StageManager.Create("Bare", Vector3.zero, Vector3.zero)
        room = StageManager.Create("Room", Vector3.zero, Vector3.zero)
        yard = StageManager.Create("Yard", Vector3.zero, Vector3.zero)
        -- Before the camera has loaded, and on a stage whose "cam" holds no camera: no photo.
        return StageManager.TakePhoto(room, "_A", 8, 8) .. " " ..
            StageManager.TakePhoto(bare, "_A", 8, 8) .. " " ..
            StageManager.TakePhoto(12345, "_A", 8, 8)
    )lua"),
              "-1 -1 -1");
    // Photos can be taken once the cam items exist, so both stages are awaited.
    ASSERT_TRUE(RunUntilLua("StageManager.GetKeyGameObject(room, 'cam') ~= nil and "
                            "StageManager.GetKeyGameObject(yard, 'cam') ~= nil"));
    // A photo belongs to its stage: the second stage gets the next id (1), and retaking under
    // another name or size keeps the id (0). "_A" passes from room to yard, so removing room's
    // photo leaves it published. After that removal yard's record moves to index 0. Deleting the
    // yard stage does not remove its photo (1); ClearAllPhotos does (0), and the name ends up nil.
    EXPECT_EQ(Run(R"lua(
        local a = StageManager.TakePhoto(room, "_A", 8, 8)
        local b = StageManager.TakePhoto(yard, "_A", 4, 4)
        local again = StageManager.TakePhoto(room, "_B", 16, 8)
        local photos = StageManager.current.photos
        local first = photos[0]
        -- At no size the photo keeps its id and holds no picture; a later size gives it one.
        assert(StageManager.TakePhoto(room, "_B", 0, 8) == a and first.renderTexture == nil)
        assert(Shader.GetGlobalTexture(Shader.PropertyToID("_B")) == nil)
        assert(StageManager.TakePhoto(room, "_B", 16, -1) == a and first.renderTexture == nil)
        assert(StageManager.TakePhoto(room, "_B", 16, 8) == a)
        assert(first.renderTexture ~= nil and first.width == 16)
        local name = Shader.PropertyToID("_A")
        assert(Shader.GetGlobalTexture(name) == photos[1].renderTexture)
        -- Releasing the older one leaves the newer texture published.
        StageManager.RemovePhoto(again)
        local kept = Shader.GetGlobalTexture(name) == photos[0].renderTexture
        -- Retaken once its camera is gone, a photo keeps its id, lets its old picture go and
        -- publishes nothing.
        Object.DestroyImmediate(StageManager.GetKeyGameObject(yard, "cam"))
        assert(Shader.GetGlobalTexture(name) == photos[0].renderTexture)
        local retake = StageManager.TakePhoto(yard, "_C", 2, 2) - b
        assert(photos[0].renderTexture == nil and photos[0].width == 2)
        assert(Shader.GetGlobalTexture(name) == nil)
        assert(Shader.GetGlobalTexture(Shader.PropertyToID("_C")) == nil)
        StageManager.Delete(yard)
        StageManager.Simulate()
        local survives = photos.Count
        StageManager.ClearAllPhotos()
        return (b - a) .. " " .. (again - a) .. " " .. first.width .. " " .. tostring(kept) ..
            " " .. retake .. " " .. survives .. " " .. photos.Count .. " " ..
            tostring(Shader.GetGlobalTexture(name))
    )lua"),
              "1 0 16 true 0 1 0 nil");
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(StageManagerTest, ConfigurationsAnswerTheFirstValueAndWriteTheLast) {
    StartContent();
    StageConfigData* room = StageManager::current()->DoGetConfig("Room");
    ASSERT_NE(room, nullptr);
    // Appended after the loaded 3, so "level" now has two entries. Reading the configuration stops
    // at the first, 3, while SetData writes them in turn and leaves 8 in the data.
    room->m_IntProperties.push_back({{"level", 8}});
    room->m_StringProperties.push_back({{"", "nameless"}});
    BindableObject* data = BindableObject::New();
    room->SetData(data);
    EXPECT_TRUE(room->GetBool("lit"));
    EXPECT_FALSE(data->GetBool("lit"));
    EXPECT_EQ(room->GetInt("level"), 3);
    EXPECT_EQ(data->GetInt("level"), 8);
    // SetData passes over entries with an empty key, so neither the integer nor the string one
    // arrives.
    EXPECT_FALSE(data->HasInt(""));
    EXPECT_FALSE(data->HasString(""));
    EXPECT_EQ(room->GetString(""), "nameless"); // An empty key is compared like any other.
    // Unlike the string lookup above, the integer lookup is expected to give 0, even though
    // Room.asset lists 9 under an empty key.
    EXPECT_EQ(room->GetInt(""), 0);
    EXPECT_EQ(data->GetVector("tint"), Vector4(1, 0.5f, 0, 1));
    data->Delete();

    // The older way in: a database that is not in the bundles is an empty one.
    StageDatabase* database = StageDatabase::current();
    EXPECT_EQ(database->GetConfig("Room"), nullptr);
    auto first = MakeRef<StageConfigData>();
    first->name = "Hall";
    auto second = MakeRef<StageConfigData>();
    second->name = "Hall";
    // Load has to pass over the null entry, and of two profiles with the same name the later one
    // wins.
    database->profiles = {first, nullptr, second};
    database->Load();
    EXPECT_EQ(database->GetConfig("Hall"), second.Get());
    EXPECT_EQ(database->GetConfig(""), nullptr);
    // The current database is static state, so the one filled here is dropped before another test
    // can read it.
    StageDatabase::SetCurrent(nullptr);
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(StageManagerTest, ClearFromAnItemCallbackIsClean) {
    StartContent();
    // Both stages have a pending cam load and a callback. Whichever fires first clears everything,
    // including the stage whose callback is running, so the other callback must not fire any more.
    Run(R"lua(
        calls = 0
        for _, key in ipairs({"Room", "Yard"}) do
            local id = StageManager.Create(key, Vector3.zero, Vector3.zero)
            StageManager.SetKeyInstanceCallback(id, "cam", function()
                calls = calls + 1
                StageManager.Clear()
            end)
        end
    )lua");
    ASSERT_TRUE(RunUntilLua("calls > 0"));
    // One more step gives the second load a chance to arrive late; the count has to stay at 1.
    Engine::Step();
    EXPECT_EQ(Run("return calls .. ' ' .. StageManager.current.instances.Count"), "1 0");
    EXPECT_THAT(errors, testing::IsEmpty());
}

TEST_F(StageManagerTest, RecordsDeletedTwiceAreQueuedOnce) {
    // Deleted records are reused by New. Were held queued twice, a and b would both be that same
    // record and share their state; so a must be held and b a different one. No content is
    // started, since the records are made directly.
    EXPECT_EQ(Run(R"lua(
        local results = {}
        for _, class in ipairs({StageManager.Instance, StageManager.InstanceCreateItem,
                                StageManager.InstanceAddItem, StageManager.Photo,
                                GameObjectManager.Request, GameObjectManager.Instance}) do
            local held = class.New()
            held:Delete()
            held:Delete()
            local a, b = class.New(), class.New()
            results[#results + 1] = tostring(a == held and b ~= held)
        end
        return table.concat(results, " ")
    )lua"),
              "true true true true true true");
}

TEST_F(StageManagerTest, EveryMemberSurvivesJunkArguments) {
    StartContent();
    // One live stage gives the swept calls something to act on.
    Run("StageManager.Create('Room', Vector3.zero, Vector3.zero)");
    // Names are matched by substring, so a type is swept when its full name contains one of these,
    // wherever it stands.
    ScriptSweepResult result = SweepScriptApi(lua, [](const TypeInfo& type) {
        std::string name(type.FullName());
        return name.find("StageManager") != std::string::npos ||
               name.find("GameObjectManager") != std::string::npos ||
               name.find("GameObjectComp") != std::string::npos ||
               name.find("LoadAssetOperationAutoRelease") != std::string::npos;
    });
    // A lower bound on the calls keeps the test from passing when the filter matches next to
    // nothing.
    EXPECT_GT(result.calls, 200);
    EXPECT_THAT(result.failures, testing::IsEmpty());
    EXPECT_TRUE(lua.IsOpen());
}

} // namespace
} // namespace Vantor::ResourceTests
