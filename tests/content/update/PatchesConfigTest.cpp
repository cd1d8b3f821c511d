/*
 * Checks how the patch list and the saved update state are read from JSON. The fixture sets fixed
 * package and patch directories, from which the expected paths follow, and points the state file
 * into the test's own directory. A list is taken whole or not at all, while the state file keeps
 * the values read before a bad one.
 */
#include "UpdateFixture.h"
#include "engine/reflect/JsonValue.h"

namespace Vantor::UpdateTests {
namespace {

using testing::ElementsAre;

TEST(PatchVersion, ComesFromTheName) {
    struct Case {
        const char* name;
        int32_t version;
    };
    // The version is the number before the extension, or after the single underscore: "0_12.pkg"
    // gives 12. A name with another count of dots or underscores gives 0, but text where the
    // number belongs throws.
    for (Case c : {Case{"0_12.pkg", 12}, Case{"12.pkg", 12}, Case{"pkg", 0}, Case{"a.b.c.pkg", 0},
                   Case{"0_1_2.pkg", 0}}) {
        EXPECT_EQ(Patch::VersionFromName(c.name), c.version) << c.name;
    }
    EXPECT_THROW(Patch::VersionFromName("abc.pkg"), FormatError);
}

class PatchesConfigTest : public UpdateTest {
protected:
    void SetUp() override {
        UpdateTest::SetUp();
        UpdateManager::PackagesPath = "/home/p/1.3.0/kr/packages/";
        UpdateManager::PatchesPath = "/home/p/1.3.0/kr/patches/";
        UpdateManager::CacheJsonPath = (root / "state.json").string();
    }
};

TEST_F(PatchesConfigTest, ReadsPackagesInOrderAndPatchesByName) {
    auto config = PatchesConfig::FromJSON(R"({"MaxVersion": "4", "Other": 1,
        "Package": [{"Name": "b.zip", "Size": "20", "Crc": "4294967295", "Auto": "1",
                     "SegCrc": ["7"]},
                    {"Name": "a.zip"}],
        "Patch": [{"Name": "0_3.pkg", "Size": "10", "Crc": "5"}, {"Name": "4.pkg"}]})",
                                          std::nullopt);
    ASSERT_TRUE(config);
    EXPECT_EQ(config->MaxVersion, 4);
    ASSERT_EQ(config->Packages.size(), 2u);
    EXPECT_EQ(config->Packages[0]->Name, "b.zip");
    // The largest value that 32 bits hold; one more makes the list invalid, as a later test shows.
    EXPECT_EQ(config->Packages[0]->Crc, 4294967295u);
    EXPECT_EQ(config->Packages[0]->Auto, 1);
    EXPECT_THAT(config->Packages[0]->SegCrc, ElementsAre("7"));
    EXPECT_EQ(config->Packages[0]->Path, "/home/p/1.3.0/kr/packages/b.zip");
    // A field that is left out keeps its default.
    EXPECT_EQ(config->Packages[1]->Size, 0u);
    Ref<Patch> full = config->FindPatchByName("0_3.pkg");
    ASSERT_TRUE(full);
    EXPECT_EQ(full->Version, 3);
    EXPECT_EQ(full->Size, 10u);
    EXPECT_EQ(full->Path, "/home/p/1.3.0/kr/patches/0_3.pkg");
    EXPECT_EQ(config->FindPatchByName("4.pkg")->Version, 4);
    EXPECT_FALSE(config->FindPatchByName("0_3.PKG"));

    // The version passed in takes the place of 1.3.0 in the path.
    auto old = PatchesConfig::FromJSON(R"({"Package": [{"Name": "a.zip"}], "Patch": []})",
                                       std::string("1.2.0"));
    ASSERT_TRUE(old);
    EXPECT_EQ(old->Packages[0]->Path, "/home/p/1.2.0/kr/packages/a.zip");
}

