#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/asset/Hash128.h"
#include "engine/reflect/Registry.h"
#include "engine/reflect/ValueType.h"

namespace Vantor {

class AssetBundle;

/// The disk cache of downloaded bundles, keyed by bundle name and hash, so that a version once
/// downloaded opens again without the network. It lives in a folder of the persistent data
/// folder: one folder per bundle, one file per hash ("<root>/assets%2Fgame%2Fluabasic.bundle/
/// <32 hex digits>"). Every file is written under a temporary name and then renamed, so a
/// cached version is always whole.
class Caching {
public:
    static void Describe(TypeBuilder<Caching>& type);

    /// The cache's folder; empty until set, and then nothing is cached.
    static std::string cacheRoot();
    static void SetCacheRoot(std::string root);

    static bool IsVersionCached(std::string_view bundleName, Hash128 hash);
    /// Stores a version's bytes (a second store of one version replaces it). Raises `IOError`.
    static void Store(std::string_view bundleName, Hash128 hash, std::span<const uint8_t> bytes);
    static void StoreBytes(std::string_view bundleName, Hash128 hash, const Bytes& bytes);
    /// Moves a downloaded file into the cache (copying it when it lies on another file system).
    static void StoreFile(std::string_view bundleName, Hash128 hash, const std::string& file);
    /// The cached file of a version, or "" when it is not cached.
    static std::string GetCachedPath(std::string_view bundleName, Hash128 hash);
    /// Opens a cached version in place; logs and gives null when it is missing or bad.
    static Ref<AssetBundle> LoadFromCache(std::string_view bundleName, Hash128 hash);
    /// The cached versions of a bundle, in hash order.
    static std::vector<Hash128> GetCachedVersions(std::string_view bundleName);

    static bool ClearCachedVersion(std::string_view bundleName, Hash128 hash);
    static bool ClearAllCachedVersions(std::string_view bundleName);
    /// Removes every cached version of the bundle but `hash`.
    static bool ClearOtherCachedVersions(std::string_view bundleName, Hash128 hash);
    /// Removes everything cached; the folder itself stays.
    static bool ClearCache();

    /// The folder name that stands for a bundle name: never ".", "..", a path or too long.
    static std::string FolderName(std::string_view bundleName);
};

} // namespace Vantor
