#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

class GameObject;
class Transform;

/// Flattens a model's transform hierarchy for those who look at it, and restores it.
///
/// Optimising takes the bones (the children whose branches hold no renderer) out of the model's
/// hierarchy into a skeleton object of their own, which follows the model's pose. Animation
/// still reaches them by their paths from the model, the skinned meshes still follow them, and
/// events still go to the model. Each exposed path gets a plain child of the model, named as the
/// bone, that follows the bone's world pose after animation.
class AnimatorUtility {
public:
    static void Describe(TypeBuilder<AnimatorUtility>& type);

    /// `exposedTransforms` are paths from `go` ("Hips/Spine/Hand"); one that names nothing is a
    /// warning. Optimising an optimised model changes nothing.
    static void OptimizeTransformHierarchy(GameObject* go,
                                           const std::vector<std::string>& exposedTransforms);
    /// Puts the bones back where they were, and removes the exposed children.
    static void DeoptimizeTransformHierarchy(GameObject* go);

    /// The transform that animation drives at `path` below `root`, in its hierarchy or in its
    /// optimised skeleton; null when there is none.
    static Transform* FindAnimated(GameObject& root, std::string_view path);
};

/// What an optimised model keeps: its skeleton and which child follows which bone.
class OptimizedHierarchy final : public Behaviour {
public:
    static void Describe(TypeBuilder<OptimizedHierarchy>& type);

    GameObject* skeleton() const noexcept { return m_Skeleton.Get(); }

protected:
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    friend class AnimatorUtility;

    void FollowModel();

    Ref<GameObject> m_Skeleton;
    std::vector<std::pair<Handle<Transform>, Handle<Transform>>> m_Exposed; ///< (child, bone)
};

} // namespace Vantor
