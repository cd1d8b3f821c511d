#include "engine/asset/AssetPaths.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Format.h"
#include "engine/core/Text.h"

namespace Vantor {

namespace {

constexpr std::string_view kAssetsFolder = "assets/";
constexpr std::string_view kGameFolder = "assets/game/";
constexpr std::string_view kDocumentEnding = ".json";
/// Folders of "assets/game" whose bundles are loaded whole by name: every file stays in them.
constexpr std::string_view kGroupedGameFolders[] = {"luabasic", "luamain", "config"};

/// Where a kind that is loaded by its own path gets a bundle of its own.
enum class Placement {
    Anywhere,          ///< Scenes.
    OutsideGroups,     ///< Anywhere under "assets" but in the grouped folders.
    GameOutsideGroups, ///< Under "assets/game" but in the grouped folders; elsewhere a folder's
                       ///< documents stay in its bundle, which stored content loads by name.
};

struct OwnPathKind {
    std::string_view ending;
    Placement placement;
};

constexpr OwnPathKind kOwnPathKinds[] = {
    {".scene.json", Placement::Anywhere},
    {".template.json", Placement::GameOutsideGroups},
    {".asset.json", Placement::GameOutsideGroups},
    {".anim.json", Placement::OutsideGroups},
    {".overridecontroller.json", Placement::OutsideGroups},
    {".wav", Placement::OutsideGroups},
    {".ogg", Placement::OutsideGroups},
};

/// Whether `path` ends in `ending` after a file name of at least one character.
bool EndsAfterName(std::string_view path, std::string_view ending) {
    if (ending.empty() || path.size() <= ending.size() || !path.ends_with(ending)) {
        return false;
    }
    char before = path[path.size() - ending.size() - 1];
    return before != '/' && before != '\\';
}

bool InGroupedGameFolder(std::string_view lower) {
    if (!lower.starts_with(kGameFolder)) {
        return false;
    }
    std::string_view top = lower.substr(kGameFolder.size());
    top = top.substr(0, top.find('/'));
    return std::find(std::begin(kGroupedGameFolders), std::end(kGroupedGameFolders), top) !=
           std::end(kGroupedGameFolders);
}

bool GetsOwnBundle(std::string_view lower, Placement placement) {
    switch (placement) {
    case Placement::Anywhere:
        return true;
    case Placement::OutsideGroups:
        return lower.starts_with(kAssetsFolder) && !InGroupedGameFolder(lower);
    case Placement::GameOutsideGroups:
        return lower.starts_with(kGameFolder) && !InGroupedGameFolder(lower);
    }
    return false;
}

} // namespace

std::string AssetPaths::BundleNameForPath(std::string_view path) {
    std::string lower = ToLower(path);
    for (const OwnPathKind& kind : kOwnPathKinds) {
        if (EndsAfterName(lower, kind.ending) && GetsOwnBundle(lower, kind.placement)) {
            if (lower.ends_with(kDocumentEnding)) {
                lower.resize(lower.size() - kDocumentEnding.size());
            }
            return lower;
        }
    }
    std::string_view rest = lower;
    bool game = rest.starts_with(kGameFolder);
    std::string_view prefix = game ? kGameFolder : kAssetsFolder;
    if (!rest.starts_with(prefix)) {
        return {};
    }
    rest.remove_prefix(prefix.size());
    size_t slash = rest.find('/');
    if (slash == std::string_view::npos || slash == 0) {
        return {};
    }
    std::string_view top = rest.substr(0, slash);
    if (game) {
        return Format("{}{}.bundle", kGameFolder, top);
    }
    return Format("{}{}/{}.asset", kAssetsFolder, top, top);
}

std::string_view AssetPaths::WithoutEnding(std::string_view lowerPath) noexcept {
    for (const OwnPathKind& kind : kOwnPathKinds) {
        std::string_view ending = kind.ending;
        if (EndsAfterName(lowerPath, ending)) {
            return lowerPath.substr(0, lowerPath.size() - ending.size());
        }
        if (ending.ends_with(kDocumentEnding)) {
            ending.remove_suffix(kDocumentEnding.size());
            if (EndsAfterName(lowerPath, ending)) {
                return lowerPath.substr(0, lowerPath.size() - ending.size());
            }
        }
    }
    // Templates are stored as ".template.json"; their users name them with this ending.
    constexpr std::string_view kTemplateAlias = ".prefab";
    if (EndsAfterName(lowerPath, kTemplateAlias)) {
        return lowerPath.substr(0, lowerPath.size() - kTemplateAlias.size());
    }
    return lowerPath;
}

} // namespace Vantor
