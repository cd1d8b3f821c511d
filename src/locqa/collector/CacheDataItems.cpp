/*
 * Describes the collector's records and enums to the reflection system, so that scripts can create
 * the concrete records and reach their fields by name. Each record registers the shared base first
 * and then adds its own members. Date-times pass through TranslationCollectUtils in both
 * directions, so scripts handle text while the C++ side keeps DateTime values. Two script
 * properties are worked out at each read instead of being stored: a screenshot's file path and a
 * text's encoded string table element.
 */
#include "locqa/collector/CacheDataItems.h"

#include "engine/core/Base64.h"
#include "engine/reflect/TypeBuilder.h"
#include "locqa/collector/TranslationCollectUtils.h"

namespace Vantor::QKTranslationCollector {

namespace {

/// The text as an XML attribute value in double quotes.
std::string XmlAttribute(std::string_view text) {
    // Each input character is looked at once, so the ampersands of the entities written here are
    // not escaped again. Apostrophes pass unchanged, which is valid only because the value stands
    // in double quotes. UTF-8 text survives the walk by bytes, since its multi-byte characters
    // contain none of the four escaped ones.
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

} // namespace

void Describe(TypeBuilder<ScreenshotType>& type) {
    type.Value("Unknown", ScreenshotType::Unknown)
        .Value("Auto", ScreenshotType::Auto)
        .Value("Manual", ScreenshotType::Manual);
}

void Describe(TypeBuilder<CacheDataStatus>& type) {
    type.Value("Unknown", CacheDataStatus::Unknown)
        .Value("WaitingForUpload", CacheDataStatus::WaitingForUpload)
        .Value("Uploaded", CacheDataStatus::Uploaded);
}

/// Date-times reach scripts as their stored text.
template <class T, DateTime T::*Field>
void TimeProperty(TypeBuilder<T>& type, std::string_view name) {
    // The member pointer is a template argument, not a parameter, so the two lambdas capture
    // nothing and the plus sign can turn them into plain function pointers.
    type.Property(
        name, +[](const T* item) { return TranslationCollectUtils::EncodeDateTime(item->*Field); },
        +[](T* item, const std::string& text) {
            item->*Field = TranslationCollectUtils::DecodeDateTime(text);
        },
        Script);
}

void DataItemBase::Describe(TypeBuilder<DataItemBase>& type) {
    type.Base<Object>()
        .Field("productTag", &DataItemBase::productTag, Script)
        .Field("version", &DataItemBase::version, Script);
}

void VersionDataItem::Describe(TypeBuilder<VersionDataItem>& type) {
    type.Base<DataItemBase>().Constructor<>(Script).Field("description",
                                                          &VersionDataItem::description, Script);
    TimeProperty<VersionDataItem, &VersionDataItem::createTime>(type, "createTime");
    TimeProperty<VersionDataItem, &VersionDataItem::lastAccessTime>(type, "lastAccessTime");
}

void ImageDataItem::Describe(TypeBuilder<ImageDataItem>& type) {
    using I = ImageDataItem;
    type.Base<DataItemBase>()
        .Constructor<>(Script)
        .Field("modulePath", &I::modulePath, Script)
        .Field("name", &I::name, Script)
        .Field("screenshotType", &I::screenshotType, Script)
        .Field("uploadUrl", &I::uploadUrl, Script)
        .Field("downloadUrl", &I::downloadUrl, Script)
        .Property("filePath", &I::filePath, Script)
        .Property("previewImage", &I::previewImage, Script);
    TimeProperty<I, &I::screenshotTime>(type, "screenshotTime");
}

std::optional<std::string> ImageDataItem::filePath() const {
    // Built from the current name and version, so changing either one changes the path at the next
    // read.
    return TranslationCollectUtils::GetPreviewImagePath(name, version);
}

void TextDataItem::Describe(TypeBuilder<TextDataItem>& type) {
    using I = TextDataItem;
    type.Base<DataItemBase>()
        .Constructor<>(Script)
        .Field("textContentUncleaned", &I::textContentUncleaned, Script)
        .Field("textContent", &I::textContent, Script)
        .Field("transformPath", &I::transformPath, Script)
        .Field("modulePath", &I::modulePath, Script)
        .Field("textKey", &I::textKey, Script)
        .Field("textPosition", &I::textPosition, Script)
        .Field("textSize", &I::textSize, Script)
        .Field("previewImage", &I::previewImage, Script)
        .Field("searchKeywords", &I::searchKeywords, Script)
        .Field("uiRectWorld", &I::uiRectWorld, Script)
        .Property("textTemplate", &I::textTemplate, Script);
}

std::string TextDataItem::textTemplate() const {
    if (textKey.empty()) {
        return {};
    }
    // Without a bridge the element is still produced, with the key and an empty Value, so an empty
    // result means that the record has no key. For key "ok" and text "A&B", the ampersand is
    // escaped before the element is put together and encoded.
    ITranslationCollectBridge* bridge = TranslationCollectUtils::CollectBridge();
    std::string text = bridge ? bridge->GetString(textKey) : std::string();
    std::string element =
        "<String Name=\"" + XmlAttribute(textKey) + "\" Value=\"" + XmlAttribute(text) + "\"/>";
    return Base64::Encode(std::string_view(element));
}

} // namespace Vantor::QKTranslationCollector
