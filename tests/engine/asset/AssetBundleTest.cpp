/*
 * Builds small asset bundles, opens them from memory or from temporary files, and checks what
 * loading from them gives. Most tests pass the bytes of MakeBundle to AssetBundle, load assets by
 * name and compare their text through TextOf. A failed load gives null and adds a message to
 * Errors(), which the tests read in order, while misuse of the interface throws. Asynchronous
 * requests move on with each Frame, or finish at once when their result is asked for. An open
 * bundle holds its name until it is unloaded, so tests that open the same bytes twice must unload
 * in between.
 */
#include <cstring>
#include <zlib.h>

#include "AssetTestSupport.h"
#include "engine/asset/AssetImporters.h"
#include "engine/asset/Resources.h"
#include "engine/asset/TextAsset.h"
#include "engine/core/Error.h"
#include "engine/scene/GameObject.h"

namespace Vantor::AssetTests {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The blob is given its length of 3 because it begins with a zero byte; built from the bare
// literal, the string would end there and be empty.
const std::vector<TestAsset> kLua = {
    {"assets/game/lua/first/initFirst.lua", "TextAsset", "return 'first'"},
    {"assets/game/lua/init.lua", "TextAsset", "return 'init'"},
    {"assets/game/lua/blob.bytes", "BytesAsset", std::string("\0\1\2", 3)},
};

std::string TextOf(const Ref<Object>& object) {
    auto* text = dynamic_cast<TextAsset*>(object.Get());
    return text ? text->text() : "<none>";
}

class AssetBundleTest : public AssetTest {};

TEST_F(AssetBundleTest, FindsAssetsByPathOrNameIgnoringCase) {
    Ref<AssetBundle> bundle = AssetBundle::OpenMemory(
        SharedBytes::Adopt(MakeBundle("assets/game/luabasic.bundle", kLua)));
    struct Case {
        const char* name;
        const TypeInfo* type;
        std::string text;
    };
    // An asset answers to its file name, with or without the ending, and to its full path. A
    // folder name such as "first" finds nothing, nor does a full .lua path with the ending cut
    // off. The type narrows the search: a BytesAsset also counts as a TextAsset, but a TextAsset
    // does not count as a BytesAsset.
    const Case cases[] = {
        {"initfirst", nullptr, "return 'first'"},
        {"InitFirst", &TypeOf<TextAsset>(), "return 'first'"},
        {"INITFIRST.LUA", nullptr, "return 'first'"},
        {"assets/game/lua/first/initfirst.lua", nullptr, "return 'first'"},
        {"Assets/Game/Lua/First/InitFirst.lua", nullptr, "return 'first'"},
        {"init", nullptr, "return 'init'"},
        {"first", nullptr, "<none>"},
        {"assets/game/lua/first/initfirst", nullptr, "<none>"},
        // Another ending stands for the source's, within the same folder only.
        {"Assets/Game/Lua/Init.asset", nullptr, "return 'init'"},
        {"assets/game/lua/first/initfirst.prefab", &TypeOf<TextAsset>(), "return 'first'"},
        {"assets/game/init.asset", nullptr, "<none>"},
        {"assets/game/lua/first.asset", nullptr, "<none>"},
        {"initfirst", &TypeOf<BytesAsset>(), "<none>"},
        {"blob", &TypeOf<TextAsset>(), std::string("\0\1\2", 3)},
        {"initfirst", &TypeOf<GameObject>(), "<none>"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(TextOf(bundle->LoadAsset(test.name, test.type)), test.text) << test.name;
    }
    // A document is also found by the path that loads it, which leaves out ".json", and without
    // its kind's ending too.
    Ref<AssetBundle> tunes = AssetBundle::OpenMemory(SharedBytes::Adopt(MakeBundle(
        "assets/game/tunes/calm.asset", {{"assets/game/tunes/calm.asset.json", "TextAsset", "{}"},
                                         {"assets/game/tunes/calm.txt", "TextAsset", "calm"}})));
    // Two files share the stem "calm". The path without any ending reaches the document, and the
    // text file is reached by its own full path. A path must start at its first folder, so
    // "game/tunes/calm.asset" finds nothing.
    const Case documents[] = {
        {"assets/game/tunes/calm.asset", nullptr, "{}"},
        {"Assets/Game/Tunes/Calm.Asset", &TypeOf<TextAsset>(), "{}"},
        {"assets/game/tunes/calm.asset.json", nullptr, "{}"},
        {"assets/game/tunes/calm", nullptr, "{}"},
        {"game/tunes/calm.asset", nullptr, "<none>"},
        {"assets/game/tunes/calm.txt", nullptr, "calm"},
    };
    for (const Case& test : documents) {
        EXPECT_EQ(TextOf(tunes->LoadAsset(test.name, test.type)), test.text) << test.name;
    }
    tunes->Unload(true);
    EXPECT_TRUE(bundle->Contains("INITFIRST"));
    EXPECT_FALSE(bundle->Contains("initsecond"));
    // Paths are listed in lower case and sorted, not in the order in which kLua gives them.
    EXPECT_THAT(bundle->GetAllAssetNames(),
                ElementsAre("assets/game/lua/blob.bytes", "assets/game/lua/first/initfirst.lua",
                            "assets/game/lua/init.lua"));
    // The object's name keeps the capitals of the source path, although lookups and listed paths
    // ignore them.
    EXPECT_EQ(bundle->LoadAsset("initFirst")->name, "initFirst");
    EXPECT_GT(bundle->LoadAsset("initFirst")->GetInstanceID(), 0);
}

TEST_F(AssetBundleTest, OpensInPlaceFromARangeOfABiggerFile) {
    std::vector<uint8_t> bundleBytes = MakeBundle("assets/game/luabasic.bundle", kLua);
    // A stored zip entry is not compressed, so the bundle's bytes lie unchanged in the package and
    // can be opened at the entry's data offset.
    StoredZip zip = MakeStoredZip(
        {{"readme.txt", ToBytes("not a bundle")}, {"assets/luabasic.bundle", bundleBytes}});
    std::filesystem::path package = TempPath("main.pkg");
    WriteBytes(package, zip.bytes);

    Ref<AssetBundle> bundle =
        AssetBundle::LoadFromFile(package.string(), 0, zip.dataOffsets[1], bundleBytes.size());
    ASSERT_TRUE(bundle);
    // The name comes from the bundle's own data, not from the package file that holds it.
    EXPECT_EQ(bundle->name, "assets/game/luabasic.bundle");
    Ref<Object> asset = bundle->LoadAsset("initfirst");
    // This is a plain pointer, so the reference in asset must stay in scope for the reads that
    // follow the unload.
    auto* text = dynamic_cast<TextAsset*>(asset.Get());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->view(), "return 'first'");

    // The bytes are the mapping's, not a copy: they live on after the file and the bundle go.
    bundle->Unload(false);
    std::filesystem::remove(package);
    EXPECT_EQ(text->view(), "return 'first'");
    EXPECT_FALSE(asset->IsDestroyed());

    // Without a length, the bundle's header says where it ends.
    WriteBytes(package, zip.bytes);
    // The bundle can be opened a second time because the unload above freed its name.
    Ref<AssetBundle> again = AssetBundle::LoadFromFile(package.string(), 0, zip.dataOffsets[1]);
    ASSERT_TRUE(again);
    EXPECT_EQ(TextOf(again->LoadAsset("init")), "return 'init'");
    EXPECT_THAT(Errors(), IsEmpty());
}

// A bundle keeps handing out the same object for an asset, whatever spelling of the name is used
// and whether the load is synchronous or not. Once that object is unloaded or destroyed, the next
// load makes a new one.
TEST_F(AssetBundleTest, ALoadReturnsOneSharedInstanceUntilItIsUnloaded) {
    Ref<AssetBundle> bundle = AssetBundle::OpenMemory(SharedBytes::Adopt(MakeBundle("lua", kLua)));
    Ref<Object> first = bundle->LoadAsset("initfirst");
    EXPECT_EQ(bundle->LoadAsset("INITFIRST.lua"), first);
    EXPECT_EQ(bundle->LoadAssetAsync("initfirst")->asset(), first.Get());
    auto all = bundle->LoadAllAssets(&TypeOf<TextAsset>());
    // All three count, because the type filter accepts the BytesAsset as a TextAsset.
    EXPECT_EQ(all.size(), 3u);
    EXPECT_NE(std::find(all.begin(), all.end(), first), all.end());

    Resources::UnloadAsset(first.Get());
    Ref<Object> second = bundle->LoadAsset("initfirst");
    EXPECT_NE(second, first);
    // The unloaded object's text can still be read through the reference held here, next to that
    // of its replacement.
    EXPECT_EQ(TextOf(first), TextOf(second));
    // Here the object is destroyed without telling the bundle, which must notice this and not hand
    // out the dead object again.
    Object::DestroyImmediate(second.Get());
    Ref<Object> third = bundle->LoadAsset("initfirst");
    EXPECT_FALSE(third->IsDestroyed());
    EXPECT_EQ(bundle->LoadAsset("initfirst"), third);
    // An object that was made in a scene and did not come from a bundle is refused.
    EXPECT_THROW(Resources::UnloadAsset(GameObject::Create("scene object").Get()), ArgumentError);
}

TEST_F(AssetBundleTest, UnloadingWithObjectsDestroysThemAndWithoutKeepsThem) {
    Ref<AssetBundle> kept = AssetBundle::OpenMemory(SharedBytes::Adopt(MakeBundle("kept", kLua)));
    Ref<AssetBundle> dropped =
        AssetBundle::OpenMemory(SharedBytes::Adopt(MakeBundle("dropped", kLua)));
    Ref<Object> keptAsset = kept->LoadAsset("init");
    Ref<Object> droppedAsset = dropped->LoadAsset("init");
    // The handle turns false when its object is destroyed, while the reference beside it keeps the
    // object's memory so that IsDestroyed can still be asked.
    Handle<Object> droppedHandle(droppedAsset);

    kept->Unload(false);
    dropped->Unload(true);

    EXPECT_FALSE(keptAsset->IsDestroyed());
    EXPECT_EQ(TextOf(keptAsset), "return 'init'");
    EXPECT_TRUE(droppedAsset->IsDestroyed());
    EXPECT_FALSE(droppedHandle);
    EXPECT_TRUE(kept->IsUnloaded());
    // Loading from an unloaded bundle throws, unlike a name that is not found, which gives null.
    EXPECT_THROW(kept->LoadAsset("init"), InvalidOperationError);
    EXPECT_THAT(AssetBundle::GetAllLoadedAssetBundles(), IsEmpty());
    // The name is free again.
    EXPECT_TRUE(AssetBundle::LoadFromMemory(Bytes{MakeBundle("kept", kLua)}));
}

TEST_F(AssetBundleTest, BadFilesAreLoggedAndGiveNull) {
    std::vector<uint8_t> good = MakeBundle("lua", kLua);
    std::vector<uint8_t> damaged = good;
    {
        // One payload byte: the index still reads.
        BundleIndexReader reader(good, "lua");
        // The index has to be read to its end before the entry's offset is looked up in it.
        reader.Finish();
        BundleIndex& index = reader.Index();
        // Flipping one bit in the first payload byte of initFirst.lua leaves the header and the
        // index intact. The bundle therefore still opens, and the damage shows when that one asset
        // is loaded.
        damaged[index
                    .entries[static_cast<size_t>(
                        index.FindPath("assets/game/lua/first/initfirst.lua"))]
                    .offset] ^= 0x40;
    }
    std::filesystem::path file = TempPath("damaged.bundle");
    WriteBytes(file, damaged);

    EXPECT_FALSE(AssetBundle::LoadFromFile(TempPath("missing.bundle").string()));
    // The offset of 1 MiB lies beyond the end of this small file.
    EXPECT_FALSE(AssetBundle::LoadFromFile(file.string(), 0, 0, 1u << 20));
    EXPECT_FALSE(AssetBundle::LoadFromMemory(
        Bytes{ToBytes("PK\3\4 not a bundle at all, though long enough to hold a header of one")}));
    auto crc = static_cast<uint32_t>(crc32(0, good.data(), static_cast<uInt>(good.size())));
    // The checksum covers the whole bundle, so a value that is off by one must be refused although
    // the bytes are good.
    EXPECT_FALSE(AssetBundle::LoadFromMemory(Bytes{good}, crc + 1));
    // Each of the four failures logs exactly one message, and the checks below go by the order of
    // the calls.
    ASSERT_EQ(Errors().size(), 4u);
    EXPECT_THAT(Errors()[0], HasSubstr("missing.bundle"));
    EXPECT_THAT(Errors()[1], HasSubstr("runs past its end"));
    EXPECT_THAT(Errors()[2], HasSubstr("not a bundle"));
    EXPECT_THAT(Errors()[3], HasSubstr("CRC-32"));

    // With 0 for the checksum the damaged bundle is accepted, and its untouched assets load as
    // usual.
    Ref<AssetBundle> bundle = AssetBundle::LoadFromFile(file.string(), 0, 0);
    ASSERT_TRUE(bundle);
    EXPECT_EQ(TextOf(bundle->LoadAsset("init")), "return 'init'");
    EXPECT_FALSE(bundle->LoadAsset("initfirst"));
    EXPECT_THAT(Errors().back(), HasSubstr("\"assets/game/lua/first/initfirst.lua\" is damaged"));
    // The good bytes carry the same name, "lua", as the damaged bundle that is still open, so they
    // are refused until that one is unloaded.
    ASSERT_TRUE(AssetBundle::LoadFromMemory(Bytes{good}, 0) == nullptr);
    EXPECT_THAT(Errors().back(), HasSubstr("already loaded"));
    bundle->Unload(false);
    Ref<AssetBundle> checked = AssetBundle::LoadFromMemory(Bytes{good}, crc);
    EXPECT_TRUE(checked);
    checked->Unload(false);

    // Read asynchronously, the damaged asset ends its load with the same error, once, both when
    // stepped by frames and when its result is asked for at once.
    Ref<AssetBundle> again = AssetBundle::LoadFromFile(file.string(), 0, 0);
    ASSERT_TRUE(again);
    // In the forced pass the frame loop does not run at all, and asking for the asset completes
    // the load. The limit of 100 frames makes a stuck load fail the test instead of hanging it.
    for (bool stepped : {true, false}) {
        SCOPED_TRACE(stepped ? "stepped" : "forced");
        size_t before = Errors().size();
        Ref<AssetBundleRequest> request = again->LoadAssetAsync("initfirst");
        for (int frame = 0; stepped && frame < 100 && !request->isDone(); ++frame) {
            Frame();
        }
        EXPECT_FALSE(request->asset());
        EXPECT_TRUE(request->isDone());
        EXPECT_THAT(request->error(), HasSubstr("is damaged: its bytes do not match"));
        // Asking for the asset, the state and the error afterwards must not log the failure again.
        EXPECT_EQ(Errors().size(), before + 1);
    }
    again->Unload(true);
}

TEST_F(AssetBundleTest, AnAsynchronousOpenRunsInSlicesAndCanBeForced) {
    std::vector<TestAsset> many = kLua;
    // The 20000 extra entries make the index long enough for its reading to spread over several
    // frames.
    for (int i = 0; i < 20000; ++i) {
        many.push_back({"assets/many/" + std::to_string(i) + ".txt", "TextAsset", "x"});
    }
    std::vector<uint8_t> bytes = MakeBundle("many", many);
    std::filesystem::path file = TempPath("many.bundle");
    WriteBytes(file, bytes);
    AssetLoadQueue::timeSliceMilliseconds = 0; // One step a frame.

    Ref<AssetBundleCreateRequest> stepped = AssetBundle::LoadFromFileAsync(file.string());
    int completions = 0;
    stepped->completed.Add([&](AsyncOperation*) { ++completions; });
    int frames = 0;
    float progress = 0;
    while (!stepped->isDone() && frames < 100) {
        Frame();
        // Progress may stand still between two frames but must not fall.
        EXPECT_GE(stepped->progress(), progress);
        progress = stepped->progress();
        ++frames;
    }
    // More than three frames shows that the open was really cut into steps and not done in the
    // first one.
    EXPECT_GT(frames, 3);
    EXPECT_TRUE(stepped->isDone());
    EXPECT_EQ(completions, 1);
    ASSERT_NE(stepped->assetBundle(), nullptr);
    EXPECT_EQ(TextOf(stepped->assetBundle()->LoadAsset("initfirst")), "return 'first'");
    // The second open uses the same file, so the bundle's name must be free first.
    stepped->assetBundle()->Unload(false);

    Ref<AssetBundleCreateRequest> forced = AssetBundle::LoadFromFileAsync(file.string());
    EXPECT_FALSE(forced->isDone());
    // Asking for the bundle runs the rest of the open inside this call, with no frame in between,
    // and leaves nothing in the queue.
    AssetBundle* bundle = forced->assetBundle();
    EXPECT_TRUE(forced->isDone());
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->GetAllAssetNames().size(), many.size());
    EXPECT_EQ(AssetLoadQueue::pendingCount(), 0);

