/*
 * Runs the packer on small source trees in a temporary folder and reads the output back with the
 * classes that the game uses to load it. The fixture writes the tree, packs it and gives each test
 * its own folder. The tests follow the output from bundle names and repeatable bytes through error
 * reports and loading to patches, server files and signatures. Several pack repeatedly into one
 * output folder, because what the packer writes depends on what is already there.
 */
#include <cstdlib>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>

#include "content/update/CRC32.h"
#include "content/update/PatchesConfig.h"
#include "engine/asset/AssetBundle.h"
#include "engine/asset/AssetBundleManifest.h"
#include "engine/asset/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/os/Digest.h"
#include "engine/os/File.h"
#include "engine/os/ZipArchive.h"
#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "shell/config/AppConfigManager.h"
#include "tools/pack/Packer.h"

namespace Vantor {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// Holds a line of text from another bundle, and points at an object of its document.
class Sign final : public Component {
public:
    // The JSON sources set these fields by the names given here, so the names have to match those
    // in the templates.
    static void Describe(TypeBuilder<Sign>& type) {
        type.Base<Component>()
            .Field("line", &Sign::line, Stored | Script)
            .Field("target", &Sign::target, Stored | Script);
    }
    // Filled from a script in another bundle, which is what makes the configuration bundle depend
    // on the script bundle.
    Ref<TextAsset> line;
    Handle<GameObject> target;
};

/// A small game: scripts, configuration with a template that uses a script's text, strings and a
/// start scene.
const std::map<std::string, std::string> kSource = {
    {"assets/game/luabasic/first/initFirst.lua", "return { greeting = 'hi' }\n"},
    {"assets/game/luabasic/init.lua", "local first = 1\nreturn first\n"},
    {"assets/game/luamain/main.lua", "print('main')\n"},
    {"assets/game/config/settings.json", R"({"speed": 3})"},
    {"assets/game/config/Door.template.json",
     R"({"$type": "GameObject", "name": "Door",
         "components": [{"$type": "Sign",
                         "line": {"$asset": "assets/game/luabasic/first/initFirst.lua"}}]})"},
    {"assets/game/scenes/start.scene.json",
     R"({"objects": [{"$type": "GameObject", "name": "Root"}]})"},
    {"assets/strings/en.txt", "hello"},
    // A whole picture, one pixel: pictures are decoded when they are packed.
    {"assets/game/config/icon.png",
     std::string("\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52"
                 "\x00\x00\x00\x01\x00\x00\x00\x01\x08\x06\x00\x00\x00\x1f\x15\xc4"
                 "\x89\x00\x00\x00\x0d\x49\x44\x41\x54\x78\x9c\x63\xf8\xdf\xc0\xf0"
                 "\x1f\x00\x06\x80\x02\x7f\x10\x4c\x1b\xe1\x00\x00\x00\x00\x49\x45"
                 "\x4e\x44\xae\x42\x60\x82",
                 70)},
};

class PackerTest : public testing::Test {
protected:
    void SetUp() override {
        RegisterPackTypes();
        Registry::Instance().Register<Sign>();
        Registry::Instance().Finish();
        const char* folder = std::getenv("VANTOR_TEST_DIR");
        // The test's own name is part of the path, so tests do not see each other's output. What
        // an earlier run left is removed first.
        m_Folder = fs::path(folder ? folder : "/tmp") / "pack" /
                   testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(m_Folder);
        fs::create_directories(m_Folder);
        Log::SetOutput([](LogType, std::string_view) {});
    }

    void TearDown() override {
        AssetBundle::UnloadAllAssetBundles(false);
        Engine::Shutdown();
        // Restored last, so anything logged while the bundles and the engine shut down stays
        // silent too.
        Log::SetOutput(nullptr);
    }

    // Writes or overwrites the given files but deletes none. A second call with the same name
    // therefore changes an existing tree, and a file dropped from the map would still be packed.
    fs::path WriteSource(const std::string& name, const std::map<std::string, std::string>& files) {
        fs::path root = m_Folder / name;
        for (const auto& [path, text] : files) {
            fs::create_directories((root / path).parent_path());
            File::WriteAllText((root / path).string(), text);
        }
        return root;
    }

