/*
 * Applies a bound integer or boolean to scene objects, materials, cameras and stored events. The
 * work starts in `OnUpdate`, which gets the new and the old value; the integer listeners with
 * items compare the value with each item's target. Listeners with a `startValue` use it in Start,
 * as long as no real value has taken its place. Switching a virtual camera spans several frames:
 * SetActive begins it and Update watches for its end. Objects and components that can't be found
 * are skipped without an error.
 */
#include "binding/components/IntBoolListeners.h"

#include "binding/data/BindableObject.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Selectable.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Renderer.h"
#include "engine/reflect/Registry.h"
#include "stage/cameras/CameraPriority.h"

namespace Vantor {

void BindIntToGameObjectActive::Describe(TypeBuilder<BindIntToGameObjectActive>& type) {
    using Self = BindIntToGameObjectActive;
    type.Base<BindIntListener>()
        .Field("activeValues", &Self::activeValues, Stored | Script)
        .Field("deactiveValues", &Self::deactiveValues, Stored | Script)
        .Field("defaultDeactive", &Self::defaultDeactive, Stored | Script);
}

// The active list is tested first, so a value in both lists activates. With `activeValues` {1, 2},
// `deactiveValues` {3} and `defaultDeactive` off, 2 activates, 3 deactivates and 5 changes
// nothing; with `defaultDeactive` on, 5 deactivates too.
void BindIntToGameObjectActive::OnUpdate(int32_t value, int32_t) {
    if (Contains(activeValues, value)) {
        gameObject()->SetActive(true);
    } else if (defaultDeactive || Contains(deactiveValues, value)) {
        gameObject()->SetActive(false);
    }
}

void BindIntToGameObjectActives::Item::Describe(TypeBuilder<Item>& type) {
    type.Field("desc", &Item::desc, Stored | Script)
        .Field("target", &Item::target, Stored | Script)
        .Field("gameObjects", &Item::gameObjects, Stored | Script);
}

void BindIntToGameObjectActives::Describe(TypeBuilder<BindIntToGameObjectActives>& type) {
    using Self = BindIntToGameObjectActives;
    type.Base<BindIntListener>()
        .Field("items", &Self::items, Stored | Script)
        .Field("startValue", &Self::startValue, Stored | Script)
        .Method("SetValue", &Self::SetValue, Script);
}

void BindIntToGameObjectActives::SetValue(int32_t value) {
    // Tells Start that a value has already been shown, so that `startValue` doesn't replace it.
    m_ValueSet = true;
    // Kept as an index and not as a pointer, because an edit of the list during the loop could
    // move the items. It stays -1 when no item matches, and then every item's objects end up
    // hidden.
    int matching = -1;
    // By index: a deactivation may run scripts that edit the list.
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].target == value) {
            matching = static_cast<int>(i);
            continue;
        }
        // A copy, since SetActive may run scripts that change this item's own list while it is
        // being walked.
        std::vector<Handle<GameObject>> objects = items[i].gameObjects;
        for (const Handle<GameObject>& go : objects) {
            if (go) {
                go->SetActive(false);
            }
        }
    }
    // Activation waits until all deactivations are done, so an object shared by the matching item
    // and another one ends up active. The upper bound is tested again because the list may have
    // become shorter in the meantime.
    if (matching >= 0 && matching < static_cast<int>(items.size())) {
        std::vector<Handle<GameObject>> objects = items[matching].gameObjects;
        for (const Handle<GameObject>& go : objects) {
            if (go) {
                go->SetActive(true);
            }
        }
    }
}

void BindIntToGameObjectActives::Start() {
    if (!m_ValueSet) {
        SetValue(startValue);
    }
}

void BindIntToGraphicMaterial::Item::Describe(TypeBuilder<Item>& type) {
    type.Field("desc", &Item::desc, Stored | Script)
        .Field("target", &Item::target, Stored | Script)
        .Field("material", &Item::material, Stored | Script);
}

void BindIntToGraphicMaterial::Describe(TypeBuilder<BindIntToGraphicMaterial>& type) {
    type.Base<BindIntListener>().Field("items", &BindIntToGraphicMaterial::items, Stored | Script);
}

// The first matching item wins and ends the search. A value that matches no item leaves the
// current material in place.
void BindIntToGraphicMaterial::OnUpdate(int32_t value, int32_t) {
    Graphic* graphic = m_Graphic.Find(*this);
    if (!graphic) {
        return;
    }
    for (const Item& item : items) {
        if (item.target == value) {
            graphic->SetMaterial(item.material.Get());
            return;
        }
    }
}

void BindIntToRendererMaterial::Item::Describe(TypeBuilder<Item>& type) {
    type.Field("desc", &Item::desc, Stored | Script)
        .Field("target", &Item::target, Stored | Script)
        .Field("matIndex", &Item::matIndex, Stored | Script)
        .Field("material", &Item::material, Stored | Script);
}

