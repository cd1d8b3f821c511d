#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/update/IUpdateListener.h"
#include "engine/reflect/Callback.h"
#include "engine/reflect/Object.h"
#include "engine/reflect/ValueType.h"

namespace Vantor {

class ResPkg;

/// The update listener that a script builds, since a script cannot implement the interface
/// itself. Each call goes on to `next` first (the start-up, which reports the run and mounts
/// what it brings), then to the script's function of the same name with "on" in front, when one
/// is assigned: a script shows a run's progress without taking over what the start-up does. A
/// script function that raises is logged, and the run goes on.
class ScriptUpdateListener final : public Object, public IUpdateListener {
public:
    static void Describe(TypeBuilder<ScriptUpdateListener>& type);

    InterfaceRef<IUpdateListener> next;

    Callback<void()> onCheckPatches;
    Callback<void(std::string)> onCheckPatchesError;
    Callback<void(int32_t)> onUpdateLocalResVersion;
    Callback<void(int32_t)> onUpdateMaxResVersion;
    /// Told before any download; the run waits for `next`'s routine, not for the script.
    Callback<void(int64_t, int64_t)> onShouldStartDownload;
    Callback<void()> onNoPatch;
    Callback<void(std::string, int64_t)> onPatchReceiveData;
    Callback<void(std::string, std::string)> onPatchDownloadStart;
    Callback<void(std::string, int64_t)> onPatchDownloadFromBreakPoint;
    Callback<void(std::string, int64_t, int64_t, int64_t)> onPatchDownloadProgress;
    Callback<void(std::string, bool, UpdateError, std::string)> onPatchDownloadError;
    Callback<void(std::string, int64_t)> onPatchDownloadFinish;
    Callback<void(std::string, uint32_t)> onPatchCrcInvalid;
    Callback<void(std::string)> onPatchCrcFinish;
    Callback<void(std::vector<Ref<ResPkg>>)> onPatchUpdateSuccess;
    Callback<void()> onUpdateStop;
    Callback<void()> onPkgStartUpdate;
    Callback<void()> onPkgCompleteUpdate;
    Callback<void(std::string)> onNodePkgDownloadStart;
    Callback<void(std::string, int64_t, int64_t, int64_t)> onNodePkgDownloadProgress;
    Callback<void(std::string, SegmentedDownloader::ErrorType, int64_t, std::string)>
        onNodePkgDownloadError;
    Callback<void(std::string, int64_t)> onNodePkgDownloadFinish;

    void OnCheckPatches() override;
    void OnCheckPatchesError(const std::string& error) override;
    void OnUpdateLocalResVersion(int32_t version) override;
    void OnUpdateMaxResVersion(int32_t version) override;
    /// `next`'s routine, or none (the run goes on at once) without one.
    RoutineHandle OnShouldStartDownload(int64_t packageBytes, int64_t patchBytes) override;
    void OnNoPatch() override;
    void OnPatchReceiveData(const std::string& patch, int64_t size) override;
    void OnPatchDownloadStart(const std::string& patch, const std::string& url) override;
    void OnPatchDownloadFromBreakPoint(const std::string& patch, int64_t startBytes) override;
    void OnPatchDownloadProgress(const std::string& patch, int64_t curBytes, int64_t totalBytes,
                                 int64_t speed) override;
    void OnPatchDownloadError(const std::string& patch, bool notifyUser, UpdateError error,
                              const std::string& errorDesc) override;
    void OnPatchDownloadFinish(const std::string& patch, int64_t size) override;
    void OnPatchCrcInvalid(const std::string& patch, uint32_t crc) override;
    void OnPatchCrcFinish(const std::string& patch) override;
    void OnPatchUpdateSuccess(const std::vector<Ref<ResPkg>>& pathes) override;
    void OnUpdateStop() override;
    void OnPkgStartUpdate() override;
    void OnPkgCompleteUpdate() override;
    void OnNodePkgDownloadStart(const std::string& pkg) override;
    void OnNodePkgDownloadProgress(const std::string& pkg, int64_t curBytes, int64_t totalBytes,
                                   int64_t speed) override;
    void OnNodePkgDownloadError(const std::string& pkg, SegmentedDownloader::ErrorType type,
                                int64_t code, const std::string& error) override;
    void OnNodePkgDownloadFinish(const std::string& pkg, int64_t size) override;
};

} // namespace Vantor