    PackResult Pack(const fs::path& source, const std::string& output) {
        PackOptions options;
        options.source = source;
        options.output = m_Folder / output;
        // These two versions make up the manifest's file name, main_1.2.0_7, which several tests
        // look for.
        options.appVersion = "1.2.0";
        options.resourceVersion = "7";
        return Packer(options).Run();
    }

    /// Every file under a folder with its bytes, by relative path.
    static std::map<std::string, std::vector<uint8_t>> Tree(const fs::path& root) {
        std::map<std::string, std::vector<uint8_t>> tree;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (entry.is_regular_file()) {
                // Generic paths use forward slashes on each platform, so the keys match the
                // literals in the tests. The map also sorts them, so two trees compare equal
                // whatever order the folder is read in.
                tree[fs::relative(entry.path(), root).generic_string()] =
                    File::ReadAllBytes(entry.path().string());
            }
        }
        return tree;
    }

    // The reference points into the given result, which has to outlive it. An unknown name throws,
    // so a missing bundle ends the test with its name.
    static const PackedBundle& BundleOf(const PackResult& result, std::string_view name) {
        for (const PackedBundle& bundle : result.bundles) {
            if (bundle.name == name) {
                return bundle;
            }
        }
        throw KeyError(std::string(name));
    }

    fs::path m_Folder;
};

TEST_F(PackerTest, GroupsFilesByTopFolderAndNamesVersionsByHash) {
    struct Case {
        const char* path;
        const char* bundle;
    };
    // Names are lower-cased. Files in luabasic, luamain and config stay together in their folder's
    // bundle, even scenes, sounds or animations, while elsewhere such files get a bundle of their
    // own. A file that lies directly in assets or assets/game belongs to no bundle, shown by the
    // empty name.
    const Case cases[] = {
        {"assets/game/luabasic/first/initFirst.lua", "assets/game/luabasic.bundle"},
        {"Assets/Game/LuaMain/x.lua", "assets/game/luamain.bundle"},
        {"assets/strings/en/a.txt", "assets/strings/strings.asset"},
        {"assets/game/scenes/Start.scene.json", "assets/game/scenes/start.scene"},
        {"assets/game/props/Crate.template.json", "assets/game/props/crate.template"},
        {"Assets/Game/Configs/Input/InputDatabase.asset.json",
         "assets/game/configs/input/inputdatabase.asset"},
        {"assets/game/config/settings.json", "assets/game/config.bundle"},
        {"assets/game/config/Door.template.json", "assets/game/config.bundle"},
        {"assets/game/luabasic/stages/Room.asset.json", "assets/game/luabasic.bundle"},
        {"assets/lamp/lamp.template.json", "assets/lamp/lamp.asset"},
        {"Assets/Audios/UI/Click.wav", "assets/audios/ui/click.wav"},
        {"assets/game/sounds/rain.ogg", "assets/game/sounds/rain.ogg"},
        {"assets/game/luamain/beep.wav", "assets/game/luamain.bundle"},
        {"assets/game/anim/Hero/Wave.anim.json", "assets/game/anim/hero/wave.anim"},
        {"assets/arts/anim/run.anim.json", "assets/arts/anim/run.anim"},
        {"assets/game/animator/Temp.overridecontroller.json",
         "assets/game/animator/temp.overridecontroller"},
        {"assets/game/config/jump.anim.json", "assets/game/config.bundle"},
        {"assets/loose.txt", ""},
        {"assets/game/loose.txt", ""},
        {"other/x.txt", ""},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(Packer::BundleNameForPath(test.path), test.bundle) << test.path;
    }
    // The two halves are written one after the other as 16 hex digits each.
    Hash128 hash(0x0123456789abcdefull, 0xfedcba9876543210ull);
    EXPECT_EQ(Packer::HashedFileName("assets/game/luabasic.bundle", hash),
              "assets/game/luabasic_0123456789abcdeffedcba9876543210.bundle");
    EXPECT_EQ(Packer::HashedFileName("assets/game/scenes/start.scene", hash),
              "assets/game/scenes/start_0123456789abcdeffedcba9876543210.scene");
    // The hash goes before the ending of the last path part. The dot in the folder "a.b" is no
    // ending, so the hash is simply appended.
    EXPECT_EQ(Packer::HashedFileName("a.b/plain", hash),
              "a.b/plain_0123456789abcdeffedcba9876543210");
    EXPECT_EQ(Packer::ManifestFileName("1.2.0", "7"), "main_1.2.0_7");
}

