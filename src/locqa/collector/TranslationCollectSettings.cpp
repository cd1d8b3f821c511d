/*
 * Registers the collector's settings for storage and scripts, and turns their plain text into
 * answers: names become scene objects, and module paths are tested against the ignore lists. Only
 * the start point is remembered between calls; the static entries and ignore lists are read
 * afresh, so edits to them count from the next call.
 */
#include "locqa/collector/TranslationCollectSettings.h"

#include "engine/core/StringComparison.h"
#include "engine/core/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace Vantor::QKTranslationCollector {

void TranslationCollectSettings::Describe(TypeBuilder<TranslationCollectSettings>& type) {
    using S = TranslationCollectSettings;
    // The two properties are computed from the stored names, so they are offered to scripts but
    // not stored.
    type.Base<DataAsset>()
        .Field("transformPathStartPoint", &S::transformPathStartPoint, Stored | Script)
        .Field("staticCollectEntries", &S::staticCollectEntries, Stored | Script)
        .Field("ignoreModules", &S::ignoreModules, Stored | Script)
        .Field("ignoreDirectories", &S::ignoreDirectories, Stored | Script)
        .Field("autoSaveDelaySeconds", &S::autoSaveDelaySeconds, Stored | Script)
        .Field("autoScreenshotEnable", &S::autoScreenshotEnable, Stored | Script)
        .Property("transformPathStartPointGo", &S::transformPathStartPointGo, Script)
        .Property("staticCollectEntriesGo", &S::staticCollectEntriesGo, Script)
        .Method("IsIgnored", &S::IsIgnored, Script);
}

GameObject* TranslationCollectSettings::transformPathStartPointGo() {
    // A name that finds nothing is searched for again on the next call. While a found object is
    // held, a changed name is not looked up.
    if (!m_StartPoint && !transformPathStartPoint.empty()) {
        m_StartPoint = GameObject::Find(transformPathStartPoint);
    }
    return m_StartPoint.TryGet();
}

Transform* TranslationCollectSettings::transformPathStartPointTrans() {
    GameObject* start = transformPathStartPointGo();
    return start ? start->transform() : nullptr;
}

std::vector<GameObject*> TranslationCollectSettings::staticCollectEntriesGo() const {
    std::vector<GameObject*> found;
    for (const std::string& entry : staticCollectEntries) {
        // Entries that are empty or find nothing are skipped; two entries naming one object add it
        // twice.
        if (GameObject* object = entry.empty() ? nullptr : GameObject::Find(entry)) {
            found.push_back(object);
        }
    }
    return found;
}

bool TranslationCollectSettings::IsIgnored(std::string_view modulePath) const {
    if (modulePath.empty()) {
        return true;
    }
    std::string path = Replace(modulePath, "\\", "/");
    for (const std::string& module : ignoreModules) {
        if (StringsEqual(Replace(module, "\\", "/"), path, StringComparison::OrdinalIgnoreCase)) {
            return true;
        }
    }
    // Folders are read with slashes too: an entry written with backslashes would otherwise
    // never match a path, whose backslashes have become slashes.
    for (const std::string& directory : ignoreDirectories) {
        // The match is by characters, not whole folder names: "UI/Shop" covers "ui/shop/Main" and
        // also "UI/Shopping", while "UI/Shop/" covers only the first.
        std::string prefix = Replace(directory, "\\", "/");
        if (prefix.size() <= path.size() &&
            StringsEqual(std::string_view(path).substr(0, prefix.size()), prefix,
                         StringComparison::OrdinalIgnoreCase)) {
            return true;
        }
    }
    return false;
}

} // namespace Vantor::QKTranslationCollector
