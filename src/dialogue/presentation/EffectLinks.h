#pragma once

#include <string>
#include <vector>

#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

namespace Vantor {

/// Attaches an effect, named by its content path, to its own scene object through the scene
/// object manager, and removes it again.
class EffectLinkComp final : public Behaviour {
public:
    static void Describe(TypeBuilder<EffectLinkComp>& type);

    std::string path;
    int32_t m_ID = -1;

    void Refresh();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void CreateEffect();
};

struct EffectQuickPreviewEntry {
    static void Describe(TypeBuilder<EffectQuickPreviewEntry>& type);
    Handle<GameObject> go;
    float start = 0.0f;
    float lifetime = -1.0f; ///< Negative: stays on.
    bool operator==(const EffectQuickPreviewEntry&) const = default;
};

/// Replays its child effects, each after its delay and for its lifetime.
class EffectQuickPreview final : public Behaviour {
public:
    static void Describe(TypeBuilder<EffectQuickPreview>& type);
    std::vector<EffectQuickPreviewEntry> effects;
    float globalDelay = 0.0f;

protected:
    void Start() override;

private:
    Routine Run();
    Routine RunEntry(EffectQuickPreviewEntry entry);
};

/// Puts its sorting group just above whatever sorts its parent.
class AutoSetSortingGroupController final : public Behaviour {
public:
    static void Describe(TypeBuilder<AutoSetSortingGroupController>& type);
    int32_t orderOffset = 1;

protected:
    void Start() override;
};

} // namespace Vantor