TEST_F(PackerTest, TheSameSourceGivesTheSameBytes) {
    fs::path source = WriteSource("src", kSource);
    PackResult first = Pack(source, "one");
    PackResult second = Pack(source, "two");

    auto one = Tree(m_Folder / "one");
    auto two = Tree(m_Folder / "two");
    // Compared before the lookups below, since operator[] adds an empty entry for a path that is
    // not there.
    EXPECT_EQ(one, two);
    EXPECT_TRUE(one.contains("app/main.pkg"));
    EXPECT_TRUE(one.contains("server/streaming/StreamingAssets/main/main_1.2.0_7"));
    // The sources fall into luabasic, luamain, config, the start scene and the strings.
    ASSERT_EQ(first.bundles.size(), 5u);
    for (const PackedBundle& bundle : first.bundles) {
        EXPECT_TRUE(one.contains("server/streaming/StreamingAssets/main/" + bundle.fileName))
            << bundle.fileName;
        // Recomputed from the bytes on disk, so the hash in a file's name describes exactly what
        // the file holds.
        EXPECT_EQ(Hash128::Compute(one["server/streaming/StreamingAssets/main/" + bundle.fileName]),
                  bundle.hash);
    }
    // The Door template takes its sign's text from a script, and that single reference creates the
    // dependency.
    EXPECT_THAT(BundleOf(first, "assets/game/config.bundle").dependencies,
                testing::ElementsAre("assets/game/luabasic.bundle"));
}

TEST_F(PackerTest, AChangedFileRewritesOnlyItsBundle) {
    std::map<std::string, std::string> files = kSource;
    // Both packs go to the same output folder, so the second one finds the files of the first.
    PackResult before = Pack(WriteSource("src", files), "out");
    files["assets/game/luamain/main.lua"] = "print('changed')\n";
    PackResult after = Pack(WriteSource("src", files), "out");

    // The loop compares by position, which needs lists of equal length in the same order.
    ASSERT_EQ(after.bundles.size(), before.bundles.size());
    for (size_t i = 0; i < after.bundles.size(); ++i) {
        bool changed = after.bundles[i].name == "assets/game/luamain.bundle";
        // A file is named by its hash, so an unchanged bundle is already there under the same name
        // and is not written again.
        EXPECT_EQ(after.bundles[i].written, changed) << after.bundles[i].name;
        EXPECT_EQ(after.bundles[i].hash != before.bundles[i].hash, changed);
    }

    // The new manifest names the new version, and the old version stays for older clients.
    Ref<AssetBundle> main = AssetBundle::OpenFile(after.manifestPath.string());
    auto manifest = StaticRefCast<AssetBundleManifest>(
        main->LoadAsset(AssetBundleManifest::kAssetName, &TypeOf<AssetBundleManifest>()));
    ASSERT_TRUE(manifest);
    const PackedBundle& luamain = BundleOf(after, "assets/game/luamain.bundle");
    // Looked up by the plain bundle name: the manifest is what leads from that name to the current
    // version.
    EXPECT_EQ(manifest->GetAssetBundleHash(luamain.name), luamain.hash);
    fs::path server = after.manifestPath.parent_path();
    // The path comes from the earlier result, so it names the file with the old hash.
    EXPECT_TRUE(fs::exists(server / BundleOf(before, "assets/game/luamain.bundle").fileName));
}

