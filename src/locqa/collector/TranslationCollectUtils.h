#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/DateTime.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "locqa/collector/TranslationCollectBridge.h"

namespace Vantor {
class GameObject;
class Texture2D;
} // namespace Vantor

namespace Vantor::QKTranslationCollector {

class TranslationCollectSettings;

/// A displayed text's corrected key and the string table's text for it.
using RawText = std::tuple<std::string, std::string>;

/// Kinds of notice, each with its own message table.
enum class ErrorMsgType : int32_t { Unknown = 0, Client = 1, Network = 2 };
void Describe(TypeBuilder<ErrorMsgType>& type);

/// The collector's shared state (the game's bridge and the version being collected) and the
/// small operations that its parts share: cache paths, cell encodings, digests and notices.
class TranslationCollectUtils {
public:
    static void Describe(TypeBuilder<TranslationCollectUtils>& type);
    static void ResetClassState();

    static constexpr std::string_view DateTimeFormat = "yyyy-MM-dd HH:mm:ss.fff";

    /// The game's bridge, registered by the collector's start-up; none before.
    static ITranslationCollectBridge* CollectBridge();
    static void SetCollectBridge(ITranslationCollectBridge* bridge);
    static Object* CollectBridgeObject();
    /// The settings, loaded through the bridge on first read; none without a bridge or asset.
    static TranslationCollectSettings* Settings();
    static void SetSettings(TranslationCollectSettings* settings);

    /// Every enabled camera, in the engine's order, that the bridge accepts.
    static std::vector<Camera*> AllCameras();
    /// The camera of the object tagged "MainUICamera".
    static Camera* UICamera();
    static Rect FullScreenRect();
    /// Asks the game's `TranslationCollectManager.QueryRawText` for corrected keys of (text,
    /// key) pairs: displayed text to (key, raw text); none without the function or an answer.
    static std::optional<OrderedMap<std::string, RawText>>
    QueryRawText(const std::optional<std::vector<std::tuple<std::string, std::string>>>& pairs);
    /// Follows the names from the root, each the first child of that name, case ignored.
    static GameObject* FindInHierarchy(GameObject* root, const std::vector<std::string>& path);

    /// The version being collected: it names the cache's folder for screenshots and texts.
    /// Empty while nothing is collected.
    static const std::string& CollectVersion();
    static void SetCollectVersion(std::string version);

    /// The persistent data folder + "/translation/cacheDB".
    static std::string CacheDBRoot();
    /// The version's folder in the cache, or the cache root for an empty version.
    static std::string GetCacheDBRoot(std::string_view version);
    /// The table's file: its name in lower case with ".dat", in the version's folder.
    static std::string GetDataTableFile(std::string_view tableName, std::string_view version);
    /// Absent for an empty version.
    static std::optional<std::string> GetPreviewImagePath(std::string_view fileName,
                                                          std::string_view version);

    static std::string EncodeDateTime(const DateTime& time,
                                      std::string_view format = DateTimeFormat);
    /// The current local time for a text that does not read in that format.
    static DateTime DecodeDateTime(const std::optional<std::string>& text,
                                   std::string_view format = DateTimeFormat);
    /// "x*y", each in the general format with up to seven significant digits.
    static std::string EncodeVector2(const Vector2& value);
    /// A missing or bad part reads as 0.
    static Vector2 DecodeVector2(const std::optional<std::string>& text);

    /// 32 lower-case hexadecimal digits.
    static std::string GetMD5(std::string_view text);
    /// The address up to its first "?"; the default when it is empty or has none.
    static std::string GetMinioDownloadUrl(std::string_view uploadUrl,
                                           std::string_view defaultValue);
    static std::string GetErrorMsg(ErrorMsgType type, int32_t code);

    static void ShowNotifyTips(std::string_view text);
    static void ShowNotifyTips(ErrorMsgType type, int32_t code);
    static void ShowNotifyBox(std::string_view text, const Callback<void(bool)>& callback);
    static void ShowNotifyBox(ErrorMsgType type, int32_t code,
                              const Callback<void(bool)>& callback);
    /// "[Translation] " + the text, in green unless another colour is given and unless the
    /// application runs without graphics, to the engine's log.
    static void Print(std::string_view text, std::optional<Color> color = std::nullopt);
};

} // namespace Vantor::QKTranslationCollector
