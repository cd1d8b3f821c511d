/*
 * Checks the on-disk bundle cache: storing, listing, opening and clearing versions, and turning
 * bundle names into folder names. Each bundle name gets one folder under the root, and each
 * version is a file in it named by its hash. The fixture points the cache at a folder of the test,
 * and the base fixture's TearDown takes the root away again.
 */
#include "engine/asset/Caching.h"
#include "AssetTestSupport.h"
#include "engine/asset/TextAsset.h"
#include "engine/core/Error.h"

namespace Vantor::AssetTests {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace fs = std::filesystem;

class CachingTest : public AssetTest {
protected:
    void SetUp() override {
        AssetTest::SetUp();
        m_Root = TempPath("cache");
        Caching::SetCacheRoot(m_Root.string());
    }
    fs::path m_Root;
};

TEST_F(CachingTest, AStoredVersionOpensAgainFromDisk) {
    const std::string name = "assets/game/luabasic.bundle";
    std::vector<uint8_t> bytes = MakeBundle(name, {{"init.lua", "TextAsset", "return 1"}});
    Hash128 version = Hash128::Compute(bytes);
    // The same bytes are stored under this hash too, which works because Store does not compare
    // content with version. It is stored second but listed first, so the list does not follow the
    // order of storing.
    Hash128 older(1, 1);
    EXPECT_FALSE(Caching::IsVersionCached(name, version));

    Caching::Store(name, version, bytes);
    Caching::Store(name, older, bytes);
    EXPECT_TRUE(Caching::IsVersionCached(name, version));
    EXPECT_THAT(Caching::GetCachedVersions(name), ElementsAre(older, version));
    // Nothing but the finished files is left in the folder.
    std::vector<std::string> files;
    for (const auto& item : fs::recursive_directory_iterator(m_Root)) {
        files.push_back(fs::relative(item.path(), m_Root).string());
    }
    // Directory iteration has no fixed order, so the names are sorted before they are compared.
    std::sort(files.begin(), files.end());
    // The slashes of the bundle name are escaped as %2F, which keeps the name a single folder
    // instead of a nested path.
    EXPECT_THAT(files, ElementsAre("assets%2Fgame%2Fluabasic.bundle",
                                   "assets%2Fgame%2Fluabasic.bundle/" + older.ToString(),
                                   "assets%2Fgame%2Fluabasic.bundle/" + version.ToString()));

    Ref<AssetBundle> bundle = Caching::LoadFromCache(name, version);
    ASSERT_TRUE(bundle);
    EXPECT_EQ(static_cast<TextAsset*>(bundle->LoadAsset("init").Get())->text(), "return 1");
    // Closes the bundle before its file is cleared below.
    bundle->Unload(false);

    EXPECT_TRUE(Caching::ClearOtherCachedVersions(name, version));
    EXPECT_THAT(Caching::GetCachedVersions(name), ElementsAre(version));
    EXPECT_TRUE(Caching::ClearCachedVersion(name, version));
    EXPECT_FALSE(Caching::IsVersionCached(name, version));
    // A miss gives an empty Ref and logs an error; it does not throw.
    EXPECT_FALSE(Caching::LoadFromCache(name, version));
    EXPECT_THAT(Errors().back(), HasSubstr("not cached"));
    // The bundle's folder goes together with its last version.
    EXPECT_FALSE(fs::exists(m_Root / Caching::FolderName(name)));
}

TEST_F(CachingTest, ADownloadedFileMovesIn) {
    fs::path download = TempPath("download.part");
    std::vector<uint8_t> bytes = MakeBundle("main", {{"a.txt", "TextAsset", "a"}});
    WriteBytes(download, bytes);
    // Hashed from a label and not from the file, so StoreFile also takes the version as given.
    Hash128 version = Hash128::Compute(std::string_view("1.0_7"));
    Caching::StoreFile("main", version, download.string());
    // The file is moved, not copied: the download is gone and the cached file has its full size.
    EXPECT_FALSE(fs::exists(download));
    EXPECT_EQ(fs::file_size(Caching::GetCachedPath("main", version)), bytes.size());
    EXPECT_TRUE(Caching::ClearCache());
    EXPECT_THAT(Caching::GetCachedVersions("main"), IsEmpty());
    // Clearing removes the contents but leaves the root folder in place.
    EXPECT_TRUE(fs::is_directory(m_Root));
}

TEST_F(CachingTest, HostileNamesStayInsideTheCache) {
    // Each name must become one plain folder: no slash, no leading dot, and neither "." nor "..".
    // Store then has to accept it, even with a content that is no bundle.
    for (const char* name :
         {"..", ".", "../../escape", "/etc/passwd", "a/../../b", ".hidden", "\xff\xfe", "con"}) {
        std::string folder = Caching::FolderName(name);
        EXPECT_NE(folder, ".") << name;
        EXPECT_NE(folder, "..") << name;
        EXPECT_EQ(folder.find('/'), std::string::npos) << name;
        EXPECT_FALSE(folder.starts_with('.')) << name;
        Caching::Store(name, Hash128(1, 2), ToBytes("x"));
        fs::path stored = Caching::GetCachedPath(name, Hash128(1, 2));
        // A cached path is root, folder, version, so going up twice must give the root. Making it
        // canonical first resolves any ".." that had slipped through.
        EXPECT_EQ(fs::weakly_canonical(stored).parent_path().parent_path(),
                  fs::weakly_canonical(m_Root))
            << name;
    }
    // Long names are shortened, as common file systems allow 255 bytes for one name.
    EXPECT_LE(Caching::FolderName(std::string(5000, 'n')).size(), 200u);
    // The names differ only in their last letter, after 300 equal ones. Plain cutting would put
    // both into the same folder.
    EXPECT_NE(Caching::FolderName(std::string(300, 'n') + "a"),
              Caching::FolderName(std::string(300, 'n') + "b"));
    EXPECT_THROW(Caching::Store("", Hash128(1, 2), ToBytes("x")), ArgumentError);
    // A default hash is not valid and so cannot serve as a version.
    EXPECT_THROW(Caching::Store("a", Hash128(), ToBytes("x")), ArgumentError);
    Caching::SetCacheRoot("");
    // Without a root, asking simply gives false, while storing is an error.
    EXPECT_FALSE(Caching::IsVersionCached("a", Hash128(1, 2)));
    EXPECT_THROW(Caching::Store("a", Hash128(1, 2), ToBytes("x")), InvalidOperationError);
}

} // namespace
} // namespace Vantor::AssetTests