void BindIntToRendererMaterial::Describe(TypeBuilder<BindIntToRendererMaterial>& type) {
    using Self = BindIntToRendererMaterial;
    type.Base<BindIntListener>()
        .Field("items", &Self::items, Stored | Script)
        .Field("changeSharedMaterial", &Self::changeSharedMaterial, Stored | Script)
        .Field("startValue", &Self::startValue, Stored | Script)
        .Method("Apply", &Self::Apply, Script);
}

// Reads the renderer's whole material array, replaces the matching slots and writes the array
// back. For value 2, items with target 2 and `matIndex` 0 and 1 change both slots in one write; if
// two matching items name the same slot, the later one wins.
void BindIntToRendererMaterial::Apply(int32_t value) {
    Renderer* renderer = m_Renderer.Find(*this);
    if (!renderer) {
        return;
    }
    // Reading and writing must use the same kind of array, shared or per renderer, so
    // `changeSharedMaterial` is tested again at the end.
    std::vector<Ref<Material>> array =
        changeSharedMaterial ? renderer->sharedMaterials() : renderer->materials();
    bool matched = false;
    for (const Item& item : items) {
        if (item.target != value) {
            continue;
        }
        matched = true;
        // An index outside the renderer's slots is skipped, and the other matching items still
        // apply.
        if (item.matIndex >= 0 && item.matIndex < static_cast<int32_t>(array.size())) {
            array[item.matIndex] = item.material;
        }
    }
    // A value without an item must not write to the renderer at all.
    if (!matched) {
        return;
    }
    if (changeSharedMaterial) {
        renderer->SetSharedMaterials(array);
    } else {
        renderer->SetMaterials(array);
    }
}

// Falls back to `startValue` only when data is bound but holds no integer under the key. With a
// value there, or with no data, the materials stay as they are.
void BindIntToRendererMaterial::Start() {
    BindableObject* data = curData();
    if (data && !data->HasInt(key)) {
        Apply(startValue);
    }
}

void BindIntToEngineEvents::Item::Describe(TypeBuilder<Item>& type) {
    type.Field("desc", &Item::desc, Stored | Script)
        .Field("target", &Item::target, Stored | Script)
        .Field("requireFrom", &Item::requireFrom, Stored | Script)
        .Field("from", &Item::from, Stored | Script)
        .Field("onEvent", &Item::onEvent, Stored | Script);
}

void BindIntToEngineEvent::Describe(TypeBuilder<BindIntToEngineEvent>& type) {
    type.Base<BindIntListener>().Field("onValueChanged", &BindIntToEngineEvent::onValueChanged,
                                       Stored | Script);
}

void BindIntToEngineEvents::Describe(TypeBuilder<BindIntToEngineEvents>& type) {
    type.Base<BindIntListener>().Field("items", &BindIntToEngineEvents::items, Stored | Script);
}

// With target 3, `requireFrom` set and `from` 1, a change from 1 to 3 invokes the event and one
// from 2 to 3 doesn't. Without `requireFrom` both do. The search doesn't stop at the first match,
// so several events can run in list order.
void BindIntToEngineEvents::OnUpdate(int32_t value, int32_t oldValue) {
    // By index, checking again after each call: an event may edit the list.
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].target == value && (!items[i].requireFrom || items[i].from == oldValue)) {
            // Invoked through a copy, so that an event which edits the list can't destroy itself
            // while it runs.
            StoredEvent onEvent = items[i].onEvent;
            onEvent.Invoke();
        }
    }
}

void BindIntToVirtualCameraActive::Item::Describe(TypeBuilder<Item>& type) {
    type.Field("desc", &Item::desc, Stored | Script)
        .Field("value", &Item::value, Stored | Script)
        .Field("camera", &Item::camera, Stored | Script)
        .Field("blend", &Item::blend, Stored | Script)
        .Field("activeEvent", &Item::activeEvent, Stored | Script);
}

void BindIntToVirtualCameraActive::Describe(TypeBuilder<BindIntToVirtualCameraActive>& type) {
    using Self = BindIntToVirtualCameraActive;
    type.Base<BindIntListener>()
        .Field("targetBrain", &Self::targetBrain, Stored | Script)
        .Field("m_Items", &Self::m_Items, Stored | Script)
        .Field("startValue", &Self::startValue, Stored | Script)
        .Method("SetActive", &Self::SetActive, Script);
}

// Looks the brain up on first use and keeps the handle. While the handle is empty, each call
// searches again, so a brain that appears late is still found.
CameraBrain* BindIntToVirtualCameraActive::Brain() {
    if (!m_Brain) {
        m_Brain = FindBrain(*this, targetBrain.TryGet());
    }
    return m_Brain.TryGet();
}

