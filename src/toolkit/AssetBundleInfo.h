#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/StringComparison.h"
#include "engine/reflect/Registry.h"

namespace Vantor {
class AssetBundleManifest;
} // namespace Vantor

namespace Vantor::QKToolKit::Utilities {

/// Which fields of a bundle record a comparison looks at, and which differ.
enum class AssetBundleInfoMask : uint32_t {
    None = 0,
    AssetPath = 1,
    Hash = 2,
    Crc = 4,
    Size = 8,
    DeliveryType = 16,
    Default = 7,
    All = 255,
};

enum class AssetBundleDependencyMode : int32_t {
    None = 0,
    Direct = 1,
    All = 2,
};

/// One bundle of a manifest as a plain record.
struct AssetBundleInfo {
    static void Describe(TypeBuilder<AssetBundleInfo>& type);

    AssetBundleInfo() = default;
    AssetBundleInfo(std::string assetPath, const std::vector<std::string>* dependencies);

    /// The flags of the fields that differ, among those the mask selects.
    AssetBundleInfoMask CompareTo(const AssetBundleInfo& another, AssetBundleInfoMask mask) const;

    std::string assetPath;
    std::string hash;
    uint32_t crc = 0;
    int64_t size = 0;
    int32_t deliveryType = -1;
    std::vector<std::string> dependencies;

    bool operator==(const AssetBundleInfo&) const = default;
};

/// The records of a manifest's bundles, in its order.
struct AssetBundleNodeGroup {
    static void Describe(TypeBuilder<AssetBundleNodeGroup>& type);

    AssetBundleNodeGroup() = default;
    AssetBundleNodeGroup(const AssetBundleManifest& manifest, AssetBundleDependencyMode mode);

    /// One record a bundle, with the dependencies the mode selects; only names and
    /// dependencies are filled.
    void Reset(const AssetBundleManifest& manifest, AssetBundleDependencyMode dependencyMode);
    /// The group's pretty JSON, as a UTF-8 file without a byte-order mark.
    void SaveTo(std::string_view filePath) const;
    void Foreach(const std::function<void(const AssetBundleInfo&)>& callback) const;
    const AssetBundleInfo* GetByAssetPath(std::string_view assetPath,
                                          StringComparison comparisonType) const;

    std::vector<AssetBundleInfo> assetBundleInfos;

    bool operator==(const AssetBundleNodeGroup&) const = default;
};

/// Functions on a manifest.
class AssetBundleManifestExtensions {
public:
    using Difference = std::tuple<AssetBundleInfoMask, AssetBundleInfo, AssetBundleInfo>;

    static void Dump(const AssetBundleManifest& manifest, std::string_view filePath,
                     AssetBundleDependencyMode dependencyMode);
    /// The bundles of both manifests whose records differ under the mask, matched by name.
    /// Records carry only names and dependencies, and dependencies are not compared, so two
    /// manifests never differ but by a field the records leave empty.
    static std::vector<Difference> CompareTo(const AssetBundleManifest& manifest,
                                             const AssetBundleManifest& another,
                                             AssetBundleInfoMask mask,
                                             AssetBundleDependencyMode dependencyMode);
};

} // namespace Vantor::QKToolKit::Utilities
