/*
 * Holds the state the collector shares, namely the registered bridge, the version being collected
 * and the settings, together with the helpers built on it. Choosing cameras, resolving keys,
 * showing notices and loading the settings go through the bridge, and each of these has a defined
 * result when none is registered. A bridge must therefore be set before the settings can load on
 * demand or a notice can appear. The other helpers build cache paths and turn times and vectors
 * into text and back, with a fallback for text that can't be read.
 */
#include "locqa/collector/TranslationCollectUtils.h"

#include "engine/core/ClassState.h"
#include "engine/core/Log.h"
#include "engine/core/Number.h"
#include "engine/core/StringComparison.h"
#include "engine/core/Text.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Screen.h"
#include "engine/os/Application.h"
#include "engine/os/Digest.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/script/LuaValue.h"
#include "locqa/collector/QebTranslationCollectBridge.h"
#include "locqa/collector/TranslationCollectConst.h"
#include "locqa/collector/TranslationCollectSettings.h"
#include "toolkit/EngineExtensions.h"
#include "toolkit/SceneExtensions.h"

namespace Vantor::QKTranslationCollector {

using QKToolKit::Utilities::EngineExtensions;
using QKToolKit::Utilities::ErrorMessageLib;

namespace {

// Calls go through the raw `bridge` pointer while `bridgeObject` only owns, so the two must change
// together, as SetCollectBridge does.
struct SharedState {
    ITranslationCollectBridge* bridge = nullptr;
    Ref<Object> bridgeObject; ///< Keeps a registered bridge alive while it is registered.
    std::string version;
    Ref<TranslationCollectSettings> settings;
};

// Built on the first call, so code that runs during static initialization can use it whatever the
// order of the source files.
SharedState& State() {
    static SharedState state;
    return state;
}

std::string Slashed(std::string path) {
    return Replace(path, "\\", "/");
}

} // namespace

void Describe(TypeBuilder<ErrorMsgType>& type) {
    type.Value("Unknown", ErrorMsgType::Unknown)
        .Value("Client", ErrorMsgType::Client)
        .Value("Network", ErrorMsgType::Network);
}

// The codes mean: 1, the version to collect is empty; 2, the project's access service could not be
// obtained; 3, data is still waiting for upload, so stopping needs a yes; 4, the tool's settings
// could not be obtained.
const ErrorMessageLib<int32_t>& TranslationCollectConst::ErrorMsgClient() {
    static const ErrorMessageLib<int32_t> table("游戏客户端异常",
                                                {{1, "采集版本号不能为空"},
                                                 {2, "获取项目接入服务失败"},
                                                 {3, "还有数据未上报，确定要禁用采集么？"},
                                                 {4, "获取工具配置失败"}});
    return table;
}

// No code has a text of its own here; the table is given only the general network message.
const ErrorMessageLib<int32_t>& TranslationCollectConst::ErrorMsgNetwork() {
    static const ErrorMessageLib<int32_t> table("网络异常");
    return table;
}

void TranslationCollectUtils::Describe(TypeBuilder<TranslationCollectUtils>& type) {
    using U = TranslationCollectUtils;
    // ShowNotifyTips is registered twice under one name. The casts pick the overload, since the
    // bare method address would be ambiguous. Settings is the one property here registered with a
    // setter as well.
    type.Property("CollectVersion", &U::CollectVersion, Script)
        .Property("CacheDBRoot", &U::CacheDBRoot, Script)
        .Method("GetCacheDBRoot", &U::GetCacheDBRoot, Script)
        .Method("GetDataTableFile", &U::GetDataTableFile, Script)
        .Method("GetPreviewImagePath", &U::GetPreviewImagePath, Script)
        .Method("GetMD5", &U::GetMD5, Script)
        .Method("GetMinioDownloadUrl", &U::GetMinioDownloadUrl, Script)
        .Method("GetErrorMsg", &U::GetErrorMsg, Script)
        .Property("Settings", &U::Settings, &U::SetSettings, Script)
        .Property("AllCameras", &U::AllCameras, Script)
        .Property("UICamera", &U::UICamera, Script)
        .Property("FullScreenRect", &U::FullScreenRect, Script)
        .Method("QueryRawText", &U::QueryRawText, Script)
        .Method("FindInHierarchy", &U::FindInHierarchy, Script)
        .Method("ShowNotifyTips", static_cast<void (*)(std::string_view)>(&U::ShowNotifyTips),
                Script)
        .Method("ShowNotifyTips", static_cast<void (*)(ErrorMsgType, int32_t)>(&U::ShowNotifyTips),
                Script);
}

// Assigning a fresh state lets go of the bridge, the version and the settings in one step, so a
// field added to SharedState is reset too.
void TranslationCollectUtils::ResetClassState() {
    State() = SharedState();
}

ITranslationCollectBridge* TranslationCollectUtils::CollectBridge() {
    return State().bridge;
}

Object* TranslationCollectUtils::CollectBridgeObject() {
    return State().bridgeObject.Get();
}

void TranslationCollectUtils::SetCollectBridge(ITranslationCollectBridge* bridge) {
    State().bridge = bridge;
    // The cast gives null for a null bridge, which clears both fields, and for a bridge that isn't
    // an Object. In the latter case nothing here keeps it alive, so its owner must do so while it
    // is registered.
    State().bridgeObject = dynamic_cast<Object*>(bridge);
}

TranslationCollectSettings* TranslationCollectUtils::Settings() {
    SharedState& state = State();
    // The settings load on first use and are then kept. With no bridge, an empty path or a failed
    // load the field stays null, so the next call tries again. SetSettings with null likewise
    // leads to a new load on the next read.
    if (!state.settings && state.bridge != nullptr) {
        std::string path = state.bridge->SettingsFilePath();
        if (!path.empty()) {
            Ref<Object> asset =
                state.bridge->LoadAsset(path, &TypeOf<TranslationCollectSettings>(), nullptr);
            // An asset of another type casts to null and counts as not loaded. `asset` holds the
            // loaded object until the settings reference has taken it over.
            state.settings = dynamic_cast<TranslationCollectSettings*>(asset.Get());
        }
    }
    return state.settings.Get();
}

void TranslationCollectUtils::SetSettings(TranslationCollectSettings* settings) {
    State().settings = settings;
}

std::vector<Camera*> TranslationCollectUtils::AllCameras() {
    std::vector<Camera*> cameras;
    ITranslationCollectBridge* bridge = CollectBridge();
    for (Camera* camera : Camera::allCameras()) {
        // The bridge decides which cameras count; without one, every camera that isn't null is
        // taken.
        if (camera != nullptr && (bridge == nullptr || bridge->CameraSelector(camera))) {
            cameras.push_back(camera);
        }
    }
    return cameras;
}

Camera* TranslationCollectUtils::UICamera() {
    GameObject* tagged = GameObject::FindWithTag("MainUICamera");
    return tagged ? tagged->GetComponent<Camera>() : nullptr;
}

Rect TranslationCollectUtils::FullScreenRect() {
    return Rect(0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

// No value means that nothing could be asked or that the script's answer was not a table. An empty
// map means that the script did answer, but with no usable entry.
std::optional<OrderedMap<std::string, RawText>> TranslationCollectUtils::QueryRawText(
    const std::optional<std::vector<std::tuple<std::string, std::string>>>& pairs) {
    if (!pairs || pairs->empty()) {
        return std::nullopt;
    }
    auto function =
        QebTranslationCollectBridge::FindLuaFunction("TranslationCollectManager.QueryRawText");
    if (!function) {
        return std::nullopt;
    }
    ITranslationCollectBridge* bridge = CollectBridge();
    std::vector<std::tuple<std::string, std::string, std::string>> triples;
    for (const auto& [text, key] : *pairs) {
        // Each pair goes to the script as text, key and the bridge's string for that key. The
        // third part is empty when the key is empty or no bridge is set.
        triples.emplace_back(text, key, key.empty() || !bridge ? "" : bridge->GetString(key));
    }
    LuaTable answer(CallScript<ScriptValue>(*function, triples));
    if (!answer) {
        return std::nullopt;
    }
    OrderedMap<std::string, RawText> map;
    // Lua arrays count from 1, so the loop runs up to and including Length().
    for (size_t i = 1; i <= answer.Length(); ++i) {
        LuaTable entry = answer.GetTable(static_cast<int64_t>(i));
        if (!entry) {
            continue;
        }
        auto text = entry.Get<std::optional<std::string>>("text");
        // The map is keyed by text, so the first entry for a text wins and later ones are dropped.
        // Entries with a missing or empty text are skipped, whereas a missing key or rawText
        // becomes an empty string.
        if (!text || text->empty() || map.Contains(*text)) {
            continue;
        }
        map.Set(*text, RawText(entry.Get<std::optional<std::string>>("key").value_or(""),
                               entry.Get<std::optional<std::string>>("rawText").value_or("")));
    }
    return map;
}

// Goes down one level for each name, ignoring case, and takes the first child that matches. It
// never goes back to try a second child of the same name, so a path that exists only under that
// one gives null. An empty path gives the root itself.
GameObject* TranslationCollectUtils::FindInHierarchy(GameObject* root,
                                                     const std::vector<std::string>& path) {
    if (root == nullptr) {
        return nullptr;
    }
    Transform* node = root->transform();
    for (const std::string& name : path) {
        Transform* next = nullptr;
        for (int i = 0; node != nullptr && i < node->childCount(); ++i) {
            Transform* child = node->GetChild(i);
            if (child != nullptr && StringsEqual(child->gameObject()->name, name,
                                                 StringComparison::OrdinalIgnoreCase)) {
                next = child;
                break;
            }
        }
        if (next == nullptr) {
            return nullptr;
        }
        node = next;
    }
    return node ? node->gameObject() : nullptr;
}

// The reference is to the shared string itself, so its content changes with SetCollectVersion and
// ResetClassState; copy it to keep a value.
const std::string& TranslationCollectUtils::CollectVersion() {
    return State().version;
}

void TranslationCollectUtils::SetCollectVersion(std::string version) {
    State().version = std::move(version);
}

std::string TranslationCollectUtils::CacheDBRoot() {
    return Slashed(Application::persistentDataPath() + "/translation/cacheDB");
}

// An empty version gives the common root instead of a version's own folder.
std::string TranslationCollectUtils::GetCacheDBRoot(std::string_view version) {
    std::string root = CacheDBRoot();
    return version.empty() ? root : Slashed(root + "/" + std::string(version));
}

// Only the table name is put in lower case, not the version: "TextData" with version "1.2B" ends
// in "/1.2B/textdata.dat".
std::string TranslationCollectUtils::GetDataTableFile(std::string_view tableName,
                                                      std::string_view version) {
    return GetCacheDBRoot(version) + "/" + ToLower(tableName) + ".dat";
}

// Unlike the table files, a preview image has no place outside a version's folder, so an empty
// version gives no path.
std::optional<std::string> TranslationCollectUtils::GetPreviewImagePath(std::string_view fileName,
                                                                        std::string_view version) {
    if (version.empty()) {
        return std::nullopt;
    }
    return Slashed(GetCacheDBRoot(version) + "/" + std::string(fileName));
}

std::string TranslationCollectUtils::EncodeDateTime(const DateTime& time, std::string_view format) {
    return time.ToString(format);
}

// Missing text and text that doesn't fit the format exactly both give the current time, so a
// caller can't tell a failed read from a real one.
DateTime TranslationCollectUtils::DecodeDateTime(const std::optional<std::string>& text,
                                                 std::string_view format) {
    if (text) {
        if (auto time = DateTime::TryParseExact(*text, format, DateTimeKind::Local)) {
            return *time;
        }
    }
    return DateTime::Now();
}

// Writes x and y with a star between them, the form DecodeVector2 splits: (12.5, 3) becomes
// "12.5*3". Seven significant digits are kept, so a float needing more may come back slightly
// changed.
std::string TranslationCollectUtils::EncodeVector2(const Vector2& value) {
    return ToString(value.x, "G7") + "*" + ToString(value.y, "G7");
}

Vector2 TranslationCollectUtils::DecodeVector2(const std::optional<std::string>& text) {
    if (!text) {
        return Vector2(0, 0);
    }
    std::vector<std::string> parts = Split(*text, '*');
    // A part that is absent or not a number reads as 0, and parts after the second are ignored:
    // "7" gives (7, 0), "x*4" gives (0, 4).
    auto part = [&](size_t i) {
        return i < parts.size() ? TryParseFloat(parts[i]).value_or(0.0f) : 0.0f;
    };
    return Vector2(part(0), part(1));
}

std::string TranslationCollectUtils::GetMD5(std::string_view text) {
    return Digest::Hex(Digest::Md5(text));
}

// Cuts the upload address at its first question mark: "images/a.png?x=1" gives "images/a.png". An
// address without a query gives the default, not the address itself.
std::string TranslationCollectUtils::GetMinioDownloadUrl(std::string_view uploadUrl,
                                                         std::string_view defaultValue) {
    size_t query = uploadUrl.find('?');
    if (uploadUrl.empty() || query == std::string_view::npos) {
        return std::string(defaultValue);
    }
    return std::string(uploadUrl.substr(0, query));
}

std::string TranslationCollectUtils::GetErrorMsg(ErrorMsgType type, int32_t code) {
    switch (type) {
    case ErrorMsgType::Client:
        return TranslationCollectConst::ErrorMsgClient().GetMessage(code);
    case ErrorMsgType::Network:
        return TranslationCollectConst::ErrorMsgNetwork().GetMessage(code);
    default:
        return {};
    }
}

void TranslationCollectUtils::ShowNotifyTips(std::string_view text) {
    if (ITranslationCollectBridge* bridge = CollectBridge()) {
        bridge->ShowNotifyTips(text);
    }
}

void TranslationCollectUtils::ShowNotifyTips(ErrorMsgType type, int32_t code) {
    ShowNotifyTips(GetErrorMsg(type, code));
}

// With no bridge nothing is shown and the callback isn't called here, so a caller must not count
// on getting an answer.
void TranslationCollectUtils::ShowNotifyBox(std::string_view text,
                                            const Callback<void(bool)>& callback) {
    if (ITranslationCollectBridge* bridge = CollectBridge()) {
        bridge->ShowNotifyBox(text, callback);
    }
}

void TranslationCollectUtils::ShowNotifyBox(ErrorMsgType type, int32_t code,
                                            const Callback<void(bool)>& callback) {
    ShowNotifyBox(GetErrorMsg(type, code), callback);
}

void TranslationCollectUtils::Print(std::string_view text, std::optional<Color> color) {
    std::string line = "[Translation] " + std::string(text);
    // Batch mode logs the line as it is; otherwise it is coloured, in green unless the caller
    // names a colour.
    if (Application::isBatchMode()) {
        Log::Info(line);
    } else {
        Log::Info(EngineExtensions::WithColor(line, color.value_or(Color(0, 1, 0, 1))));
    }
}

} // namespace Vantor::QKTranslationCollector
