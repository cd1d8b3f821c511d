/*
 * Keeps bundle versions on disk as one file each, in a folder per bundle under a root shared by
 * the whole process. Storing or finding one version goes through VersionFile, which checks the
 * hash, name and root before building the path; a store then renames a complete file into place.
 * The directory tree is itself the index, so no list in memory can disagree with it. The root must
 * be set before a store, which raises without one, whereas queries and clearing treat a missing
 * root as an empty cache.
 */
#include "engine/asset/Caching.h"

#include <algorithm>
#include <system_error>

#include "engine/asset/AssetBundle.h"
#include "engine/asset/BundleWriter.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace Vantor {

namespace {

namespace fs = std::filesystem;

/// Longest folder name made from a bundle name; longer ones end in a hash of the whole.
constexpr size_t kMaxFolderName = 200;

std::string& Root() {
    static std::string root;
    return root;
}

// For an empty name FolderName would return an empty component, and the bundle's versions would
// land directly in the root.
void CheckBundleName(std::string_view name) {
    if (name.empty() || name.find('\0') != std::string_view::npos) {
        throw ArgumentError("a cached bundle needs a name");
    }
}

fs::path BundleFolder(std::string_view bundleName) {
    CheckBundleName(bundleName);
    if (Root().empty()) {
        throw InvalidOperationError("the bundle cache has no folder: set Caching.cacheRoot first");
    }
    return fs::path(Root()) / Caching::FolderName(bundleName);
}

// The hash is tested first because all zeros names no version, yet ToString would still turn it
// into a usable file name.
fs::path VersionFile(std::string_view bundleName, Hash128 hash) {
    if (!hash.isValid()) {
        throw ArgumentError(
            Format("bundle \"{}\" cannot be cached under the invalid hash", bundleName));
    }
    return BundleFolder(bundleName) / hash.ToString();
}

void MakeFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        throw IOError(
            Format("cannot make the cache folder {}: {}", folder.string(), error.message()));
    }
}

/// Removes the cached versions of a bundle that `keep` refuses.
template <class Keep>
bool RemoveVersions(std::string_view bundleName, Keep&& keep) {
    // This has to precede BundleFolder, which raises when there is no root; clearing an unset
    // cache just reports that nothing was removed.
    if (Root().empty()) {
        return false;
    }
    fs::path folder = BundleFolder(bundleName);
    std::error_code error;
    bool removed = false;
    // A missing folder sets the error and gives an end iterator, so the loop runs zero times.
    for (const auto& item : fs::directory_iterator(folder, error)) {
        auto hash = Hash128::TryParse(item.path().filename().string());
        // A name that is no hash, such as the ".partial" copy of an interrupted StoreFile, is
        // removed without asking `keep`. It would otherwise stop the folder itself from being
        // removed below.
        if (!hash || !keep(*hash)) {
            removed |= fs::remove(item.path(), error);
        }
    }
    fs::remove(folder, error); // Only when empty.
    return removed;
}

} // namespace

// Members that change the root or write or delete files carry Unsafe beside Script; those that
// only look or load carry Script alone.
void Caching::Describe(TypeBuilder<Caching>& type) {
    type.Property("cacheRoot", &Caching::cacheRoot, &Caching::SetCacheRoot, Script | Unsafe)
        .Method("IsVersionCached", &Caching::IsVersionCached, Script)
        .Method("Store", &Caching::StoreBytes, Script | Unsafe)
        .Method("StoreFile", &Caching::StoreFile, Script | Unsafe)
        .Method("GetCachedPath", &Caching::GetCachedPath, Script)
        .Method("LoadFromCache", &Caching::LoadFromCache, Script)
        .Method("GetCachedVersions", &Caching::GetCachedVersions, Script)
        .Method("ClearCachedVersion", &Caching::ClearCachedVersion, Script | Unsafe)
        .Method("ClearAllCachedVersions", &Caching::ClearAllCachedVersions, Script | Unsafe)
        .Method("ClearOtherCachedVersions", &Caching::ClearOtherCachedVersions, Script | Unsafe)
        .Method("ClearCache", &Caching::ClearCache, Script | Unsafe);
}

std::string Caching::cacheRoot() {
    return Root();
}

void Caching::SetCacheRoot(std::string root) {
    Root() = std::move(root);
}

