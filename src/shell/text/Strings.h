#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/reflect/Callback.h"
#include "engine/scene/DataAsset.h"

namespace Vantor {

class LoadAssetOperation;

/// The interface texts of the current locale: parallel key and value lists delivered in the
/// content, looked up through a map. Lookups first pass the key through the map of Chinese
/// source texts, as they were typed into templates, to their keys, so that a template may carry
/// either and still show the localized text. A key without text shows the key.
class Strings final : public DataAsset {
public:
    static void Describe(TypeBuilder<Strings>& type);

    static constexpr std::string_view ASSET_PATH = "assets/strings/strings.asset";
    static constexpr std::string_view SOURCE_MAP_PATH =
        "assets/game/data/json/ungenlua/prefabcnmap.json";

    /// Reads the text of the source-text map, or nothing while it is missing: by default from
    /// the Lua bundles, as the bundle manager finds text assets.
    static std::function<std::optional<std::string>(std::string_view path)> sourceMapReader;

    std::vector<std::string> Keys;
    std::vector<std::string> Values;
    std::unordered_map<std::string, std::string> Map;

    /// The loaded table; null, with an error in the log, before the first load has completed.
    static Strings* Instance();
    /// Loads the table once per run and calls back; later calls rebuild the map and call back
    /// at once; calls made while the load runs are called back when it completes. A load that
    /// yields no table still calls back, with an error in the log, so that the start-up goes on
    /// showing keys, and the next call tries again.
    static void Reload(Callback<void()> callback);
    /// Forgets the table and the load, so that the next `Reload` loads again (a restart).
    static void Reset();

    std::string Get(std::string_view key);
    std::string ConvertCNKey(std::string_view key);
    void UpdateData(std::vector<std::string> keys, std::vector<std::string> values);
    /// With more keys than values, the extra keys have no text; a repeated key keeps its first.
    void UpdateMap();
    void SortingData() {}

private:
    static Ref<Strings> s_Instance;
    static Ref<LoadAssetOperation> stringsLoadOp;
    std::unordered_map<std::string, std::string> m_SourceMap;

    void OnAfterDeserialize() override { UpdateMap(); }
};

} // namespace Vantor
