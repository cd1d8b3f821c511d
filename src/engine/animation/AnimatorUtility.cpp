#include "engine/animation/AnimatorUtility.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/gfx/Renderer.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Vantor {

namespace {

/// Places `transform` at the world pose and scale of `target`, under whatever parent it has.
void MatchWorldPose(Transform& transform, const Transform& target) {
    transform.SetPositionAndRotation(target.position(), target.rotation());
    // Local scale is the wanted world scale divided by the parent's, axis by axis: a target of 2
    // under a parent of 4 gives 0.5. Where the parent's scale is 0 the target's value is used as
    // it is, which avoids dividing by zero.
    Vector3 parentScale = transform.parent() ? transform.parent()->lossyScale() : Vector3::one;
    Vector3 scale = target.lossyScale();
    auto divide = [](float value, float by) { return by != 0.0f ? value / by : value; };
    transform.SetLocalScale({divide(scale.x, parentScale.x), divide(scale.y, parentScale.y),
                             divide(scale.z, parentScale.z)});
}

} // namespace

void AnimatorUtility::Describe(TypeBuilder<AnimatorUtility>& type) {
    type.Method("OptimizeTransformHierarchy", &AnimatorUtility::OptimizeTransformHierarchy, Script)
        .Method("DeoptimizeTransformHierarchy", &AnimatorUtility::DeoptimizeTransformHierarchy,
                Script);
}

void AnimatorUtility::OptimizeTransformHierarchy(
    GameObject* go, const std::vector<std::string>& exposedTransforms) {
    // The component also marks a model as already split, so a second call changes nothing, even
    // with other paths.
    if (go == nullptr || go->GetComponent<OptimizedHierarchy>() != nullptr) {
        return;
    }
    Transform* model = go->transform();
    // The bones to expose are found before anything moves.
    std::vector<Transform*> bones;
    for (const std::string& path : exposedTransforms) {
        // Paths start at the model, so after the move below they would no longer lead to bones
        // under the skeleton. An empty path is reported like a missing one, and a bad path does
        // not stop the rest.
        Transform* bone = path.empty() ? nullptr : model->Find(path);
        if (bone == nullptr) {
            Log::Warning(Format("\"{}\" has no transform at \"{}\" to expose", go->name, path), go);
            continue;
        }
        bones.push_back(bone);
    }
    auto* kept = go->AddComponent<OptimizedHierarchy>();
    kept->m_Skeleton = GameObject::Create(go->name + " (skeleton)", go->scene());
    Transform* skeleton = kept->m_Skeleton->transform();
    // Must come before the children move: they keep their local poses, so they stay in place in
    // the world only if the skeleton already matches the model.
    MatchWorldPose(*skeleton, *model);
    // The children are listed first because SetParent() changes the model's child list, and an
    // index into it would skip some.
    std::vector<Transform*> children;
    for (int i = 0; i < model->childCount(); ++i) {
        children.push_back(model->GetChild(i));
    }
    for (Transform* child : children) {
        // A child with a renderer anywhere in its subtree stays on the model whole, along with any
        // bones in it.
        if (child->gameObject()->GetComponentInChildren(TypeOf<Renderer>(), true) == nullptr) {
            child->SetParent(skeleton, false);
        }
    }
    for (Transform* bone : bones) {
        Ref<GameObject> exposed = GameObject::Create(bone->gameObject()->name, go->scene());
        exposed->transform()->SetParent(model, false);
        MatchWorldPose(*exposed->transform(), *bone);
        kept->m_Exposed.emplace_back(exposed->transform(), bone);
    }
}

void AnimatorUtility::DeoptimizeTransformHierarchy(GameObject* go) {
    auto* kept = go ? go->GetComponent<OptimizedHierarchy>() : nullptr;
    if (kept == nullptr) {
        return;
    }
    for (const auto& [exposed, bone] : kept->m_Exposed) {
        if (Transform* child = exposed.TryGet()) {
            Object::DestroyImmediate(child->gameObject());
        }
    }
    kept->m_Exposed.clear();
    if (Ref<GameObject> skeleton = std::move(kept->m_Skeleton)) {
        Transform* holder = skeleton->transform();
        // Takes child 0 each time, since reparenting removes it from the holder. The holder must
        // be empty before it is destroyed, or the bones would go with it.
        while (holder->childCount() > 0) {
            holder->GetChild(0)->SetParent(go->transform(), false);
        }
        Object::DestroyImmediate(skeleton.Get());
    }
    // Comes last because the steps above read from the component. Once it is gone the model can be
    // optimized again.
    Object::DestroyImmediate(kept);
}

Transform* AnimatorUtility::FindAnimated(GameObject& root, std::string_view path) {
    // The model is searched first, which covers children that stayed there. Moved children keep
    // their names and nesting, so a path such as Hips/Spine reads the same from the skeleton as it
    // did from the model.
    if (Transform* found = root.transform()->Find(path)) {
        return found;
    }
    auto* kept = root.GetComponent<OptimizedHierarchy>();
    GameObject* skeleton = kept ? kept->skeleton() : nullptr;
    return skeleton ? skeleton->transform()->Find(path) : nullptr;
}

void OptimizedHierarchy::Describe(TypeBuilder<OptimizedHierarchy>& type) {
    type.Base<Behaviour>();
}

void OptimizedHierarchy::FollowModel() {
    // The reference can outlast the object, so both the reference and the object's life are
    // checked.
    if (m_Skeleton && m_Skeleton->IsAlive()) {
        MatchWorldPose(*m_Skeleton->transform(), *transform());
    }
}

void OptimizedHierarchy::Update() {
    FollowModel();
}

void OptimizedHierarchy::LateUpdate() {
    // Animation has posed the bones: the model may have moved since, and the exposed children
    // take their bones' poses.
    FollowModel();
    for (const auto& [exposed, bone] : m_Exposed) {
        Transform* child = exposed.TryGet();
        Transform* target = bone.TryGet();
        if (child && target) {
            MatchWorldPose(*child, *target);
        }
    }
}

void OptimizedHierarchy::OnDestroy() {
    // The skeleton is not a child of the model, so destroying the model would otherwise leave it
    // in the scene.
    if (m_Skeleton && m_Skeleton->IsAlive()) {
        Object::Destroy(m_Skeleton.Get());
    }
}

} // namespace Vantor