std::string Caching::FolderName(std::string_view bundleName) {
    // Letters, digits, "-", "_" and inner dots stand for themselves; every other byte, and a
    // leading dot, is written %XX. The name is then one path component and cannot climb.
    std::string folder;
    for (size_t i = 0; i < bundleName.size(); ++i) {
        auto c = static_cast<unsigned char>(bundleName[i]);
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                     c == '-' || c == '_' || (c == '.' && i > 0);
        if (plain) {
            folder += static_cast<char>(c);
        } else {
            // The slash in "a/b" is byte 0x2F and gives "a%2Fb". The percent sign is escaped too,
            // as %25, so two different names cannot meet in one escaped form.
            folder += Format("%{:02X}", c);
        }
    }
    if (folder.size() > kMaxFolderName) {
        // 167 characters, the "~" and 32 hash digits make 200. The hash covers the whole original
        // name, so long names that share a beginning still get separate folders. A "~" in a bundle
        // name is escaped as %7E, so a shortened name cannot equal an unshortened one.
        folder =
            folder.substr(0, kMaxFolderName - 33) + "~" + Hash128::Compute(bundleName).ToString();
    }
    return folder;
}

bool Caching::IsVersionCached(std::string_view bundleName, Hash128 hash) {
    if (Root().empty() || !hash.isValid()) {
        return false;
    }
    std::error_code error;
    return fs::is_regular_file(VersionFile(bundleName, hash), error);
}

void Caching::Store(std::string_view bundleName, Hash128 hash, std::span<const uint8_t> bytes) {
    fs::path file = VersionFile(bundleName, hash);
    MakeFolder(file.parent_path());
    WriteFileAtomically(file, bytes);
}

void Caching::StoreBytes(std::string_view bundleName, Hash128 hash, const Bytes& bytes) {
    Store(bundleName, hash, bytes.data);
}

void Caching::StoreFile(std::string_view bundleName, Hash128 hash, const std::string& file) {
    fs::path target = VersionFile(bundleName, hash);
    MakeFolder(target.parent_path());
    std::error_code error;
    if (!fs::is_regular_file(file, error)) {
        throw IOError(Format("cannot cache {}: it is not a file", file));
    }
    // Within one file system this replaces an older copy of the version in a single step and
    // copies no data.
    fs::rename(file, target, error);
    if (!error) {
        return;
    }
    // Across file systems: copy beside the target, then rename over it.
    fs::path temporary = target;
    // Staying in the target's folder keeps the second rename within one file system. The longer
    // name fails TryParse, which wants 32 characters, so GetCachedVersions does not list a
    // half-made copy.
    temporary += ".partial";
    fs::copy_file(file, temporary, fs::copy_options::overwrite_existing, error);
    if (!error) {
        fs::rename(temporary, target, error);
    }
    if (error) {
        fs::remove(temporary);
        throw IOError(Format("cannot cache {}: {}", file, error.message()));
    }
    // The version is cached by now, so a failure to delete the source is ignored.
    fs::remove(file, error);
}

std::string Caching::GetCachedPath(std::string_view bundleName, Hash128 hash) {
    return IsVersionCached(bundleName, hash) ? VersionFile(bundleName, hash).string()
                                             : std::string();
}

Ref<AssetBundle> Caching::LoadFromCache(std::string_view bundleName, Hash128 hash) {
    std::string path = GetCachedPath(bundleName, hash);
    if (path.empty()) {
        Log::Error(
            Format("bundle \"{}\" is not cached in version {}", bundleName, hash.ToString()));
        return nullptr;
    }
    return AssetBundle::LoadFromFile(path);
}

std::vector<Hash128> Caching::GetCachedVersions(std::string_view bundleName) {
    std::vector<Hash128> versions;
    if (Root().empty()) {
        return versions;
    }
    std::error_code error;
    for (const auto& item : fs::directory_iterator(BundleFolder(bundleName), error)) {
        if (auto hash = Hash128::TryParse(item.path().filename().string());
            hash && item.is_regular_file(error)) {
            versions.push_back(*hash);
        }
    }
    // Directory order is unspecified; the sort compares the high half first, then the low.
    std::sort(versions.begin(), versions.end());
    return versions;
}

bool Caching::ClearCachedVersion(std::string_view bundleName, Hash128 hash) {
    return RemoveVersions(bundleName, [&](Hash128 version) { return version != hash; });
}

bool Caching::ClearAllCachedVersions(std::string_view bundleName) {
    return RemoveVersions(bundleName, [](Hash128) { return false; });
}

bool Caching::ClearOtherCachedVersions(std::string_view bundleName, Hash128 hash) {
    return RemoveVersions(bundleName, [&](Hash128 version) { return version == hash; });
}

bool Caching::ClearCache() {
    if (Root().empty()) {
        return false;
    }
    std::error_code error;
    bool removed = false;
    for (const auto& item : fs::directory_iterator(Root(), error)) {
        removed |= fs::remove_all(item.path(), error) > 0;
    }
    return removed && !error;
}

} // namespace Vantor
