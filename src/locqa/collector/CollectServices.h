#pragma once

#include <string>
#include <vector>

#include "engine/reflect/Handle.h"
#include "locqa/collector/CacheDataItems.h"
#include "locqa/collector/HttpService.h"

namespace Vantor {
class Component;
class GameObject;
} // namespace Vantor

namespace Vantor::QKTranslationCollector {

/// What a scan searches and how its screenshot counts.
class TextCollectContext : public Object {
public:
    static void Describe(TypeBuilder<TextCollectContext>& type);
    std::vector<Handle<GameObject>> collectEntries;
    std::string modulePath;
    ScreenshotType screenshotType = ScreenshotType::Unknown;
};

class ImageCollectContext : public Object {
public:
    static void Describe(TypeBuilder<ImageCollectContext>& type);
    std::string modulePath;
    ScreenshotType screenshotType = ScreenshotType::Unknown;
    Ref<ImageDataItem> result; ///< Set by the service.
};

/// Finds the visible Chinese texts of a scan, takes the module's screenshot and stores both.
class TextCollectService : public Object, public IService {
public:
    static void Describe(TypeBuilder<TextCollectService>& type);
    void Run(Object* context) override;

    /// The scan's new texts, in hierarchy order: visible, on screen and not yet cached.
    static std::vector<Ref<TextDataItem>> CollectTextItems(const TextCollectContext& context);
    static Ref<TextDataItem> MakeTextItem(Component& text, const TextCollectContext& context);
};

/// Captures the whole screen from every camera and saves it as a JPEG in the version's folder.
class ImageCollectService : public Object, public IService {
public:
    static void Describe(TypeBuilder<ImageCollectService>& type);
    void Run(Object* context) override;
    /// The module path with its slashes as full stops, "-", the local time and ".jpg".
    virtual std::string MakeImageFileName(const ImageCollectContext& context) const;
};

} // namespace Vantor::QKTranslationCollector
