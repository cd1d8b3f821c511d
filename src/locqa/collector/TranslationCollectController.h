#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/scene/Component.h"
#include "locqa/collector/CacheDatabase.h"
#include "locqa/collector/HttpService.h"
#include "locqa/collector/TranslationCollectBridge.h"

namespace Vantor {
class GameObject;
}

namespace Vantor::QKTranslationCollector {

/// What one report sends: the screenshot (its address asked for, then the file put), the texts,
/// or both.
enum class UploadType : int32_t { None = 0, ImageOnly = 1, TextOnly = 2, All = 255 };
void Describe(TypeBuilder<UploadType>& type);

/// The translation text collector, as the scripts drive it: collection starts and stops for a
/// version, scans gather an interface module's Chinese texts with a screenshot into the cache,
/// and while collection is on the engine object saves the cache and uploads the oldest waiting
/// screenshot with its texts every 2 seconds.
class TranslationCollectController {
public:
    static void Describe(TypeBuilder<TranslationCollectController>& type);
    static void ResetClassState();

    static constexpr float ReportIntervalSeconds = 2.0f;

    /// Verifies the version with the server and starts collecting it.
    static CodeResult StartUp(std::string_view targetVersion);
    /// Stops; with a callback, asks first while data waits for upload (code 3).
    static CodeResult ShutDown(const Callback<void(bool)>& confirmCallback);
    /// Collects the visible Chinese texts of the objects (and the settings' static entries)
    /// with a screenshot of the module.
    static void ScanText(const std::vector<GameObject*>& collectEntries,
                         std::string_view modulePath, bool autoMode);
    /// The most recently used versions, newest first, one a line.
    static std::string GetVersionHistory(uint32_t maxCount);

    static bool collectEnable();
    static bool reportEnable();
    static const std::string& productTag();
    static const std::string& version();
    static CacheDatabase* cacheDB();
    static bool autoScreenshotEnable();

    /// The shared instance of a registered service, or none.
    static IService* GetService(const TypeInfo* type);
    template <class T>
    static T* GetService() {
        return dynamic_cast<T*>(GetService(&TypeOf<T>()));
    }
    static Ref<ImageDataItem> CaptureScreenshot(std::string_view modulePath,
                                                ScreenshotType screenshotType);

    /// The engine's tick: auto-save, then a report when one is due.
    static void OnUpdate();
    static void AutoSaveData();
    static void Report(float interval);
    static void ReportInternal(ImageDataTableRow* imageRow,
                               const std::vector<Ref<TextDataTableRow>>& textRows,
                               UploadType uploadType);
    static void RefreshReportStatus(HttpServiceContext* context);
    static void UnregisterCollectBridge();
    static void UnregisterServices();
    /// The engine object went: shut down without asking and forget the settings.
    static void OnEngineDestroyed();

private:
    static void ShutDownNow();
};

/// The collector's per-frame tick, on a kept-alive object that collection switches on and off.
class TranslationCollectEngine : public Behaviour {
public:
    static void Describe(TypeBuilder<TranslationCollectEngine>& type);

    /// The current engine, made under the kept-alive root when there is none.
    static TranslationCollectEngine* collectEngine();
    static void StartEngine();
    static void StopEngine();
    static void ResetClassState();

private:
    void Update() override;
    void OnDestroy() override;

    static Handle<TranslationCollectEngine> _collectEngine;
};

} // namespace Vantor::QKTranslationCollector