TEST_F(PackerTest, BadContentNamesTheFileAndThePlace) {
    struct Case {
        const char* what;
        std::string path;
        std::string text;
        std::vector<std::string> expected;
    };
    // One broken file per case, with the parts that the message has to contain: the file, the
    // place inside it and the offending name. For JSON the place is a path such as
    // $.components[0]; for a syntax error it is the line, here the second one.
    const Case cases[] = {
        {"unknown type",
         "assets/game/config/a.template.json",
         R"({"$type": "GameObject", "components": [{"$type": "Nonesuch"}]})",
         {"assets/game/config/a.template.json", "$.components[0]", "Nonesuch"}},
        {"unknown field",
         "assets/game/config/b.template.json",
         R"({"$type": "GameObject", "name": "B", "colour": 3})",
         {"assets/game/config/b.template.json", "colour"}},
        {"dangling asset",
         "assets/game/config/c.template.json",
         R"({"$type": "GameObject", "components": [{"$type": "Sign",
             "line": {"$asset": "assets/game/luabasic/none.lua"}}]})",
         {"assets/game/config/c.template.json", "$.components[0].line",
          "assets/game/luabasic/none.lua"}},
        {"dangling id",
         "assets/game/scenes/d.scene.json",
         R"({"objects": [{"$type": "GameObject", "components": [{"$type": "Sign",
             "target": {"$ref": 9}}]}]})",
         {"assets/game/scenes/d.scene.json", "9"}},
        {"lua syntax",
         "assets/game/luamain/bad.lua",
         "local a = 1\nlocal b = = 2\n",
         {"assets/game/luamain/bad.lua:2:"}},
        {"broken json",
         "assets/game/config/e.json",
         "{\"a\": 1,\n \"b\" 2}",
         {"assets/game/config/e.json", "line 2"}},
        {"unknown ending", "assets/game/config/f.weird", "?", {"assets/game/config/f.weird"}},
        {"no bundle", "assets/g.txt", "x", {"assets/g.txt", "no bundle"}},
    };
    for (const Case& test : cases) {
        // Starts from a fresh copy of the good sources, so the added file is the only thing wrong.
        std::map<std::string, std::string> files = kSource;
        files[test.path] = test.text;
        fs::path source = WriteSource(test.what, files);
        try {
            Pack(source, std::string(test.what) + "-out");
            // Records a failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << test.what << ": packed";
        } catch (const PackError& error) {
            // The error names the file relative to the source folder, in the same form as the key
            // in the map.
            EXPECT_EQ(error.File(), test.path) << test.what;
            for (const std::string& part : test.expected) {
                EXPECT_THAT(error.Message(), HasSubstr(part)) << test.what;
            }
        }
        // Nothing is written before every file is checked.
        EXPECT_FALSE(fs::exists(m_Folder / (std::string(test.what) + "-out"))) << test.what;
    }
}

TEST_F(PackerTest, ATemplateLoadsBackFromMainPkgAtItsOffset) {
    PackResult result = Pack(WriteSource("src", kSource), "out");
    ZipArchive package = ZipArchive::FromFile(result.packagePath.string());
    auto open = [&](std::string_view name) {
        const ZipEntry* entry = package.Find(BundleOf(result, name).fileName);
        EXPECT_NE(entry, nullptr) << name;
        // Stored without compression, so the bundle can be opened in place inside the package,
        // from its offset and size, with nothing unpacked.
        EXPECT_EQ(entry->compression, ZipCompression::Stored);
        return AssetBundle::OpenFile(result.packagePath.string(), 0, entry->dataOffset,
                                     entry->size);
    };
    // The scripts are opened first, so the text that the template points at can be found when the
    // door is loaded.
    Ref<AssetBundle> scripts = open("assets/game/luabasic.bundle");
    Ref<AssetBundle> config = open("assets/game/config.bundle");
    EXPECT_THAT(config->GetDependencies(), testing::ElementsAre("assets/game/luabasic.bundle"));

    // Assets are found by the lower-cased file name without its endings: Door.template.json
    // becomes "door".
    auto door = StaticRefCast<GameObject>(config->LoadAsset("door", &TypeOf<GameObject>()));
    ASSERT_TRUE(door);
    auto copy = StaticRefCast<GameObject>(Instantiate(door.Get()));
    // Passing false closes the bundles but keeps the objects loaded from them, so the copy can
    // still read its text below.
    config->Unload(false);
    scripts->Unload(false);

    Sign* sign = copy->GetComponent<Sign>();
    ASSERT_NE(sign, nullptr);
    ASSERT_TRUE(sign->line);
    EXPECT_EQ(sign->line->text(), kSource.at("assets/game/luabasic/first/initFirst.lua"));
    // The package carries the manifest as well, beside the bundles.
    EXPECT_TRUE(package.Find("main_1.2.0_7"));
}

// The check imports every template and scene; a scene object and its components hold each
// other, so what it made would outlive the pack unless it is destroyed.
TEST_F(PackerTest, TheCheckLeavesNoSceneObjectsBehind) {
    // Compared with the count before the pack rather than with zero, so objects that exist for
    // other reasons do not matter.
    size_t before = GameObject::All().size();
    Pack(WriteSource("src", kSource), "out");
    EXPECT_EQ(GameObject::All().size(), before);
}

} // namespace
} // namespace Vantor

