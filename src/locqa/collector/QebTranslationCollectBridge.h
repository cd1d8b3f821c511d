#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/reflect/ScriptFunction.h"
#include "locqa/collector/TranslationCollectBridge.h"

namespace Vantor::QKTranslationCollector {

/// The game's bridge: its product code and string table from the application configuration,
/// settings from the built-in resources, texts from the interface kit, and notices shown by the
/// game's Lua functions `TranslationCollectManager.ShowNotifyBox` and `ShowNotifyTips`.
class QebTranslationCollectBridge : public Object, public ITranslationCollectBridge {
public:
    static void Describe(TypeBuilder<QebTranslationCollectBridge>& type);

    static constexpr std::string_view SETTINGS_PATH =
        "Configs/TranslationCollect/TranslationCollectSettings";

    std::string ProductCode() const override;
    std::string SettingsFilePath() const override { return std::string(SETTINGS_PATH); }
    CodeResult PostStartUp() override { return {0, ""}; }
    CodeResult PreShutDown() override { return {0, ""}; }
    Ref<Object> LoadAsset(std::string_view path, const TypeInfo* type, Object* context) override;
    std::string GetString(std::string_view key) override;
    bool IsCulled(Component* component) override;
    std::string GetTextContent(Component* component) override;
    std::string CleanTextContent(std::string_view text) override;
    std::string GetTextKey(Component* text) override;
    void ShowNotifyBox(std::string_view text, const Callback<void(bool)>& callback) override;
    void ShowNotifyTips(std::string_view text) override;
    bool CameraSelector(Camera*) override { return true; }

    /// The Lua function at a dotted global path, or none.
    static std::optional<ScriptValue> FindLuaFunction(std::string_view path);
};

} // namespace Vantor::QKTranslationCollector
