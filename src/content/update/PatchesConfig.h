#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/reflect/Object.h"
#include "engine/scene/DataAsset.h"

namespace Vantor {

template <class T>
class TypeBuilder;

/// One file of the patch list, a package or a patch, with where it lies on this device.
class ResPkg : public Object {
public:
    static void Describe(TypeBuilder<ResPkg>& type);

    std::string Name; ///< The file name on the server and on disk.
    uint32_t Size = 0;
    /// The SHA-256 of the file in hexadecimal, which the signed list vouches for; empty in a
    /// list that gives none.
    std::string Sha256;
    std::string Path; ///< The full local path.
    /// The patch had to be fetched in this run (missing, wrong size or wrong checksum); always
    /// false for packages.
    bool IsNew = false;
};

/// A named package of extension content, fetched by every update (`Auto` 1) or on demand.
class Package final : public ResPkg {
public:
    static void Describe(TypeBuilder<Package>& type);

    int32_t Auto = 0;
    /// The checksum of each 8 MiB segment in order, as the list writes them.
    std::vector<std::string> SegCrc;
    uint32_t Crc = 0;
};

/// A numbered patch: "0_" + n + ".pkg" holds everything up to version n, n + ".pkg" brings
/// version n - 1 to n.
class Patch final : public ResPkg {
public:
    static void Describe(TypeBuilder<Patch>& type);

    uint32_t Crc = 0;                    ///< As listed.
    int32_t Version = 0;                 ///< From the name.
    uint32_t CurCrc = 0;                 ///< Of the local file; 0 until computed.
    std::array<uint8_t, 32> CurSha256{}; ///< Of the local file, computed with `CurCrc`.
    bool Ready = false;                  ///< The local file passed its check in this run.

    /// The version that a patch name carries: split at every "_" and ".", the middle of three
    /// parts or the first of two; 0 for any other count. `FormatError` when that part is not a
    /// number.
    static int32_t VersionFromName(std::string_view name);
};

/// The parsed "Patches.json": the highest version on the server, the packages in file order and
/// the patches by exact name.
class PatchesConfig final : public Object {
public:
    static void Describe(TypeBuilder<PatchesConfig>& type);

    int32_t MaxVersion = 0;
    std::vector<Ref<Package>> Packages;
    OrderedMap<std::string, Ref<Patch>> Patches;

    /// Reads a list; null for an empty text or any fault in it (which is logged): a list is used
    /// whole or not at all. Local paths lie in the update manager's package and patch folders;
    /// with `version`, an earlier application version, in that version's folders instead.
    static Ref<PatchesConfig> FromJSON(const std::optional<std::string>& text,
                                       const std::optional<std::string>& version);
    Ref<Patch> FindPatchByName(std::string_view name) const;
};

/// The update manager's own state: which list the local copy came from and how far the local
/// patches have got. Stored as a JSON file at the manager's `CacheJsonPath`.
class UpdateCacheDataConfig final : public DataAsset {
public:
    static void Describe(TypeBuilder<UpdateCacheDataConfig>& type);

    std::string LastAppVersion;
    std::string PatchesResVersion;
    int32_t LocalResVersion = 0;
    int32_t MaxResVersionFirstDownload = 0;

    /// A new record, filled from the file when there is one; a fault is logged and leaves the
    /// record as far as it was read.
    static Ref<UpdateCacheDataConfig> Load();
    /// Replaces the file with the four fields.
    void Save() const;
};

} // namespace Vantor
