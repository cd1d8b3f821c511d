/*
 * Turns a small manifest into records, one for each bundle, and checks how much of the dependency
 * chain each mode puts in them. It then compares single records, where a mask says which fields to
 * look at and the result says which of those differ.
 */
#include <gtest/gtest.h>

#include "engine/asset/AssetBundleManifest.h"
#include "toolkit/AssetBundleInfo.h"
#include "toolkit/ToolkitTypes.h"

namespace Vantor::QKToolKit::Utilities {
namespace {

using Mode = AssetBundleDependencyMode;

// The bundles form a chain, a needs b and b needs c, so the modes give different answers for a:
// None gives nothing, Direct gives b, All gives b and c.
Ref<AssetBundleManifest> SmallManifest() {
    ManifestWriter writer;
    writer.AddBundle("a", Hash128(1, 1), "", {"b"});
    writer.AddBundle("b", Hash128(2, 2), "", {"c"});
    writer.AddBundle("c", Hash128(3, 3));
    return AssetBundleManifest::Parse(writer.Write(), "small");
}

std::vector<std::string> Dependencies(const AssetBundleNodeGroup& group, size_t index) {
    return group.assetBundleInfos.at(index).dependencies;
}

TEST(AssetBundleInfo, GroupsByDependencyMode) {
    RegisterToolkitTypes();
    Ref<AssetBundleManifest> manifest = SmallManifest();
    AssetBundleNodeGroup direct(*manifest, Mode::Direct);
    ASSERT_EQ(direct.assetBundleInfos.size(), 3u);
    EXPECT_EQ(direct.assetBundleInfos[0].assetPath, "a");
    EXPECT_EQ(Dependencies(direct, 0), (std::vector<std::string>{"b"}));
    EXPECT_TRUE(Dependencies(direct, 2).empty());
    EXPECT_TRUE(Dependencies(AssetBundleNodeGroup(*manifest, Mode::None), 0).empty());
    EXPECT_EQ(Dependencies(AssetBundleNodeGroup(*manifest, Mode::All), 0),
              (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(direct.assetBundleInfos[0].deliveryType, -1);
    // The result points at the group's own record, not at a copy.
    EXPECT_EQ(direct.GetByAssetPath("A", StringComparison::OrdinalIgnoreCase),
              &direct.assetBundleInfos[0]);
    EXPECT_EQ(direct.GetByAssetPath("A", StringComparison::Ordinal), nullptr);
    int seen = 0;
    direct.Foreach([&](const AssetBundleInfo&) { ++seen; });
    // An empty function is accepted and visits nothing, so the count stays at 3.
    direct.Foreach({});
    EXPECT_EQ(seen, 3);

    // Comparing a manifest with itself finds nothing; so do records that differ only in
    // dependencies.
    EXPECT_TRUE(AssetBundleManifestExtensions::CompareTo(*manifest, *manifest,
                                                         AssetBundleInfoMask::All, Mode::All)
                    .empty());
    std::vector<std::string> one = {"x"};
    AssetBundleInfo a("a", &one);
    AssetBundleInfo b("a", nullptr);
    EXPECT_EQ(a.CompareTo(b, AssetBundleInfoMask::All), AssetBundleInfoMask::None);
    b.hash = "h";
    b.crc = 4;
    b.size = 9;
    // Hash, crc and size all differ now, but Default does not cover size, which shows up only when
    // it is asked for.
    EXPECT_EQ(a.CompareTo(b, AssetBundleInfoMask::Default),
              AssetBundleInfoMask(uint32_t(AssetBundleInfoMask::Hash) |
                                  uint32_t(AssetBundleInfoMask::Crc)));
    EXPECT_EQ(a.CompareTo(b, AssetBundleInfoMask::Size), AssetBundleInfoMask::Size);
}

} // namespace
} // namespace Vantor::QKToolKit::Utilities