    Ref<AssetBundleCreateRequest> failing = AssetBundle::LoadFromMemoryAsync(Bytes{ToBytes("no")});
    EXPECT_EQ(failing->assetBundle(), nullptr);
    EXPECT_THAT(failing->error(), HasSubstr("too few"));
    // The message on the request is the very one that was logged, and it is the only one in the
    // whole test.
    EXPECT_THAT(Errors(), ElementsAre(failing->error()));
}

TEST_F(AssetBundleTest, AnAsynchronousLoadChecksBigPayloadsAcrossFrames) {
    // This makes 5 MiB. At one step a frame, taking five frames or more means that at most 1 MiB
    // is handled per frame on average.
    std::string big(5u << 20, 'b');
    Ref<AssetBundle> bundle = AssetBundle::OpenMemory(SharedBytes::Adopt(
        MakeBundle("big", {{"big.bytes", "BytesAsset", big}, {"small.txt", "TextAsset", "s"}})));
    AssetLoadQueue::timeSliceMilliseconds = 0;
    Ref<AssetBundleRequest> request = bundle->LoadAssetAsync("big");
    int frames = 0;
    while (!request->isDone() && frames < 100) {
        Frame();
        ++frames;
    }
    EXPECT_GE(frames, 5);
    ASSERT_NE(request->asset(), nullptr);
    EXPECT_EQ(static_cast<TextAsset*>(request->asset())->dataSize(), int64_t(big.size()));
    // The synchronous load gives back the object that the request made.
    EXPECT_EQ(bundle->LoadAsset("big").Get(), request->asset());

    // Unloading finishes what is pending, so that no one waits for ever.
    Ref<AssetBundleRequest> all = bundle->LoadAllAssetsAsync();
    Ref<AssetBundleRequest> missing = bundle->LoadAssetAsync("nothing");
    bundle->Unload(false);
    EXPECT_TRUE(all->isDone());
    EXPECT_EQ(all->allAssets().size(), 2u);
    EXPECT_TRUE(missing->isDone());
    EXPECT_EQ(missing->asset(), nullptr);
}