namespace Vantor {
namespace {

using testing::ElementsAre;

// Lists the entries in the order in which the archive holds them, so the ElementsAre checks also
// fix that order.
std::vector<std::string> EntryNames(const fs::path& zip) {
    std::vector<std::string> names;
    ZipArchive archive = ZipArchive::FromFile(zip.string());
    for (const ZipEntry& entry : archive.Entries()) {
        names.push_back(entry.name);
    }
    return names;
}

// A patch holds what the application's package lacks (full) or what the last version lacks
// (incremental), and the list that the client reads names them with their sizes and checksums.
TEST_F(PackerTest, PatchesHoldWhatTheApplicationAndTheLastVersionLack) {
    std::map<std::string, std::string> files = kSource;
    files["packages/voice/kr/hello.ogg"] = "OggS...";
    files["packages/extra/readme.txt"] = "later";
    files["packages/packages.json"] = R"({"auto": ["voice"]})";
    // The lambda refers to the map, so an edit between two calls is part of the next pack. Source
    // and output stay the same, which lets a patch be measured against the versions packed before
    // it.
    auto pack = [&](bool patch, const std::string& version) {
        PackOptions options;
        options.source = WriteSource("src", files);
        options.output = m_Folder / "out";
        options.appVersion = "1.2.0";
        options.resourceVersion = version;
        options.patch = patch;
        options.patchLocale = "kr";
        return Packer(options).Run();
    };
    // Version 0 is the application itself. Patches are named from it, as in 0_1 and 0_2.
    PackResult app = pack(false, "0");
    fs::path updates = m_Folder / "out/server/1.2.0/kr";
    auto list = [&] { return File::ReadAllText((updates / "Patches.json").string()); };
    // The list exists before there is a patch, and its highest version is then the application's
    // own.
    EXPECT_THAT(list(), testing::HasSubstr(R"("MaxVersion": "0")"));

    files["assets/game/luamain/main.lua"] = "print('one')\n";
    PackResult one = pack(true, "1");
    // A patch run builds no application package, so the path stays empty.
    EXPECT_TRUE(one.packagePath.empty());
    std::string luamain1 = BundleOf(one, "assets/game/luamain.bundle").fileName;
    EXPECT_THAT(EntryNames(updates / "0_1.pkg"), ElementsAre(luamain1, "main_1.2.0_1"));
    // The version before 1 is the application, so an incremental patch would hold the same as
    // 0_1.pkg and is not made.
    EXPECT_FALSE(fs::exists(updates / "1.pkg"));

    files["assets/game/config/settings.json"] = R"({"speed": 4})";
    PackResult two = pack(true, "2");
    std::string config2 = BundleOf(two, "assets/game/config.bundle").fileName;
    // Counted from the application, both changes are needed: the script of version 1 and the
    // settings of version 2.
    EXPECT_THAT(EntryNames(updates / "0_2.pkg"), ElementsAre(config2, luamain1, "main_1.2.0_2"));
    // Counted from version 1, the script is already there, so just the settings bundle and the new
    // manifest remain.
    EXPECT_THAT(EntryNames(updates / "2.pkg"), ElementsAre(config2, "main_1.2.0_2"));

    // What the client reads: every patch with its length and checksum, the packages with theirs.
    Ref<PatchesConfig> read = PatchesConfig::FromJSON(list(), std::nullopt);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->MaxVersion, 2);
    std::vector<std::string> names;
    for (const auto& [name, patch] : read->Patches) {
        names.push_back(name);
        std::vector<uint8_t> bytes = File::ReadAllBytes((updates / name).string());
        // Measured on the finished files, so a list written from stale data would fail here.
        EXPECT_EQ(patch->Size, bytes.size()) << name;
        EXPECT_EQ(patch->Crc, CRC32::GetCRC32(bytes)) << name;
    }
    EXPECT_THAT(names, ElementsAre("0_1.pkg", "0_2.pkg", "2.pkg"));
    ASSERT_EQ(read->Packages.size(), 2u);
    EXPECT_EQ(read->Packages[0]->Name, "extra.pkg");
    // Only the packages named under "auto" in packages.json get 1; extra is not among them.
    EXPECT_EQ(read->Packages[0]->Auto, 0);
    EXPECT_EQ(read->Packages[1]->Name, "voice.pkg");
    EXPECT_EQ(read->Packages[1]->Auto, 1);
    // Entry names start below the package's own folder, so packages/voice is cut off.
    EXPECT_THAT(EntryNames(updates / "voice.pkg"), ElementsAre("kr/hello.ogg"));
    std::vector<uint8_t> voice = File::ReadAllBytes((updates / "voice.pkg").string());
    // A small package is a single segment, so the one segment checksum equals that of the whole
    // file.
    EXPECT_THAT(read->Packages[1]->SegCrc, ElementsAre(std::to_string(CRC32::GetCRC32(voice))));

