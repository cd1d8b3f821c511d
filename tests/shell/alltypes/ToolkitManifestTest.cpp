/*
 * Packs the sample content, opens the resulting manifest bundle and dumps its manifest to JSON,
 * then reads that JSON back and holds it against the manifest still in memory. Bundle names and
 * direct dependencies come from the manifest, and the dump must repeat them in the same order. The
 * bundle is unloaded only after the last comparison, since the manifest was loaded from it.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/asset/AssetBundle.h"
#include "engine/asset/AssetBundleManifest.h"
#include "engine/os/File.h"
#include "engine/reflect/JsonValue.h"
#include "shell/alltypes/AllTypes.h"
#include "toolkit/AssetBundleInfo.h"
#include "tools/pack/Packer.h"

namespace Vantor::QKToolKit::Utilities {
namespace {

namespace fs = std::filesystem;
using Mode = AssetBundleDependencyMode;

/// Tests run from the source tree unless told where it is.
fs::path SourceTree() {
    const char* given = std::getenv("VANTOR_SOURCE_DIR");
    return given ? fs::path(given) : fs::current_path();
}

TEST(ToolkitManifest, DumpsTheSamplesPackedManifest) {
    RegisterAllTypes();
    fs::path root = fs::path(std::getenv("VANTOR_TEST_DIR"));
    PackOptions options;
    options.source = SourceTree() / "sample";
    options.output = root / "packed";
    options.appVersion = "1.0.0";
    options.resourceVersion = "1";
    PackResult packed = Packer(options).Run();
    Ref<AssetBundle> bundle = AssetBundle::OpenFile(packed.manifestPath.string());
    Ref<Object> asset = bundle->LoadAsset(AssetBundleManifest::kAssetName);
    // A null asset and an asset of another type both come out of the cast as null, so the one
    // assertion below covers both.
    auto* manifest = dynamic_cast<AssetBundleManifest*>(asset.Get());
    ASSERT_NE(manifest, nullptr);

    std::string path = (root / "dump/manifest.json").string();
    AssetBundleManifestExtensions::Dump(*manifest, path, Mode::Direct);
    JsonValue dump = JsonValue::Parse(File::ReadAllText(path));
    const JsonValue& infos = dump["assetBundleInfos"];
    std::vector<std::string> names = manifest->GetAllAssetBundles();
    ASSERT_EQ(infos.Size(), names.size());
    ASSERT_GT(names.size(), 1u);
    size_t withDependencies = 0;
    for (size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(infos[i].Find("assetPath")->AsString(), names[i]);
        std::vector<std::string> listed;
        for (size_t d = 0; d < infos[i].Find("dependencies")->Size(); ++d) {
            listed.push_back((*infos[i].Find("dependencies"))[d].AsString());
        }
        // Vectors compare element by element, so the order of the dependencies counts too.
        EXPECT_EQ(listed, manifest->GetDirectDependencies(names[i])) << names[i];
        withDependencies += !listed.empty();
    }
    // With empty lists everywhere the comparisons above would hold without proving anything, so at
    // least one bundle must have a dependency.
    EXPECT_GT(withDependencies, 0u);
    EXPECT_EQ(infos[0].Find("deliveryType")->AsInt64(), -1);
    EXPECT_NE(File::ReadAllText(path).find("\n"), std::string::npos);
    EXPECT_TRUE(AssetBundleManifestExtensions::CompareTo(*manifest, *manifest,
                                                         AssetBundleInfoMask::All, Mode::Direct)
                    .empty());
    bundle->Unload(true);
}

} // namespace
} // namespace Vantor::QKToolKit::Utilities