TEST_F(AssetBundleTest, ScenesLoadThroughTheSceneManagerWithProgress) {
    AssetImporters::SetSceneImporter([](Scene& scene, const AssetSource& source) {
        std::string_view text(reinterpret_cast<const char*>(source.bytes.data()),
                              source.bytes.size());
        GameObject::Create(std::string(text), &scene);
    });
    AssetBundle::InstallSceneLoader();
    Ref<AssetBundle> bundle = AssetBundle::OpenMemory(SharedBytes::Adopt(MakeBundle(
        "assets/scenes/start.bundle", {{"Assets/Scenes/Start.scene", "Scene", "Lobby"}})));
    // A bundle with a scene lists it among the scene paths and not among the assets, and LoadAsset
    // does not find it.
    EXPECT_TRUE(bundle->isStreamedSceneAssetBundle());
    EXPECT_THAT(bundle->GetAllScenePaths(), ElementsAre("assets/scenes/start.scene"));
    EXPECT_THAT(bundle->GetAllAssetNames(), IsEmpty());
    EXPECT_FALSE(bundle->LoadAsset("start"));

    Ref<AsyncOperation> load = SceneManager::LoadSceneAsync(bundle->GetAllScenePaths()[0]);
    EXPECT_EQ(load->progress(), 0.0f);
    Frame();
    EXPECT_TRUE(load->isDone());
    EXPECT_EQ(load->progress(), 1.0f);
    Scene* scene = SceneManager::GetActiveScene();
    // The scene's name keeps its capital although the path it was loaded by is in lower case.
    EXPECT_EQ(scene->name, "Start");
    ASSERT_EQ(scene->rootCount(), 1);
    EXPECT_EQ(scene->GetRootGameObjects()[0]->name, "Lobby");

    // The unknown scene is reported by a logged error, not by an exception.
    SceneManager::LoadSceneAsync("nowhere");
    Frame();
    EXPECT_THAT(Errors().back(), HasSubstr("no loaded bundle holds the scene \"nowhere\""));
}

