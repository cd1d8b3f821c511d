/*
 * Takes the fenced examples out of a content-writing document, writes those that are source files
 * into a scratch tree, and packs that tree twice, first as the application and then as a patch.
 * The patch's bundles are then opened, and each example is checked by the ending of its path:
 * engine assets through their bundle, scenes and configuration files from the document's own text.
 * The fixture holds the scratch root and the parsed examples, which SetUp must fill before the
 * test body packs anything.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "content/update/PatchesConfig.h"
#include "dialogue/dialogue/DialogueDatabase.h"
#include "dialogue/sound/AudioPlayManager.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/asset/AssetBundle.h"
#include "engine/asset/Resources.h"
#include "engine/gfx/Display.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/os/File.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/JsonValue.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/ObjectJson.h"
#include "shell/alltypes/AllTypes.h"
#include "shell/config/ClientConfig.h"
#include "tools/pack/Packer.h"

namespace Vantor {
namespace {

namespace fs = std::filesystem;

/// A fenced block of the document whose info string names a path: "```json assets/x.json".
struct Example {
    // The second word of the info string, relative to the content root; it decides both where the
    // text is written and how it is checked.
    std::string path;
    std::string text;
    // Line of the opening fence, counted from 1, so that a failure can point into the document.
    int line = 0;
};

// Reads the document line by line, with each line that starts with three backticks switching
// between inside and outside a block. For "```json assets/x.json" the rest after the backticks
// splits into the language "json" and the path "assets/x.json". A block without a second word
// gives no example. A document that cannot be opened gives an empty list.
std::vector<Example> ExamplesOf(const fs::path& document) {
    std::ifstream in(document);
    std::vector<Example> examples;
    std::string line;
    // Points into the vector, whose elements may move on push_back. That is harmless because a
    // push happens only at an opening fence, when this is null, and it is set again straight
    // afterwards.
    Example* open = nullptr;
    bool inFence = false;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.starts_with("```")) {
            if (inFence) {
                inFence = false;
                open = nullptr;
                continue;
            }
            // Set for blocks without a path as well; otherwise their closing fence would be taken
            // for an opening one and all later blocks would be read inside out.
            inFence = true;
            std::istringstream info(line.substr(3));
            std::string language, path;
            info >> language >> path;
            if (!path.empty()) {
                examples.push_back({path, "", number});
                open = &examples.back();
            }
            continue;
        }
        if (open) {
            // getline drops the line break, so it is put back; the text of a block that is not
            // empty ends in a newline.
            open->text += line + "\n";
        }
    }
    return examples;
}

bool EndsWith(std::string_view text, std::string_view ending) {
    // The length is compared first because the subtraction is unsigned and would wrap around for a
    // text shorter than the ending.
    return text.size() >= ending.size() && text.substr(text.size() - ending.size()) == ending;
}

/// The examples of docs/writing-content.md, packed as one game against every type of the
/// framework (the application, then one patch) and each loaded as the client loads it.
class WritingContentTest : public testing::Test {
protected:
    static void SetUpTestSuite() { RegisterAllTypes(); }

    void SetUp() override {
        root = fs::path(std::getenv("VANTOR_TEST_DIR")) / "writing-content";
        // Output left by an earlier run would otherwise be packed along with the new examples.
        // Removing a folder that does not exist does nothing.
        fs::remove_all(root);
        const fs::path repository = std::getenv("VANTOR_SOURCE_DIR");
        Resources::SetRoot((repository / "resources").string());
        examples = ExamplesOf(repository / "docs/writing-content.md");
        DisplaySettings settings;
        settings.mode = DisplayMode::Headless;
        settings.width = 72;
        settings.height = 128;
        Display::Configure(settings);
        Graphics::Install();
    }

    void TearDown() override {
        AssetBundle::UnloadAllAssetBundles(true);
        Engine::Shutdown();
    }

    /// Where an example is written: the source folders, or (for the update list that the packer
    /// writes) nowhere.
    static bool IsSource(const Example& example) {
        for (std::string_view top : {"assets/", "remote/", "packages/"}) {
            if (example.path.starts_with(top)) {
                return true;
            }
        }
        return false;
    }

    // Both runs read and write the same folders and differ only in the version and the patch flag,
    // so the application has to be packed before the patch.
    PackResult Pack(bool patch, std::string version) {
        PackOptions options;
        options.source = root / "source";
        options.output = root / "out";
        options.resourceVersion = std::move(version);
        options.patch = patch;
        options.patchLocale = "en";
        options.remoteKey = "vt#1001$";
        return Packer(options).Run();
    }

    fs::path root;
    std::vector<Example> examples;
};

TEST_F(WritingContentTest, EveryExamplePacksAndLoadsAsTheClientReadsIt) {
    // Each kind that the document shows has an example that this test finds.
    std::map<std::string, int> kinds;
    // An example counts under the first ending that fits. Entries appear in the map only on a
    // match, so its size is the number of different kinds found, out of the 14 endings listed.
    for (const Example& example : examples) {
        for (std::string_view ending :
             {".template.json", ".asset.json", ".scene.json", ".mat.json", ".mesh.json",
              ".anim.json", ".overridecontroller.json", "/dialogue/greeting.json",
              "/audioconfig.json", "/audiohash.json", "/cc.json", "/server_list.json",
              "/packages.json", "/Patches.json"}) {
            if (EndsWith(example.path, ending)) {
                ++kinds[std::string(ending)];
                break;
            }
        }
    }
    EXPECT_EQ(kinds.size(), 14u) << "an example kind is missing from the document";
    // operator[] would insert a missing kind with the value 0, which is why the size is checked
    // before this line.
    EXPECT_GE(kinds[".template.json"], 4);

    for (const Example& example : examples) {
        if (IsSource(example)) {
            fs::path path = root / "source" / example.path;
            fs::create_directories(path.parent_path());
            // The stream is a temporary, closed at the end of the statement, so the text is on
            // disk before packing starts. Binary mode keeps the line breaks as they are in memory.
            std::ofstream(path, std::ios::binary) << example.text;
        }
    }
    // Declared outside the assertion because the macro puts its statement in a block of its own,
    // where a variable declared there would end.
    PackResult application;
    ASSERT_NO_THROW(application = Pack(false, "0"));
    PackResult patch;
    ASSERT_NO_THROW(patch = Pack(true, "1"));

    // Every bundle of the patched content, so that references across bundles resolve.
    const fs::path server = patch.manifestPath.parent_path();
    std::map<std::string, Ref<AssetBundle>> bundles;
    for (const PackedBundle& bundle : patch.bundles) {
        bundles[bundle.name] = AssetBundle::LoadFromFile((server / bundle.fileName).string());
        ASSERT_TRUE(bundles[bundle.name]) << bundle.name;
    }
    // Finds the bundle that the packer assigns to the path and loads the asset from it with the
    // expected type. It returns null after recording a failure that does not stop the test. The
    // fatal ASSERT macros cannot be used here, since they return nothing from a function that has
    // to return a Ref.
    auto load = [&](const Example& example, const TypeInfo& type) -> Ref<Object> {
        std::string bundle = Packer::BundleNameForPath(example.path);
        // Looked up before operator[], which would add an empty Ref under the unknown name.
        if (!bundles.contains(bundle)) {
            ADD_FAILURE() << example.path << ": in no bundle (" << bundle << ")";
            return nullptr;
        }
        Ref<Object> asset = bundles[bundle]->LoadAsset(example.path, &type);
        EXPECT_TRUE(asset) << example.path << " (line " << example.line << ")";
        return asset;
    };

    // The branches run from the particular endings to the plain ".json", which would match the
    // others too if it came earlier.
    for (const Example& example : examples) {
        SCOPED_TRACE(example.path + " (line " + std::to_string(example.line) + ")");
        const std::string& path = example.path;
        if (EndsWith(path, ".template.json")) {
            Ref<GameObject> made =
                DynamicRefCast<GameObject>(Instantiate(load(example, TypeOf<GameObject>()).Get()));
            ASSERT_TRUE(made);
            EXPECT_FALSE(made->name.empty());
            Object::DestroyImmediate(made.Get());
        } else if (EndsWith(path, ".scene.json")) {
            // Scenes are built from the document's text and not from a bundle; the roots are
            // destroyed again so that they do not stay around for the next example.
            std::vector<Ref<GameObject>> roots =
                ObjectJson::LoadSceneObjects(example.text, example.path);
            EXPECT_FALSE(roots.empty());
            for (const Ref<GameObject>& object : roots) {
                Object::DestroyImmediate(object.Get());
            }
        } else if (EndsWith(path, ".asset.json")) {
            // The result is dropped here and in the similar branches below, because load itself
            // records a failure when the asset is null.
            load(example, TypeOf<DataAsset>());
        } else if (EndsWith(path, ".mat.json")) {
            load(example, TypeOf<Material>());
        } else if (EndsWith(path, ".mesh.json")) {
            load(example, TypeOf<Mesh>());
        } else if (EndsWith(path, ".anim.json")) {
            load(example, TypeOf<AnimationClip>());
        } else if (EndsWith(path, ".overridecontroller.json")) {
            Ref<AnimatorOverrideController> controller = DynamicRefCast<AnimatorOverrideController>(
                load(example, TypeOf<AnimatorOverrideController>()));
            ASSERT_TRUE(controller);
            EXPECT_TRUE(controller->runtimeAnimatorController);
            // Fatal, since the next line indexes the first element.
            ASSERT_EQ(controller->overrides.size(), 1u);
            EXPECT_TRUE(controller->overrides[0].overrideClip);
        } else if (EndsWith(path, "/dialogue/greeting.json")) {
            auto dialogue = MakeRef<DovuDurizuvizu::DialogueDatabase::Dialogue>();
            ASSERT_NO_THROW(dialogue->Load("greeting", example.text));
            ASSERT_TRUE(dialogue->Find(2));
            // Several successors stay together in one string, separated by a comma.
            EXPECT_EQ(dialogue->Find(2)->next_id, "10,20");
        } else if (EndsWith(path, "/audioconfig.json")) {
            // The reader passes over keys that it does not know: each entry must have its own.
            AudioConfigs table = Json::FromJson<AudioConfigs>(example.text, path);
            EXPECT_FALSE(table.configs.empty());
            for (const AudioConfig& config : table.configs) {
                EXPECT_FALSE(config.eventName.empty() || config.id.empty() || config.file.empty());
            }
        } else if (EndsWith(path, "/audiohash.json")) {
            AudioHashs table = Json::FromJson<AudioHashs>(example.text, path);
            EXPECT_FALSE(table.hashs.empty());
            for (const AudioHash& hash : table.hashs) {
                EXPECT_TRUE(hash.key.ends_with(".wem") && !hash.path.empty()) << hash.key;
            }
        } else if (EndsWith(path, "/cc.json")) {
            std::optional<ClientConfig> config = ClientConfig::FromJson(example.text);
            ASSERT_TRUE(config);
            EXPECT_EQ(config->h5_res_version, "1.0.0_0");
        } else if (EndsWith(path, "/Patches.json")) {
            // The document's list has the packer's form: both read alike.
            Ref<PatchesConfig> shown = PatchesConfig::FromJSON(example.text, std::nullopt);
            // The packer's own list lies in the output folder under the same relative path as the
            // document's example.
            fs::path written = root / "out" / example.path;
            Ref<PatchesConfig> real =
                PatchesConfig::FromJSON(File::ReadAllText(written.string()), std::nullopt);
            ASSERT_TRUE(shown);
            ASSERT_TRUE(real) << written;
            EXPECT_EQ(real->MaxVersion, shown->MaxVersion);
            ASSERT_EQ(real->Packages.size(), shown->Packages.size());
            EXPECT_EQ(real->Packages[0]->Name, shown->Packages[0]->Name);
            // The two runs were packed as versions 0 and 1, and a patch must be found under the
            // name that joins them.
            EXPECT_TRUE(real->FindPatchByName("0_1.pkg"));
        } else if (EndsWith(path, ".json")) {
            // The other plain files are read by scripts or by the packer, which has read them.
            EXPECT_NO_THROW(JsonValue::Parse(example.text, path));
        }
    }
}

} // namespace
} // namespace Vantor
