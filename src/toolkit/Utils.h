#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/os/Application.h"
#include "engine/reflect/Registry.h"

namespace Vantor {
class Texture2D;
} // namespace Vantor

namespace Vantor::QKToolKit::Utilities {

/// Platform names and identifiers, command-line arguments, the local address, layer masks, a
/// filled texture, and the walk over an enumeration's values.
class Utils {
public:
    static std::string CurrentPlatformName();
    /// "iOS", "Android", or "PC" for any other platform.
    static std::string GetPlatformName(RuntimePlatform platform);
    /// "Android" and "iOS" exactly; any other name gives the default.
    static RuntimePlatform GetPlatformId(std::string_view name, RuntimePlatform defaultId);
    /// Present, not empty, and holding at least one non-empty text.
    static bool IsValidArray(const std::vector<std::string>* list);
    /// The "Default" layer's bit for no names; else the union of the named layers' bits.
    static int32_t GetLayerMask(const std::vector<std::string>* layerNames);
    /// The first address of the wanted family that the host's own name resolves to; empty on
    /// failure, which is logged.
    static std::string GetLocalIP(bool ipv6);
    static Ref<Texture2D> CreateTexture2D(int width, int height, const Color& color, bool apply);
    /// No link is made on this platform.
    static bool MakeLink(std::string_view, std::string_view, std::string_view, bool) {
        return false;
    }
    static bool MakeLinkByFullPath(std::string_view, std::string_view, bool) { return false; }
    /// The process's arguments in batch mode; otherwise the simulated line cut at blanks.
    static bool CheckCommandLineArgs(std::string_view key, bool defaultValue,
                                     const std::optional<std::string>& simulated = std::nullopt);
    static std::string
    GetCommandLineArgByKey(std::string_view key, std::string_view defaultValue,
                           const std::optional<std::string>& simulated = std::nullopt);

    /// Calls back with each value of the described enumeration `E` (`InvalidOperationError`
    /// when it is not described), ascending by value (read as
    /// unsigned), or stably sorted by `ordering`, leaving out the excluded ones.
    template <class E>
    static void ForeachEnum(const std::function<void(E)>& callback,
                            const std::vector<E>* excludes = nullptr) {
        ForeachEnum<E>(callback, {}, excludes);
    }
    template <class E>
    static void ForeachEnum(const std::function<void(E)>& callback,
                            const std::function<bool(E, E)>& ordering,
                            const std::vector<E>* excludes) {
        if (!callback) {
            return;
        }
        const TypeInfo& type = TypeOf<E>();
        if (!type.IsDescribed()) {
            ThrowUndescribed(type);
        }
        std::vector<E> values;
        for (const EnumMember& member : type.EnumMembers()) {
            E value = static_cast<E>(member.value);
            if (std::find(values.begin(), values.end(), value) == values.end()) {
                values.push_back(value);
            }
        }
        std::stable_sort(values.begin(), values.end(), [](E a, E b) {
            return static_cast<uint64_t>(a) < static_cast<uint64_t>(b);
        });
        if (ordering) {
            std::stable_sort(values.begin(), values.end(), ordering);
        }
        for (E value : values) {
            if (!excludes ||
                std::find(excludes->begin(), excludes->end(), value) == excludes->end()) {
                callback(value);
            }
        }
    }

private:
    [[noreturn]] static void ThrowUndescribed(const TypeInfo& type);
    static std::vector<std::string> Arguments(const std::optional<std::string>& simulated);
};

} // namespace Vantor::QKToolKit::Utilities