/// An asset whose document names another asset by path, as templates do.
class Note final : public Object {
public:
    static void Describe(TypeBuilder<Note>& type) { type.Base<Object>(); }
    // A strong reference, which keeps the target alive after both bundles are unloaded without
    // their objects.
    Ref<Object> target;
};

TEST_F(AssetBundleTest, ReferencesReachIntoOtherLoadedBundlesAndOutliveThem) {
    // The type is registered before anything loads by the name "Note".
    Registry::Instance().Register<Note>();
    Registry::Instance().Finish();
    AssetImporters::Register("Note", [](const AssetSource& source) {
        auto note = MakeRef<Note>();
        std::string_view path(reinterpret_cast<const char*>(source.bytes.data()),
                              source.bytes.size());
        // The payload is the path itself. When it cannot be resolved to a TextAsset, the load of
        // the note as a whole gives null.
        note->target = source.Resolve(path, &TypeOf<TextAsset>());
        return note;
    });
    Ref<AssetBundle> shared = AssetBundle::OpenMemory(SharedBytes::Adopt(
        MakeBundle("assets/shared.bundle", {{"assets/shared/greeting.txt", "TextAsset", "hi"}})));
    // Note a points into the other bundle, with different capitals, and declares it as a
    // dependency. The others each fail in their own way: b names an asset that is nowhere, c one
    // of the wrong type, and d itself.
    Ref<AssetBundle> notes = AssetBundle::OpenMemory(SharedBytes::Adopt(MakeBundle(
        "assets/notes.bundle",
        {{"assets/notes/a.note", "Note", "Assets/Shared/Greeting.txt", {"assets/shared.bundle"}},
         {"assets/notes/b.note", "Note", "assets/shared/missing.txt"},
         {"assets/notes/c.note", "Note", "assets/notes/a.note"},
         {"assets/notes/d.note", "Note", "assets/notes/d.note"}})));
    EXPECT_THAT(notes->GetDependencies(), ElementsAre("assets/shared.bundle"));

    Ref<Note> note = DynamicRefCast<Note>(notes->LoadAsset("a"));
    ASSERT_TRUE(note);
    // The reference leads to the same shared object that a direct load from the other bundle
    // gives.
    EXPECT_EQ(note->target, shared->LoadAsset("greeting"));
    EXPECT_FALSE(notes->LoadAsset("b"));
    EXPECT_THAT(Errors().back(), HasSubstr("refers to \"assets/shared/missing.txt\""));
    EXPECT_FALSE(notes->LoadAsset("c"));
    EXPECT_THAT(Errors().back(), HasSubstr("as a TextAsset, but it is a Note"));
    EXPECT_FALSE(notes->LoadAsset("d"));
    // Note d is also no TextAsset, but the loop is what gets reported.
    EXPECT_THAT(Errors().back(), HasSubstr("refers back to itself"));

    notes->Unload(false);
    shared->Unload(false);
    EXPECT_EQ(TextOf(note->target), "hi");
}

} // namespace
} // namespace Vantor::AssetTests
