#include "locqa/collector/CollectServices.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/core/Number.h"
#include "engine/core/Text.h"
#include "engine/gfx/Texture2D.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "locqa/collector/TranslationCollectController.h"
#include "locqa/collector/TranslationCollectSettings.h"
#include "locqa/collector/TranslationCollectUtils.h"
#include "shell/helpers/CommonUtil.h"
#include "toolkit/EngineExtensions.h"
#include "toolkit/SceneExtensions.h"

namespace Vantor::QKTranslationCollector {

using QKToolKit::Utilities::EngineExtensions;
using QKToolKit::Utilities::SceneExtensions;
using U = TranslationCollectUtils;

namespace {

bool IsBlank(std::string_view text) {
    for (char c : text) {
        if (!std::isspace(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return true;
}

} // namespace

void TextCollectContext::Describe(TypeBuilder<TextCollectContext>& type) {
    type.Base<Object>()
        .Constructor<>(Script)
        .Field("collectEntries", &TextCollectContext::collectEntries, Script)
        .Field("modulePath", &TextCollectContext::modulePath, Script)
        .Field("screenshotType", &TextCollectContext::screenshotType, Script);
}

void ImageCollectContext::Describe(TypeBuilder<ImageCollectContext>& type) {
    type.Base<Object>()
        .Constructor<>(Script)
        .Field("modulePath", &ImageCollectContext::modulePath, Script)
        .Field("screenshotType", &ImageCollectContext::screenshotType, Script)
        .Field("result", &ImageCollectContext::result, Script);
}

void TextCollectService::Describe(TypeBuilder<TextCollectService>& type) {
    type.Base<Object>().Implements<IService>().Constructor<>(Script);
}

Ref<TextDataItem> TextCollectService::MakeTextItem(Component& text,
                                                   const TextCollectContext& context) {
    ITranslationCollectBridge* bridge = U::CollectBridge();
    auto item = MakeRef<TextDataItem>();
    item->productTag = TranslationCollectController::productTag();
    item->version = TranslationCollectController::version();
    item->textContentUncleaned = bridge->GetTextContent(&text);
    item->textContent = bridge->CleanTextContent(item->textContentUncleaned);
    Transform* node = text.gameObject()->transform();
    TranslationCollectSettings* settings = U::Settings();
    Transform* start = settings ? settings->transformPathStartPointTrans() : nullptr;
    item->transformPath = SceneExtensions::GetTransformPath(
        *node, start != nullptr && node != start && node->IsChildOf(start) ? start : nullptr);
    item->modulePath = context.modulePath;
    item->textKey = bridge->GetTextKey(&text);
    if (auto* rect = dynamic_cast<RectTransform*>(node)) {
        item->textPosition = SceneExtensions::GetScreenPos(*rect);
        item->textSize = SceneExtensions::GetScreenSize(*rect);
        item->uiRectWorld = SceneExtensions::GetUIRect(*rect, false, false);
    }
    return item;
}

std::vector<Ref<TextDataItem>>
TextCollectService::CollectTextItems(const TextCollectContext& context) {
    std::vector<Ref<TextDataItem>> items;
    ITranslationCollectBridge* bridge = U::CollectBridge();
    CacheDatabase* cache = TranslationCollectController::cacheDB();
    if (bridge == nullptr) {
        return items;
    }
    // The screen is read at every scan: a resize since the last one must not drop texts.
    Rect screen = U::FullScreenRect();
    std::vector<Component*> texts;
    for (const Handle<GameObject>& entry : context.collectEntries) {
        GameObject* root = entry.TryGet();
        if (root == nullptr) {
            continue;
        }
        texts.clear();
        root->GetComponentsInChildren(TypeOf<Text>(), false, texts);
        for (Component* component : texts) {
            auto* text = dynamic_cast<Text*>(component);
            if (text == nullptr || !text->isActiveAndEnabled() || bridge->IsCulled(text)) {
                continue;
            }
            std::string clean = bridge->CleanTextContent(bridge->GetTextContent(text));
            if (IsBlank(clean) || !EngineExtensions::ContainsChinese(clean)) {
                continue;
            }
            Ref<TextDataItem> item = MakeTextItem(*text, context);
            Rect onScreen(item->textPosition.x, item->textPosition.y, item->textSize.x,
                          item->textSize.y);
            if (!onScreen.Overlaps(screen, true)) {
                continue;
            }
            if (cache != nullptr && cache->GetPreviewImage(item.Get()) != nullptr) {
                continue;
            }
            items.push_back(item);
        }
    }
    std::vector<std::tuple<std::string, std::string>> pairs;
    for (const Ref<TextDataItem>& item : items) {
        pairs.emplace_back(item->textContentUncleaned, item->textKey);
    }
    if (auto corrected = U::QueryRawText(pairs)) {
        for (const Ref<TextDataItem>& item : items) {
            if (const RawText* raw = corrected->Find(item->textContentUncleaned)) {
                item->textKey = std::get<0>(*raw);
            }
        }
    }
    return items;
}

void TextCollectService::Run(Object* given) {
    auto* context = dynamic_cast<TextCollectContext*>(given);
    if (context == nullptr) {
        throw ArgumentError("TextCollectService runs on a TextCollectContext");
    }
    Ref<TextCollectContext> kept(context);
    std::vector<Ref<TextDataItem>> items = CollectTextItems(*context);
    if (items.empty()) {
        return;
    }
    Ref<ImageDataItem> image = TranslationCollectController::CaptureScreenshot(
        context->modulePath, context->screenshotType);
    if (!image || image->name.empty() || !image->filePath()) {
        return;
    }
    for (const Ref<TextDataItem>& item : items) {
        item->previewImage = image->name;
    }
    CacheDatabase* cache = TranslationCollectController::cacheDB();
    if (cache->AddTextToCacheDB(items, image.Get())) {
        U::ShowNotifyTips("文本采集成功");
    } else {
        U::ShowNotifyTips(context->modulePath + " 的自动截图不能超过一张");
    }
}

void ImageCollectService::Describe(TypeBuilder<ImageCollectService>& type) {
    type.Base<Object>().Implements<IService>().Constructor<>(Script);
}

std::string ImageCollectService::MakeImageFileName(const ImageCollectContext& context) const {
    std::string module = Replace(Replace(context.modulePath, "\\", "/"), "/", ".");
    return module + "-" + DateTime::Now().ToString("yyyyMMddHHmmssfff") + ".jpg";
}

void ImageCollectService::Run(Object* given) {
    auto* context = dynamic_cast<ImageCollectContext*>(given);
    if (context == nullptr) {
        throw ArgumentError("ImageCollectService runs on an ImageCollectContext");
    }
    Ref<ImageCollectContext> kept(context);
    std::string name = MakeImageFileName(*context);
    Rect screen = U::FullScreenRect();
    std::vector<Camera*> cameras = U::AllCameras();
    Ref<Texture2D> picture = CommonUtil::ScreenCaptureByCamera(
        static_cast<int>(screen.width), static_cast<int>(screen.height), screen, cameras,
        std::nullopt, false, 24, 1.0f);
    std::optional<std::string> path;
    if (picture) {
        path = U::GetPreviewImagePath(name, TranslationCollectController::version());
    }
    if (path) {
        SceneExtensions::SaveTexture2D(picture.Get(), *path, 100);
    }
    auto item = MakeRef<ImageDataItem>();
    item->productTag = TranslationCollectController::productTag();
    item->version = TranslationCollectController::version();
    item->modulePath = context->modulePath;
    item->screenshotType = context->screenshotType;
    item->name = path ? path->substr(path->rfind('/') + 1) : std::string();
    item->screenshotTime = DateTime::Now();
    context->result = item;
}

} // namespace Vantor::QKTranslationCollector
