#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Vantor {

/// The shared vocabulary of bind point names searched on characters' skeletons ("bp_hand_r",
/// "Bip001 Head"), a data asset kept in the Lua bundles.
class SkeletonBindDatabase final : public DataAsset {
public:
    static void Describe(TypeBuilder<SkeletonBindDatabase>& type);

    static inline const std::string assetPath = "Assets/Game/Configs/skeleton_bind_database.asset";

    SkeletonBindDatabase();

    /// The 43 names that `Reset` fills in.
    std::vector<std::string> kDefaultBindNames;
    /// The names searched; empty in a new database.
    std::vector<std::string> m_BindNames;

    /// The stored database, read from the bundles again on every call; a new empty one when
    /// the bundles have none. Never null.
    static SkeletonBindDatabase* current();
    static const std::vector<std::string>& bindNames();

    bool Find(const std::string& name) const;
    /// Appends name unless it is empty or listed already.
    void Add(const std::string& name);
    /// Lists the default names, in their order, and nothing else.
    void Reset();

private:
    static inline Ref<SkeletonBindDatabase> m_Current;
};

/// Resolves bind point names to transforms of one character, placed on its root. Skeleton binds
/// come from searching the subtree for the database's names (`Fill`); extra binds are added by
/// code and shadow skeleton binds of the same name.
class SkeletonBindHelper final : public Behaviour {
public:
    static void Describe(TypeBuilder<SkeletonBindHelper>& type);

    std::vector<std::string> bindNames;
    std::vector<Handle<Transform>> binds;
    std::vector<std::string> extraBindNames;
    std::vector<Handle<Transform>> extraBinds;

    /// Rebuilds the skeleton binds from the database, then derives the stand-head point from
    /// the upper lip when the skeleton has none.
    void Fill();
    /// The transform of the name, extra binds first; none when it is not listed (or its list of
    /// transforms is shorter).
    Transform* FindBind(const std::string& name) const;
    /// Lists bind under its object's name, unless the name is listed already.
    void AddBind(Transform* bind);
    void AddExtraBind(Transform* bind);
};

/// The transform paths that stay exposed when a model's hierarchy is optimised.
class SkeletonManifest final : public DataAsset {
public:
    static void Describe(TypeBuilder<SkeletonManifest>& type);

    std::vector<std::string> bpPaths;
};

/// Models whose transform hierarchy is flattened, keeping a manifest's paths exposed.
class ModelUtil {
public:
    static void Describe(TypeBuilder<ModelUtil>& type);

    static void OptimizeTransformHierarchy(GameObject* go, SkeletonManifest* manifest);
    static void DeoptimizeTransformHierarchy(GameObject* go);
};

/// The mount points of a character that designers fill on its template.
class RoleMountDefine final : public Behaviour {
public:
    static void Describe(TypeBuilder<RoleMountDefine>& type);

    Handle<GameObject> bp_hit;
    Handle<GameObject> bp_head;
    Handle<GameObject> bp_foot_l;
    Handle<GameObject> bp_foot_r;
    Handle<GameObject> bp_hand_l;
    Handle<GameObject> bp_hand_r;
};

} // namespace Vantor
