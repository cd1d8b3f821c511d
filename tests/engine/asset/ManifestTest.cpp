/*
 * Checks the text form of Hash128 and the manifest that lists bundles with their variants,
 * dependencies and hashes. Sample builds a manifest of six bundles through ManifestWriter and
 * parses it back. The damage cases patch the bytes of a two-bundle manifest, whose header takes 24
 * bytes and holds a checksum of all that follows. The last test loads the manifest as an asset
 * from a bundle.
 */
#include <cstring>

#include "AssetTestSupport.h"
#include "engine/asset/AssetBundleManifest.h"
#include "engine/asset/Hash128.h"
#include "engine/core/Error.h"

namespace Vantor::AssetTests {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(Hash128, ReadsAndWritesItsTextForm) {
    Hash128 hash = Hash128::Compute(std::string_view("1.0.0_42"));
    EXPECT_TRUE(hash.isValid());
    EXPECT_EQ(hash.ToString().size(), 32u);
    EXPECT_EQ(Hash128::Parse(hash.ToString()), hash);
    // The first number is printed first, and its leading zero is kept, so the text always has 32
    // digits.
    EXPECT_EQ(Hash128(0x0123456789abcdefull, 0xfedcba9876543210ull).ToString(),
              "0123456789abcdeffedcba9876543210");
    EXPECT_EQ(Hash128::Parse("0123456789ABCDEFFEDCBA9876543210"),
              Hash128(0x0123456789abcdefull, 0xfedcba9876543210ull));
    EXPECT_LT(Hash128(1, 0), Hash128(1, 1));
    EXPECT_FALSE(Hash128().isValid());
    // Empty, too short, one digit too many, a letter beyond f, and a leading space. The last two
    // have the right length, so checking the length alone would let them through; number parsers
    // often skip a leading space.
    for (const char* bad :
         {"", "0123", "0123456789abcdeffedcba98765432100", "0123456789abcdeffedcba987654321g",
          " 123456789abcdeffedcba9876543210"}) {
        EXPECT_FALSE(Hash128::TryParse(bad)) << bad;
        EXPECT_THROW(Hash128::Parse(bad), FormatError) << bad;
    }
    EXPECT_NE(Hash128::Compute(std::string_view("a")), Hash128::Compute(std::string_view("b")));
}

// With out given, the caller also gets a copy of the filled writer to write from again. The
// manifest is used after the local bytes are gone, so it must not refer to them.
Ref<AssetBundleManifest> Sample(ManifestWriter* out = nullptr) {
    ManifestWriter writer;
    // Names a dependency that is added only on the next call. This works because the writer looks
    // names up in Write, not in AddBundle.
    writer.AddBundle("assets/game/luamain.bundle", Hash128(1, 2), "",
                     {"assets/game/luabasic.bundle"});
    writer.AddBundle("assets/game/luabasic.bundle", Hash128(3, 4));
    writer.AddBundle("assets/ui/icon.png.cn", Hash128(5, 6), "cn", {"assets/ui/atlas.bundle"});
    writer.AddBundle("assets/ui/icon.png.en", Hash128(7, 8), "en", {"assets/ui/atlas.bundle"});
    // A cycle, as builds may make between bundles that refer to each other.
    writer.AddBundle("assets/ui/atlas.bundle", Hash128(9, 10), "", {"assets/ui/shared.bundle"});
    writer.AddBundle("assets/ui/shared.bundle", Hash128(11, 12), "",
                     {"assets/ui/atlas.bundle", "assets/game/luabasic.bundle"});
    if (out) {
        *out = writer;
    }
    std::vector<uint8_t> bytes = writer.Write();
    return AssetBundleManifest::Parse(bytes, "test manifest");
}

TEST(AssetBundleManifest, AnswersNamesVariantsDependenciesAndHashes) {
    Ref<AssetBundleManifest> manifest = Sample();
    // In name order, although Sample adds them in another order.
    EXPECT_THAT(manifest->GetAllAssetBundles(),
                ElementsAre("assets/game/luabasic.bundle", "assets/game/luamain.bundle",
                            "assets/ui/atlas.bundle", "assets/ui/icon.png.cn",
                            "assets/ui/icon.png.en", "assets/ui/shared.bundle"));
    // Only bundles with a variant that is not empty are listed.
    EXPECT_THAT(manifest->GetAllAssetBundlesWithVariant(),
                ElementsAre("assets/ui/icon.png.cn", "assets/ui/icon.png.en"));
    EXPECT_THAT(manifest->GetDirectDependencies("assets/ui/icon.png.en"),
                ElementsAre("assets/ui/atlas.bundle"));
    // Nearest first: atlas, then shared, then luabasic, which shared needs. Shared also points
    // back to atlas, so each bundle must be taken once or the walk would never end.
    EXPECT_THAT(manifest->GetAllDependencies("assets/ui/icon.png.en"),
                ElementsAre("assets/ui/atlas.bundle", "assets/ui/shared.bundle",
                            "assets/game/luabasic.bundle"));
    // The bundle asked for is left out of its own list, even though the cycle leads back to it.
    EXPECT_THAT(manifest->GetAllDependencies("assets/ui/atlas.bundle"),
                ElementsAre("assets/ui/shared.bundle", "assets/game/luabasic.bundle"));
    EXPECT_THAT(manifest->GetAllDependencies("assets/game/luabasic.bundle"), IsEmpty());
    // An unknown name gives an empty list or a hash that is not valid, without an error.
    EXPECT_THAT(manifest->GetAllDependencies("unknown"), IsEmpty());
    EXPECT_EQ(manifest->GetAssetBundleHash("assets/game/luamain.bundle"), Hash128(1, 2));
    EXPECT_FALSE(manifest->GetAssetBundleHash("unknown").isValid());
}

TEST(AssetBundleManifest, CarriesEachBundlesSha256AndStillReadsTheFirstFormat) {
    std::array<uint8_t, 32> digest{};
    // Not zero, so it cannot be mistaken for the all-zero digest that the first format gives
    // below.
    digest.fill(0xAB);
    ManifestWriter writer;
    writer.AddBundle("a", Hash128(1, 1), "", {}, digest);
    std::vector<uint8_t> bytes = writer.Write();
    Ref<AssetBundleManifest> manifest = AssetBundleManifest::Parse(bytes, "m");
    EXPECT_EQ(manifest->FindBundle("a")->sha256, digest);

    // The first format: no digest after the hash.
    const size_t digestAt = 24 + 4 + 1 + 4 + 16;
    // digestAt is 24 + 4 + 1 + 4 + 16 = 49: header, name length, "a", length of the empty variant,
    // hash. Bytes 49 to 80 are the digest.
    bytes.erase(bytes.begin() + digestAt, bytes.begin() + digestAt + 32);
    uint32_t one = 1;
    // Sets the version field to 1, so that the parser expects no digest.
    std::memcpy(bytes.data() + 8, &one, 4);
    // The checksum covers everything from byte 24 on, so it must be computed after the digest has
    // been cut out.
    uint64_t checksum = BundleChecksum(std::span(bytes).subspan(24));
    std::memcpy(bytes.data() + 16, &checksum, 8);
    Ref<AssetBundleManifest> old = AssetBundleManifest::Parse(bytes, "m");
    EXPECT_EQ(old->GetAssetBundleHash("a"), Hash128(1, 1));
    EXPECT_EQ(old->FindBundle("a")->sha256, (std::array<uint8_t, 32>{}));
}

TEST(AssetBundleManifest, IsReproducibleAndRefusesBadInput) {
    ManifestWriter writer;
    Sample(&writer);
    // Two calls on one writer, so this also shows that Write leaves the writer's contents as they
    // were.
    EXPECT_EQ(writer.Write(), writer.Write());
    ManifestWriter dangling;
    dangling.AddBundle("a", Hash128(1, 1), "", {"b"});
    // A missing dependency or a repeated name is reported by Write; the AddBundle calls themselves
    // go through.
    EXPECT_THROW(dangling.Write(), ArgumentError);
    ManifestWriter twice;
    twice.AddBundle("a", Hash128(1, 1));
    twice.AddBundle("a", Hash128(1, 2));
    EXPECT_THROW(twice.Write(), ArgumentError);

    // Must follow the change it covers. Without it the checksum error would hide the check that a
    // case is aimed at.
    auto reseal = [](std::vector<uint8_t>& bytes) {
        uint64_t checksum = BundleChecksum(std::span(bytes).subspan(24));
        std::memcpy(bytes.data() + 16, &checksum, 8);
    };
    auto putU32 = [](std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
        std::memcpy(bytes.data() + at, &value, 4);
    };
    // One bundle "a" (variant "") with one dependency slot, then a second bundle "b".
    ManifestWriter small;
    // In name order "a" is bundle 0 and "b" is bundle 1, and the dependency slot holds such a
    // number.
    small.AddBundle("a", Hash128(1, 1), "", {"b"});
    small.AddBundle("b", Hash128(2, 2));
    // Header, name, empty variant, hash, SHA-256, dependency count.
    const size_t firstDependency = 24 + 4 + 1 + 4 + 16 + 32 + 4;
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> damage;
        const char* message;
    };
    // The first four cases are refused for their header or a stale checksum. The others reseal, so
    // that the parser gets as far as the field they change.
    const Case cases[] = {
        {"empty", [](auto& b) { b.clear(); }, "ends too early"},
        {"foreign", [](auto& b) { b[1] = 'X'; }, "not a bundle manifest"},
        {"newer", [&](auto& b) { putU32(b, 8, 9); }, "version 9"},
        {"damaged", [](auto& b) { b.back() ^= 1; }, "checksum"},
        {"truncated",
         [&](auto& b) {
             b.pop_back();
             reseal(b);
         },
         "ends too early"},
        {"trailing bytes",
         [&](auto& b) {
             b.push_back(0);
             reseal(b);
         },
         "bytes after its end"},
        {"huge count",
         [&](auto& b) {
             putU32(b, 12, 0x40000000);
             reseal(b);
         },
         "more than"},
        {"self dependency",
         [&](auto& b) {
             // firstDependency is 24 + 4 + 1 + 4 + 16 + 32 + 4 = 85. Writing 0 there makes "a"
             // depend on itself.
             putU32(b, firstDependency, 0);
             reseal(b);
         },
         "not another bundle"},
        {"dependency out of range",
         [&](auto& b) {
             putU32(b, firstDependency, 7);
             reseal(b);
         },
         "not another bundle"},
        {"long name",
         [&](auto& b) {
             // Byte 24 starts the body with the length of the first name.
             putU32(b, 24, 1u << 30);
             reseal(b);
         },
         "longer than"},
        {"unsorted",
         [&](auto& b) {
             // Byte 28 is the letter of the first name. Turning "a" into "z" puts it after "b",
             // which breaks the name order.
             b[28] = 'z';
             reseal(b);
         },
         "out of order"},
    };
    for (const Case& test : cases) {
        std::vector<uint8_t> bytes = small.Write();
        // Proves the bytes good before the damage, so that the error below can only come from the
        // case.
        ASSERT_NO_THROW(AssetBundleManifest::Parse(bytes, "m"));
        test.damage(bytes);
        try {
            AssetBundleManifest::Parse(bytes, "m");
            ADD_FAILURE() << test.what << ": read without an error";
        } catch (const FormatError& error) {
            EXPECT_THAT(error.Message(), HasSubstr(test.message)) << test.what;
        }
    }
}

// Uses the full fixture because loading an asset by type needs the registered types.
class ManifestBundleTest : public AssetTest {};

TEST_F(ManifestBundleTest, TheManifestIsAnAssetOfTheBundleMain) {
    ManifestWriter writer;
    Sample(&writer);
    Ref<AssetBundle> main = AssetBundle::OpenMemory(SharedBytes::Adopt(writer.WriteBundle()));
    EXPECT_EQ(main->name, "main");
    Ref<Object> asset = main->LoadAsset("AssetBundleManifest", &TypeOf<AssetBundleManifest>());
    ASSERT_TRUE(asset);
    // Unloaded before the asset is used: the Ref keeps the manifest alive and readable without its
    // bundle.
    main->Unload(false);
    auto* manifest = dynamic_cast<AssetBundleManifest*>(asset.Get());
    ASSERT_NE(manifest, nullptr);
    EXPECT_EQ(manifest->GetAllAssetBundles().size(), 6u);
    EXPECT_EQ(writer.WriteBundle(), writer.WriteBundle());
}

} // namespace
} // namespace Vantor::AssetTests