// Takes the first item with the value. With no such item, or no brain, it returns before changing
// anything, and a wait begun by an earlier call goes on.
void BindIntToVirtualCameraActive::SetActive(int32_t value) {
    const Item* chosen = nullptr;
    for (const Item& item : m_Items) {
        if (item.value == value) {
            chosen = &item;
            break;
        }
    }
    if (!chosen) {
        return;
    }
    CameraBrain* brain = Brain();
    if (!brain) {
        return;
    }
    // `chosen` points into `m_Items`, while Update needs the item in later frames, when the list
    // may have changed; hence a copy.
    Item item = *chosen;
    // Set before the priority, so that the switch to the new camera finds this blend in place.
    brain->defaultBlend = item.blend;
    if (item.camera) {
        CameraPriorityDatabase::SetNextPriority(item.camera.Get());
    }
    // Replaces an item that is still waiting. If value 1 is followed by value 2 before camera 1
    // has settled, the event of item 1 is not sent.
    m_ActiveItem = std::move(item);
    m_WaitingActive = true;
}

// Uses `startValue` only when the bound data has no integer under the key; an existing value is
// left to arrive through OnUpdate.
void BindIntToVirtualCameraActive::Start() {
    BindableObject* data = curData();
    if (data && !data->HasInt(key)) {
        SetActive(startValue);
    }
}

// Polls each frame after SetActive until the chosen camera has settled, then sends the item's
// event once. While the brain is missing the wait stays open.
void BindIntToVirtualCameraActive::Update() {
    if (!m_WaitingActive) {
        return;
    }
    CameraBrain* brain = Brain();
    if (!brain) {
        return;
    }
    if (m_ActiveItem.camera) {
        // Both tests are needed: the camera may already be live while the blend towards it still
        // runs.
        if (brain->IsBlending() || !brain->IsLive(m_ActiveItem.camera.Get())) {
            return;
        }
        BindableObject* data = curData();
        if (data && !m_ActiveItem.activeEvent.empty()) {
            // Cleared before the event goes out, because a handler may change the value and reach
            // SetActive again. Clearing it afterwards would wipe out the wait which that call has
            // just begun.
            m_WaitingActive = false;
            data->TriggerEvent(m_ActiveItem.activeEvent);
            return;
        }
    }
    // Reached when the item has no camera, or when its camera has settled but there is no data or
    // event name; the wait ends without an event.
    m_WaitingActive = false;
}

void BindIntToVirtualCameraBlend::Item::Describe(TypeBuilder<Item>& type) {
    type.Field("value", &Item::value, Stored | Script)
        .Field("blend", &Item::blend, Stored | Script);
}

void BindIntToVirtualCameraBlend::Describe(TypeBuilder<BindIntToVirtualCameraBlend>& type) {
    using Self = BindIntToVirtualCameraBlend;
    type.Base<BindIntListener>()
        .Field("targetBrain", &Self::targetBrain, Stored | Script)
        .Field("m_Items", &Self::m_Items, Stored | Script);
}

// Stops at the first item with the value. An unlisted value leaves the brain's default blend as it
// was, so the last one applied stays in force.
void BindIntToVirtualCameraBlend::OnUpdate(int32_t value, int32_t) {
    for (const Item& item : m_Items) {
        if (item.value != value) {
            continue;
        }
        m_Blend = item.blend;
        if (!m_Brain) {
            m_Brain = FindBrain(*this, targetBrain.TryGet());
        }
        if (CameraBrain* brain = m_Brain.TryGet()) {
            brain->defaultBlend = m_Blend;
        }
        return;
    }
}

void BindIntToVirtualCameraPriority::Describe(TypeBuilder<BindIntToVirtualCameraPriority>& type) {
    type.Base<BindIntListener>();
}

// Writes the value straight into the priority, without the CameraPriorityDatabase that SetActive
// goes through.
void BindIntToVirtualCameraPriority::OnUpdate(int32_t value, int32_t) {
    if (VirtualCameraBase* camera = m_Camera.Find(*this)) {
        camera->priority = value;
    }
}

void BindBoolToGameObjectActive::Describe(TypeBuilder<BindBoolToGameObjectActive>& type) {
    type.Base<BindBoolListener>();
}

void BindBoolToGameObjectActive::OnUpdate(bool value, bool) {
    gameObject()->SetActive(value);
}

void BindBoolToSelectableInteractable::Describe(
    TypeBuilder<BindBoolToSelectableInteractable>& type) {
    type.Base<BindBoolListener>();
}

void BindBoolToSelectableInteractable::OnUpdate(bool value, bool) {
    if (Selectable* selectable = m_Selectable.Find(*this)) {
        selectable->SetInteractable(value);
    }
}

void BindBoolToEngineEvent::Describe(TypeBuilder<BindBoolToEngineEvent>& type) {
    using Self = BindBoolToEngineEvent;
    type.Base<BindBoolListener>()
        .Field("onValueChanged", &Self::onValueChanged, Stored | Script)
        .Field("onTrueEvent", &Self::onTrueEvent, Stored | Script)
        .Field("onFalseEvent", &Self::onFalseEvent, Stored | Script);
}

// The general event runs first, then one of the two others: false gives `onValueChanged` with
// false, then `onFalseEvent`. The old value is ignored, so an update that repeats the same value
// invokes them again.
void BindBoolToEngineEvent::OnUpdate(bool value, bool) {
    onValueChanged.Invoke(value);
    if (value) {
        onTrueEvent.Invoke();
    } else {
        onFalseEvent.Invoke();
    }
}

} // namespace Vantor
