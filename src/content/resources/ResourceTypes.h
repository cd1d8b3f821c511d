#pragma once

#include <cstdint>

namespace Vantor {

/// What `ResourceManager::DownloadEventCallback` is told about a bundle or manifest download.
enum class DownloadEvent : int32_t { DownloadStart = 0, DownloadRetry = 1, DownloadFailed = 2 };

/// Where a load operation stands.
enum class LoadState : int32_t { WaitAssetBundle = 0, WaitMainAsset = 1, AllDone = 2 };

/// Describes the resource layer's script-facing types, after the virtual file system's, the
/// assets' and the shell's.
void RegisterResourceTypes();

} // namespace Vantor
