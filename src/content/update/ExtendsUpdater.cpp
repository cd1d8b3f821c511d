/*
 * Runs package downloads through a small pool of slots and reports them as events. Packages enter
 * the wait queue, and `Update` hands them to free slots once `Start` has read the patch list, made
 * the slots and built the mirror addresses. Each slot's downloader calls back into the updater,
 * which moves the package to the finished or the stopped list and frees the slot. Stop, resume and
 * priority calls move packages between those lists, and the next `Update` refills the slots.
 * `ExtendDownloadHandler` wraps one updater for the update run and forwards its events to the
 * update manager's listeners.
 */
#include "content/update/ExtendsUpdater.h"
#include "content/update/UpdateManager.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Number.h"
#include "engine/core/Text.h"
#include "engine/os/Application.h"
#include "engine/os/File.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "shell/config/AppConfig.h"
#include "shell/config/AppConfigManager.h"
#include "shell/core/DontDestroyOnLoadRoot.h"
#include "shell/core/Logger.h"

namespace Vantor {

namespace {

// The predicate holds a reference to `name`, so it must be used up while that string is alive, as
// in a single find call.
auto ByName(const std::string& name) {
    return [&name](const Ref<Package>& package) { return package->Name == name; };
}

// Turns the decimal texts into numbers in list order. One bad entry throws and the whole list is
// given up, which `StartOn` turns into a refusal of the package.
std::vector<uint32_t> ParseSegmentChecksums(const Package& package) {
    std::vector<uint32_t> crcs;
    for (const std::string& text : package.SegCrc) {
        auto value = TryParseInt64(text);
        // Parsing as 64-bit lets the range test see values too large for 32 bits: "4294967295"
        // passes, while "4294967296" and "-1" throw.
        if (!value || *value < 0 || *value > 0xFFFFFFFFll) {
            throw FormatError(Format("the segment checksum \"{}\" of {} is not an unsigned "
                                     "32-bit decimal number",
                                     text, package.Name));
        }
        crcs.push_back(static_cast<uint32_t>(*value));
    }
    return crcs;
}

} // namespace

void Describe(TypeBuilder<ExtendsState>& type) {
    type.Value("Wait", ExtendsState::Wait)
        .Value("Active", ExtendsState::Active)
        .Value("UnFinished", ExtendsState::UnFinished);
}

void ExtendsDownloader::Describe(TypeBuilder<ExtendsDownloader>& type) {
    type.Property("state", &ExtendsDownloader::state, Script)
        .Property("isDone", &ExtendsDownloader::isDone, Script)
        .Property("ower", &ExtendsDownloader::ower, Script)
        .Property("fileName", &ExtendsDownloader::fileName, Script);
}

void ExtendsUpdater::Describe(TypeBuilder<ExtendsUpdater>& type) {
    using Self = ExtendsUpdater;
    // `AddDownload` is overloaded, so each form is picked by a cast to its exact signature. The
    // two counts are plain script fields that can change after `Create` has checked them, which is
    // why `Initialize` and `StartOn` bound them again.
    type.Base<Component>()
        .Implements<SegmentedDownloader::IListener>()
        .Method("Create", &Self::Create, Script)
        .Field("onExtendsDownloadStart", &Self::onExtendsDownloadStart, Script)
        .Field("onExtendsDownloadProgress", &Self::onExtendsDownloadProgress, Script)
        .Field("onExtendsDownloadError", &Self::onExtendsDownloadError, Script)
        .Field("onExtendsDownloadFinish", &Self::onExtendsDownloadFinish, Script)
        .Field("onInitialized", &Self::onInitialized, Script)
        .Field("concurrencyTaskCount", &Self::concurrencyTaskCount, Script)
        .Field("downloaderCount", &Self::downloaderCount, Script)
        .Method("AddDownload", static_cast<void (Self::*)(const Ref<Package>&)>(&Self::AddDownload),
                Script)
        .Method("AddDownload",
                static_cast<void (Self::*)(const std::vector<Ref<Package>>&)>(&Self::AddDownload),
                Script)
        .Method("AddDownload", static_cast<void (Self::*)(const std::string&)>(&Self::AddDownload),
                Script)
        .Method("Clear", &Self::Clear, Script)
        .Method("IsDone", &Self::IsDone, Script)
        .Method("IsAllDone", &Self::IsAllDone, Script)
        .Method("IsDownloading", &Self::IsDownloading, Script)
        .Method("IsStoped", &Self::IsStoped, Script)
        .Method("GetFileSize", &Self::GetFileSize, Script)
        .Method("GetFileDownloadedSize", &Self::GetFileDownloadedSize, Script)
        .Method("GetPackage", &Self::GetPackage, Script)
        .Method("StopDownload", &Self::StopDownload, Script)
        .Method("StopAllDownload", &Self::StopAllDownload, Script)
        .Method("ResumeDownload", &Self::ResumeDownload, Script)
        .Method("ResumeAllDownload", &Self::ResumeAllDownload, Script)
        .Method("SetPriorityDownload", &Self::SetPriorityDownload, Script)
        .Property("isInitialized", &Self::isInitialized, Script);
}

ExtendsUpdater* ExtendsUpdater::Create(const std::string& name, uint32_t concurrencyTaskCount,
                                       int32_t downloaderCount) {
    // Both counts are checked before the scene object is made, so a refused call leaves nothing
    // behind in the scene.
    if (downloaderCount < 0 || downloaderCount > MaxDownloaders) {
        throw ArgumentError(Format("ExtendsUpdater.Create: downloaderCount must be from 0 to {}, "
                                   "not {}",
                                   MaxDownloaders, downloaderCount));
    }
    if (concurrencyTaskCount > MaxConcurrencyTasks) {
        throw ArgumentError(Format("ExtendsUpdater.Create: concurrencyTaskCount must be from 0 to "
                                   "{}, not {}",
                                   MaxConcurrencyTasks, concurrencyTaskCount));
    }
    Ref<GameObject> object = GameObject::Create(name);
    auto* updater = object->AddComponent<ExtendsUpdater>();
    updater->concurrencyTaskCount = concurrencyTaskCount;
    updater->downloaderCount = downloaderCount;
    return updater;
}

void ExtendsUpdater::Start() {
    DontDestroyOnLoadRoot::Add(gameObject());
    Initialize();
}

// Prepares what `Dispatch` needs: the package list, the slots and the mirror addresses. Packages
// may be queued before this has run; they wait until `m_IsInitialized` is set.
void ExtendsUpdater::Initialize() {
    std::string listPath = AppConfigManager::PatchesJsonPath();
    // Without a list file `m_PatchesConfig` stays null: lookups by name then find nothing, while
    // packages handed over as objects can still be queued.
    if (File::Exists(listPath)) {
        m_PatchesConfig = PatchesConfig::FromJSON(File::ReadAllText(listPath), std::nullopt);
    }
    // The count may have been set by a script after `Create`: the slots stay bounded.
    if (downloaderCount < 0 || downloaderCount > MaxDownloaders) {
        Logger::LogError(Format("[ExtendsUpdater] downloaderCount {} is not from 0 to {}; {} slots "
                                "are made",
                                downloaderCount, MaxDownloaders,
                                std::clamp(downloaderCount, 0, MaxDownloaders)));
        // The clamped value is written back because `UpdateUsableDownloaders` compares against it
        // later. For example 100 becomes 64 and -3 becomes 0.
        downloaderCount = std::clamp(downloaderCount, 0, MaxDownloaders);
    }
    for (int32_t i = 0; i < downloaderCount; ++i) {
        Ref<GameObject> object = GameObject::Create("entendDownloader_" + Vantor::ToString(i));
        object->transform()->SetParent(transform(), false);
        auto slot = MakeRef<ExtendsDownloader>();
        slot->m_Downloader = object->AddComponent<SegmentedDownloader>();
        m_Downloaders.push_back(slot);
    }
    const std::optional<ClientConfig>& config = AppConfigManager::m_clientCfg;
    m_CdnVersion = config ? config->res_version : std::string();
    std::string locale = AppConfig::Instance() ? AppConfig::Instance()->PatchLocale() : "";
    m_Urls.clear();
    if (config) {
        for (const std::string& entry :
             Split(config->cdn_list, ',', SplitOptions::RemoveEmptyEntries)) {
            // An entry may carry a prefix that ends at its first '$'; only what follows is the
            // host. "x$host" gives "host", and an entry without '$' is taken whole.
            size_t dollar = entry.find('$');
            std::string host = dollar == std::string::npos ? entry : entry.substr(dollar + 1);
            m_Urls.push_back(AppConfigManager::FixProtocol(host) + config->res_url +
                             Application::version() + "/" + locale);
        }
    }
    // Set before the callback, so a script called from `onInitialized` already sees
    // `isInitialized` as true.
    m_IsInitialized = true;
    if (onInitialized) {
        onInitialized();
    }
}

// Starting happens here and not in the queue methods: those only move packages between lists, and
// the change takes effect on the next update.
void ExtendsUpdater::Update() {
    if (m_IsInitialized && !m_DownloadWait.empty()) {
        Dispatch();
    }
}

// Stops the running downloads, which hold this object as their listener.
void ExtendsUpdater::OnDestroy() {
    Clear();
}

// The state must be tested along with the name, because a parked slot keeps the name and package
// of its last download.
ExtendsDownloader* ExtendsUpdater::ActiveSlotOf(const std::string& fileName) const {
    for (const Ref<ExtendsDownloader>& slot : m_Downloaders) {
        if (slot->m_State == ExtendsState::Active && slot->m_FileName == fileName) {
            return slot.Get();
        }
    }
    return nullptr;
}

// Gives each free slot at most one package, in queue order. A refused package puts its slot back
// to `Wait`, but the loop moves on, so that slot is tried again on a later update.
void ExtendsUpdater::Dispatch() {
    for (size_t i = 0; i < m_Downloaders.size() && !m_DownloadWait.empty(); ++i) {
        Ref<ExtendsDownloader> slot = m_Downloaders[i];
        if (slot->m_State != ExtendsState::Wait) {
            continue;
        }
        // A package queued twice must not run in two slots over the same files.
        auto next = std::find_if(
            m_DownloadWait.begin(), m_DownloadWait.end(),
            [&](const Ref<Package>& package) { return ActiveSlotOf(package->Name) == nullptr; });
        // What still waits is already running in another slot. With A queued twice and two free
        // slots, the first takes A and the second stays empty; the other A can start once the
        // first has left its slot.
        if (next == m_DownloadWait.end()) {
            return;
        }
        // The reference is copied out before the erase, which invalidates `next`.
        Ref<Package> package = *next;
        m_DownloadWait.erase(next);
        StartOn(*slot, package);
    }
}

// Fills the slot and starts its downloader, or refuses the package. A refused package has left the
// queue and is put on no list; only the log, the error event and `m_RefusedCount` tell of it.
void ExtendsUpdater::StartOn(ExtendsDownloader& slot, const Ref<Package>& package) {
    slot.m_Ower = package;
    slot.m_FileName = package->Name;
    std::vector<std::string> urls;
    for (const std::string& base : m_Urls) {
        // One address per mirror, in the order of the configuration's list. The resource version
        // goes along as a query, so the address changes with each version.
        urls.push_back(base + "/" + package->Name + "?v=" + m_CdnVersion);
    }
    std::vector<uint32_t> crcs;
    std::string refusal;
    // A checksum list that cannot be parsed is kept as text, so that one bad package is reported
    // like other refusals and does not break off `Update`.
    try {
        crcs = ParseSegmentChecksums(*package);
    } catch (const std::exception& error) {
        refusal = error.what();
    }
    // Set before the start, so that a listener call arriving during `StartDownload` finds the slot
    // through `ActiveSlotOf`.
    slot.m_State = ExtendsState::Active;
    SegmentedDownloader* downloader = slot.m_Downloader.TryGet();
    if (downloader) {
        // Slots are reused, so the digest is replaced for each package before its download starts.
        downloader->SetSha256(package->Sha256);
    }
    // The order of the conditions matters: with a refusal or a missing downloader, `StartDownload`
    // is not called at all. The task count is capped here, so a script's 200 runs as 64.
    bool started = refusal.empty() && downloader &&
                   downloader->StartDownload(urls, crcs, package->Size, package->Path, this,
                                             std::min(concurrencyTaskCount, MaxConcurrencyTasks));
    if (!started) {
        // Nothing was written: reporting it as finished would let the run succeed without it.
        slot.m_State = ExtendsState::Wait;
        // The slot has just come back to `Wait` and may be one too many if `downloaderCount` was
        // lowered meanwhile.
        UpdateUsableDownloaders();
        // Raised before the event below, because `ExtendDownloadHandler::OnError` reads the count
        // to tell a lost package from an error that the download survives.
        ++m_RefusedCount;
        if (refusal.empty()) {
            refusal = Format("the download of {} cannot start: {} mirrors, {} segment checksums "
                             "for {} bytes",
                             package->Name, urls.size(), crcs.size(), package->Size);
        }
        Logger::LogError("[ExtendsUpdater] " + refusal);
        // Each refusal carries this error type and code 0, whatever its cause; the text holds the
        // actual reason.
        onExtendsDownloadError(package->Name, SegmentedDownloader::ErrorType::SegmentCRCError, 0,
                               refusal);
    }
}

// Stops the downloader and frees the slot. `m_Ower` and `m_FileName` stay as they were, and
// callers rely on that when they file the package after parking. Putting the package on a list is
// the caller's task.
void ExtendsUpdater::Park(ExtendsDownloader& slot) {
    if (SegmentedDownloader* downloader = slot.m_Downloader.TryGet()) {
        downloader->StopDownload();
    }
    slot.m_State = ExtendsState::Wait;
}

// Fits the number of usable slots to `downloaderCount` by retiring free slots to `UnFinished` or
// bringing retired ones back. Running slots are left alone, so a lowered count takes full effect
// only as they finish. No slots are added: a count above the number made by `Initialize` just
// brings all of them into use.
void ExtendsUpdater::UpdateUsableDownloaders() {
    int32_t unfinished = 0;
    for (const Ref<ExtendsDownloader>& slot : m_Downloaders) {
        unfinished += slot->m_State == ExtendsState::UnFinished ? 1 : 0;
    }
    // The wanted count less the slots not retired. With 4 slots, none retired and a wanted count
    // of 1, `n` is -3 and up to three free slots retire; a later count of 3 gives 3 + 3 - 4 = 2,
    // so two return.
    int32_t n = downloaderCount + unfinished - static_cast<int32_t>(m_Downloaders.size());
    for (const Ref<ExtendsDownloader>& slot : m_Downloaders) {
        if (n > 0 && slot->m_State == ExtendsState::UnFinished) {
            slot->m_State = ExtendsState::Wait;
            --n;
        } else if (n < 0 && slot->m_State == ExtendsState::Wait) {
            slot->m_State = ExtendsState::UnFinished;
            ++n;
        }
    }
}

// --- Queue ---------------------------------------------------------------------------------------

void ExtendsUpdater::AddDownload(const Ref<Package>& package) {
    // The queue must hold no null, since the lookups by name read each entry's `Name` without a
    // test.
    if (!package) {
        throw ArgumentError("ExtendsUpdater.AddDownload takes a package, not nil");
    }
    m_DownloadWait.push_back(package);
}

// Packages are queued one by one, so those before a null entry stay queued when it throws.
void ExtendsUpdater::AddDownload(const std::vector<Ref<Package>>& packages) {
    for (const Ref<Package>& package : packages) {
        AddDownload(package);
    }
}

// A name missing from the patch list is skipped silently, and so is every name before `Initialize`
// has loaded that list.
void ExtendsUpdater::AddDownload(const std::string& fileName) {
    if (Ref<Package> package = GetPackage(fileName)) {
        m_DownloadWait.push_back(package);
    }
}

// Empties the three lists, stops all slots and drops the subscribers of the four download events,
// who must subscribe again. `onInitialized`, the patch list, the mirrors and the refused count
// stay.
void ExtendsUpdater::Clear() {
    m_DownloadWait.clear();
    m_Downloaded.clear();
    m_DownloadUnFinished.clear();
    for (const Ref<ExtendsDownloader>& slot : m_Downloaders) {
        Park(*slot);
    }
    // Parking has set retired slots to `Wait` as well, so the limit has to be applied anew.
    UpdateUsableDownloaders();
    onExtendsDownloadStart.Clear();
    onExtendsDownloadProgress.Clear();
    onExtendsDownloadError.Clear();
    onExtendsDownloadFinish.Clear();
}

bool ExtendsUpdater::IsDone(const std::string& fileName) const {
    return std::any_of(m_Downloaded.begin(), m_Downloaded.end(), ByName(fileName));
}

// True when nothing waits or runs. Stopped packages hold it at false unless `withoutUnFinished` is
// set: with one stopped package left, `IsAllDone(true)` is true and `IsAllDone(false)` is false.
// Refused packages are on no list and do not count.
bool ExtendsUpdater::IsAllDone(bool withoutUnFinished) const {
    bool active = std::any_of(
        m_Downloaders.begin(), m_Downloaders.end(),
        [](const Ref<ExtendsDownloader>& slot) { return slot->m_State == ExtendsState::Active; });
    return m_DownloadWait.empty() && !active && (withoutUnFinished || m_DownloadUnFinished.empty());
}

bool ExtendsUpdater::IsDownloading(const std::string& fileName) const {
    return ActiveSlotOf(fileName) != nullptr;
}

// Also true for a package whose download gave up, since `OnDownloadError` puts it on the same
// list.
bool ExtendsUpdater::IsStoped(const std::string& fileName) const {
    return std::any_of(m_DownloadUnFinished.begin(), m_DownloadUnFinished.end(), ByName(fileName));
}

int64_t ExtendsUpdater::GetFileSize(const std::string& fileName) const {
    Ref<Package> package = GetPackage(fileName);
    return package ? int64_t(package->Size) : 0;
}

// Looked up by the package's path and not through a slot, so it answers for waiting and stopped
// packages too; an unknown name gives 0.
int64_t ExtendsUpdater::GetFileDownloadedSize(const std::string& fileName) const {
    Ref<Package> package = GetPackage(fileName);
    return package ? SegmentedDownloader::GetDownloadedSize(package->Path) : 0;
}

Ref<Package> ExtendsUpdater::GetPackage(const std::string& pkgName) const {
    if (!m_PatchesConfig) {
        return nullptr;
    }
    auto found = std::find_if(m_PatchesConfig->Packages.begin(), m_PatchesConfig->Packages.end(),
                              ByName(pkgName));
    return found == m_PatchesConfig->Packages.end() ? nullptr : *found;
}

// Moves one running or waiting package to the stopped list. False means it was neither, for
// instance because it is finished or already stopped.
bool ExtendsUpdater::StopDownload(const std::string& fileName) {
    Ref<Package> package;
    if (ExtendsDownloader* slot = ActiveSlotOf(fileName)) {
        package = slot->m_Ower;
        Park(*slot);
    } else {
        auto waiting = std::find_if(m_DownloadWait.begin(), m_DownloadWait.end(), ByName(fileName));
        if (waiting == m_DownloadWait.end()) {
            return false;
        }
        package = *waiting;
        m_DownloadWait.erase(waiting);
    }
    m_DownloadUnFinished.push_back(package);
    return true;
}

// Running packages are filed before waiting ones, so `ResumeAllDownload` queues the interrupted
// ones first.
void ExtendsUpdater::StopAllDownload() {
    for (const Ref<ExtendsDownloader>& slot : m_Downloaders) {
        if (slot->m_State == ExtendsState::Active) {
            Park(*slot);
            m_DownloadUnFinished.push_back(slot->m_Ower);
        }
    }
    for (const Ref<Package>& package : m_DownloadWait) {
        m_DownloadUnFinished.push_back(package);
    }
    m_DownloadWait.clear();
}

// The package rejoins at the end of the queue; an unknown name changes nothing.
void ExtendsUpdater::ResumeDownload(const std::string& fileName) {
    auto stopped =
        std::find_if(m_DownloadUnFinished.begin(), m_DownloadUnFinished.end(), ByName(fileName));
    if (stopped != m_DownloadUnFinished.end()) {
        m_DownloadWait.push_back(*stopped);
        m_DownloadUnFinished.erase(stopped);
    }
}

void ExtendsUpdater::ResumeAllDownload() {
    for (const Ref<Package>& package : m_DownloadUnFinished) {
        m_DownloadWait.push_back(package);
    }
    m_DownloadUnFinished.clear();
}

// Puts the named packages at the head of the queue in the order given, interrupting whatever runs.
// With A running, B and C waiting and the names C, B, the queue becomes A, B, C, then B, A, C,
// then C, B, A. The next update fills the slots from there.
void ExtendsUpdater::SetPriorityDownload(const std::vector<std::string>& fileNames) {
    for (const Ref<ExtendsDownloader>& slot : m_Downloaders) {
        if (slot->m_State == ExtendsState::Active) {
            Park(*slot);
            // Interrupted packages go back to the queue and not to the stopped list, so they
            // continue without a resume call.
            m_DownloadWait.insert(m_DownloadWait.begin(), slot->m_Ower);
        }
    }
    // Each name is moved to the very front, so walking them backwards leaves the first name first.
    for (auto name = fileNames.rbegin(); name != fileNames.rend(); ++name) {
        if (IsDone(*name)) {
            continue;
        }
        if (IsStoped(*name)) {
            // Brings a stopped package back into the queue, where the search below can find it.
            ResumeDownload(*name);
        }
        auto waiting = std::find_if(m_DownloadWait.begin(), m_DownloadWait.end(), ByName(*name));
        if (waiting != m_DownloadWait.end()) {
            Ref<Package> package = *waiting;
            m_DownloadWait.erase(waiting);
            m_DownloadWait.insert(m_DownloadWait.begin(), package);
        }
    }
}

// --- The slots' listener -------------------------------------------------------------------------

void ExtendsUpdater::OnDownloadStart(const std::string& fileName) {
    onExtendsDownloadStart(fileName);
}

// The package is filed and its slot freed before the event goes out, so a subscriber that asks
// `IsDone` gets true.
void ExtendsUpdater::OnDownloadFinish(const std::string& fileName, int64_t size) {
    if (ExtendsDownloader* slot = ActiveSlotOf(fileName)) {
        m_Downloaded.push_back(slot->m_Ower);
        Park(*slot);
    }
    UpdateUsableDownloaders();
    onExtendsDownloadFinish(fileName, size);
}

void ExtendsUpdater::OnDownloadError(const std::string& fileName,
                                     SegmentedDownloader::ErrorType type, int64_t code,
                                     const std::string& error) {
    // Only a downloader that reports `failed` loses its slot. After other errors the download
    // keeps the slot, and the event is merely passed on.
    for (const Ref<ExtendsDownloader>& slot : m_Downloaders) {
        SegmentedDownloader* downloader = slot->m_Downloader.TryGet();
        if (slot->m_State == ExtendsState::Active && slot->m_FileName == fileName && downloader &&
            downloader->failed()) {
            // The download gave up: the package is stopped, to be resumed, and not finished.
            slot->m_State = ExtendsState::Wait;
            if (slot->m_Ower) {
                m_DownloadUnFinished.push_back(slot->m_Ower);
            }
            // Giving up counts like a refusal, which makes `ExtendDownloadHandler` fail the run.
            ++m_RefusedCount;
            UpdateUsableDownloaders();
            break;
        }
    }
    onExtendsDownloadError(fileName, type, code, error);
}

void ExtendsUpdater::OnDownloadProgress(const std::string& fileName, float progress,
                                        int64_t currBytes, int64_t totalBytes, int64_t speed) {
    onExtendsDownloadProgress(fileName, progress, currBytes, totalBytes, speed);
}

// --- The update run's package step ---------------------------------------------------------------

void ExtendDownloadHandler::Describe(TypeBuilder<ExtendDownloadHandler>& type) {
    type.Property("isDone", &ExtendDownloadHandler::isDone, Script)
        .Method("Dispose", &ExtendDownloadHandler::Dispose, Script);
}

ExtendDownloadHandler::ExtendDownloadHandler(InterfaceRef<IUpdateListener> listener,
                                             const std::vector<Ref<Package>>& packages)
    : m_UpdateListener(std::move(listener)) {
    ExtendsUpdater* updater = ExtendsUpdater::Create("extendsUpdater", 10, 1);
    m_ExtendsUpdater = updater;
    // Queuing before subscribing loses no event, because downloads start from the updater's
    // `Update` and not from `AddDownload`.
    updater->AddDownload(packages);
    updater->onExtendsDownloadStart.Add({this, &ExtendDownloadHandler::OnStart});
    updater->onExtendsDownloadProgress.Add({this, &ExtendDownloadHandler::OnProgress});
    updater->onExtendsDownloadError.Add({this, &ExtendDownloadHandler::OnError});
    updater->onExtendsDownloadFinish.Add({this, &ExtendDownloadHandler::OnFinish});
}

ExtendDownloadHandler::~ExtendDownloadHandler() = default;

// Done does not mean success: a failed run and a destroyed updater count as done too, so `failed`
// has to be asked as well. A package that was only stopped keeps this false.
bool ExtendDownloadHandler::isDone() const {
    ExtendsUpdater* updater = m_ExtendsUpdater.TryGet();
    return updater == nullptr || m_Failed || updater->IsAllDone(false);
}

// Unsubscribes first, so that stopping the downloads sends nothing more to this handler. A second
// call finds the handle empty and does nothing.
void ExtendDownloadHandler::Dispose() {
    if (ExtendsUpdater* updater = m_ExtendsUpdater.TryGet()) {
        Disconnect();
        updater->Clear();
        Object::Destroy(updater->gameObject());
    }
    m_ExtendsUpdater = nullptr;
}

// Each pair must match the one added in the constructor for its subscription to be removed.
void ExtendDownloadHandler::Disconnect() {
    if (ExtendsUpdater* updater = m_ExtendsUpdater.TryGet()) {
        updater->onExtendsDownloadStart.Remove({this, &ExtendDownloadHandler::OnStart});
        updater->onExtendsDownloadProgress.Remove({this, &ExtendDownloadHandler::OnProgress});
        updater->onExtendsDownloadError.Remove({this, &ExtendDownloadHandler::OnError});
        updater->onExtendsDownloadFinish.Remove({this, &ExtendDownloadHandler::OnFinish});
    }
}

void ExtendDownloadHandler::OnStart(const std::string& fileName) {
    UpdateManager::Notify([&](IUpdateListener& l) { l.OnNodePkgDownloadStart(fileName); });
}

void ExtendDownloadHandler::OnProgress(const std::string& fileName, float, int64_t curBytes,
                                       int64_t totalBytes, int64_t speed) {
    UpdateManager::Notify([&](IUpdateListener& l) {
        l.OnNodePkgDownloadProgress(fileName, curBytes, totalBytes, speed);
    });
}

void ExtendDownloadHandler::OnError(const std::string& fileName,
                                    SegmentedDownloader::ErrorType type, int64_t code,
                                    const std::string& error) {
    // The updater raises its count before it sends the event, so a count above 0 means a package
    // was lost. The first such error is kept as the reason, and the flag is set before the
    // listeners are told.
    if (ExtendsUpdater* updater = m_ExtendsUpdater.TryGet();
        updater && updater->refusedCount() > 0 && !m_Failed) {
        m_Failed = true;
        m_Failure = error;
    }
    UpdateManager::Notify(
        [&](IUpdateListener& l) { l.OnNodePkgDownloadError(fileName, type, code, error); });
}

void ExtendDownloadHandler::OnFinish(const std::string& fileName, int64_t size) {
    UpdateManager::Notify([&](IUpdateListener& l) { l.OnNodePkgDownloadFinish(fileName, size); });
}

} // namespace Vantor
