#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

class CameraBrain;
class Material;
class Renderer;
class SkeletonBindHelper;
class Transform;

/// A component of the binding component's own scene object, looked up on first use and again
/// whenever the cached one is missing. A missing target makes the update do nothing.
template <class T>
class OwnComponent {
public:
    T* Find(const Component& owner) {
        T* found = m_Cached.TryGet();
        if (!found) {
            GameObject* go = owner.gameObject();
            found = go ? go->GetComponent<T>() : nullptr;
            m_Cached = found;
            m_JustFound = found != nullptr;
        } else {
            m_JustFound = false;
        }
        return found;
    }
    /// Whether the last `Find` found the component anew: where a component turns its property
    /// names into ids.
    bool JustFound() const noexcept { return m_JustFound; }

private:
    Handle<T> m_Cached;
    bool m_JustFound = false;
};

/// The renderer's materials that an index selects: -1 every material of its own (instance)
/// array that is not none; an index below the count of its shared materials that slot of the
/// own array when it is not none; any other index nothing. Taking the own array gives the
/// renderer its own copies.
std::vector<Ref<Material>> SelectMaterials(Renderer& renderer, int matIndex);

/// The brain that camera components act on: the one set, else the first brain on the owner's
/// object or below it (inactive ones included), else the brain of the first enabled camera.
CameraBrain* FindBrain(const Component& owner, CameraBrain* targetBrain);

/// The first skeleton bind helper among the active objects of a hierarchy, its root included.
SkeletonBindHelper* FindBindHelper(Transform& root);

/// Whether a list holds a value.
template <class T>
bool Contains(const std::vector<T>& list, const T& value) {
    for (const T& item : list) {
        if (item == value) {
            return true;
        }
    }
    return false;
}

} // namespace Vantor
