#pragma once

#include <string>
#include <vector>

#include "engine/gfx/Renderer.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

/// Plugs renderers of its own hierarchy into levels of a level-of-detail group elsewhere in the
/// scenes while it is enabled, and takes them out again when disabled: a scene keeps the
/// detailed objects of a shared group in a part loaded on its own.
class GlobalLodObjects final : public Behaviour {
public:
    static void Describe(TypeBuilder<GlobalLodObjects>& type);

    struct ExportedLodObjects {
        static void Describe(TypeBuilder<ExportedLodObjects>& type);
        int lodLevel = 0;
        std::vector<Handle<Renderer>> renderers;
        bool operator==(const ExportedLodObjects&) const = default;
    };

    /// Authoring only.
    int m_ExportStartLodLevel = 1;
    /// The path of the object that carries the group.
    std::string m_ExportedLodGroupPath;
    std::vector<ExportedLodObjects> m_ExportedLodObjectsList;
    Handle<GameObject> m_ExportedLodGroup;

protected:
    void OnEnable() override { Restore(); }
    void OnDisable() override { Clean(); }

private:
    void Restore();
    void Clean();
};

} // namespace Vantor
