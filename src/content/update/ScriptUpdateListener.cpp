/*
 * Passes update events on to two receivers: another listener held in `next`, and script functions
 * held in one callback field per event. Each method calls `next` first and the script second, and
 * either may be unset. Script failures are caught and logged in Tell, so a faulty script cannot
 * break the update, whereas an exception from `next` goes through to the caller and the script is
 * then not called. The only event with an answer takes it from `next` alone.
 */
#include "content/update/ScriptUpdateListener.h"

#include "content/update/PatchesConfig.h"
#include "engine/reflect/TypeBuilder.h"
#include "shell/core/Logger.h"

namespace Vantor {
namespace {

/// Calls the script's function, when one is assigned; a failure is logged with its name.
template <class... Sig, class... A>
void Tell(const Callback<void(Sig...)>& function, std::string_view name, A&&... args) {
    // Scripts need to set only the events they care about; an unassigned one costs just this test.
    if (!function) {
        return;
    }
    try {
        // The signature and the arguments are separate type lists, so an argument may convert to
        // the declared parameter type. Any result is ignored. Exceptions derived from
        // std::exception stop here, and the update goes on as if the call had succeeded.
        function(std::forward<A>(args)...);
    } catch (const std::exception& error) {
        Logger::LogError("[ScriptUpdateListener] " + std::string(name) + ": " + error.what());
    }
}

} // namespace

// The names given here are the ones scripts assign to. A new event needs its field listed here as
// well as a method that calls Tell, or scripts cannot reach it.
void ScriptUpdateListener::Describe(TypeBuilder<ScriptUpdateListener>& type) {
    using L = ScriptUpdateListener;
    type.Base<Object>()
        .Implements<IUpdateListener>()
        .Constructor<>()
        .Field("next", &L::next, Script)
        .Field("onCheckPatches", &L::onCheckPatches, Script)
        .Field("onCheckPatchesError", &L::onCheckPatchesError, Script)
        .Field("onUpdateLocalResVersion", &L::onUpdateLocalResVersion, Script)
        .Field("onUpdateMaxResVersion", &L::onUpdateMaxResVersion, Script)
        .Field("onShouldStartDownload", &L::onShouldStartDownload, Script)
        .Field("onNoPatch", &L::onNoPatch, Script)
        .Field("onPatchReceiveData", &L::onPatchReceiveData, Script)
        .Field("onPatchDownloadStart", &L::onPatchDownloadStart, Script)
        .Field("onPatchDownloadFromBreakPoint", &L::onPatchDownloadFromBreakPoint, Script)
        .Field("onPatchDownloadProgress", &L::onPatchDownloadProgress, Script)
        .Field("onPatchDownloadError", &L::onPatchDownloadError, Script)
        .Field("onPatchDownloadFinish", &L::onPatchDownloadFinish, Script)
        .Field("onPatchCrcInvalid", &L::onPatchCrcInvalid, Script)
        .Field("onPatchCrcFinish", &L::onPatchCrcFinish, Script)
        .Field("onPatchUpdateSuccess", &L::onPatchUpdateSuccess, Script)
        .Field("onUpdateStop", &L::onUpdateStop, Script)
        .Field("onPkgStartUpdate", &L::onPkgStartUpdate, Script)
        .Field("onPkgCompleteUpdate", &L::onPkgCompleteUpdate, Script)
        .Field("onNodePkgDownloadStart", &L::onNodePkgDownloadStart, Script)
        .Field("onNodePkgDownloadProgress", &L::onNodePkgDownloadProgress, Script)
        .Field("onNodePkgDownloadError", &L::onNodePkgDownloadError, Script)
        .Field("onNodePkgDownloadFinish", &L::onNodePkgDownloadFinish, Script);
}

void ScriptUpdateListener::OnCheckPatches() {
    if (next) {
        next->OnCheckPatches();
    }
    Tell(onCheckPatches, "OnCheckPatches");
}

// The script gets the same error text as `next`, after `next` has dealt with it.
void ScriptUpdateListener::OnCheckPatchesError(const std::string& error) {
    if (next) {
        next->OnCheckPatchesError(error);
    }
    Tell(onCheckPatchesError, "OnCheckPatchesError", error);
}

void ScriptUpdateListener::OnUpdateLocalResVersion(int32_t version) {
    if (next) {
        next->OnUpdateLocalResVersion(version);
    }
    Tell(onUpdateLocalResVersion, "OnUpdateLocalResVersion", version);
}

void ScriptUpdateListener::OnUpdateMaxResVersion(int32_t version) {
    if (next) {
        next->OnUpdateMaxResVersion(version);
    }
    Tell(onUpdateMaxResVersion, "OnUpdateMaxResVersion", version);
}

// The returned handle comes from `next`; with no `next` it is an empty one. The script is only
// informed of the two sizes and cannot give or delay the answer. It is called before the handle is
// returned, so it hears of the question and not of its outcome.
RoutineHandle ScriptUpdateListener::OnShouldStartDownload(int64_t packageBytes,
                                                          int64_t patchBytes) {
    RoutineHandle confirm;
    if (next) {
        confirm = next->OnShouldStartDownload(packageBytes, patchBytes);
    }
    Tell(onShouldStartDownload, "OnShouldStartDownload", packageBytes, patchBytes);
    return confirm;
}

void ScriptUpdateListener::OnNoPatch() {
    if (next) {
        next->OnNoPatch();
    }
    Tell(onNoPatch, "OnNoPatch");
}

// During a patch download `size` is the length of the piece just written, not a running total.
// This comes once per piece, far more often than the sampled progress, so a function assigned here
// should be quick.
void ScriptUpdateListener::OnPatchReceiveData(const std::string& patch, int64_t size) {
    if (next) {
        next->OnPatchReceiveData(patch, size);
    }
    Tell(onPatchReceiveData, "OnPatchReceiveData", patch, size);
}

// Sent before the download looks for a local file, so it also comes for a patch that is already
// there and only needs its check.
void ScriptUpdateListener::OnPatchDownloadStart(const std::string& patch, const std::string& url) {
    if (next) {
        next->OnPatchDownloadStart(patch, url);
    }
    Tell(onPatchDownloadStart, "OnPatchDownloadStart", patch, url);
}

// Comes at most once per patch download, before the first request, and only when a partial file
// was found. An empty partial file reports 0.
void ScriptUpdateListener::OnPatchDownloadFromBreakPoint(const std::string& patch,
                                                         int64_t startBytes) {
    if (next) {
        next->OnPatchDownloadFromBreakPoint(patch, startBytes);
    }
    Tell(onPatchDownloadFromBreakPoint, "OnPatchDownloadFromBreakPoint", patch, startBytes);
}

// `curBytes` includes bytes kept from an earlier run: resuming at 400 of 1000 starts the progress
// at 40 percent. It can fall when the server sends the whole file and the download starts over.
// `speed` is an average in bytes per second.
void ScriptUpdateListener::OnPatchDownloadProgress(const std::string& patch, int64_t curBytes,
                                                   int64_t totalBytes, int64_t speed) {
    if (next) {
        next->OnPatchDownloadProgress(patch, curBytes, totalBytes, speed);
    }
    Tell(onPatchDownloadProgress, "OnPatchDownloadProgress", patch, curBytes, totalBytes, speed);
}

// `notifyUser` tells passing trouble from what the user should see. A slow transfer and a failure
// that will be retried pass false; a failed length probe and the last failed try pass true.
void ScriptUpdateListener::OnPatchDownloadError(const std::string& patch, bool notifyUser,
                                                UpdateError error, const std::string& errorDesc) {
    if (next) {
        next->OnPatchDownloadError(patch, notifyUser, error, errorDesc);
    }
    Tell(onPatchDownloadError, "OnPatchDownloadError", patch, notifyUser, error, errorDesc);
}

// The file has its final name by now but has not been checked; OnPatchCrcFinish or
// OnPatchCrcInvalid follows.
void ScriptUpdateListener::OnPatchDownloadFinish(const std::string& patch, int64_t size) {
    if (next) {
        next->OnPatchDownloadFinish(patch, size);
    }
    Tell(onPatchDownloadFinish, "OnPatchDownloadFinish", patch, size);
}

// `crc` is the value computed from the local file, or 0 if there was none. It may equal the listed
// one when the digest was what failed. The file has already been deleted.
void ScriptUpdateListener::OnPatchCrcInvalid(const std::string& patch, uint32_t crc) {
    if (next) {
        next->OnPatchCrcInvalid(patch, crc);
    }
    Tell(onPatchCrcInvalid, "OnPatchCrcInvalid", patch, crc);
}

// Sent just before the patch is marked ready, so a function that looks at Ready here still finds
// it false.
void ScriptUpdateListener::OnPatchCrcFinish(const std::string& patch) {
    if (next) {
        next->OnPatchCrcFinish(patch);
    }
    Tell(onPatchCrcFinish, "OnPatchCrcFinish", patch);
}

void ScriptUpdateListener::OnPatchUpdateSuccess(const std::vector<Ref<ResPkg>>& pathes) {
    // A copy: mounting may start another run, which refills the manager's list.
    std::vector<Ref<ResPkg>> items = pathes;
    if (next) {
        // Both receivers get the copy, so the script sees the full list even if `next` has changed
        // the original. Only the references are copied; the items are shared.
        next->OnPatchUpdateSuccess(items);
    }
    Tell(onPatchUpdateSuccess, "OnPatchUpdateSuccess", items);
}

void ScriptUpdateListener::OnUpdateStop() {
    if (next) {
        next->OnUpdateStop();
    }
    Tell(onUpdateStop, "OnUpdateStop");
}

void ScriptUpdateListener::OnPkgStartUpdate() {
    if (next) {
        next->OnPkgStartUpdate();
    }
    Tell(onPkgStartUpdate, "OnPkgStartUpdate");
}

void ScriptUpdateListener::OnPkgCompleteUpdate() {
    if (next) {
        next->OnPkgCompleteUpdate();
    }
    Tell(onPkgCompleteUpdate, "OnPkgCompleteUpdate");
}

// Packages have their own four events, so a script can tell their transfers from those of patches
// without looking at the name.
void ScriptUpdateListener::OnNodePkgDownloadStart(const std::string& pkg) {
    if (next) {
        next->OnNodePkgDownloadStart(pkg);
    }
    Tell(onNodePkgDownloadStart, "OnNodePkgDownloadStart", pkg);
}

void ScriptUpdateListener::OnNodePkgDownloadProgress(const std::string& pkg, int64_t curBytes,
                                                     int64_t totalBytes, int64_t speed) {
    if (next) {
        next->OnNodePkgDownloadProgress(pkg, curBytes, totalBytes, speed);
    }
    Tell(onNodePkgDownloadProgress, "OnNodePkgDownloadProgress", pkg, curBytes, totalBytes, speed);
}

// The downloader's error type and code are handed on unchanged, so a script can tell causes apart
// without parsing the text.
void ScriptUpdateListener::OnNodePkgDownloadError(const std::string& pkg,
                                                  SegmentedDownloader::ErrorType type, int64_t code,
                                                  const std::string& error) {
    if (next) {
        next->OnNodePkgDownloadError(pkg, type, code, error);
    }
    Tell(onNodePkgDownloadError, "OnNodePkgDownloadError", pkg, type, code, error);
}

// As with the other events, `next` has finished its own handling before the script hears of it,
// and a script error does not undo that.
void ScriptUpdateListener::OnNodePkgDownloadFinish(const std::string& pkg, int64_t size) {
    if (next) {
        next->OnNodePkgDownloadFinish(pkg, size);
    }
    Tell(onNodePkgDownloadFinish, "OnNodePkgDownloadFinish", pkg, size);
}

} // namespace Vantor
