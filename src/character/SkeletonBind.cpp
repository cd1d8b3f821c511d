/*
 * Maps bind point names to transforms on a character. The database supplies the names, `Fill`
 * searches the character's subtree for them, and the results go into two parallel lists, where
 * entry i of the names belongs to entry i of the transforms. `FindBind` reads those lists and a
 * second pair for extra binds, which `AddExtraBind` extends. The rest describes types for
 * reflection and passes hierarchy optimisation on to `AnimatorUtility`.
 */
#include "character/SkeletonBind.h"

#include "content/lua/BundleManager.h"
#include "engine/animation/AnimatorUtility.h"
#include "engine/core/Text.h"
#include "shell/helpers/TransformUtil.h"

namespace Vantor {

namespace {

/// The index of name in names, or -1.
ptrdiff_t IndexOf(const std::vector<std::string>& names, const std::string& name) {
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) {
            return static_cast<ptrdiff_t>(i);
        }
    }
    return -1;
}

// Accepts the -1 of `IndexOf` as well as an index past the end, since the names may outnumber the
// transforms; both give null.
Transform* At(const std::vector<Handle<Transform>>& binds, ptrdiff_t index) {
    return index >= 0 && static_cast<size_t>(index) < binds.size()
               ? binds[static_cast<size_t>(index)].TryGet()
               : nullptr;
}

// The first transform under a name keeps it: a later one whose object has the same name is dropped
// without an error. Both lists grow together, which keeps their indices matched.
void Append(std::vector<std::string>& names, std::vector<Handle<Transform>>& binds,
            Transform* bind) {
    if (!Vantor::IsAlive(bind)) {
        return;
    }
    const std::string& name = bind->gameObject()->name;
    if (IndexOf(names, name) >= 0) {
        return;
    }
    names.push_back(name);
    binds.emplace_back(bind);
}

} // namespace

// Only the defaults are filled here. `m_BindNames` stays empty until stored data, `Add` or `Reset`
// fills it, so a `Fill` against a new database finds no skeleton binds.
SkeletonBindDatabase::SkeletonBindDatabase()
    : kDefaultBindNames{
          "bp_hit",
          "bp_hand_r",
          "bp_hand_l",
          "bp_foot_r",
          "bp_foot_l",
          "bp_weapon_l",
          "bp_weapon_r",
          "Bip001 HeadNub",
          "Bip001 Neck",
          "Bip001 Spine1",
          "Bip001 Head",
          "bp_stand_head",
          "Bip001 L Hand",
          "Bip001 R Hand",
          "Bip001 L Foot",
          "Bip001 R Foot",
          "root",
          "Bip001 R Toe0",
          "Bip001 L Toe0",
          "L_footU",
          "L_footB",
          "L_foot",
          "R_footU",
          "R_footB",
          "R_foot",
          "Bip001 L Calf",
          "Bip001 R Thigh",
          "Bip001 R Calf",
          "Bip001 L Thigh",
          "Bip001 L UpperArm",
          "Bip001 L Forearm",
          "Bip001 LUpArmTwist",
          "Bip001 L ForeTwist",
          "Bip001 R UpperArm",
          "Bip001 R Forearm",
          "Bip001 RUpArmTwist",
          "Bip001 R ForeTwist",
          "Bip001",
          "Bip001 Spine2",
          "L_eyeBall_Adjust",
          "youyanzhu",
          "R_eyeBall_Adjustf",
          "shangzuichun",
      } {}

SkeletonBindDatabase* SkeletonBindDatabase::current() {
    Ref<Object> found =
        BundleManager::GetScritableObjectAsset(ToLower(assetPath), TypeOf<SkeletonBindDatabase>());
    // The cast gives null both when nothing was loaded and when the asset has another type, so
    // either case ends in the new database below. The assignment also drops the hold on the
    // previous database: don't keep the returned pointer, or the reference from `bindNames()`,
    // across another call.
    m_Current = Ref<SkeletonBindDatabase>(dynamic_cast<SkeletonBindDatabase*>(found.Get()));
    if (!m_Current) {
        m_Current = MakeRef<SkeletonBindDatabase>();
    }
    return m_Current.Get();
}

const std::vector<std::string>& SkeletonBindDatabase::bindNames() {
    return current()->m_BindNames;
}

bool SkeletonBindDatabase::Find(const std::string& name) const {
    return IndexOf(m_BindNames, name) >= 0;
}

void SkeletonBindDatabase::Add(const std::string& name) {
    if (!name.empty() && !Find(name)) {
        m_BindNames.push_back(name);
    }
}

void SkeletonBindDatabase::Reset() {
    m_BindNames = kDefaultBindNames;
}

