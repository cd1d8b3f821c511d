/*
 * Loads the string table once, shares it through a static reference and turns keys into texts.
 * `Reload` queues callbacks until the load completes, then the table builds its lookup map from
 * the two parallel lists. A lookup goes through the source-text map first and the text map second,
 * falling back to the key at either stage. `Reset` drops the shared state so that a restart can
 * load again.
 */
#include "shell/text/Strings.h"

#include <exception>

#include "content/lua/BundleManager.h"
#include "content/resources/LoadOperation.h"
#include "content/resources/ResourceManager.h"
#include "engine/asset/TextAsset.h"
#include "engine/reflect/JsonValue.h"
#include "engine/reflect/TypeBuilder.h"
#include "shell/core/Logger.h"

namespace Vantor {

Ref<Strings> Strings::s_Instance;
Ref<LoadAssetOperation> Strings::stringsLoadOp;

namespace {

/// The callbacks of the `Reload` calls made while the one load runs.
std::vector<Callback<void()>> s_Waiting;
bool s_Loading = false;

} // namespace

std::function<std::optional<std::string>(std::string_view)> Strings::sourceMapReader =
    [](std::string_view path) -> std::optional<std::string> {
    // The map travels with the scripts: the basic Lua bundle first, then the main one.
    Ref<TextAsset> text = BundleManager::GetTextAsset(path);
    if (!text) {
        return std::nullopt;
    }
    return std::string(text->text());
};

void Strings::Describe(TypeBuilder<Strings>& type) {
    type.Base<DataAsset>()
        .Constructor()
        .Field("Keys", &Strings::Keys, Stored | Script)
        .Field("Values", &Strings::Values, Stored | Script)
        .Property("Instance", &Strings::Instance, Script)
        .Method("Reload", &Strings::Reload, Script)
        .Method("Get", &Strings::Get, Script)
        .Method("ConvertCNKey", &Strings::ConvertCNKey, Script)
        .Method("UpdateData", &Strings::UpdateData, Script)
        .Method("SortingData", &Strings::SortingData, Script);
}

Strings* Strings::Instance() {
    if (!s_Instance) {
        ZQ_LOG_ERROR_CALL(Logger::LogError("[Strings] Strings not loaded yet!"));
        return nullptr;
    }
    return s_Instance.Get();
}

void Strings::Reload(Callback<void()> callback) {
    if (s_Instance) {
        // Rebuilt even though the table is loaded, so that changes made directly to `Keys` or
        // `Values` take effect.
        s_Instance->UpdateMap();
        callback();
        return;
    }
    // Queued before the load is requested, so the first caller is served by the same loop as those
    // who join later.
    s_Waiting.push_back(std::move(callback));
    if (s_Loading) {
        return; // Every waiting callback runs when the load completes.
    }
    s_Loading = true;
    try {
        stringsLoadOp = ResourceManager::LoadAssetAsync(
            ASSET_PATH, &TypeOf<Strings>(), Callback<void(Object*)>([](Object* asset) {
                // Cleared before the callbacks run, so one that calls `Reload` after a failed load
                // can start a new one.
                s_Loading = false; // A load without a table may be tried again.
                if (auto* loaded = dynamic_cast<Strings*>(asset)) {
                    s_Instance = loaded;
                    s_Instance->UpdateMap();
                } else {
                    ZQ_LOG_ERROR_CALL(Logger::LogError("[Strings] no string table at " +
                                                       std::string(ASSET_PATH)));
                }
                // The list is moved out first because a callback may call `Reload` and append to
                // `s_Waiting`, which would invalidate a loop running over it.
                std::vector<Callback<void()>> waiting = std::move(s_Waiting);
                s_Waiting.clear();
                for (const Callback<void()>& done : waiting) {
                    done();
                }
            }));
    } catch (...) {
        // Nothing started: the next call tries again.
        s_Loading = false;
        // The queued callbacks are dropped without being run; the caller learns of the failure
        // from the exception.
        s_Waiting.clear();
        throw;
    }
    if (stringsLoadOp) {
        stringsLoadOp->Preserve();
    }
}

void Strings::Reset() {
    // Callbacks still waiting are discarded, not called.
    s_Waiting.clear();
    s_Loading = false;
    s_Instance.Reset();
    stringsLoadOp.Reset();
}

std::string Strings::ConvertCNKey(std::string_view key) {
    // An empty map means nothing has been read yet, so each lookup tries again until entries
    // arrive; after that this table does not read the source again.
    if (m_SourceMap.empty() && sourceMapReader) {
        std::optional<std::string> text;
        try {
            text = sourceMapReader(SOURCE_MAP_PATH);
            if (text && !text->empty()) {
                JsonValue json = JsonValue::Parse(*text, SOURCE_MAP_PATH);
                const JsonValue* list = json.IsObject() ? json.Find("list") : nullptr;
                // A document of the wrong shape gives an empty range, so it adds no entries and
                // raises no error here.
                for (const JsonValue& entry :
                     list && list->IsArray() ? list->Items() : std::span<const JsonValue>{}) {
                    const JsonValue* cn = entry.IsObject() ? entry.Find("cnStr") : nullptr;
                    const JsonValue* mapped = entry.IsObject() ? entry.Find("keyStr") : nullptr;
                    if (cn && mapped && cn->IsString() && mapped->IsString()) {
                        // A repeated source text takes its last key, whereas `UpdateMap` keeps the
                        // first text of a repeated key.
                        m_SourceMap[cn->AsString()] = mapped->AsString();
                    }
                }
            }
        } catch (const std::exception&) {
            // Bad content must not stop the texts: the keys show as they are.
            Logger::LogException(std::current_exception());
        }
    }
    auto found = m_SourceMap.find(std::string(key));
    return found != m_SourceMap.end() ? found->second : std::string(key);
}

std::string Strings::Get(std::string_view key) {
    std::string converted = ConvertCNKey(key);
    auto found = Map.find(converted);
    // If "确定" maps to "btn_ok" and that key has the text "OK", the result is "OK"; without a text
    // it is "btn_ok", not the source text.
    return found != Map.end() ? found->second : converted;
}

void Strings::UpdateData(std::vector<std::string> keys, std::vector<std::string> values) {
    Keys = std::move(keys);
    Values = std::move(values);
    UpdateMap();
}

void Strings::UpdateMap() {
    // Needed because `emplace` leaves existing entries alone: without it, old texts would survive
    // a rebuild.
    Map.clear();
    Map.reserve(Keys.size());
    // Keys {a, a, b} with values {x, y} give only a = x: the second a is ignored, and the loop
    // stops before b.
    for (size_t i = 0; i < Keys.size() && i < Values.size(); ++i) {
        Map.emplace(Keys[i], Values[i]);
    }
}

} // namespace Vantor
