#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "engine/reflect/Callback.h"
#include "engine/reflect/Registry.h"

namespace Vantor {
class Camera;
class Component;
} // namespace Vantor

namespace Vantor::QKTranslationCollector {

/// A script operation's answer: 0 and an empty text when done, else a code and its notice.
using CodeResult = std::tuple<int32_t, std::string>;

/// What only the game knows, supplied to the collector: its product code, where the settings
/// live, how to read a text component and the string table, and how to show notices.
class ITranslationCollectBridge {
public:
    static void Describe(TypeBuilder<ITranslationCollectBridge>& type);
    virtual ~ITranslationCollectBridge() = default;

    virtual std::string ProductCode() const = 0;
    virtual std::string SettingsFilePath() const = 0;
    virtual CodeResult PostStartUp() = 0;
    virtual CodeResult PreShutDown() = 0;
    /// The asset at a path as that class, or nothing.
    virtual Ref<Object> LoadAsset(std::string_view path, const TypeInfo* type, Object* context) = 0;
    virtual std::string GetString(std::string_view key) = 0;
    virtual bool IsCulled(Component* component) = 0;
    virtual std::string GetTextContent(Component* component) = 0;
    virtual std::string CleanTextContent(std::string_view text) = 0;
    virtual std::string GetTextKey(Component* text) = 0;
    virtual void ShowNotifyBox(std::string_view text, const Callback<void(bool)>& callback) = 0;
    virtual void ShowNotifyTips(std::string_view text) = 0;
    virtual bool CameraSelector(Camera* camera) = 0;
};

} // namespace Vantor::QKTranslationCollector
