/*
 * Brings effects into the interface and sets their drawing order. UIEffectLoader starts a load
 * when enabled, makes the copy in the load callback, then has the mask gather the new renderers;
 * on destruction it removes the copy and gives the load back. UIRendererSorting works on its own,
 * deriving an order from the canvas above.
 */
#include "ui/EffectLoader.h"

#include "engine/reflect/Registry.h"

#include "content/resources/ResourceManager.h"
#include "engine/canvas/Canvas.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/gfx/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"

namespace Vantor {

// --- UIEffectLoader --------------------------------------------------------------------------

UIEffectLoader::~UIEffectLoader() = default;

void UIEffectLoader::OnEnable() {
    // The operation stays in op until OnDestroy, so enabling again starts no second load. A name
    // of "glow" asks for "assets/arts/effects/prefabs/glow.prefab".
    if (effObj || op || !EffPrefabName || EffPrefabName->empty()) {
        return;
    }
    op = ResourceManager::LoadAssetAsync(Format("{}{}.prefab", uiEffPath, *EffPrefabName),
                                         &TypeOf<GameObject>(),
                                         Callback<void(Object*)>(this, &UIEffectLoader::OnLoaded));
}

void UIEffectLoader::OnLoaded(Object* asset) {
    auto* prefab = dynamic_cast<GameObject*>(asset);
    if (!prefab || !op || !IsAlive()) {
        return; // Left empty; the held operation keeps it from loading again.
    }
    // Falls back to the loader's own transform when parent is unset or its target is gone.
    Transform* under = parent ? parent.TryGet() : transform();
    Ref<Object> made = Instantiate(prefab, under ? under : transform());
    auto* instance = dynamic_cast<GameObject*>(made.Get());
    effObj = instance;
    if (FXRectMask* mask = fxRectMask.TryGet()) {
        mask->SetEnabled(true);
        // An already enabled mask gathered its renderers before this copy existed, so it has to
        // gather them again.
        mask->Refresh();
    }
}

void UIEffectLoader::OnDestroy() {
    // The copy may sit under another parent, where it would outlive the loader's object, so it is
    // destroyed explicitly.
    if (GameObject* instance = effObj.TryGet()) {
        Object::Destroy(instance);
    }
    effObj = nullptr;
    if (Ref<LoadAssetOperation> held = std::move(op)) {
        held->GiveBack();
    }
}

// --- UIRendererSorting -----------------------------------------------------------------------

void UIRendererSorting::SetUIRendererSorting(Transform* transform, int offset) {
    // The search starts at the parent so that a canvas on the object itself is not found. With 10
    // above and an offset of 1 the result is 11 on each call; counting the own canvas would raise
    // it every time.
    Transform* above = transform ? transform->parent() : nullptr;
    if (!above) {
        return;
    }
    auto* parentCanvas =
        static_cast<Canvas*>(above->gameObject()->GetComponentInParent(TypeOf<Canvas>()));
    if (!parentCanvas) {
        Log::Warning("parentCanvas is null", transform->gameObject());
        return;
    }
    int order = parentCanvas->sortingOrder() + offset;
    // A sorting group takes precedence: if the object also has a canvas, that canvas keeps its
    // order.
    if (auto* group = transform->gameObject()->GetComponent<SortingGroup>()) {
        group->sortingOrder = order;
    } else if (auto* own = transform->gameObject()->GetComponent<Canvas>()) {
        own->SetSortingOrder(order);
    }
}

void UIRendererSorting::Start() {
    SetUIRendererSorting(transform(), offsetSorting);
}

// The order is computed, not followed, so a later change on the canvas above takes hold when this
// runs again.
void UIRendererSorting::OnEnable() {
    SetUIRendererSorting(transform(), offsetSorting);
}

// --- Descriptions ----------------------------------------------------------------------------

void UIEffectLoader::Describe(TypeBuilder<UIEffectLoader>& type) {
    using Self = UIEffectLoader;
    type.Base<Component>()
        .Field("EffPrefabName", &Self::EffPrefabName, Stored | Script)
        .Field("parent", &Self::parent, Stored | Script)
        .Field("fxRectMask", &Self::fxRectMask, Stored | Script)
        .Field("effObj", &Self::effObj, Script);
}

void UIRendererSorting::Describe(TypeBuilder<UIRendererSorting>& type) {
    using Self = UIRendererSorting;
    type.Base<Component>()
        .Field("offsetSorting", &Self::offsetSorting, Stored | Script)
        .Method("SetUIRendererSorting", &Self::SetUIRendererSorting, Script);
}

} // namespace Vantor
