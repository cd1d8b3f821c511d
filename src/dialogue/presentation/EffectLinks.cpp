/*
 * Implements three small components that help effects sit, play and sort correctly in a scene. One
 * creates an effect through GameObjectManager and keeps just its id, where -1 means none. One runs
 * a coroutine that starts a further coroutine per effect, so their delays and lifetimes overlap.
 * The last reads the sorting of its ancestors once at start and places its own group relative to
 * it.
 */
#include "dialogue/presentation/EffectLinks.h"

#include "engine/canvas/Canvas.h"
#include "engine/gfx/Renderer.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Transform.h"
#include "stage/GameObjectManager.h"

namespace Vantor {

void EffectLinkComp::Describe(TypeBuilder<EffectLinkComp>& type) {
    // The id is open to scripts but not marked Stored, unlike path, because it names a live
    // instance and not a setting.
    type.Base<Behaviour>()
        .Field("path", &EffectLinkComp::path, Stored | Script)
        .Field("m_ID", &EffectLinkComp::m_ID, Script)
        .Method("Refresh", &EffectLinkComp::Refresh, Script);
}

void EffectLinkComp::CreateEffect() {
    // The manager places the effect by local pose under its parent, which is this object: the
    // effect sits on it, so its local pose is the identity.
    m_ID = GameObjectManager::CreateResInstance(path, false, Vector3(), Vector3(),
                                                Vector3(1.0f, 1.0f, 1.0f), gameObject());
}

void EffectLinkComp::Start() {
    // A Refresh before the start already made the effect.
    if (!path.empty() && m_ID == -1) {
        CreateEffect();
    }
}

void EffectLinkComp::Refresh() {
    // The old instance goes first, because CreateEffect overwrites m_ID, the only record of it
    // here.
    GameObjectManager::DeleteInstance(m_ID);
    CreateEffect();
}

void EffectLinkComp::OnDestroy() {
    if (m_ID != -1) {
        GameObjectManager::DeleteInstance(m_ID);
        // Restores the mark for no effect, so the same id is not deleted twice.
        m_ID = -1;
    }
}

void EffectQuickPreviewEntry::Describe(TypeBuilder<EffectQuickPreviewEntry>& type) {
    type.Field("go", &EffectQuickPreviewEntry::go, Stored | Script)
        .Field("start", &EffectQuickPreviewEntry::start, Stored | Script)
        .Field("lifetime", &EffectQuickPreviewEntry::lifetime, Stored | Script)
        .Constructor<>();
}

void EffectQuickPreview::Describe(TypeBuilder<EffectQuickPreview>& type) {
    type.Base<Behaviour>()
        .Field("effects", &EffectQuickPreview::effects, Stored)
        .Field("globalDelay", &EffectQuickPreview::globalDelay, Stored);
}

void EffectQuickPreview::Start() {
    StartRoutine(Run());
}

Routine EffectQuickPreview::Run() {
    if (globalDelay > 0.0f) {
        co_await Seconds(globalDelay);
    }
    // Loops over a copy, because SetActive and StartRoutine can run other code that changes
    // effects.
    std::vector<EffectQuickPreviewEntry> entries = effects;
    for (const EffectQuickPreviewEntry& entry : entries) {
        if (GameObject* effect = entry.go.TryGet()) {
            // Switched off first, so the effect stays hidden through its delay and is then
            // activated afresh.
            effect->SetActive(false);
            StartRoutine(RunEntry(entry));
        }
    }
}

// The entry is taken by value so that it lives in the coroutine's own frame; the caller's vector
// is gone before the waits end. With a globalDelay of 1, a start of 0.5 and a lifetime of 2, the
// effect comes on at 1.5 seconds and goes off at 3.5.
Routine EffectQuickPreview::RunEntry(EffectQuickPreviewEntry entry) {
    if (entry.start >= 0.0f) {
        co_await Seconds(entry.start);
    }
    // Looked up only after the wait, since the object may have been destroyed meanwhile.
    GameObject* effect = entry.go.TryGet();
    if (effect == nullptr) {
        co_return;
    }
    effect->SetActive(true);
    // A lifetime of zero also leaves the effect on.
    if (entry.lifetime > 0.0f) {
        co_await Seconds(entry.lifetime);
        if (GameObject* still = entry.go.TryGet()) {
            still->SetActive(false);
        }
    }
}

void AutoSetSortingGroupController::Describe(TypeBuilder<AutoSetSortingGroupController>& type) {
    type.Base<Behaviour>().Field("orderOffset", &AutoSetSortingGroupController::orderOffset,
                                 Stored | Script);
}

void AutoSetSortingGroupController::Start() {
    auto* group = gameObject()->GetComponent<SortingGroup>();
    if (group == nullptr) {
        return;
    }
    // Fallback values: with no group or canvas above, the object's own order is raised by the
    // offset, 3 becoming 4.
    int layer = group->sortingLayerID;
    int order = group->sortingOrder;
    Transform* parent = transform()->parent();
    if (parent == nullptr) {
        return;
    }
    // The search begins at the parent, so it cannot find this object's own group. A sorting group
    // anywhere above wins over a canvas, even a nearer one. With a group of order 10 and an offset
    // of 1, this one gets 11.
    if (auto* above = static_cast<SortingGroup*>(
            parent->gameObject()->GetComponentInParent(TypeOf<SortingGroup>(), true))) {
        layer = above->sortingLayerID;
        order = above->sortingOrder;
    } else if (auto* canvas = static_cast<Canvas*>(
                   parent->gameObject()->GetComponentInParent(TypeOf<Canvas>(), true))) {
        layer = canvas->sortingLayerID();
        order = canvas->sortingOrder();
    }
    group->sortingLayerID = layer;
    group->sortingOrder = order + orderOffset;
}

} // namespace Vantor
