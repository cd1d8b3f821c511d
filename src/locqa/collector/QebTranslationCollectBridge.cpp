/*
 * Connects the collector to the game: lookups go to the configuration, string table, resources and
 * interface components, and notices go out through Lua functions. Each lookup has a quiet
 * fallback, such as an empty string, the key itself or null, so callers need not check whether the
 * game's singletons exist yet. GetTextKey builds on GetString, and both notice methods build on
 * FindLuaFunction.
 */
#include "locqa/collector/QebTranslationCollectBridge.h"

#include "content/lua/LuaManager.h"
#include "engine/asset/Resources.h"
#include "engine/canvas/Text.h"
#include "engine/core/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/script/LuaState.h"
#include "engine/script/LuaValue.h"
#include "shell/config/AppConfig.h"
#include "shell/text/Strings.h"
#include "ui/UIText.h"

namespace Vantor::QKTranslationCollector {

void QebTranslationCollectBridge::Describe(TypeBuilder<QebTranslationCollectBridge>& type) {
    type.Base<Object>().Implements<ITranslationCollectBridge>().Constructor<>(Script);
}

std::string QebTranslationCollectBridge::ProductCode() const {
    AppConfig* config = AppConfig::Instance();
    return config ? config->ProductCode() : std::string();
}

Ref<Object> QebTranslationCollectBridge::LoadAsset(std::string_view path, const TypeInfo* type,
                                                   Object*) {
    Ref<Object> asset = Resources::Load(path, type);
    // An asset of another class counts as not found, so a caller that gave a type can cast the
    // result to it. With a null type the class is not checked.
    if (!asset || (type != nullptr && !asset->GetType().IsA(*type))) {
        return nullptr;
    }
    return asset;
}

std::string QebTranslationCollectBridge::GetString(std::string_view key) {
    Strings* strings = Strings::Instance();
    return strings ? strings->Get(key) : std::string(key);
}

// A component that is not a Graphic counts as not culled.
bool QebTranslationCollectBridge::IsCulled(Component* component) {
    auto* graphic = dynamic_cast<Graphic*>(component);
    return graphic != nullptr && graphic->IsCulled();
}

std::string QebTranslationCollectBridge::GetTextContent(Component* component) {
    auto* text = dynamic_cast<Text*>(component);
    return text ? text->text() : std::string();
}

// Gives the text without tags and line breaks: "a<b>x</b>" becomes "ax". A "<" with no ">" after
// it on its line is kept as text, so "1 < 2" stays whole.
std::string QebTranslationCollectBridge::CleanTextContent(std::string_view text) {
    // Markup tags as "<.*?>" finds them: the shortest run from "<" to ">" on one line.
    std::string bare;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            size_t close = text.find_first_of(">\n", i + 1);
            if (close != std::string_view::npos && text[close] == '>') {
                // The loop's own ++i then steps past the ">".
                i = close;
                continue;
            }
        }
        bare += text[i];
    }
    // "\r\n" goes first; removing "\n" first would leave the "\r" behind.
    return Replace(Replace(bare, "\r\n", ""), "\n", "");
}

// Gives the key only when it really leads to a string; otherwise the result is empty.
std::string QebTranslationCollectBridge::GetTextKey(Component* text) {
    auto* uiText = dynamic_cast<UIText*>(text);
    if (uiText == nullptr) {
        return {};
    }
    std::string key = uiText->TextKey();
    for (char16_t unit : ToUtf16(key)) {
        // A key holding a Chinese character in this range is taken as literal text, not as a key.
        if (unit >= 0x4E00 && unit <= 0x9FA5) {
            return {};
        }
    }
    // GetString gives back the key itself when there is no string table, so every key is then
    // reported as empty.
    return GetString(key) == key ? std::string() : key;
}

std::optional<ScriptValue> QebTranslationCollectBridge::FindLuaFunction(std::string_view path) {
    LuaState* lua = LuaManager::LuaEnv();
    if (lua == nullptr || !lua->IsOpen()) {
        return std::nullopt;
    }
    std::vector<std::string> parts = Split(path, '.');
    LuaTable table = lua->Globals();
    // Walks all parts but the last as tables: "A.B" opens table A and leaves B for the lookup
    // below. A missing table ends the walk early.
    for (size_t i = 0; i + 1 < parts.size() && table; ++i) {
        table = table.GetTable(parts[i]);
    }
    if (!table) {
        return std::nullopt;
    }
    ScriptValue function = table.Get(parts.back());
    if (function.Type() != ScriptType::Function) {
        return std::nullopt;
    }
    return function;
}

// An empty text or a missing Lua function shows nothing, and the callback is then not called from
// here.
void QebTranslationCollectBridge::ShowNotifyBox(std::string_view text,
                                                const Callback<void(bool)>& callback) {
    if (text.empty()) {
        return;
    }
    if (auto function = FindLuaFunction("TranslationCollectManager.ShowNotifyBox")) {
        CallScript(*function, std::string(text), callback);
    }
}

void QebTranslationCollectBridge::ShowNotifyTips(std::string_view text) {
    if (text.empty()) {
        return;
    }
    if (auto function = FindLuaFunction("TranslationCollectManager.ShowNotifyTips")) {
        CallScript(*function, std::string(text));
    }
}

} // namespace Vantor::QKTranslationCollector