// Leaves the extra binds alone. A name without a transform is skipped in both lists: for names A,
// B, C and no B on the skeleton, A and C end up at indices 0 and 1.
void SkeletonBindHelper::Fill() {
    bindNames.clear();
    binds.clear();
    // One read of the database: a copy, as the next read replaces it.
    std::vector<std::string> names = SkeletonBindDatabase::bindNames();
    for (const std::string& name : names) {
        if (name.empty()) {
            continue;
        }
        if (Transform* found = TransformUtil::Search(transform(), name)) {
            bindNames.push_back(name);
            binds.emplace_back(found);
        }
    }
    // The stand-head point sits at the upper lip when the skeleton has none of its own.
    Transform* lip = FindBind("shangzuichun");
    // `FindBind` looks at extra binds first, so an extra "bp_stand_head" also prevents a new
    // object, and an extra "shangzuichun" can serve as the lip.
    if (FindBind("bp_stand_head") || !Vantor::IsAlive(lip)) {
        return;
    }
    Ref<GameObject> standHead = GameObject::Create("bp_stand_head");
    // With the root as its parent, the point follows the character but not the lip's own movement.
    // The world position is set after the parent, so it lands on the lip wherever the root stands.
    standHead->transform()->SetParent(transform(), true);
    standHead->transform()->SetPosition(lip->position());
    bindNames.emplace_back("bp_stand_head");
    binds.emplace_back(standHead->transform());
}

Transform* SkeletonBindHelper::FindBind(const std::string& name) const {
    if (name.empty()) {
        return nullptr;
    }
    // An extra name settles the lookup even when its transform is gone: the result is then null,
    // without falling back to a skeleton bind of that name.
    if (ptrdiff_t extra = IndexOf(extraBindNames, name); extra >= 0) {
        return At(extraBinds, extra);
    }
    return At(binds, IndexOf(bindNames, name));
}

void SkeletonBindHelper::AddBind(Transform* bind) {
    Append(bindNames, binds, bind);
}

void SkeletonBindHelper::AddExtraBind(Transform* bind) {
    Append(extraBindNames, extraBinds, bind);
}

void SkeletonBindDatabase::Describe(TypeBuilder<SkeletonBindDatabase>& type) {
    using D = SkeletonBindDatabase;
    type.Base<DataAsset>()
        .Field("m_BindNames", &D::m_BindNames, Stored)
        .Property("current", &D::current, Script)
        .Property("bindNames", &D::bindNames, Script)
        .Method("Find", &D::Find, Script)
        .Method("Add", &D::Add, Script)
        .Method("Reset", &D::Reset, Script);
}

void SkeletonBindHelper::Describe(TypeBuilder<SkeletonBindHelper>& type) {
    using H = SkeletonBindHelper;
    type.Base<Behaviour>()
        .Field("bindNames", &H::bindNames, Stored | Script)
        .Field("binds", &H::binds, Stored | Script)
        .Field("extraBindNames", &H::extraBindNames, Stored | Script)
        .Field("extraBinds", &H::extraBinds, Stored | Script)
        .Method("Fill", &H::Fill, Script)
        .Method("FindBind", &H::FindBind, Script)
        .Method("AddBind", &H::AddBind, Script)
        .Method("AddExtraBind", &H::AddExtraBind, Script);
}

void SkeletonManifest::Describe(TypeBuilder<SkeletonManifest>& type) {
    type.Base<DataAsset>().Field("bpPaths", &SkeletonManifest::bpPaths, Stored);
}

void RoleMountDefine::Describe(TypeBuilder<RoleMountDefine>& type) {
    using R = RoleMountDefine;
    type.Base<Behaviour>()
        .Field("bp_hit", &R::bp_hit, Stored | Script)
        .Field("bp_head", &R::bp_head, Stored | Script)
        .Field("bp_foot_l", &R::bp_foot_l, Stored | Script)
        .Field("bp_foot_r", &R::bp_foot_r, Stored | Script)
        .Field("bp_hand_l", &R::bp_hand_l, Stored | Script)
        .Field("bp_hand_r", &R::bp_hand_r, Stored | Script);
}

} // namespace Vantor

namespace Vantor {

void ModelUtil::Describe(TypeBuilder<ModelUtil>& type) {
    type.Method("OptimizeTransformHierarchy", &ModelUtil::OptimizeTransformHierarchy, Script)
        .Method("DeoptimizeTransformHierarchy", &ModelUtil::DeoptimizeTransformHierarchy, Script);
}

// A null manifest is allowed and passes an empty list of paths.
void ModelUtil::OptimizeTransformHierarchy(GameObject* go, SkeletonManifest* manifest) {
    AnimatorUtility::OptimizeTransformHierarchy(go, manifest ? manifest->bpPaths
                                                             : std::vector<std::string>{});
}

void ModelUtil::DeoptimizeTransformHierarchy(GameObject* go) {
    AnimatorUtility::DeoptimizeTransformHierarchy(go);
}

} // namespace Vantor
