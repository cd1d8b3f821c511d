/*
 * Checks that object templates and scenes find the assets they name, whether these come from
 * bundles or from the resources folder. The fixture registers two small types and packs two
 * bundles, one with a text and a data asset, the other with documents that refer to them by path.
 * Each test opens the bundles it needs from a file or from memory, loads a document, and then
 * looks at the references: whether they resolve, what they keep alive after an unload, and what
 * error a missing one gives.
 */
#include "AssetTestSupport.h"
#include "engine/asset/AssetImporters.h"
#include "engine/asset/Resources.h"
#include "engine/asset/TextAsset.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/ObjectJson.h"
#include "engine/scene/Transform.h"

namespace Vantor::AssetTests {
namespace {

using testing::HasSubstr;

class Tint final : public DataAsset {
public:
    static void Describe(TypeBuilder<Tint>& type) {
        type.Base<DataAsset>().Field("strength", &Tint::strength, Stored | Script);
    }
    float strength = 0;
};

/// Says a line from a text asset, tinted by a data asset: both live in another bundle.
class Speaker final : public Component {
public:
    // The field names are the keys that kDoor uses for this component, so renaming one means
    // changing the documents as well.
    static void Describe(TypeBuilder<Speaker>& type) {
        type.Base<Component>()
            .Field("line", &Speaker::line, Stored | Script)
            .Field("tint", &Speaker::tint, Stored | Script)
            .Field("knob", &Speaker::knob, Stored | Script);
    }
    Ref<TextAsset> line;
    Ref<Tint> tint;
    // A Handle does not own: the knob lives as a child of the object, and the handle reads as
    // false once its target is gone. The two Refs above do keep their assets alive.
    Handle<GameObject> knob;
};

// The greeting's path is in mixed case although the bundle packs it in lower case, so loading this
// also shows that asset paths match without regard to case. The knob refers to $id 2, which
// appears only later in the document, so references must be resolved after the children are read.
constexpr const char* kDoor = R"({
    "$type": "GameObject", "$id": 1, "name": "Door",
    "components": [{"$type": "Speaker", "line": {"$asset": "Assets/Shared/Greeting.txt"},
                    "tint": {"$asset": "assets/shared/warm.asset.json"}, "knob": {"$ref": 2}}],
    "children": [{"$type": "GameObject", "$id": 2, "name": "Knob"}]
})";

class TemplateTest : public AssetTest {
protected:
    void SetUp() override {
        AssetTest::SetUp();
        Registry::Instance().Register<Tint>();
        Registry::Instance().Register<Speaker>();
        Registry::Instance().Finish();
        m_Shared = MakeBundle(
            "assets/shared.bundle",
            {{"assets/shared/greeting.txt", "TextAsset", "hello"},
             {"assets/shared/warm.asset.json", "Tint", R"({"$type": "Tint", "strength": 0.75})"}});
        // Only the door lists the shared bundle as a dependency. The broken template names an
        // asset that neither bundle holds, and the lobby scene needs the shared bundle open
        // although its entry does not say so.
        m_Doors = MakeBundle(
            "assets/ui/doors.bundle",
            {{"assets/ui/door.template.json", "GameObject", kDoor, {"assets/shared.bundle"}},
             {"assets/ui/broken.template.json", "GameObject",
              R"({"$type": "GameObject", "components": [{"$type": "Speaker",
                                   "line": {"$asset": "assets/shared/none.txt"}}]})"},
             {"assets/ui/lobby.scene.json", "Scene",
              R"({"objects": [{"$type": "GameObject", "name": "Lobby",
                                   "components": [{"$type": "Speaker",
                                   "line": {"$asset": "assets/shared/greeting.txt"}}]}]})"}});
    }
    std::vector<uint8_t> m_Shared;
    std::vector<uint8_t> m_Doors;
};

