#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "content/resources/LoadOperation.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace Vantor {

/// Names transforms of a template (its points) so that code can ask for a point by key, with the
/// object's own transform as the answer for keys that it does not name.
class PointList final : public Behaviour {
public:
    static void Describe(TypeBuilder<PointList>& type);

    struct Item {
        static void Describe(TypeBuilder<Item>& type);

        std::string key;
        Handle<Transform> point;

        bool operator==(const Item&) const = default;
    };

    /// The designer's list; keys must be unique.
    std::vector<Item> items;
    std::unordered_map<std::string, Handle<Transform>> m_Items;

    /// None for an empty key or a destroyed point (whose entry goes); the own transform for a
    /// key that is not listed.
    Transform* Get(const std::string& key);
    /// Registers value under key, replacing.
    void Add(const std::string& key, Transform* value);
    /// Gives every item without a point the first transform of that name in the list's object
    /// and its descendants (inactive ones too), the object first, then depth first.
    static void AutoGatherPoint(PointList* list);

protected:
    void Awake() override;
};

/// Ties a load operation to a scene object: when the object is destroyed the operation is
/// released, so that the resource manager can drop the bundles it held.
class LoadAssetOperationAutoRelease final : public Behaviour {
public:
    static void Describe(TypeBuilder<LoadAssetOperationAutoRelease>& type);

    Ref<LoadAssetOperation> loadOperation;

    /// Stores op on go's component (added when go has none), replacing without releasing what
    /// it held.
    static void SetLoadAssetOperation(GameObject* go, LoadAssetOperation* op);

protected:
    void OnDestroy() override;
};

} // namespace Vantor
