#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/asset/Hash128.h"
#include "engine/reflect/Callback.h"
#include "engine/reflect/Registry.h"

namespace Vantor {

/// What the resource manager asks about bundles: which exist, which locale variant stands for
/// a name, what each depends on and the hash of each version. A provider can be disposed.
class IManifestProvider {
public:
    static void Describe(TypeBuilder<IManifestProvider>& type);

    virtual ~IManifestProvider() = default;

    virtual void LoadManifestFromVFS() = 0;
    /// Loads the manifest from the content server; `callback` runs once it is in.
    virtual void LoadManifestFromRemote(std::string_view url, std::string_view version,
                                        Callback<void()> callback, int timeout) = 0;
    /// The bundle name to use for `assetBundleName`: its locale variant, or itself.
    virtual std::string GetAssetBundleVariant(std::string_view assetBundleName) = 0;
    /// Everything the bundle needs, directly or not.
    virtual std::vector<std::string> GetAllDependencies(std::string_view assetBundleName) = 0;
    /// The invalid hash for a bundle that the manifest does not hold.
    virtual Hash128 GetAssetBundleHash(std::string_view assetBundleName) = 0;
    /// The SHA-256 of a bundle's bytes that the signed manifest gives; all zero for none (a
    /// download of it is then refused while content is checked).
    virtual std::array<uint8_t, 32> GetAssetBundleSha256(std::string_view) { return {}; }
    virtual void Dispose() = 0;
};

} // namespace Vantor
