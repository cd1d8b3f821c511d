#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/net/WebRequest.h"
#include "engine/reflect/Callback.h"
#include "engine/reflect/Object.h"
#include "engine/reflect/Registry.h"

namespace Vantor {

class AssetBundle;

/// Schedules the downloads of bundles that the virtual file system lacks. There is at most one
/// download per bundle name, shared by all who wait for it. Requests wait in a priority queue
/// (smaller numbers first) and run in two pools: the loading pool, for bundles that a load waits
/// for (`LoadingQueuePriority`, ten at once, no rate limit), and the preload pool (four at once,
/// 2048 KB per second between them). A download slower than `LowSpeedErrorThresholdInKB`, judged
/// over windows of more than `LowSpeedDetectDelay` seconds, is aborted. Every download keeps its
/// bundle in the bundle cache under its name and manifest hash, once its bytes match that hash.
///
/// The resource manager's per-frame update advances it first.
class ResourceDownloader {
public:
    static void Describe(TypeBuilder<ResourceDownloader>& type);

    /// Whoever waits for a request: a bundle handle or a download group.
    class IRequestHandleOwner {
    public:
        static void Describe(TypeBuilder<IRequestHandleOwner>& type);
        virtual ~IRequestHandleOwner() = default;
    };

    /// One bundle's download.
    class RequestHandle final : public Object {
    public:
        static void Describe(TypeBuilder<RequestHandle>& type);

        /// The shared empty request, answered when no download can be built. It is never sent.
        static RequestHandle* Empty();

        RequestHandle(std::string name, Ref<WebRequest> webRequest, int32_t priority);
        ~RequestHandle() override;

        std::string name;
        int32_t priority = 0;
        Ref<WebRequest> webRequest;
        std::optional<std::string> lastError;
        bool isDone = false;
        float lastTime = 0.0f;
        uint64_t lastSize = 0;
        bool isRunning = false;
        std::vector<IRequestHandleOwner*> refs;

        bool IsValid() const noexcept { return webRequest != nullptr; }
        /// Adds one owner. (`AddRef` is the object's own count, which keeps it alive.)
        void AddOwner(IRequestHandleOwner* owner);
        /// Removes one occurrence of `owner`; the last one gone ends the request.
        void DecRef(IRequestHandleOwner* owner);
        void SendRequest();
        void SetRateLimit(int limit);
        void Update();
        /// The bundle of a successful download, handed over; null otherwise.
        Ref<AssetBundle> TakeAssetBundle();

    private:
        bool CheckLowSpeed();
        void Abort();
    };

    /// How a group reports. `Failed` ends a group in which a download failed, where `Success`
    /// would tell its caller that everything is in.
    enum class EventType : int32_t {
        Progress = 0,
        Timeout = 1,
        Canceled = 2,
        Success = 3,
        Failed = 4
    };

    struct Event {
        static void Describe(TypeBuilder<Event>& type);
        EventType eventType = EventType::Progress;
        float eventData = 0.0f; ///< The group's progress for `Progress`; 0 otherwise.
    };

    /// A group of preload downloads that reports progress, a time-out and its end.
    class Operation final : public Object, public IRequestHandleOwner {
    public:
        static void Describe(TypeBuilder<Operation>& type);

        std::vector<Ref<RequestHandle>> reqs;
        Callback<void(Event)> eventCallback;
        float timeout = 0.0f;
        int32_t doneCount = 0;

        float progress() const noexcept;
        bool MoveNext() const noexcept { return doneCount < static_cast<int32_t>(reqs.size()); }
        Object* Current() const noexcept { return nullptr; }
        void Reset() {}
        void Cancel();
        /// One step; true when the group has finished.
        bool Update();

    private:
        void ReleaseRequests();
    };

    static int32_t MaxParallelDownloadsForPreload;
    static int32_t MaxParallelDownloadsForLoading;
    static int32_t RateLimitForPreloadInKB;
    static int32_t RateLimitForLoadingInKB;
    static int32_t LowSpeedErrorThresholdInKB;
    static int32_t LowSpeedDetectDelay;
    static int32_t LoadingQueuePriority;

    /// The per-frame step: running downloads, then new ones, then the groups.
    static void Update();
    static RequestHandle* CreateDownloadRequestForLoading(std::string_view name);
    /// The request of `name`: the existing one (moved to a more urgent queue when asked), a new
    /// one, or `Empty`.
    static RequestHandle* CreateDownloadRequest(std::string_view name, int32_t priority,
                                                bool loadBundle);
    /// A group over the bundles that need downloading, queued at `priority`.
    static Ref<Operation> StartDownloads(const std::vector<std::string>& bundles,
                                         Callback<void(Event)> eventCallback, int32_t timeout,
                                         int32_t priority = 0);
    /// Unregisters the request, and only this one: a newer request of the name stays.
    static void RemoveRequestHandle(RequestHandle* req);

    /// Forgets every request and group (when the resource manager cleans up).
    static void Reset();
    static size_t RequestCount() { return m_Requests.size(); }
    static size_t RunningCount() {
        return m_RunningRequestsForLoading.size() + m_RunningRequestsForPreload.size();
    }

    // Static property accessors, for scripts.
    static int32_t GetMaxParallelDownloadsForPreload() { return MaxParallelDownloadsForPreload; }
    static void SetMaxParallelDownloadsForPreload(int32_t v) { MaxParallelDownloadsForPreload = v; }
    static int32_t GetMaxParallelDownloadsForLoading() { return MaxParallelDownloadsForLoading; }
    static void SetMaxParallelDownloadsForLoading(int32_t v) { MaxParallelDownloadsForLoading = v; }
    static int32_t GetRateLimitForPreloadInKB() { return RateLimitForPreloadInKB; }
    static void SetRateLimitForPreloadInKB(int32_t v) { RateLimitForPreloadInKB = v; }
    static int32_t GetRateLimitForLoadingInKB() { return RateLimitForLoadingInKB; }
    static void SetRateLimitForLoadingInKB(int32_t v) { RateLimitForLoadingInKB = v; }
    static int32_t GetLowSpeedErrorThresholdInKB() { return LowSpeedErrorThresholdInKB; }
    static void SetLowSpeedErrorThresholdInKB(int32_t v) { LowSpeedErrorThresholdInKB = v; }
    static int32_t GetLowSpeedDetectDelay() { return LowSpeedDetectDelay; }
    static void SetLowSpeedDetectDelay(int32_t v) { LowSpeedDetectDelay = v; }

private:
    friend class RequestHandle;
    static void UpdatePool(std::vector<Ref<RequestHandle>>& pool, int32_t totalRate);
    static void SendFrom(std::vector<Ref<RequestHandle>>& list,
                         std::vector<Ref<RequestHandle>>& pool, int32_t limit);

    static std::unordered_map<std::string, Ref<RequestHandle>> m_Requests;
    static std::vector<Ref<Operation>> m_Operations;
    static std::map<int32_t, std::vector<Ref<RequestHandle>>> m_PriorityQueue;
    static std::vector<Ref<RequestHandle>> m_RunningRequestsForPreload;
    static std::vector<Ref<RequestHandle>> m_RunningRequestsForLoading;
};

} // namespace Vantor