TEST_F(TemplateTest, APackedTemplateFromAZipStaysWholeAfterItsBundlesAreUnloaded) {
    StoredZip zip =
        MakeStoredZip({{"assets/shared.bundle", m_Shared}, {"assets/ui/doors.bundle", m_Doors}});
    std::filesystem::path package = TempPath("main.pkg");
    WriteBytes(package, zip.bytes);
    // Each bundle is opened in place inside the package: the offset is where the entry's stored
    // data begins and the size is that of the bundle, so nothing is unpacked first.
    Ref<AssetBundle> shared =
        AssetBundle::LoadFromFile(package.string(), 0, zip.dataOffsets[0], m_Shared.size());
    Ref<AssetBundle> doors =
        AssetBundle::LoadFromFile(package.string(), 0, zip.dataOffsets[1], m_Doors.size());
    ASSERT_TRUE(shared && doors);

    Ref<GameObject> door =
        DynamicRefCast<GameObject>(doors->LoadAsset("door", &TypeOf<GameObject>()));
    ASSERT_TRUE(door);
    EXPECT_EQ(door->scene(), nullptr); // A template stays detached.
    Ref<GameObject> copy = Instantiate(door);
    // With false the bundles go but the objects loaded from them stay. Removing the package as
    // well means that the loop below can pass only if everything was already in memory.
    doors->Unload(false);
    shared->Unload(false);
    std::filesystem::remove(package);

    for (GameObject* object : {door.Get(), copy.Get()}) {
        auto* speaker = object->GetComponent<Speaker>();
        ASSERT_NE(speaker, nullptr);
        ASSERT_TRUE(speaker->line);
        EXPECT_EQ(speaker->line->text(), "hello");
        ASSERT_TRUE(speaker->tint);
        EXPECT_EQ(speaker->tint->strength, 0.75f);
        ASSERT_TRUE(speaker->knob);
        EXPECT_EQ(speaker->knob->name, "Knob");
        // Run for the copy too, this shows that Instantiate pointed the knob at the copy's own
        // child and not at the template's.
        EXPECT_EQ(speaker->knob->transform()->parent(), object->transform());
    }
    EXPECT_EQ(copy->name, "Door(Clone)");
    // Assets are shared, not cloned: both speakers hold the same text object.
    EXPECT_EQ(copy->GetComponent<Speaker>()->line, door->GetComponent<Speaker>()->line);
    EXPECT_THAT(Errors(), testing::IsEmpty());
}

TEST_F(TemplateTest, UnloadingWithObjectsTakesTheTemplateButNotItsCopies) {
    Ref<AssetBundle> shared = AssetBundle::OpenMemory(SharedBytes::Adopt(m_Shared));
    Ref<AssetBundle> doors = AssetBundle::OpenMemory(SharedBytes::Adopt(m_Doors));
    Ref<GameObject> door = DynamicRefCast<GameObject>(doors->LoadAsset("door"));
    ASSERT_TRUE(door);
    Ref<GameObject> copy = Instantiate(door);
    // With true the loaded template is destroyed too. The copy is an object of its own, and its
    // text came from the other bundle, so both survive.
    doors->Unload(true);
    EXPECT_TRUE(door->IsDestroyed());
    EXPECT_FALSE(copy->IsDestroyed());
    EXPECT_EQ(copy->GetComponent<Speaker>()->line->text(), "hello");
    EXPECT_TRUE(copy->GetComponent<Speaker>()->knob);
    shared->Unload(false);
}

TEST_F(TemplateTest, UnusedTemplatesAndTheirAssetsAreForgotten) {
    Ref<AssetBundle> shared = AssetBundle::OpenMemory(SharedBytes::Adopt(m_Shared));
    Ref<AssetBundle> doors = AssetBundle::OpenMemory(SharedBytes::Adopt(m_Doors));
    // These two handles only watch. From here on, held is the one strong reference that the test
    // itself has to the template.
    Handle<Object> door(doors->LoadAsset("door"));
    Handle<Object> greeting(shared->LoadAsset("greeting"));
    Ref<Object> held = doors->LoadAsset("door");
    Resources::UnloadUnusedAssets();
    EXPECT_TRUE(door && greeting); // The template is held, and it holds the text.
    held.Reset();
    Resources::UnloadUnusedAssets();
    EXPECT_FALSE(door);
    EXPECT_TRUE(greeting); // Until the frame frees the template's parts, they hold the text.
    // The frame frees the parts of the template, and with them the last Ref to the text, so a
    // second sweep can now drop it.
    Frame();
    Resources::UnloadUnusedAssets();
    EXPECT_FALSE(greeting);
}