    // Versions come in order, and the application's package was left alone throughout.
    EXPECT_THROW(pack(true, "2"), PackError);
    EXPECT_THROW(pack(true, "four"), PackError);
    // The application's package still holds the script bundle it was built with, not the one from
    // patch 1.
    EXPECT_THAT(EntryNames(app.packagePath),
                testing::Contains(BundleOf(app, "assets/game/luamain.bundle").fileName));
    EXPECT_THAT(EntryNames(app.packagePath), testing::Not(testing::Contains(luamain1)));
}

} // namespace
} // namespace Vantor

namespace Vantor {
namespace {

// The configuration server's files: ".pkg" folders become archives, "cc.json" scrambled as the
// client unscrambles it, other files copied.
TEST_F(PackerTest, RemoteFilesAreZippedAndTheConfigurationScrambled) {
    std::map<std::string, std::string> files = kSource;
    std::string config = R"({"res_url": "res/", "open_https": "1"})";
    // The folder's name ends in .pkg, so it becomes an archive of that name with cc.json inside.
    files["remote/version/vt/client/pc/1/cc.pkg/cc.json"] = config;
    files["remote/version/vt/client/pc/1/server_list.pkg/server_list.json"] = "[]";
    files["remote/bulletin/start/index.html"] = "<p>hello</p>";
    PackOptions options;
    options.source = WriteSource("src", files);
    options.output = m_Folder / "out";
    options.remoteKey = "vt#12345vtr";
    PackResult result = Packer(options).Run();

    fs::path server = m_Folder / "out/server";
    // The leading "remote" is dropped: what lies below it goes straight under the server folder.
    EXPECT_EQ(File::ReadAllText((server / "bulletin/start/index.html").string()), "<p>hello</p>");
    ZipArchive list =
        ZipArchive::FromFile((server / "version/vt/client/pc/1/server_list.pkg").string());
    ASSERT_TRUE(list.Find("server_list.json"));
    ZipArchive cc = ZipArchive::FromFile((server / "version/vt/client/pc/1/cc.pkg").string());
    const ZipEntry* entry = cc.Find("cc.json");
    ASSERT_TRUE(entry);
    Bytes scrambled;
    scrambled.data = cc.Read(*entry);
    // Scrambling changes the bytes but not their number.
    EXPECT_EQ(scrambled.data.size(), config.size());
    EXPECT_NE(std::string(scrambled.data.begin(), scrambled.data.end()), config);
    Bytes plain = AppConfigManager::Decrypt(scrambled, "vt#12345vtr");
    // The client's Decrypt gives back one zero byte more than went in, so the expected text has
    // one added.
    EXPECT_EQ(std::string(plain.data.begin(), plain.data.end()), config + std::string(1, '\0'));

    // Unchanged sources write nothing again.
    EXPECT_TRUE(Packer(options).Run().updates.empty());
}

} // namespace
} // namespace Vantor

