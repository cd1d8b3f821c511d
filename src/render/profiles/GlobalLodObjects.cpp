/*
 * Swaps renderers in and out of the levels of a shared LODGroup found by its path. Restore, run on
 * enable, looks the group up, keeps its object in m_ExportedLodGroup and puts the listed renderers
 * into the named levels. Clean, run on disable, works from that handle and gives those levels the
 * next level's renderers instead. Both edit a local copy of the levels, which takes effect through
 * SetLODs, and then notify the main camera's object.
 */
#include "render/profiles/GlobalLodObjects.h"

#include "engine/core/Format.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/LODGroup.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/ObjectMessage.h"
#include "shell/core/Logger.h"

namespace Vantor {

namespace {

void NotifyMainCamera(LODGroup& group) {
    Camera* camera = Camera::main();
    if (camera && camera->gameObject()) {
        SendObjectMessage(*camera->gameObject(), "OnLODGroupUpdated", &group, false);
    }
}

} // namespace

void GlobalLodObjects::ExportedLodObjects::Describe(TypeBuilder<ExportedLodObjects>& type) {
    type.Field("lodLevel", &ExportedLodObjects::lodLevel, Stored | Script)
        .Field("renderers", &ExportedLodObjects::renderers, Stored | Script);
}

void GlobalLodObjects::Describe(TypeBuilder<GlobalLodObjects>& type) {
    using T = GlobalLodObjects;
    // m_ExportedLodGroup goes without Stored, since Restore finds it again from the path.
    type.Base<Behaviour>()
        .Field("m_ExportStartLodLevel", &T::m_ExportStartLodLevel, Stored)
        .Field("m_ExportedLodGroupPath", &T::m_ExportedLodGroupPath, Stored | Script)
        .Field("m_ExportedLodObjectsList", &T::m_ExportedLodObjectsList, Stored | Script)
        .Field("m_ExportedLodGroup", &T::m_ExportedLodGroup, Script);
}

void GlobalLodObjects::Restore() {
    if (m_ExportedLodGroupPath.empty()) {
        return;
    }
    m_ExportedLodGroup = GameObject::Find(m_ExportedLodGroupPath);
    GameObject* holder = m_ExportedLodGroup.TryGet();
    if (!holder) {
        Logger::LogError(Format("RestoreLodGroup failed ! Can't find {0}", m_ExportedLodGroupPath));
        return;
    }
    Ref<LODGroup> group(holder->GetComponent<LODGroup>());
    if (!group) {
        return;
    }
    std::vector<LOD> levels = group->GetLODs();
    for (const ExportedLodObjects& entry : m_ExportedLodObjectsList) {
        // Handles that no longer resolve are dropped, so the group is given no dead entries; if
        // none resolve, the level ends up empty.
        std::vector<Handle<Renderer>> alive;
        for (const Handle<Renderer>& renderer : entry.renderers) {
            if (renderer) {
                alive.push_back(renderer);
            }
        }
        // The list replaces what the level held rather than adding to it. An index outside the
        // group is skipped here without a message; Clean logs it.
        if (entry.lodLevel >= 0 && static_cast<size_t>(entry.lodLevel) < levels.size()) {
            levels[static_cast<size_t>(entry.lodLevel)].renderers = std::move(alive);
        }
    }
    group->SetLODs(std::move(levels));
    NotifyMainCamera(*group);
}

void GlobalLodObjects::Clean() {
    GameObject* holder = m_ExportedLodGroup.TryGet();
    Ref<LODGroup> group(holder ? holder->GetComponent<LODGroup>() : nullptr);
    if (!group) {
        return;
    }
    std::vector<LOD> levels = group->GetLODs();
    for (const ExportedLodObjects& entry : m_ExportedLodObjectsList) {
        if (entry.lodLevel < 0 || static_cast<size_t>(entry.lodLevel) >= levels.size()) {
            // A content error: the level names no level of the group.
            Logger::LogError(Format("[GlobalLodObjects] \"{}\": level {} is not one of the {} "
                                    "levels of \"{}\"",
                                    gameObject()->name, entry.lodLevel, levels.size(),
                                    m_ExportedLodGroupPath));
            continue;
        }
        size_t level = static_cast<size_t>(entry.lodLevel);
        // With three levels, an entry for level 1 leaves it showing level 2's renderers, while an
        // entry for level 2, the last, leaves it empty.
        levels[level].renderers = level + 1 < levels.size() ? levels[level + 1].renderers
                                                            : std::vector<Handle<Renderer>>();
    }
    group->SetLODs(std::move(levels));
    NotifyMainCamera(*group);
}

} // namespace Vantor
