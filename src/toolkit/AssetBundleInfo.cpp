#include "toolkit/AssetBundleInfo.h"

#include "engine/asset/AssetBundleManifest.h"
#include "engine/reflect/Json.h"
#include "toolkit/FileUtils.h"

namespace Vantor::QKToolKit::Utilities {

namespace {

/// The mask's values in declaration order. The enumerations stay out of the registry, which
/// would show them to scripts.
constexpr AssetBundleInfoMask kMaskValues[] = {
    AssetBundleInfoMask::None,    AssetBundleInfoMask::AssetPath, AssetBundleInfoMask::Hash,
    AssetBundleInfoMask::Crc,     AssetBundleInfoMask::Size,      AssetBundleInfoMask::DeliveryType,
    AssetBundleInfoMask::Default, AssetBundleInfoMask::All,
};

} // namespace

void AssetBundleInfo::Describe(TypeBuilder<AssetBundleInfo>& type) {
    type.Field("assetPath", &AssetBundleInfo::assetPath, Stored)
        .Field("hash", &AssetBundleInfo::hash, Stored)
        .Field("crc", &AssetBundleInfo::crc, Stored)
        .Field("size", &AssetBundleInfo::size, Stored)
        .Field("deliveryType", &AssetBundleInfo::deliveryType, Stored)
        .Field("dependencies", &AssetBundleInfo::dependencies, Stored);
}

void AssetBundleNodeGroup::Describe(TypeBuilder<AssetBundleNodeGroup>& type) {
    type.Field("assetBundleInfos", &AssetBundleNodeGroup::assetBundleInfos, Stored);
}

AssetBundleInfo::AssetBundleInfo(std::string assetPath,
                                 const std::vector<std::string>* dependencies)
    : assetPath(std::move(assetPath)) {
    if (dependencies) {
        this->dependencies = *dependencies;
    }
}

AssetBundleInfoMask AssetBundleInfo::CompareTo(const AssetBundleInfo& another,
                                               AssetBundleInfoMask mask) const {
    uint32_t differs = 0;
    for (AssetBundleInfoMask flag : kMaskValues) {
        if ((uint32_t(mask) & uint32_t(flag)) == 0) {
            continue;
        }
        bool different = false;
        switch (flag) {
        case AssetBundleInfoMask::AssetPath:
            different = assetPath != another.assetPath;
            break;
        case AssetBundleInfoMask::Hash:
            different = hash != another.hash;
            break;
        case AssetBundleInfoMask::Crc:
            different = crc != another.crc;
            break;
        case AssetBundleInfoMask::Size:
            different = size != another.size;
            break;
        case AssetBundleInfoMask::DeliveryType:
            different = deliveryType != another.deliveryType;
            break;
        default:
            break; // None, Default and All name no field of their own.
        }
        if (different) {
            differs |= uint32_t(flag);
        }
    }
    return AssetBundleInfoMask(differs);
}

AssetBundleNodeGroup::AssetBundleNodeGroup(const AssetBundleManifest& manifest,
                                           AssetBundleDependencyMode mode) {
    Reset(manifest, mode);
}

void AssetBundleNodeGroup::Reset(const AssetBundleManifest& manifest,
                                 AssetBundleDependencyMode dependencyMode) {
    assetBundleInfos.clear();
    for (const std::string& name : manifest.GetAllAssetBundles()) {
        std::vector<std::string> dependencies;
        if (dependencyMode == AssetBundleDependencyMode::Direct) {
            dependencies = manifest.GetDirectDependencies(name);
        } else if (dependencyMode == AssetBundleDependencyMode::All) {
            dependencies = manifest.GetAllDependencies(name);
        }
        assetBundleInfos.emplace_back(name, &dependencies);
    }
}

void AssetBundleNodeGroup::SaveTo(std::string_view filePath) const {
    FileUtils::SaveTextFile(filePath, Json::ToJson(*this, true));
}

void AssetBundleNodeGroup::Foreach(
    const std::function<void(const AssetBundleInfo&)>& callback) const {
    if (!callback) {
        return;
    }
    for (const AssetBundleInfo& info : assetBundleInfos) {
        callback(info);
    }
}

const AssetBundleInfo* AssetBundleNodeGroup::GetByAssetPath(std::string_view assetPath,
                                                            StringComparison comparisonType) const {
    for (const AssetBundleInfo& info : assetBundleInfos) {
        if (StringsEqual(info.assetPath, assetPath, comparisonType)) {
            return &info;
        }
    }
    return nullptr;
}

void AssetBundleManifestExtensions::Dump(const AssetBundleManifest& manifest,
                                         std::string_view filePath,
                                         AssetBundleDependencyMode dependencyMode) {
    AssetBundleNodeGroup(manifest, dependencyMode).SaveTo(filePath);
}

std::vector<AssetBundleManifestExtensions::Difference> AssetBundleManifestExtensions::CompareTo(
    const AssetBundleManifest& manifest, const AssetBundleManifest& another,
    AssetBundleInfoMask mask, AssetBundleDependencyMode dependencyMode) {
    AssetBundleNodeGroup mine(manifest, dependencyMode);
    AssetBundleNodeGroup theirs(another, dependencyMode);
    std::vector<Difference> differences;
    for (const AssetBundleInfo& info : mine.assetBundleInfos) {
        const AssetBundleInfo* other =
            theirs.GetByAssetPath(info.assetPath, StringComparison::Ordinal);
        if (other) {
            AssetBundleInfoMask differs = info.CompareTo(*other, mask);
            if (differs != AssetBundleInfoMask::None) {
                differences.emplace_back(differs, info, *other);
            }
        }
    }
    return differences;
}

} // namespace Vantor::QKToolKit::Utilities
