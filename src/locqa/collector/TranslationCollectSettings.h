#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Handle.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/GameObject.h"

namespace Vantor::QKTranslationCollector {

/// What the collector collects, set by designers: where text paths start, what every scan
/// searches, which modules are never scanned and how often the cache is saved.
class TranslationCollectSettings : public DataAsset {
public:
    static void Describe(TypeBuilder<TranslationCollectSettings>& type);

    /// Name or path of the object from which text paths are counted.
    std::string transformPathStartPoint;
    /// Names or paths of objects searched on every scan besides the script's.
    std::vector<std::string> staticCollectEntries;
    /// Module paths never scanned (case ignored, backslashes read as slashes).
    std::vector<std::string> ignoreModules;
    /// Module path prefixes never scanned (case ignored, backslashes read as slashes).
    std::vector<std::string> ignoreDirectories;
    /// Seconds between auto-saves; 0 or less saves every frame in which something changed.
    float autoSaveDelaySeconds = -2.0f;
    bool autoScreenshotEnable = false;

    /// The start-point object, looked up among active objects until found and kept while it
    /// lives; null when the name is empty or finds nothing.
    GameObject* transformPathStartPointGo();
    Transform* transformPathStartPointTrans();
    /// The objects found for `staticCollectEntries`, looked up on every read.
    std::vector<GameObject*> staticCollectEntriesGo() const;

    /// True for an empty path, a path an ignored module equals or one that starts with an
    /// ignored folder.
    bool IsIgnored(std::string_view modulePath) const;

private:
    Handle<GameObject> m_StartPoint;
};

} // namespace Vantor::QKTranslationCollector
