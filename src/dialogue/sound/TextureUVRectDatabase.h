#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/Routine.h"

namespace Vantor {

/// Named sub-rectangles of textures in UV units, grouped by an id, for atlas-like pictures shown
/// through raw images. One database is current for the whole process: the last one enabled or
/// loaded through `Initialize`.
class TextureUVRectDatabase final : public DataAsset {
public:
    static void Describe(TypeBuilder<TextureUVRectDatabase>& type);

    struct Item {
        static void Describe(TypeBuilder<Item>& type);
        std::string key;
        Rect uvRect;
        bool operator==(const Item&) const = default;
    };
    struct Group {
        static void Describe(TypeBuilder<Group>& type);
        std::string id;
        std::vector<Item> items;
        bool operator==(const Group&) const = default;
    };

    /// The whole texture.
    static constexpr Rect kDefaultUVRect{0.0f, 0.0f, 1.0f, 1.0f};

    std::vector<Group> groups;

    /// Loads the database at `fileName` (lower-cased) and makes it current, or leaves none when
    /// the load brings no database; ends once the load has.
    static Routine Initialize(std::string fileName);
    /// `Initialize` started on its own, for scripts to wait on.
    static RoutineHandle StartInitialize(const std::string& fileName);
    /// The current database's rect of (id, key), or `kDefaultUVRect`.
    static Rect GetUVRect(const std::string& id, const std::string& key);
    /// id + "_" + key. The separator may occur inside both, so (a_b, c) and (a, b_c) share a key.
    static std::string GetDataKey(std::string_view id, std::string_view key);
    /// The current database, or null.
    static TextureUVRectDatabase* Current();

    /// Sets the rect of (id, key) in `groups`, adding the group or the item when missing. The
    /// lookup sees it only once the asset is enabled again.
    void UpdateData(const std::string& id, const std::string& key, const Rect& rect);

protected:
    void OnEnable() override;

private:
    static inline Ref<TextureUVRectDatabase> m_Current;
    std::unordered_map<std::string, Rect> m_UVRects;
};

} // namespace Vantor
