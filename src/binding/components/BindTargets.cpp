/*
 * Finds what binding components act on (a renderer's materials, a camera brain, a skeleton helper)
 * and keeps no state, so each call searches afresh.
 */
#include "binding/components/BindTargets.h"

#include "character/SkeletonBind.h"
#include "engine/camera/CameraBrain.h"
#include "engine/gfx/Renderer.h"
#include "engine/scene/Transform.h"
#include "stage/cameras/CameraManager.h"

namespace Vantor {

std::vector<Ref<Material>> SelectMaterials(Renderer& renderer, int matIndex) {
    std::vector<Ref<Material>> selected;
    if (matIndex == -1) {
        for (Ref<Material>& material : renderer.materials()) {
            // Empty slots are dropped, so a position in the result need not match the slot number:
            // [A, none, C] gives [A, C].
            if (material) {
                selected.push_back(std::move(material));
            }
        }
    } else if (matIndex >= 0 && matIndex < static_cast<int>(renderer.sharedMaterials().size())) {
        // Fetched only once the index fits the shared list, so an index out of range does not make
        // the renderer create its own copies.
        std::vector<Ref<Material>> own = renderer.materials();
        if (matIndex < static_cast<int>(own.size()) && own[matIndex]) {
            selected.push_back(own[matIndex]);
        }
    }
    return selected;
}

CameraBrain* FindBrain(const Component& owner, CameraBrain* targetBrain) {
    if (targetBrain) {
        return targetBrain;
    }
    if (GameObject* go = owner.gameObject()) {
        if (auto* below = static_cast<CameraBrain*>(
                go->GetComponentInChildren(TypeOf<CameraBrain>(), true))) {
            return below;
        }
    }
    return CameraManager::enabledVcamBrain();
}

SkeletonBindHelper* FindBindHelper(Transform& root) {
    return static_cast<SkeletonBindHelper*>(
        root.gameObject()->GetComponentInChildren(TypeOf<SkeletonBindHelper>(), false));
}

} // namespace Vantor
