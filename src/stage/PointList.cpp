/*
 * Resolves string keys to transforms, and hands a load operation back when the object carrying it
 * is destroyed. Lookups in Get read only the map m_Items, which Awake fills from items and Add
 * extends or overwrites. AutoGatherPoint writes to items alone, so it has to run before Awake for
 * its results to reach Get.
 */
#include "stage/PointList.h"

#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

namespace {

// Lists a parent before its children: a root A with children B (which has a child C) and D gives
// A, B, C, D.
void Gather(Transform& transform, std::vector<Transform*>& into) {
    into.push_back(&transform);
    for (int i = 0; i < transform.childCount(); ++i) {
        Gather(*transform.GetChild(i), into);
    }
}

} // namespace

void PointList::Awake() {
    for (const Item& item : items) {
        // A skipped item never enters the map, so Get answers its key with the own transform, as
        // for an unlisted one.
        if (item.key.empty() || !item.point) {
            continue;
        }
        // Keys must be unique: a repeated one ends the registration here, loudly.
        if (!m_Items.emplace(item.key, item.point).second) {
            throw KeyError(Format("PointList on \"{}\": an item with the key \"{}\" has already "
                                  "been added",
                                  gameObject()->name, item.key));
        }
    }
}

Transform* PointList::Get(const std::string& key) {
    if (key.empty()) {
        return nullptr;
    }
    auto found = m_Items.find(key);
    if (found == m_Items.end()) {
        return transform();
    }
    Transform* point = found->second.TryGet();
    if (!Vantor::IsAlive(point)) {
        // With the entry gone the key counts as unlisted: this call returns null, the next one
        // returns the own transform unless Add registers the key again.
        m_Items.erase(found);
        return nullptr;
    }
    return point;
}

void PointList::Add(const std::string& key, Transform* value) {
    if (key.empty() || !Vantor::IsAlive(value)) {
        return;
    }
    m_Items[key] = Handle<Transform>(value);
}

void PointList::AutoGatherPoint(PointList* list) {
    if (!Vantor::IsAlive(list)) {
        return;
    }
    std::vector<Transform*> transforms;
    Gather(*list->transform(), transforms);
    for (Item& item : list->items) {
        // Points already set are kept, and an item whose key matches no name stays without a
        // point.
        if (item.point) {
            continue;
        }
        for (Transform* candidate : transforms) {
            if (candidate->gameObject()->name == item.key) {
                item.point = candidate;
                break;
            }
        }
    }
}

void LoadAssetOperationAutoRelease::SetLoadAssetOperation(GameObject* go, LoadAssetOperation* op) {
    if (!Vantor::IsAlive(go)) {
        return;
    }
    auto* holder = go->GetComponent<LoadAssetOperationAutoRelease>();
    if (!holder) {
        holder = go->AddComponent<LoadAssetOperationAutoRelease>();
    }
    holder->loadOperation = Ref<LoadAssetOperation>(op);
}

void LoadAssetOperationAutoRelease::OnDestroy() {
    // The field is emptied before GiveBack runs, while the local reference keeps the operation
    // alive through the call.
    if (Ref<LoadAssetOperation> op = std::move(loadOperation)) {
        loadOperation.Reset();
        op->GiveBack();
    }
}

void PointList::Item::Describe(TypeBuilder<Item>& type) {
    type.Field("key", &Item::key, Stored).Field("point", &Item::point, Stored);
}

void PointList::Describe(TypeBuilder<PointList>& type) {
    type.Base<Behaviour>().Field("items", &PointList::items, Stored);
}

void LoadAssetOperationAutoRelease::Describe(TypeBuilder<LoadAssetOperationAutoRelease>& type) {
    using L = LoadAssetOperationAutoRelease;
    type.Base<Behaviour>()
        .Method("SetLoadAssetOperation", &L::SetLoadAssetOperation, Script)
        .Field("loadOperation", &L::loadOperation, Script);
}

} // namespace Vantor