TEST_F(PatchesConfigTest, AnyFaultMakesTheWholeListInvalid) {
    // In turn: no text, broken JSON, an empty number, a missing array of either kind, trailing
    // letters in a number, a checksum past 32 bits, a name given twice, a patch without a version
    // number, and a number where a string is expected.
    for (const char* text :
         {"", "{", R"({"MaxVersion": "", "Package": [], "Patch": []})",
          R"({"MaxVersion": "1", "Package": []})", R"({"MaxVersion": "1", "Patch": []})",
          R"({"Package": [{"Size": "12abc"}], "Patch": []})",
          R"({"Package": [], "Patch": [{"Name": "1.pkg", "Crc": "4294967296"}]})",
          R"({"Package": [], "Patch": [{"Name": "1.pkg"}, {"Name": "1.pkg"}]})",
          R"({"Package": [], "Patch": [{"Name": "abc.pkg"}]})",
          R"({"Package": [{"Auto": 1}], "Patch": []})"}) {
        EXPECT_FALSE(PatchesConfig::FromJSON(std::string(text), std::nullopt)) << text;
    }
    EXPECT_FALSE(PatchesConfig::FromJSON(std::nullopt, std::nullopt));
    // MaxVersion may be missing; the two arrays may be empty but must be there.
    EXPECT_TRUE(PatchesConfig::FromJSON(R"({"Package": [], "Patch": []})", std::nullopt));
}

TEST_F(PatchesConfigTest, APackageNameThatIsNoPlainFileNameMakesTheListInvalid) {
    auto listWith = [](std::string_view name) {
        JsonValue json = JsonValue::Object();
        JsonValue package = JsonValue::Object();
        package.Set("Name", JsonValue(std::string(name)));
        // Set returns the stored array, so the package is appended in place. Writing through
        // JsonValue also escapes backslashes and the null character.
        json.Set("Package", JsonValue::Array()).Append(std::move(package));
        json.Set("Patch", JsonValue::Array());
        return json.Write();
    };
    using namespace std::string_view_literals;
    // The sv suffix keeps the whole length of the last name, eight characters. As a plain C string
    // it would end at the null character and read as the valid "a.zip".
    for (std::string_view name : {""sv, "."sv, ".."sv, "../a.zip"sv, "sub/a.zip"sv, "/a.zip"sv,
                                  "..\\a.zip"sv, "sub\\a.zip"sv, "a.zip\0.."sv}) {
        EXPECT_FALSE(PatchesConfig::FromJSON(listWith(name), std::nullopt)) << name;
    }
    // Leading dots alone do no harm: this is one file name, not a step to the parent directory.
    auto plain = PatchesConfig::FromJSON(listWith("..a.zip"), std::nullopt);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->Packages[0]->Path, "/home/p/1.3.0/kr/packages/..a.zip");
}

TEST_F(PatchesConfigTest, StateFileKeepsWhatItDoesNotName) {
    std::ofstream(root / "state.json") << R"({"LocalResVersion": 5})";
    auto state = UpdateCacheDataConfig::Load();
    EXPECT_EQ(state->LocalResVersion, 5);
    EXPECT_EQ(state->LastAppVersion, "");
    EXPECT_EQ(state->MaxResVersionFirstDownload, 0);

    state->LastAppVersion = "1.3.0";
    state->PatchesResVersion = "77";
    state->MaxResVersionFirstDownload = 3;
    state->Save();
    auto again = UpdateCacheDataConfig::Load();
    EXPECT_EQ(again->LastAppVersion, "1.3.0");
    EXPECT_EQ(again->PatchesResVersion, "77");
    // Loaded from the first file and not touched since, so Save has to write it back with the
    // changed fields.
    EXPECT_EQ(again->LocalResVersion, 5);
    EXPECT_EQ(again->MaxResVersionFirstDownload, 3);

    // A bad value ends the reading there; what came before it stays.
    std::ofstream(root / "state.json", std::ios::trunc)
        << R"({"LastAppVersion": "9", "LocalResVersion": "x", "PatchesResVersion": "8"})";
    auto partial = UpdateCacheDataConfig::Load();
    EXPECT_EQ(partial->LastAppVersion, "9");
    // The default, not the 5 from before: the file was replaced, and Load does not carry over
    // earlier values.
    EXPECT_EQ(partial->LocalResVersion, 0);
}

} // namespace
} // namespace Vantor::UpdateTests
