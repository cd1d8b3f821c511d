#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/reflect/Callback.h"
#include "engine/reflect/Registry.h"

namespace Vantor {

/// Why an install-time asset pack is not there.
enum class AssetPackErrorCode : int32_t {
    PackLocationError = 100,
    PackMountError = 101,   ///< The pack was not mounted.
    SplitAPKNotFound = 102, ///< No split package file holds the pack.
};

/// Mounts the install-time asset packs: each arrives as a split application package that holds
/// the pack's content package as the entry "assets/<pack>.pkg". The phone's native layer names
/// the split package of a pack; without one (the desktop), a folder of ZIP files stands in for
/// the store, "<pack>.zip" holding the same entry. The start-up installs the function that
/// mounts the entry (`OnMountAssetPack`).
class GooglePADExtension {
public:
    static void Describe(TypeBuilder<GooglePADExtension>& type);

    /// (pack name, split package path, entry name, isAPK): true once the pack is mounted.
    using MountAssetPackDelegate = Callback<bool(std::string assetPackName, std::string filePath,
                                                 std::string assetPath, bool isAPK)>;

    /// Told how mounting a pack went. This system calls `OnError` and `OnMountSuccess`.
    class Listener {
    public:
        static void Describe(TypeBuilder<Listener>& type);
        virtual ~Listener() = default;
        virtual void OnUserRejectCellularDataDownload(std::string_view assetPackName) = 0;
        virtual void OnUpdateStatus(std::string_view assetPackName, int32_t status,
                                    float progress) = 0;
        virtual void OnError(std::string_view assetPackName, AssetPackErrorCode error) = 0;
        virtual void OnMountSuccess(std::string_view assetPackName) = 0;
    };

    static MountAssetPackDelegate OnMountAssetPack;
    /// Where the desktop looks for "<pack>.zip"; by default "AssetPacks" in the application's
    /// data folder.
    static std::string assetPackFolder;

    static void MountExistingAssetPack(std::string_view assetPackName, Listener* listener);
    /// The split package file that holds the pack, or none.
    static std::optional<std::string> GetSplitApkPath(std::string_view assetPackName);
    /// Called from scripts, which have no listener.
    static void MountExistingAssetPackUnheard(std::string_view assetPackName) {
        MountExistingAssetPack(assetPackName, nullptr);
    }
};

} // namespace Vantor