namespace Vantor {
namespace {

// With a key, what decides what runs is signed beside it, the lists and the manifest name every
// file by its SHA-256, and the application's package carries the public key.
TEST_F(PackerTest, SignedOutputVouchesForEveryFileThatItNames) {
    std::map<std::string, std::string> files = kSource;
    files["remote/version/vt/client/pc/1/cc.pkg/cc.json"] = R"({"res_url": "res/"})";
    files["packages/voice/kr/hello.ogg"] = "OggS...";
    files["packages/packages.json"] = R"({"auto": ["voice"]})";
    // Made anew for this run, so nothing below can depend on a fixed key or signature.
    Digest::SigningKey key = Digest::NewSigningKey();
    auto pack = [&](bool patch, const std::string& version) {
        PackOptions options;
        options.source = WriteSource("src", files);
        options.output = m_Folder / "out";
        options.appVersion = "1.2.0";
        options.resourceVersion = version;
        options.patch = patch;
        options.patchLocale = "kr";
        // The remote key scrambles cc.json and the signing key signs the output; they are separate
        // settings.
        options.remoteKey = "vt#1vtr";
        options.signingKeyPem = key.privateKeyPem;
        return Packer(options).Run();
    };
    PackResult app = pack(false, "0");
    files["assets/game/luamain/main.lua"] = "print('one')\n";
    PackResult one = pack(true, "1");

    fs::path server = m_Folder / "out/server";
    // The signature lies beside its file under the same name with ".sig" added, and covers the
    // file's bytes exactly as written.
    auto verifies = [&](const fs::path& file) {
        std::vector<uint8_t> bytes = File::ReadAllBytes(file.string());
        std::vector<uint8_t> signature = File::ReadAllBytes(file.string() + ".sig");
        return Digest::VerifySignature(key.publicKeyPem, bytes, signature);
    };
    // Both manifests are checked, so the one from the first run must still be signed after the
    // patch run.
    for (const fs::path& file :
         {server / "1.2.0/kr/Patches.json", server / "version/vt/client/pc/1/cc.pkg",
          one.manifestPath, app.manifestPath}) {
        EXPECT_TRUE(verifies(file)) << file;
    }
    // The public key travels inside the package, where the application can read it without asking
    // the server.
    EXPECT_EQ(ZipArchive::FromFile(app.packagePath.string()).ReadText("content-key.pem"),
              key.publicKeyPem);

    Ref<PatchesConfig> list = PatchesConfig::FromJSON(
        File::ReadAllText((server / "1.2.0/kr/Patches.json").string()), std::nullopt);
    ASSERT_TRUE(list);
    // Patches and packages share the type ResPkg, so one loop can check both kinds.
    std::vector<Ref<ResPkg>> named;
    for (const auto& [name, patch] : list->Patches) {
        named.push_back(patch);
    }
    named.insert(named.end(), list->Packages.begin(), list->Packages.end());
    // One patch, 0_1.pkg, and one package, voice.pkg. The count keeps the loop below from passing
    // on an empty list.
    ASSERT_EQ(named.size(), 2u);
    for (const Ref<ResPkg>& file : named) {
        // The list stores the digest as hex text, so the computed one is converted before
        // comparing.
        EXPECT_EQ(file->Sha256,
                  Digest::Hex(Digest::Sha256OfFile((server / "1.2.0/kr" / file->Name).string())))
            << file->Name;
    }

    Ref<AssetBundle> bundle = AssetBundle::OpenFile(one.manifestPath.string());
    Ref<Object> asset = bundle->LoadAsset(AssetBundleManifest::kAssetName);
    auto* manifest = dynamic_cast<AssetBundleManifest*>(asset.Get());
    ASSERT_TRUE(manifest);
    // Goes through the bundles of the whole version, including those that the patch left
    // unchanged.
    for (const PackedBundle& packed : one.bundles) {
        const AssetBundleManifest::Bundle* entry = manifest->FindBundle(packed.name);
        ASSERT_TRUE(entry) << packed.name;
        std::vector<uint8_t> bytes = File::ReadAllBytes(
            (server / "streaming/StreamingAssets/main" / packed.fileName).string());
        // The manifest keeps the raw digest, unlike the patch list with its hex text.
        EXPECT_EQ(entry->sha256, Digest::Sha256(std::span<const uint8_t>(bytes))) << packed.name;
    }
    // Passing true also destroys the loaded assets, so the manifest must not be used after this
    // line.
    bundle->Unload(true);

    // Signing again changes nothing: the same bytes, the same signatures.
    std::vector<uint8_t> before =
        File::ReadAllBytes((server / "version/vt/client/pc/1/cc.pkg.sig").string());
    // The changed script is still in the map, but the configuration below remote is the same as
    // before, so its signature has to be too.
    pack(false, "0");
    EXPECT_EQ(File::ReadAllBytes((server / "version/vt/client/pc/1/cc.pkg.sig").string()), before);
}

} // namespace
} // namespace Vantor
