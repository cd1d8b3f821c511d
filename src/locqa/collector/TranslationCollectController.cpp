/*
 * Runs the collection of interface texts and screenshots from start to shut-down. StartUp picks a
 * bridge, fills the service locator and asks the server about the version; once that is accepted
 * it turns collecting on and starts the engine, whose Update drives timed saves and reports
 * through OnUpdate. ScanText and CaptureScreenshot hand a context to a service, and ReportInternal
 * sends cached rows and marks them. Everything shares one ControllerState, so there is a single
 * collection at a time, and ShutDownNow takes a start back.
 */
#include "locqa/collector/TranslationCollectController.h"

#include "engine/core/ClassState.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "locqa/collector/CollectServices.h"
#include "locqa/collector/TranslationCollectSettings.h"
#include "locqa/collector/TranslationCollectUtils.h"
#include "shell/core/DontDestroyOnLoadRoot.h"
#include "toolkit/ReflectionUtils.h"
#include "toolkit/ServiceLocator.h"

namespace Vantor::QKTranslationCollector {

using QKToolKit::Utilities::ReflectionUtils;
using QKToolKit::Utilities::ServiceLocator;
using U = TranslationCollectUtils;

namespace {

const Color kRed(1, 0, 0, 1);

// The state behind the controller's static methods. StartUp fills it, ShutDownNow turns the flags
// off but keeps the cache database, and ResetClassState replaces all of it.
struct ControllerState {
    ServiceLocator _serviceLocator;
    Ref<CacheDatabase> _cacheDatabase;
    // Copied from the settings at StartUp, so a later change of the setting waits for the next
    // start.
    float _autoSaveDelaySeconds = 0.0f;
    float _lastSaveTime = 0.0f;
    float _lastReportTime = 0.0f;
    bool collectEnable = false;
    // Separate from collectEnable: a failed request can stop reporting through RefreshReportStatus
    // while collecting and saving go on.
    bool reportEnable = false;
    std::string productTag;
    std::string version;
};

ControllerState& State() {
    static ControllerState state;
    return state;
}

bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

// Shows the notice at once and returns the code with an empty text, so the caller has no notice
// left to show. StartUp uses 1 for an unusable version, 2 for no bridge and 4 for no settings.
CodeResult ClientFailure(int32_t code) {
    U::ShowNotifyTips(ErrorMsgType::Client, code);
    return {code, ""};
}

// The version is held both here and in TranslationCollectUtils; changing it only through this
// function keeps the two equal. The copy is handed over before the move empties the parameter.
void SetVersion(std::string version) {
    U::SetCollectVersion(version);
    State().version = std::move(version);
}

} // namespace

void Describe(TypeBuilder<UploadType>& type) {
    type.Value("None", UploadType::None)
        .Value("ImageOnly", UploadType::ImageOnly)
        .Value("TextOnly", UploadType::TextOnly)
        .Value("All", UploadType::All);
}

void TranslationCollectController::Describe(TypeBuilder<TranslationCollectController>& type) {
    using C = TranslationCollectController;
    type.Method("StartUp", &C::StartUp, Script)
        .Method("ShutDown", &C::ShutDown, Script)
        .Method("ScanText", &C::ScanText, Script)
        .Method("GetVersionHistory", &C::GetVersionHistory, Script)
        .Property("collectEnable", &C::collectEnable, Script)
        .Property("reportEnable", &C::reportEnable, Script)
        .Property("productTag", &C::productTag, Script)
        .Property("version", &C::version, Script)
        .Property("cacheDB", &C::cacheDB, Script)
        .Property("autoScreenshotEnable", &C::autoScreenshotEnable, Script)
        .Method("CaptureScreenshot", &C::CaptureScreenshot, Script);
}

// Calls no save: rows still in memory are written by ShutDownNow, not here.
void TranslationCollectController::ResetClassState() {
    ControllerState& state = State();
    state._serviceLocator.Clear();
    state = ControllerState();
}

bool TranslationCollectController::collectEnable() {
    return State().collectEnable;
}
bool TranslationCollectController::reportEnable() {
    return State().reportEnable;
}
const std::string& TranslationCollectController::productTag() {
    return State().productTag;
}
const std::string& TranslationCollectController::version() {
    return State().version;
}

// Creates the database on first use, so it can be asked before any StartUp. The state owns it;
// callers borrow the pointer, which ResetClassState makes stale.
CacheDatabase* TranslationCollectController::cacheDB() {
    if (!State()._cacheDatabase) {
        State()._cacheDatabase = MakeRef<CacheDatabase>();
    }
    return State()._cacheDatabase.Get();
}

bool TranslationCollectController::autoScreenshotEnable() {
    TranslationCollectSettings* settings = U::Settings();
    return settings != nullptr && settings->autoScreenshotEnable;
}

// The pointer is borrowed from the locator, which StartUp and ShutDownNow both clear, so look the
// service up again for each use.
IService* TranslationCollectController::GetService(const TypeInfo* type) {
    if (type == nullptr) {
        return nullptr;
    }
    return State()._serviceLocator.Resolve<IService>(type).Get();
}

// Starts collecting for a version, or switches a running collection to another one. The answer is
// a code and a text: a client code, the server's refusal, an HTTP status or -1, and on success
// whatever the bridge's PostStartUp gives.
CodeResult TranslationCollectController::StartUp(std::string_view targetVersion) {
    ControllerState& state = State();
    if (IsBlank(targetVersion)) {
        return ClientFailure(1);
    }
    // A version becomes a folder of the cache: one plain name, never a way out of it.
    std::string target(targetVersion);
    // "1.2" passes; "..", "a/b" and "c:x" are refused with code 1.
    if (target == "." || target == ".." || target.find_first_of("/\\:") != std::string::npos) {
        return ClientFailure(1);
    }
    // A bridge set beforehand is kept; otherwise the first instance reflection finds is used.
    // ShutDownNow clears it, so the choice is made anew after each shut-down.
    if (U::CollectBridge() == nullptr) {
        std::vector<QKToolKit::Utilities::Detail::InstanceRef<ITranslationCollectBridge>> bridges;
        ReflectionUtils::GetSubClassInstances<ITranslationCollectBridge>(bridges);
        if (bridges.empty()) {
            return ClientFailure(2);
        }
        U::SetCollectBridge(bridges.front().Get());
    }
    ITranslationCollectBridge* bridge = U::CollectBridge();
    TranslationCollectSettings* settings = U::Settings();
    // The last of the local checks. A return up to here has not touched the services, version or
    // flags of a running collection.
    if (settings == nullptr) {
        return ClientFailure(4);
    }

    // Emptied first so that a repeated StartUp does not register the services on top of the
    // earlier ones.
    state._serviceLocator.Clear();
    std::vector<const TypeInfo*> services;
    ReflectionUtils::GetSubClassTypes(&TypeOf<IService>(), services);
    for (const TypeInfo* service : services) {
        state._serviceLocator.RegisterSingleton(service);
    }

    // Rows gathered under the running version are written before anything can reload them.
    if (state.collectEnable) {
        cacheDB()->SaveAll(true);
    } else {
        // With no collection running, the version of an earlier one is cleared, so a refused start
        // does not leave it showing.
        SetVersion("");
    }
    state.productTag = bridge->ProductCode();

    // Carries the target itself, because the state's version changes only after the server has
    // accepted it.
    auto context = MakeRef<VerifyVersionContext>(state.productTag, target);
    if (auto* verify = GetService<VerifyVersion>()) {
        verify->Run(context.Get());
    }
    // On a refusal the flags and version stay as they are, so a running collection goes on under
    // its old version.
    if (context->FailedProcess("VerifyVersion")) {
        // The server answered with a code of its own: code 7 returns 7 with the server's message.
        // Otherwise the status is the result, so 404 shows the network notice and returns 404.
        if (context->returnCode != 0) {
            return {context->returnCode, context->errorMessage};
        }
        // A failure of the answer itself: its status (-1 without one), never the 0 of success.
        if (context->statusCode != -1) {
            U::ShowNotifyTips(ErrorMsgType::Network, context->statusCode);
        }
        return {context->statusCode == 200 ? -1 : context->statusCode, ""};
    }

    // Set before LoadAll because the cache's folder is named after the version.
    SetVersion(target);
    CacheDatabase* cache = cacheDB();
    cache->LoadAll();
    cache->AddOrUpdateVersion(context->result.Get());
    state.collectEnable = true;
    state.reportEnable = true;
    // Both clocks start now, so the first report, and the first save under a positive delay, wait
    // a full interval.
    state._lastSaveTime = state._lastReportTime = Time::time();
    state._autoSaveDelaySeconds = settings->autoSaveDelaySeconds;
    TranslationCollectEngine::StartEngine();
    return bridge->PostStartUp();
}

// Stops collecting, or asks first. Unreported data gives code 3, otherwise the bridge's
// PreShutDown decides. With a callback and a code other than 0, the code is returned while
// collection still runs, and only a "yes" in the box stops it. Without a callback it stops
// whatever the code was and returns 0.
CodeResult TranslationCollectController::ShutDown(const Callback<void(bool)>& confirmCallback) {
    ITranslationCollectBridge* bridge = U::CollectBridge();
    CodeResult answer{0, ""};
    if (cacheDB()->hasReportableData()) {
        answer = {3, ""};
    } else if (bridge != nullptr) {
        answer = bridge->PreShutDown();
    }
    int32_t code = std::get<0>(answer);
    if (confirmCallback && code != 0) {
        // Without a bridge there is no one to ask: collection goes on.
        if (bridge != nullptr) {
            // The box may be answered after this call has returned, so the lambda holds its own
            // copy and not the caller's reference.
            Callback<void(bool)> callback = confirmCallback;
            U::ShowNotifyBox(ErrorMsgType::Client, code, Callback<void(bool)>([callback](bool yes) {
                                 if (yes) {
                                     ShutDownNow();
                                 }
                                 if (callback) {
                                     callback(yes);
                                 }
                             }));
        }
        return answer;
    }
    ShutDownNow();
    return {0, ""};
}

// Turns the flags off before stopping the engine, so an update in between does nothing. The bridge
// goes last, after the save and the services.
void TranslationCollectController::ShutDownNow() {
    ControllerState& state = State();
    state.reportEnable = false;
    state.collectEnable = false;
    TranslationCollectEngine::StopEngine();
    // Tests the field and not cacheDB(), which would create a database just to save it.
    if (state._cacheDatabase) {
        state._cacheDatabase->SaveAll(false);
    }
    UnregisterServices();
    UnregisterCollectBridge();
}

// Gathers the texts under the given objects and the settings' static entries. Null or dead objects
// in the caller's list are skipped, and an ignored module path ends the scan before any work.
void TranslationCollectController::ScanText(const std::vector<GameObject*>& collectEntries,
                                            std::string_view modulePath, bool autoMode) {
    TranslationCollectSettings* settings = U::Settings();
    // Before a start there is no version to store under: nothing to do.
    if (!State().collectEnable || settings == nullptr || settings->IsIgnored(modulePath)) {
        return;
    }
    auto context = MakeRef<TextCollectContext>();
    for (GameObject* entry : collectEntries) {
        if (entry != nullptr && entry->IsAlive()) {
            context->collectEntries.emplace_back(entry);
        }
    }
    for (GameObject* entry : settings->staticCollectEntriesGo()) {
        context->collectEntries.emplace_back(entry);
    }
    context->modulePath = std::string(modulePath);
    context->screenshotType = autoMode ? ScreenshotType::Auto : ScreenshotType::Manual;
    if (auto* service = GetService<TextCollectService>()) {
        service->Run(context.Get());
    }
}

// The result stays unset when the locator has no service, as before the first StartUp or after
// ShutDownNow.
Ref<ImageDataItem> TranslationCollectController::CaptureScreenshot(std::string_view modulePath,
                                                                   ScreenshotType screenshotType) {
    auto context = MakeRef<ImageCollectContext>();
    context->modulePath = std::string(modulePath);
    context->screenshotType = screenshotType;
    if (auto* service = GetService<ImageCollectService>()) {
        service->Run(context.Get());
    }
    return context->result;
}

// Returns one line per version, latest access first, at most maxCount lines: five rows and a
// maxCount of 2 give two lines. The table itself is sorted, so its row indices change.
std::string TranslationCollectController::GetVersionHistory(uint32_t maxCount) {
    VersionDataTable* table = cacheDB()->versionTable();
    if (table == nullptr) {
        return {};
    }
    table->SortRowData(QKSimpleDatabase::RowComparison(
        [](QKSimpleDatabase::SimpleDataTableRow* a, QKSimpleDatabase::SimpleDataTableRow* b) {
            std::string x = a->GetString("lastAccessTime").value_or("");
            std::string y = b->GetString("lastAccessTime").value_or("");
            // Reversed on purpose for a descending order: "b" against "a" gives -1. Times are
            // compared as text, and a row without one counts as "" and goes last.
            return y < x ? -1 : (x < y ? 1 : 0);
        }));
    std::string lines;
    uint32_t count = std::min<uint32_t>(static_cast<uint32_t>(table->RowCount()), maxCount);
    for (uint32_t i = 0; i < count; ++i) {
        auto* row = dynamic_cast<VersionDataTableRow*>(table->GetRowData(static_cast<int32_t>(i)));
        if (row != nullptr) {
            lines += (i == 0 ? "" : "\n") + row->historyInfo();
        }
    }
    return lines;
}

void TranslationCollectController::OnUpdate() {
    if (!State().collectEnable) {
        return;
    }
    AutoSaveData();
    Report(ReportIntervalSeconds);
}

void TranslationCollectController::AutoSaveData() {
    ControllerState& state = State();
    // A delay of zero or less saves on every update.
    if (state._autoSaveDelaySeconds <= 0.0f) {
        cacheDB()->SaveAll(true);
        return;
    }
    float now = Time::time();
    // With a delay of 5 and a last save at 100, an update at 104 does nothing and one at 105 saves
    // and restarts the count.
    if (now - state._lastSaveTime >= state._autoSaveDelaySeconds) {
        cacheDB()->SaveAll(true);
        state._lastSaveTime = now;
    }
}

void TranslationCollectController::Report(float interval) {
    ControllerState& state = State();
    float now = Time::time();
    if (!state.reportEnable || now - state._lastReportTime < interval) {
        return;
    }
    // Set before the lookup, so an empty or failed report also waits a full interval before the
    // next try.
    state._lastReportTime = now;
    auto [found, image, texts] = cacheDB()->GetReportableData();
    if (found) {
        ReportInternal(image.Get(), texts, UploadType::All);
    }
}

// Sends one screenshot and its texts in order: check, upload, text report. Each step reads the
// shared image item, and the upload needs the address that the check obtained. A failed step
// returns before any row is marked.
void TranslationCollectController::ReportInternal(
    ImageDataTableRow* imageRow, const std::vector<Ref<TextDataTableRow>>& textRows,
    UploadType uploadType) {
    if (imageRow == nullptr) {
        return;
    }
    // Holds a reference so the row outlives the requests and is still there for the update at the
    // end.
    Ref<ImageDataTableRow> keptRow(imageRow);
    Ref<ImageDataItem> image = imageRow->ToDataItem<ImageDataItem>();
    auto flags = static_cast<int32_t>(uploadType);
    // The upload type is tested bit by bit: ImageOnly skips the text report and leaves the text
    // rows unmarked, while All runs both parts.
    bool withImage = (flags & static_cast<int32_t>(UploadType::ImageOnly)) != 0;
    bool withText = (flags & static_cast<int32_t>(UploadType::TextOnly)) != 0;
    const char* flagName = uploadType == UploadType::All         ? "All"
                           : uploadType == UploadType::ImageOnly ? "ImageOnly"
                           : uploadType == UploadType::TextOnly  ? "TextOnly"
                                                                 : "None";
    U::Print("[ReportInternal] Start: imagePath = " + image->name + ", uploadType = " + flagName);
    const std::string& tag = State().productTag;
    const std::string& version = State().version;
    if (withImage) {
        auto check = MakeRef<CheckImageContext>(tag, version);
        check->imageDataItem = image;
        if (auto* service = GetService<CheckImage>()) {
            service->Run(check.Get());
        }
        if (check->FailedProcess("CheckImage")) {
            return;
        }
        auto put = MakeRef<UploadImageContext>(tag, version);
        put->imageDataItem = image;
        if (auto* service = GetService<UploadImage>()) {
            service->Run(put.Get());
        }
        if (put->FailedProcess("UploadImage")) {
            return;
        }
    }
    if (withText) {
        auto report = MakeRef<UploadTextContext>(tag, version);
        report->imageDataItem = image;
        for (const Ref<TextDataTableRow>& row : textRows) {
            report->textDataItems.push_back(row->ToDataItem<TextDataItem>());
        }
        if (auto* service = GetService<UploadText>()) {
            service->Run(report.Get());
        }
        if (report->FailedProcess("UploadText")) {
            return;
        }
    }
    CacheDatabase* cache = cacheDB();
    if (withImage) {
        // The download address is saved with the status, since the item it was read into is only a
        // local copy of the row.
        cache->imageTable()->UpdateData(imageRow,
                                        {{"status", "2"}, {"downloadUrl", image->downloadUrl}});
    }
    if (withText) {
        for (const Ref<TextDataTableRow>& row : textRows) {
            cache->textTable()->UpdateData(row.Get(), {{"status", "2"}});
        }
    }
    U::Print("[ReportInternal] End: imagePath = " + image->name);
}

// One failed request turns reporting off. A later success cannot turn it back on, because the
// check above the assignment returns first; only StartUp does.
void TranslationCollectController::RefreshReportStatus(HttpServiceContext* context) {
    if (context == nullptr || !State().reportEnable) {
        return;
    }
    State().reportEnable = context->succeed();
    U::ShowNotifyBox(context->errorMessage, {});
}

void TranslationCollectController::UnregisterCollectBridge() {
    U::SetCollectBridge(nullptr);
}

void TranslationCollectController::UnregisterServices() {
    State()._serviceLocator.Clear();
}

// Ends the collection when its engine object is destroyed, and drops the settings too, which an
// ordinary shut-down keeps.
void TranslationCollectController::OnEngineDestroyed() {
    ShutDownNow();
    U::SetSettings(nullptr);
}

// The engine ---------------------------------------------------------------------------------

Handle<TranslationCollectEngine> TranslationCollectEngine::_collectEngine;

void TranslationCollectEngine::Describe(TypeBuilder<TranslationCollectEngine>& type) {
    type.Base<Behaviour>()
        .Property("collectEngine", &TranslationCollectEngine::collectEngine, Script)
        .Method("StartEngine", &TranslationCollectEngine::StartEngine, Script)
        .Method("StopEngine", &TranslationCollectEngine::StopEngine, Script);
}

void TranslationCollectEngine::ResetClassState() {
    _collectEngine = nullptr;
}

// Reading this creates the engine when there is none, also from a script. Its object is placed
// under the root that survives scene loads, so collection continues across scenes.
TranslationCollectEngine* TranslationCollectEngine::collectEngine() {
    if (!_collectEngine) {
        Ref<GameObject> object = GameObject::Create("TranslationCollectEngine");
        _collectEngine = object->AddComponent<TranslationCollectEngine>();
        DontDestroyOnLoadRoot::Add(object.Get());
    }
    return _collectEngine.TryGet();
}

void TranslationCollectEngine::StartEngine() {
    if (TranslationCollectEngine* engine = collectEngine()) {
        engine->gameObject()->SetActive(true);
        engine->SetEnabled(true);
    }
}

// Reads the handle directly, because collectEngine() would create an engine only to stop it. The
// object is switched off, not destroyed, and the cleared handle makes the next start create a new
// one.
void TranslationCollectEngine::StopEngine() {
    if (TranslationCollectEngine* engine = _collectEngine.TryGet()) {
        engine->SetEnabled(false);
        engine->gameObject()->SetActive(false);
    }
    _collectEngine = nullptr;
}

void TranslationCollectEngine::Update() {
    TranslationCollectController::OnUpdate();
}

void TranslationCollectEngine::OnDestroy() {
    // An engine that was stopped and forgotten may go long after a newer one started: only the
    // current one ends the collection.
    if (_collectEngine.TryGet() == this) {
        TranslationCollectController::OnEngineDestroyed();
    }
}

} // namespace Vantor::QKTranslationCollector
