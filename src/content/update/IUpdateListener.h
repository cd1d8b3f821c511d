#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/update/SegmentedDownloader.h"
#include "engine/scene/Routine.h"

namespace Vantor {

class ResPkg;

/// How a patch download failed. The values are fixed: scripts compare them.
enum class UpdateError : int32_t { NetworkError = 0, FileWriteError = 1 };
void Describe(TypeBuilder<UpdateError>& type);

/// What the update manager tells the one that drives it (the start-up), in the order of a run.
class IUpdateListener {
public:
    static void Describe(TypeBuilder<IUpdateListener>& type);

    virtual ~IUpdateListener() = default;

    virtual void OnCheckPatches() = 0;
    virtual void OnCheckPatchesError(const std::string& error) = 0;
    virtual void OnUpdateLocalResVersion(int32_t version) = 0;
    virtual void OnUpdateMaxResVersion(int32_t version) = 0;
    /// Once a run, before any download; the run goes on when the returned routine has ended.
    virtual RoutineHandle OnShouldStartDownload(int64_t packageBytes, int64_t patchBytes) = 0;
    virtual void OnNoPatch() = 0;
    virtual void OnPatchReceiveData(const std::string& patch, int64_t size) = 0;
    virtual void OnPatchDownloadStart(const std::string& patch, const std::string& url) = 0;
    virtual void OnPatchDownloadFromBreakPoint(const std::string& patch, int64_t startBytes) = 0;
    virtual void OnPatchDownloadProgress(const std::string& patch, int64_t curBytes,
                                         int64_t totalBytes, int64_t speed) = 0;
    virtual void OnPatchDownloadError(const std::string& patch, bool notifyUser, UpdateError error,
                                      const std::string& errorDesc) = 0;
    virtual void OnPatchDownloadFinish(const std::string& patch, int64_t size) = 0;
    virtual void OnPatchCrcInvalid(const std::string& patch, uint32_t crc) = 0;
    virtual void OnPatchCrcFinish(const std::string& patch) = 0;
    /// The run succeeded: what to mount, in order.
    virtual void OnPatchUpdateSuccess(const std::vector<Ref<ResPkg>>& pathes) = 0;
    virtual void OnUpdateStop() = 0;
    virtual void OnPkgStartUpdate() = 0;
    virtual void OnPkgCompleteUpdate() = 0;
    virtual void OnNodePkgDownloadStart(const std::string& pkg) = 0;
    virtual void OnNodePkgDownloadProgress(const std::string& pkg, int64_t curBytes,
                                           int64_t totalBytes, int64_t speed) = 0;
    virtual void OnNodePkgDownloadError(const std::string& pkg, SegmentedDownloader::ErrorType type,
                                        int64_t code, const std::string& error) = 0;
    virtual void OnNodePkgDownloadFinish(const std::string& pkg, int64_t size) = 0;
};

} // namespace Vantor
