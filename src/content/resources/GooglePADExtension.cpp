/*
 * Finds the file that holds an asset pack and passes it to an installed callback that does the
 * actual mounting. The file comes from a static call into the native layer when a bridge is
 * present, and otherwise from a folder of ZIP files. MountExistingAssetPack runs the whole
 * sequence synchronously and reports to an optional listener, so OnMountAssetPack has to be set
 * before it is called.
 */
#include "content/resources/GooglePADExtension.h"

#include <filesystem>

#include "engine/core/Format.h"
#include "engine/os/Application.h"
#include "engine/os/NativeBridge.h"
#include "shell/core/Logger.h"

namespace Vantor {

namespace {

void Info(const std::string& message) {
    ZQ_LOG_INFO_CALL(Logger::Log(message));
}

constexpr std::string_view kSplitApkHelper = "com.vantor.core.SplitAPKHelper";

} // namespace

// Shared by all mounts. While it is unset, a pack whose file was found still ends as
// PackMountError.
GooglePADExtension::MountAssetPackDelegate GooglePADExtension::OnMountAssetPack;
std::string GooglePADExtension::assetPackFolder;

void GooglePADExtension::Describe(TypeBuilder<GooglePADExtension>& type) {
    type.Field("OnMountAssetPack", &GooglePADExtension::OnMountAssetPack, Script | Unsafe)
        .Field("assetPackFolder", &GooglePADExtension::assetPackFolder, Script | Unsafe)
        .Method("MountExistingAssetPack", &GooglePADExtension::MountExistingAssetPackUnheard,
                Script | Unsafe)
        .Method("GetSplitApkPath", &GooglePADExtension::GetSplitApkPath, Script);
}

void GooglePADExtension::Listener::Describe(TypeBuilder<Listener>&) {}

std::optional<std::string> GooglePADExtension::GetSplitApkPath(std::string_view assetPackName) {
    NativeBridge& bridge = NativeBridge::Current();
    if (bridge.IsPresent()) {
        NativeCallResult result = bridge.CallStatic(kSplitApkHelper, "getSplitApkPath",
                                                    {NativeValue(std::string(assetPackName))});
        // A failed native call is thrown as an error, while a call that was not done or returned
        // something other than a string means only that there is no such pack.
        if (result.status == NativeCallStatus::Failed) {
            throw InvalidOperationError(
                Format("{}.getSplitApkPath: {}", kSplitApkHelper, result.error));
        }
        if (result.status != NativeCallStatus::Done ||
            result.value.kind() != NativeValue::Kind::String) {
            return std::nullopt;
        }
        return result.value.AsString();
    }
    // The desktop's stand-in for the store: a ZIP file per pack in a folder.
    std::string folder =
        assetPackFolder.empty() ? Application::dataPath() + "/AssetPacks" : assetPackFolder;
    std::filesystem::path file =
        std::filesystem::path(folder) / (std::string(assetPackName) + ".zip");
    // Passing an error code selects the overload of is_regular_file that does not throw, so an
    // unreadable or missing folder simply yields no pack.
    std::error_code error;
    // A pack name is one file name: anything that would leave the folder is no pack.
    if (assetPackName.empty() || assetPackName.find_first_of("/\\") != std::string_view::npos ||
        assetPackName == "." || assetPackName == ".." ||
        !std::filesystem::is_regular_file(file, error)) {
        return std::nullopt;
    }
    return file.string();
}

// The listener may be null and is tested before each call. An exception from GetSplitApkPath
// leaves this method before the listener has been told anything.
void GooglePADExtension::MountExistingAssetPack(std::string_view assetPackName,
                                                Listener* listener) {
    std::string pack(assetPackName);
    Info(Format("[GooglePAD] GetAssetPackLocation {}", pack));
    // The entry's path inside the file, not on disk: the pack "maps" gives "assets/maps.pkg".
    std::string assetPath = Format("assets/{}.pkg", pack);
    std::optional<std::string> filePath = GetSplitApkPath(pack);
    bool mounted = false;
    if (!filePath) {
        Info(Format("[GooglePAD] GetSplitApkPath returns null {}", pack));
        if (listener != nullptr) {
            listener->OnError(pack, AssetPackErrorCode::SplitAPKNotFound);
        }
    } else if (OnMountAssetPack) {
        // The last argument is true for the desktop's ZIP files as well, since they hold the pack
        // under the same entry name as a split package.
        mounted = OnMountAssetPack(pack, *filePath, assetPath, true);
    }
    if (mounted) {
        Info(Format("[GooglePAD] OnMountSuccess {}", pack));
        if (listener != nullptr) {
            listener->OnMountSuccess(pack);
        }
    } else {
        Info(Format("[GooglePAD] OnMountFailed {}", pack));
        if (listener != nullptr) {
            listener->OnError(pack, AssetPackErrorCode::PackMountError);
        }
    }
}

} // namespace Vantor
