/*
 * Looks up texture rects by group id and item key. The asset stores them as nested lists in
 * `groups`; OnEnable flattens these into a map under joined keys and makes the asset current. The
 * static GetUVRect reads that map through the current database, which Initialize can also replace
 * with a loaded one.
 */
#include "dialogue/sound/TextureUVRectDatabase.h"

#include "content/resources/LoadOperation.h"
#include "content/resources/ResourceManager.h"
#include "engine/core/Text.h"

namespace Vantor {

using Database = TextureUVRectDatabase;

std::string Database::GetDataKey(std::string_view id, std::string_view key) {
    std::string joined;
    joined.reserve(id.size() + key.size() + 1);
    joined.append(id).append("_").append(key);
    return joined;
}

Database* Database::Current() {
    // The Ref can outlast the asset's destruction, so being non-null is not enough.
    return Vantor::IsAlive(m_Current) ? m_Current.Get() : nullptr;
}

void Database::OnEnable() {
    m_Current = Ref<Database>(this);
    // Rebuilt from nothing, so that entries removed from `groups` disappear. When two items give
    // the same joined key, the later one wins.
    m_UVRects.clear();
    for (const Group& group : groups) {
        for (const Item& item : group.items) {
            m_UVRects.insert_or_assign(GetDataKey(group.id, item.key), item.uvRect);
        }
    }
}

Rect Database::GetUVRect(const std::string& id, const std::string& key) {
    Database* current = Current();
    if (current == nullptr) {
        return kDefaultUVRect;
    }
    auto it = current->m_UVRects.find(GetDataKey(id, key));
    return it == current->m_UVRects.end() ? kDefaultUVRect : it->second;
}

void Database::UpdateData(const std::string& id, const std::string& key, const Rect& rect) {
    // An empty id or key is ignored without a message.
    if (id.empty() || key.empty()) {
        return;
    }
    // Works on the first group with this id and the first item with this key; later duplicates are
    // left as they are.
    auto group = std::find_if(groups.begin(), groups.end(),
                              [&](const Group& each) { return each.id == id; });
    if (group == groups.end()) {
        groups.push_back(Group{id, {Item{key, rect}}});
        return;
    }
    auto item = std::find_if(group->items.begin(), group->items.end(),
                             [&](const Item& each) { return each.key == key; });
    if (item == group->items.end()) {
        group->items.push_back(Item{key, rect});
        return;
    }
    item->uvRect = rect;
}

// The name is taken by value because the routine may be suspended after the caller's string has
// gone.
Routine Database::Initialize(std::string fileName) {
    std::string path = ToLower(fileName);
    Ref<LoadAssetOperation> op =
        ResourceManager::LoadAssetAsync(path, &TypeOf<Database>(), [](Object* asset) {
            m_Current = Ref<Database>(dynamic_cast<Database*>(asset));
        });
    // The load stays with the database it brought, which lookups read from then on.
    co_await op;
}

RoutineHandle Database::StartInitialize(const std::string& fileName) {
    return RoutineScheduler::Start(Initialize(fileName), nullptr);
}

void Database::Item::Describe(TypeBuilder<Item>& type) {
    type.Field("key", &Item::key, Stored | Script).Field("uvRect", &Item::uvRect, Stored | Script);
}

void Database::Group::Describe(TypeBuilder<Group>& type) {
    type.Field("id", &Group::id, Stored | Script).Field("items", &Group::items, Stored | Script);
}

void Database::Describe(TypeBuilder<TextureUVRectDatabase>& type) {
    using D = TextureUVRectDatabase;
    type.Base<DataAsset>()
        .Field("groups", &D::groups, Stored | Script)
        .Method("UpdateData", &D::UpdateData, Script)
        .Method("GetUVRect", &D::GetUVRect, Script)
        .Method("Initialize", &D::StartInitialize, Script);
}

} // namespace Vantor
