#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/reflect/Registry.h"

namespace Vantor::QKTranslationCollector {

/// How a screenshot was taken.
enum class ScreenshotType : int32_t { Unknown = 0, Auto = 1, Manual = 2 };
void Describe(TypeBuilder<ScreenshotType>& type);

/// Where a cached row stands with the server.
enum class CacheDataStatus : int32_t { Unknown = 0, WaitingForUpload = 1, Uploaded = 2 };
void Describe(TypeBuilder<CacheDataStatus>& type);

/// What every record of the collector carries: the build's product code and the collected
/// version.
class DataItemBase : public Object {
public:
    static void Describe(TypeBuilder<DataItemBase>& type);

    std::string productTag;
    std::string version;
};

/// A version that has been collected.
class VersionDataItem : public DataItemBase {
public:
    static void Describe(TypeBuilder<VersionDataItem>& type);

    std::string description;
    DateTime createTime;     ///< Local time.
    DateTime lastAccessTime; ///< Local time.
};

/// A screenshot of one interface module.
class ImageDataItem : public DataItemBase {
public:
    static void Describe(TypeBuilder<ImageDataItem>& type);

    std::string modulePath;
    std::string name; ///< The file's name.
    ScreenshotType screenshotType = ScreenshotType::Unknown;
    DateTime screenshotTime;
    std::string uploadUrl; ///< The pre-signed address the file is put to; never stored.
    std::string downloadUrl;

    /// The file in the version's folder of the cache; absent without a version.
    std::optional<std::string> filePath() const;
    const std::string& previewImage() const { return name; }
};

/// A text seen on a screenshot.
class TextDataItem : public DataItemBase {
public:
    static void Describe(TypeBuilder<TextDataItem>& type);

    std::string textContentUncleaned; ///< As displayed.
    std::string textContent;          ///< Without markup and line breaks.
    std::string transformPath;
    std::string modulePath;
    std::string textKey; ///< The string table's key; empty when none.
    Vector2 textPosition;
    Vector2 textSize;
    std::string previewImage; ///< The name of the screenshot that shows it.
    std::vector<std::string> searchKeywords;
    Rect uiRectWorld; ///< In world interface coordinates; not stored.

    /// Base64 of `<String Name="key" Value="text"/>` with the string table's text for the key;
    /// empty without a key.
    std::string textTemplate() const;
};

} // namespace Vantor::QKTranslationCollector
