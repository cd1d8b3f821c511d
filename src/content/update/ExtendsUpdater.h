#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/update/IUpdateListener.h"
#include "content/update/PatchesConfig.h"
#include "content/update/SegmentedDownloader.h"
#include "engine/reflect/Callback.h"
#include "engine/reflect/Event.h"
#include "engine/scene/Component.h"

namespace Vantor {

/// Of a download slot.
enum class ExtendsState : int32_t { Wait = 0, Active = 1, UnFinished = 2 };
void Describe(TypeBuilder<ExtendsState>& type);

using OnExtendsDownloadStart = Event<void(const std::string& fileName)>;
using OnExtendsDownloadProgress = Event<void(const std::string& fileName, float progress,
                                             int64_t curBytes, int64_t totalBytes, int64_t speed)>;
using OnExtendsDownloadError =
    Event<void(const std::string& fileName, SegmentedDownloader::ErrorType type, int64_t code,
               const std::string& error)>;
using OnExtendsDownloadFinish = Event<void(const std::string& fileName, int64_t size)>;

/// One download slot: a segmented downloader on a scene object of its own.
class ExtendsDownloader final : public Object {
public:
    static void Describe(TypeBuilder<ExtendsDownloader>& type);

    ExtendsState state() const noexcept { return m_State; }
    bool isDone() const noexcept { return m_Downloader && m_Downloader->isDone(); }
    const Ref<Package>& ower() const noexcept { return m_Ower; }
    const std::string& fileName() const noexcept { return m_FileName; }

private:
    friend class ExtendsUpdater;

    Handle<SegmentedDownloader> m_Downloader;
    ExtendsState m_State = ExtendsState::Wait;
    Ref<Package> m_Ower;
    std::string m_FileName;
};

/// Downloads content packages from every mirror of the client configuration through a fixed
/// number of slots, with a wait queue, a finished and a stopped list, stop, resume and priority
/// by file name. Scripts make their own with `Create` to fetch optional packages; the update run
/// fetches the automatic ones through one.
class ExtendsUpdater final : public Component, public SegmentedDownloader::IListener {
public:
    static void Describe(TypeBuilder<ExtendsUpdater>& type);

    /// A new scene object called `name` with an updater.
    /// The most slots, and segment tasks per slot, that an updater takes.
    static constexpr int32_t MaxDownloaders = 64;
    static constexpr uint32_t MaxConcurrencyTasks = 64;

    static ExtendsUpdater* Create(const std::string& name, uint32_t concurrencyTaskCount,
                                  int32_t downloaderCount);

    OnExtendsDownloadStart onExtendsDownloadStart;
    OnExtendsDownloadProgress onExtendsDownloadProgress;
    OnExtendsDownloadError onExtendsDownloadError;
    OnExtendsDownloadFinish onExtendsDownloadFinish;
    Callback<void()> onInitialized;
    uint32_t concurrencyTaskCount = 10;
    int32_t downloaderCount = 1;

    void AddDownload(const Ref<Package>& package);
    void AddDownload(const std::vector<Ref<Package>>& packages);
    void AddDownload(const std::string& fileName);
    void Clear();
    bool IsDone(const std::string& fileName) const;
    bool IsAllDone(bool withoutUnFinished) const;
    bool IsDownloading(const std::string& fileName) const;
    bool IsStoped(const std::string& fileName) const;
    int64_t GetFileSize(const std::string& fileName) const;
    int64_t GetFileDownloadedSize(const std::string& fileName) const;
    Ref<Package> GetPackage(const std::string& pkgName) const;
    bool StopDownload(const std::string& fileName);
    void StopAllDownload();
    void ResumeDownload(const std::string& fileName);
    void ResumeAllDownload();
    void SetPriorityDownload(const std::vector<std::string>& fileNames);

    bool isInitialized() const noexcept { return m_IsInitialized; }
    /// Packages that could not start (a checksum list that does not fit), in this life.
    int32_t refusedCount() const noexcept { return m_RefusedCount; }
    const std::vector<Ref<ExtendsDownloader>>& Downloaders() const noexcept {
        return m_Downloaders;
    }

    // The slots' listener.
    void OnDownloadStart(const std::string& fileName) override;
    void OnDownloadFinish(const std::string& fileName, int64_t size) override;
    void OnDownloadError(const std::string& fileName, SegmentedDownloader::ErrorType type,
                         int64_t code, const std::string& error) override;
    void OnDownloadProgress(const std::string& fileName, float progress, int64_t currBytes,
                            int64_t totalBytes, int64_t speed) override;

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Initialize();
    void Dispatch();
    void StartOn(ExtendsDownloader& slot, const Ref<Package>& package);
    void Park(ExtendsDownloader& slot);
    void UpdateUsableDownloaders();
    ExtendsDownloader* ActiveSlotOf(const std::string& fileName) const;

    std::vector<Ref<ExtendsDownloader>> m_Downloaders;
    std::vector<std::string> m_Urls;
    std::string m_CdnVersion;
    Ref<PatchesConfig> m_PatchesConfig;
    std::vector<Ref<Package>> m_DownloadWait;
    std::vector<Ref<Package>> m_Downloaded;
    std::vector<Ref<Package>> m_DownloadUnFinished;
    bool m_IsInitialized = false;
    int32_t m_RefusedCount = 0;
};

/// The update run's package step: an updater of its own, one package at a time with ten
/// segment tasks, whose events go to the update listener.
class ExtendDownloadHandler final : public Object {
public:
    static void Describe(TypeBuilder<ExtendDownloadHandler>& type);

    ExtendDownloadHandler(InterfaceRef<IUpdateListener> listener,
                          const std::vector<Ref<Package>>& packages);
    ~ExtendDownloadHandler() override;

    bool isDone() const;
    /// Whether a package could not even start (a bad checksum list): the run then fails.
    bool failed() const noexcept { return m_Failed; }
    /// Why, when `failed`.
    const std::string& failure() const noexcept { return m_Failure; }
    void Dispose();

private:
    void OnStart(const std::string& fileName);
    void OnProgress(const std::string& fileName, float progress, int64_t curBytes,
                    int64_t totalBytes, int64_t speed);
    void OnError(const std::string& fileName, SegmentedDownloader::ErrorType type, int64_t code,
                 const std::string& error);
    void OnFinish(const std::string& fileName, int64_t size);
    void Disconnect();

    Handle<ExtendsUpdater> m_ExtendsUpdater;
    InterfaceRef<IUpdateListener> m_UpdateListener;
    bool m_Failed = false;
    std::string m_Failure;
};

} // namespace Vantor
