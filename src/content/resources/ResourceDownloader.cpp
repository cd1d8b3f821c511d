/*
 * Queues bundle downloads by priority, runs them in two limited pools and reports on groups of
 * them. `CreateDownloadRequest` enters a request in `m_Requests` and in a priority queue; `Update`
 * then polls the pools, refills them from the queues and polls the groups. A request ends by
 * success, by an abort or when its last owner leaves, and `isDone` together with `IsValid` tells
 * these apart: a failed or abandoned one has lost its web request. Callers must pair each
 * `AddOwner` with a `DecRef`, since a finished download stays registered until its owners have
 * gone. All scheduling state is static and shared.
 */
#include "content/resources/ResourceDownloader.h"

#include <algorithm>

#include "content/resources/ResourceManager.h"
#include "engine/asset/AssetBundle.h"
#include "engine/asset/BundleDownload.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/net/WebRequest.h"

namespace Vantor {

int32_t ResourceDownloader::MaxParallelDownloadsForPreload = 4;
int32_t ResourceDownloader::MaxParallelDownloadsForLoading = 10;
int32_t ResourceDownloader::RateLimitForPreloadInKB = 2048;
// Zero means no limit.
int32_t ResourceDownloader::RateLimitForLoadingInKB = 0;
int32_t ResourceDownloader::LowSpeedErrorThresholdInKB = 20;
int32_t ResourceDownloader::LowSpeedDetectDelay = 5;
// The smallest possible key, so it sorts before the other queues. `Update` recognises the loading
// queue by this value alone: after a change, requests queued under the old number are taken for
// preloads.
int32_t ResourceDownloader::LoadingQueuePriority = INT32_MIN;
// Holds at most one request per name, whether it is queued, running or finished but still owned.
std::unordered_map<std::string, Ref<ResourceDownloader::RequestHandle>>
    ResourceDownloader::m_Requests;
std::vector<Ref<ResourceDownloader::Operation>> ResourceDownloader::m_Operations;
// The ordered map yields the smallest number first. Lists that run empty keep their key.
std::map<int32_t, std::vector<Ref<ResourceDownloader::RequestHandle>>>
    ResourceDownloader::m_PriorityQueue;
std::vector<Ref<ResourceDownloader::RequestHandle>> ResourceDownloader::m_RunningRequestsForPreload;
std::vector<Ref<ResourceDownloader::RequestHandle>> ResourceDownloader::m_RunningRequestsForLoading;

namespace {

// Null also when the request downloads without opening a bundle, as its handler is then of another
// kind.
DownloadHandlerAssetBundle* BundleHandlerOf(const WebRequest* request) {
    return request ? dynamic_cast<DownloadHandlerAssetBundle*>(request->downloadHandler())
                   : nullptr;
}

/// Lets go of a web request, unloading a bundle that it opened and nobody took.
void DisposeWebRequest(Ref<WebRequest>& request) {
    if (!request) {
        return;
    }
    // Moving the reference out first means the owner's field no longer holds the request while it
    // is being torn down. The handler belongs to the request, so the bundle is discarded before
    // `Dispose`.
    Ref<WebRequest> gone = std::move(request);
    if (DownloadHandlerAssetBundle* handler = BundleHandlerOf(gone.Get())) {
        handler->DiscardAssetBundle();
    }
    gone->Dispose();
}

} // namespace

void ResourceDownloader::Describe(TypeBuilder<ResourceDownloader>& type) {
    using Self = ResourceDownloader;
    // Default arguments are not part of a function pointer's type, so the `priority = 0` of
    // `StartDownloads` is given again here through `Defaults`.
    type.Property("MaxParallelDownloadsForPreload", &Self::GetMaxParallelDownloadsForPreload,
                  &Self::SetMaxParallelDownloadsForPreload, Script)
        .Property("MaxParallelDownloadsForLoading", &Self::GetMaxParallelDownloadsForLoading,
                  &Self::SetMaxParallelDownloadsForLoading, Script)
        .Property("RateLimitForPreloadInKB", &Self::GetRateLimitForPreloadInKB,
                  &Self::SetRateLimitForPreloadInKB, Script)
        .Property("RateLimitForLoadingInKB", &Self::GetRateLimitForLoadingInKB,
                  &Self::SetRateLimitForLoadingInKB, Script)
        .Property("LowSpeedErrorThresholdInKB", &Self::GetLowSpeedErrorThresholdInKB,
                  &Self::SetLowSpeedErrorThresholdInKB, Script)
        .Property("LowSpeedDetectDelay", &Self::GetLowSpeedDetectDelay,
                  &Self::SetLowSpeedDetectDelay, Script)
        .Field("LoadingQueuePriority", &Self::LoadingQueuePriority, Script)
        .Method("StartDownloads", &Self::StartDownloads, Script | Unsafe)
        .Defaults(int32_t{0});
}

void ResourceDownloader::IRequestHandleOwner::Describe(TypeBuilder<IRequestHandleOwner>&) {}

void ResourceDownloader::Event::Describe(TypeBuilder<Event>& type) {
    type.Field("eventType", &Event::eventType, Script)
        .Field("eventData", &Event::eventData, Script);
}

// Requests.

void ResourceDownloader::RequestHandle::Describe(TypeBuilder<RequestHandle>& type) {
    type.Base<Object>()
        .Field("name", &RequestHandle::name, Script)
        .Field("priority", &RequestHandle::priority, Script)
        .Field("lastError", &RequestHandle::lastError, Script)
        .Field("isDone", &RequestHandle::isDone, Script)
        .Field("lastTime", &RequestHandle::lastTime, Script)
        .Field("lastSize", &RequestHandle::lastSize, Script)
        .Field("isRunning", &RequestHandle::isRunning, Script)
        .Method("IsValid", &RequestHandle::IsValid, Script);
}

// Callers recognise it by address, as `StartDownloads` does. Having no web request, it makes
// `SendRequest` and `Update` return at once.
ResourceDownloader::RequestHandle* ResourceDownloader::RequestHandle::Empty() {
    static Ref<RequestHandle> empty = MakeRef<RequestHandle>("", nullptr, 0);
    return empty.Get();
}

ResourceDownloader::RequestHandle::RequestHandle(std::string name, Ref<WebRequest> webRequest,
                                                 int32_t priority)
    : name(std::move(name))
    , priority(priority)
    , webRequest(std::move(webRequest)) {}

ResourceDownloader::RequestHandle::~RequestHandle() {
    DisposeWebRequest(webRequest);
}

// The same owner may be added more than once and then needs as many `DecRef` calls. Owners are
// kept as bare pointers, which this code compares but does not follow.
void ResourceDownloader::RequestHandle::AddOwner(IRequestHandleOwner* owner) {
    refs.push_back(owner);
}

// With owners A, A and B, `DecRef(A)` leaves A and B and the download goes on. An unknown owner
// removes nothing, yet a request whose list is empty is ended all the same.
void ResourceDownloader::RequestHandle::DecRef(IRequestHandleOwner* owner) {
    // `m_Requests` may hold the last reference, which `RemoveRequestHandle` drops while this
    // method is still running.
    Ref<RequestHandle> keep(this);
    auto found = std::find(refs.begin(), refs.end(), owner);
    if (found != refs.end()) {
        refs.erase(found);
    }
    if (refs.empty()) {
        DisposeWebRequest(webRequest);
        isDone = true;
        RemoveRequestHandle(this);
    }
}

void ResourceDownloader::RequestHandle::SendRequest() {
    if (!webRequest) {
        return;
    }
    webRequest->SendWebRequest();
    // Starts the first speed window. Without it, the time since startup would count as download
    // time and the first check could abort a fresh request.
    lastTime = Time::realtimeSinceStartup();
    lastSize = 0;
    lastError.reset();
    isDone = false;
    isRunning = true;
}

void ResourceDownloader::RequestHandle::SetRateLimit(int limit) {
    if (webRequest && webRequest->downloadHandler() != nullptr) {
        webRequest->downloadHandler()->SetRateLimitKB(std::max(limit, 0));
    }
}

// Runs from the pool and again from each group that waits for the request, so it must bear
// repeated calls. Requests still queued return at once.
void ResourceDownloader::RequestHandle::Update() {
    if (!isRunning || !webRequest) {
        return;
    }
    if (webRequest->isDone()) {
        if (webRequest->result() != WebRequestResult::Success) {
            lastError = webRequest->error();
            // Abort drops the web request, so the error has to be read before it. A success keeps
            // the web request, which holds the bundle for `TakeAssetBundle` and keeps `IsValid`
            // true.
            Abort();
        } else {
            lastError.reset();
            isDone = true;
        }
        return;
    }
    if (CheckLowSpeed()) {
        Abort();
    }
}

// Judges the average speed since the last window and then opens a new one, so a fast start does
// not hide a later stall. With a threshold of 20 and a delay of 5, 90 KB in 6 seconds is 15 KB/s
// and fails, while 180 KB is 30 KB/s and passes. A threshold of 0 or less turns the check off.
bool ResourceDownloader::RequestHandle::CheckLowSpeed() {
    if (!webRequest || LowSpeedErrorThresholdInKB <= 0) {
        return false;
    }
    float now = Time::realtimeSinceStartup();
    float elapsed = now - lastTime;
    if (!(elapsed > static_cast<float>(LowSpeedDetectDelay))) {
        return false;
    }
    uint64_t bytes = webRequest->downloadedBytes();
    // The counts are unsigned, so a counter that went backwards would wrap to a huge growth; it is
    // taken as no growth instead.
    uint64_t grown = bytes > lastSize ? bytes - lastSize : 0;
    lastTime = now;
    lastSize = bytes;
    double speed = static_cast<double>(grown) / 1024.0 / static_cast<double>(elapsed);
    if (!(speed < static_cast<double>(LowSpeedErrorThresholdInKB))) {
        return false;
    }
    lastError =
        Format("LowSpeed abort {}/{} KB", static_cast<int64_t>(speed), LowSpeedErrorThresholdInKB);
    return true;
}

void ResourceDownloader::RequestHandle::Abort() {
    Ref<RequestHandle> keep(this);
    // Unregistering lets the next `CreateDownloadRequest` for this name build a fresh request. The
    // owners stay listed and still call `DecRef`, which then leaves the newer entry alone.
    RemoveRequestHandle(this);
    DisposeWebRequest(webRequest);
    isDone = true;
}

Ref<AssetBundle> ResourceDownloader::RequestHandle::TakeAssetBundle() {
    DownloadHandlerAssetBundle* handler = BundleHandlerOf(webRequest.Get());
    return handler ? handler->TakeAssetBundle() : nullptr;
}

// The downloader.

void ResourceDownloader::RemoveRequestHandle(RequestHandle* req) {
    // Touches only the name table. A queue or pool may still hold the request and drops it later
    // through `isDone`.
    auto found = m_Requests.find(req->name);
    // Only this request: a newer one of the same name keeps its place.
    if (found != m_Requests.end() && found->second.Get() == req) {
        m_Requests.erase(found);
    }
}

ResourceDownloader::RequestHandle*
ResourceDownloader::CreateDownloadRequestForLoading(std::string_view name) {
    return CreateDownloadRequest(name, LoadingQueuePriority, true);
}

ResourceDownloader::RequestHandle* ResourceDownloader::CreateDownloadRequest(std::string_view name,
                                                                             int32_t priority,
                                                                             bool loadBundle) {
    std::string key(name);
    auto found = m_Requests.find(key);
    if (found != m_Requests.end()) {
        RequestHandle* req = found->second.Get();
        // Only a smaller number moves a request: one waiting at 5 and asked for at 0 goes to the
        // end of queue 0, while one at -1 stays. A request that has already left its queue is not
        // found there, so it keeps its priority and its pool. `loadBundle` has no effect on an
        // existing request.
        if (priority < req->priority) {
            auto list = m_PriorityQueue.find(req->priority);
            if (list != m_PriorityQueue.end()) {
                auto at = std::find_if(list->second.begin(), list->second.end(),
                                       [req](const Ref<RequestHandle>& r) { return r == req; });
                if (at != list->second.end()) {
                    list->second.erase(at);
                    m_PriorityQueue[priority].emplace_back(req);
                    req->priority = priority;
                }
            }
        }
        return req;
    }
    Ref<WebRequest> web = ResourceManager::CreateDownloadRequestIfNeeded(name, loadBundle);
    // No web request means that there is nothing to download or that none could be built; nothing
    // is queued or registered.
    if (!web) {
        return RequestHandle::Empty();
    }
    auto req = MakeRef<RequestHandle>(key, std::move(web), priority);
    m_PriorityQueue[priority].push_back(req);
    m_Requests[key] = req;
    // The pointer is borrowed from the queue and the table, so a caller that keeps it needs its
    // own `Ref`.
    return req.Get();
}

void ResourceDownloader::UpdatePool(std::vector<Ref<RequestHandle>>& pool, int32_t totalRate) {
    auto running = static_cast<int32_t>(pool.size());
    // A share of 0 would lift the limit: a positive limit below the count still gives each
    // download at least 1 KB/s.
    int32_t share = running > 0 && totalRate > 0 ? std::max(totalRate / running, 1) : 0;
    // The share is set anew in each update, so it grows as downloads end: 2048 KB gives 682 each
    // for three and 1024 each for two. The index stays put after an erase because the next request
    // has moved into that place.
    for (size_t i = 0; i < pool.size();) {
        Ref<RequestHandle> req = pool[i];
        if (req->webRequest) {
            req->SetRateLimit(share);
        }
        req->Update();
        if (req->isDone) {
            // The position is checked again in case the update changed the pool; if it did, the
            // request is searched for instead.
            if (i < pool.size() && pool[i] == req) {
                pool.erase(pool.begin() + static_cast<ptrdiff_t>(i));
            } else {
                auto at = std::find(pool.begin(), pool.end(), req);
                if (at != pool.end()) {
                    pool.erase(at);
                }
            }
        } else {
            ++i;
        }
    }
}

void ResourceDownloader::SendFrom(std::vector<Ref<RequestHandle>>& list,
                                  std::vector<Ref<RequestHandle>>& pool, int32_t limit) {
    // Takes from the front, so requests of equal priority start in the order they were queued. One
    // that was ended while waiting sends nothing, but holds a slot until the next `UpdatePool`
    // removes it.
    while (!list.empty() && static_cast<int32_t>(pool.size()) < limit) {
        Ref<RequestHandle> req = list.front();
        list.erase(list.begin());
        req->SendRequest();
        pool.push_back(std::move(req));
    }
}

void ResourceDownloader::Update() {
    // Polling comes before refilling, so a slot freed in this update is used again in the same
    // one.
    UpdatePool(m_RunningRequestsForLoading, RateLimitForLoadingInKB);
    UpdatePool(m_RunningRequestsForPreload, RateLimitForPreloadInKB);

    if (static_cast<int32_t>(m_RunningRequestsForLoading.size()) < MaxParallelDownloadsForLoading) {
        auto loading = m_PriorityQueue.find(LoadingQueuePriority);
        if (loading != m_PriorityQueue.end()) {
            SendFrom(loading->second, m_RunningRequestsForLoading, MaxParallelDownloadsForLoading);
        }
    }
    if (static_cast<int32_t>(m_RunningRequestsForPreload.size()) < MaxParallelDownloadsForPreload) {
        for (auto& [priority, list] : m_PriorityQueue) {
            // Requests of the loading queue wait for their own pool even when preload slots are
            // free.
            if (priority == LoadingQueuePriority) {
                continue;
            }
            SendFrom(list, m_RunningRequestsForPreload, MaxParallelDownloadsForPreload);
            if (static_cast<int32_t>(m_RunningRequestsForPreload.size()) >=
                MaxParallelDownloadsForPreload) {
                break;
            }
        }
    }

    for (size_t i = 0; i < m_Operations.size();) {
        // Group callbacks may start or clear groups during the step, which can move the vector's
        // storage. Hence the index, the held reference and the search before erasing.
        Ref<Operation> op = m_Operations[i];
        if (op->Update()) {
            auto at = std::find(m_Operations.begin(), m_Operations.end(), op);
            if (at != m_Operations.end()) {
                m_Operations.erase(at);
            }
        } else {
            ++i;
        }
    }
}

Ref<ResourceDownloader::Operation>
ResourceDownloader::StartDownloads(const std::vector<std::string>& bundles,
                                   Callback<void(Event)> eventCallback, int32_t timeout,
                                   int32_t priority) {
    auto op = MakeRef<Operation>();
    for (const std::string& name : bundles) {
        RequestHandle* req = CreateDownloadRequest(name, priority, false);
        // Bundles that need no download are left out. If none is left, the group is empty and its
        // next update reports `Success`. A name listed twice is entered and owned twice, and
        // released twice at the end.
        if (req != nullptr && req != RequestHandle::Empty()) {
            op->reqs.emplace_back(req);
            req->AddOwner(op.Get());
        }
    }
    op->eventCallback = std::move(eventCallback);
    // Zero or less means no time-out.
    op->timeout = static_cast<float>(timeout);
    m_Operations.push_back(op);
    return op;
}

// Requests are ended in place, because `DecRef` would erase from the table during the loop. Groups
// are dropped without an event, and handles still held elsewhere read as done and not valid.
void ResourceDownloader::Reset() {
    for (auto& [name, req] : m_Requests) {
        DisposeWebRequest(req->webRequest);
        req->isDone = true;
    }
    m_Requests.clear();
    m_Operations.clear();
    m_PriorityQueue.clear();
    m_RunningRequestsForPreload.clear();
    m_RunningRequestsForLoading.clear();
}

// Groups.

void ResourceDownloader::Operation::Describe(TypeBuilder<Operation>& type) {
    type.Base<Object>()
        .Property("progress", &Operation::progress, Script)
        .Method("MoveNext", &Operation::MoveNext, Script)
        .Property("Current", &Operation::Current, Script)
        .Method("Reset", &Operation::Reset, Script)
        .Method("Cancel", &Operation::Cancel, Script)
        .Field("timeout", &Operation::timeout, Script)
        .Field("doneCount", &Operation::doneCount, Script);
}

// Counts finished downloads, failed ones included, and not bytes: one of four done is 0.25,
// however large the others are. The empty case avoids dividing by zero.
float ResourceDownloader::Operation::progress() const noexcept {
    if (reqs.empty()) {
        return 1.0f;
    }
    return static_cast<float>(doneCount) / static_cast<float>(reqs.size());
}

bool ResourceDownloader::Operation::Update() {
    Ref<Operation> keep(this);
    int32_t done = 0;
    bool failed = false;
    for (size_t i = 0; i < reqs.size(); ++i) {
        Ref<RequestHandle> req = reqs[i];
        req->Update();
        if (req->isDone) {
            ++done;
            // An aborted request is done but has lost its web request, which is what `IsValid`
            // tests.
            failed = failed || !req->IsValid();
        }
    }
    if (done != doneCount) {
        doneCount = done;
        eventCallback(Event{EventType::Progress, progress()});
    }
    if (done < static_cast<int32_t>(reqs.size())) {
        // The event fires once, since the remaining time is then no longer positive: a timeout of
        // 1 with steps of 0.5 reports on the second update. It only informs, and the downloads go
        // on.
        if (timeout > 0.0f) {
            timeout -= Time::deltaTime();
            if (timeout <= 0.0f) {
                eventCallback(Event{EventType::Timeout, 0.0f});
            }
        }
        return false;
    }
    // A group whose downloads did not all arrive does not report them as in.
    eventCallback(Event{failed ? EventType::Failed : EventType::Success, 0.0f});
    ReleaseRequests();
    return true;
}

void ResourceDownloader::Operation::ReleaseRequests() {
    eventCallback = nullptr;
    // The list is emptied before the owners are removed, so a repeated call releases nothing
    // twice. An emptied group has `MoveNext` false and progress 1.
    std::vector<Ref<RequestHandle>> gone = std::move(reqs);
    reqs.clear();
    for (const Ref<RequestHandle>& req : gone) {
        req->DecRef(this);
    }
}

void ResourceDownloader::Operation::Cancel() {
    Ref<Operation> keep(this);
    // The callback is cleared on release, so cancelling a group that has ended or was cancelled
    // before sends no second event. Downloads that other owners share continue.
    if (eventCallback) {
        eventCallback(Event{EventType::Canceled, 0.0f});
    }
    ReleaseRequests();
}

} // namespace Vantor