TEST_F(TemplateTest, ADanglingAssetPathNamesTheDocumentAndThePlace) {
    Ref<AssetBundle> doors = AssetBundle::OpenMemory(SharedBytes::Adopt(m_Doors));
    // The shared bundle is not open yet, so the door's references have no target: the load gives
    // null and logs an error that keeps the document's own spelling of the path.
    EXPECT_FALSE(doors->LoadAsset("door"));
    ASSERT_FALSE(Errors().empty());
    EXPECT_THAT(Errors().back(), HasSubstr("assets/ui/doors.bundle:assets/ui/door.template.json"));
    EXPECT_THAT(Errors().back(), HasSubstr("refers to \"Assets/Shared/Greeting.txt\""));
    EXPECT_THAT(Errors().back(), HasSubstr("$.components[0].line"));
    Ref<AssetBundle> shared = AssetBundle::OpenMemory(SharedBytes::Adopt(m_Shared));
    // The same call works once the shared bundle is open, so the earlier failure was not
    // remembered.
    EXPECT_TRUE(doors->LoadAsset("door"));
    EXPECT_FALSE(doors->LoadAsset("broken"));
    EXPECT_THAT(Errors().back(), HasSubstr("assets/shared/none.txt"));
}

TEST_F(TemplateTest, SceneDocumentsLoadFromBundles) {
    AssetBundle::InstallSceneLoader();
    Ref<AssetBundle> shared = AssetBundle::OpenMemory(SharedBytes::Adopt(m_Shared));
    Ref<AssetBundle> doors = AssetBundle::OpenMemory(SharedBytes::Adopt(m_Doors));
    SceneManager::LoadScene("lobby");
    // The scene is looked at only after a frame has been stepped. It takes its name from the file,
    // "lobby", while "Lobby" is the object in it.
    Frame();
    Scene* scene = SceneManager::GetActiveScene();
    EXPECT_EQ(scene->name, "lobby");
    ASSERT_EQ(scene->rootCount(), 1);
    GameObject* lobby = scene->GetRootGameObjects()[0];
    EXPECT_EQ(lobby->name, "Lobby");
    EXPECT_EQ(lobby->GetComponent<Speaker>()->line->text(), "hello");
    EXPECT_THAT(Errors(), testing::IsEmpty());
}

TEST_F(TemplateTest, BuiltInTemplatesLoadByPath) {
    std::filesystem::path root = TempPath("resources");
    std::filesystem::create_directories(root / "ui");
    WriteBytes(root / "ui" / "door.template.json", ToBytes(kDoor));
    Resources::SetRoot(root.string());
    std::filesystem::create_directories(root / "assets" / "shared");
    WriteBytes(root / "assets" / "shared" / "greeting.txt", ToBytes("built in"));
    // The strength is 0.5 here and 0.75 in the bundle, so the value read below tells which of the
    // two was loaded.
    WriteBytes(root / "assets" / "shared" / "warm.asset.json",
               ToBytes(R"({"$type": "Tint", "strength": 0.5})"));
    Ref<Object> door = Resources::Load("ui/door", &TypeOf<GameObject>());
    ASSERT_TRUE(door);
    auto* speaker = static_cast<GameObject*>(door.Get())->GetComponent<Speaker>();
    EXPECT_EQ(speaker->line->text(), "built in");
    EXPECT_EQ(speaker->tint->strength, 0.5f);
    // Loading the asset directly gives the very object that the template refers to, so both ways
    // share one table.
    EXPECT_EQ(Resources::Load("assets/shared/warm", &TypeOf<Tint>()), speaker->tint);
    // A document written back names the assets by their paths.
    EXPECT_THAT(ObjectJson::Write(*door), HasSubstr(R"("$asset": "assets/shared/greeting.txt")"));
}

} // namespace
} // namespace Vantor::AssetTests
