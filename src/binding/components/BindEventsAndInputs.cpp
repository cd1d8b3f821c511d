/*
 * Connects the bound data with scene objects in both directions. Some components listen for event
 * keys of the data and answer by making prefabs, driving custom animations or playing sounds;
 * others watch game objects or toggles and write bools, ints or events into the data, and one
 * applies value profiles. Event handlers find their items by comparing keys when the event
 * arrives. The watchers write through curData, which they check for null because the scene can
 * change while nothing is bound. Handlers whose calls may edit the item list walk a copy of it.
 */
#include "binding/components/BindEventsAndInputs.h"

#include <algorithm>
#include <memory>

#include "anim/custom/CustomAnimController.h"
#include "content/resources/LoadOperation.h"
#include "content/resources/ResourceManager.h"
#include "dialogue/sound/AudioPlayManager.h"
#include "engine/canvas/Toggle.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"

namespace Vantor {

void BindEventsToInstantiate::OnBind(BindableObject& data) {
    // One handler per item, so that a key that two items share is handled twice.
    for (const Item& item : m_Items) {
        if (item.valid()) {
            data.AddEventListener(item.eventKey, {this, &BindEventsToInstantiate::OnEvent});
        }
    }
}

void BindEventsToInstantiate::OnUnbind(BindableObject& data) {
    for (const Item& item : m_Items) {
        if (item.valid()) {
            data.RemoveEventListener(item.eventKey, {this, &BindEventsToInstantiate::OnEvent});
        }
    }
}

// Listeners follow binding, not the enabled state, so events can arrive while the component is
// disabled. Without this check such an event would create roots that OnDisable has already cleared
// away.
void BindEventsToInstantiate::OnEvent(BindEventData data) {
    if (!isActiveAndEnabled()) {
        return;
    }
    // All items with the key are renewed, whichever registration brought the event here. Repeated
    // calls do not pile up objects, since Recreate removes an item's former root first.
    for (size_t i = 0; i < m_Items.size(); ++i) {
        if (m_Items[i].valid() && m_Items[i].eventKey == data.key) {
            Recreate(i);
        }
    }
}

// Makes an empty root at once and fills it when the load ends. The item therefore has something to
// destroy from the start, even if the next event or OnDisable comes while the prefab is still
// loading.
void BindEventsToInstantiate::Recreate(size_t index) {
    Item& item = m_Items[index];
    if (GameObject* old = item.m_Instance.TryGet()) {
        Object::Destroy(old);
    }
    Ref<GameObject> root = GameObject::Create("BindInsRoot");
    root->transform()->SetParent(transform(), false);
    // The item's offset sits on the root, so the loaded copy can be put at zero beneath it.
    root->transform()->SetLocalPosition(item.localPosition);
    item.m_Instance = root.Get();

    // The load's callback outlives this component: it holds only the root, weakly, and gives the
    // load back in every case.
    auto load = std::make_shared<Ref<LoadAssetOperation>>();
    // Weak, so a load under way does not keep the root alive. If the root has been destroyed by
    // the time the asset arrives, nothing is instantiated.
    Handle<GameObject> target = root.Get();
    *load = ResourceManager::LoadAssetAsync(
        item.prefabPath, &TypeOf<GameObject>(), [load, target](Object* asset) {
            // Takes the reference out of the shared holder, so that it ends with this call and
            // does not last as long as the callback's capture.
            Ref<LoadAssetOperation> op = std::move(*load);
            if (GameObject* parent = target.TryGet(); parent && asset) {
                Ref<Object> made = Instantiate(asset, parent->transform(), false);
                // Clears the position and scale that the prefab itself carries, leaving placement
                // to the root.
                if (auto* go = dynamic_cast<GameObject*>(made.Get())) {
                    go->transform()->SetLocalPosition(Vector3(0, 0, 0));
                    go->transform()->SetLocalScale(Vector3(1, 1, 1));
                }
            }
            // Comes after Instantiate, so the load is still held while its asset is being copied.
            if (op) {
                op->GiveBack();
            }
        });
}

// Destroying the roots also cancels the effect of loads still running, as their weak target is
// then gone. Enabling the component again restores nothing; the next event does.
void BindEventsToInstantiate::OnDisable() {
    for (Item& item : m_Items) {
        if (GameObject* old = item.m_Instance.TryGet()) {
            Object::Destroy(old);
        }
        item.m_Instance = nullptr;
    }
}

namespace {

/// The distinct event keys of the valid items, once per component's life.
template <class Item>
void TakeKeys(const std::vector<Item>& items, std::vector<std::string>& keys, bool& taken) {
    // The keys are fixed at the first bind, so that OnUnbind removes exactly the keys OnBind
    // added, even if the items were edited in between. An item added later is served only if its
    // key was already among them.
    if (taken) {
        return;
    }
    taken = true;
    for (const Item& item : items) {
        // Each key is taken once, because the handler walks all items itself. Items with keys "a",
        // "b", "a" give two registrations, and one "a" event runs the first and third items once
        // each.
        if (item.valid() && std::find(keys.begin(), keys.end(), item.eventKey) == keys.end()) {
            keys.push_back(item.eventKey);
        }
    }
}

} // namespace

void BindEventsToControlCustomAnims::OnBind(BindableObject& data) {
    TakeKeys(m_Items, m_EventKeys, m_KeysTaken);
    for (const std::string& key : m_EventKeys) {
        data.AddEventListener(key, {this, &BindEventsToControlCustomAnims::OnEvent});
    }
}

// Goes by the stored keys and not by the items, which may have changed since OnBind.
void BindEventsToControlCustomAnims::OnUnbind(BindableObject& data) {
    for (const std::string& key : m_EventKeys) {
        data.RemoveEventListener(key, {this, &BindEventsToControlCustomAnims::OnEvent});
    }
}

// Items that share the key run in list order. Edits made by a callback take effect from the next
// event on.
void BindEventsToControlCustomAnims::OnEvent(BindEventData data) {
    std::vector<Item> items = m_Items; // An animation's callback may edit the list.
    for (const Item& item : items) {
        if (item.valid() && item.eventKey == data.key) {
            Run(item);
        }
    }
}

// Builds the completion callback for an animation; an empty key gives an empty callback, meaning
// no event is sent.
Callback<void()> BindEventsToControlCustomAnims::Sending(const std::string& key) {
    if (key.empty()) {
        return {};
    }
    // The animation may outlive this component: the callback holds it weakly.
    Handle<BindEventsToControlCustomAnims> self(this);
    // The key is captured by value, since the item it came from may be a short-lived copy. The
    // data is looked up when the animation completes, so the event goes to whatever is bound then,
    // or nowhere.
    return [self, key] {
        if (BindEventsToControlCustomAnims* live = self.TryGet()) {
            if (BindableObject* data = live->curData()) {
                data->TriggerEvent(key);
            }
        }
    };
}

// The caller has checked that the item is valid. Completion events belong to Play and PlayFlip;
// the other operations pass no callback.
void BindEventsToControlCustomAnims::Run(const Item& item) {
    CustomAnim::CustomAnimController* controller = item.controller.TryGet();
    switch (item.operation) {
    case Operation::Play:
        controller->Play(Sending(item.playCompleteEvent), 0.0f, false, false);
        break;
    case Operation::Stop:
        controller->Stop();
        break;
    case Operation::Pause:
        controller->Pause();
        break;
    case Operation::Resume:
        controller->Resume();
        break;
    case Operation::Reset:
        controller->Reset();
        break;
    case Operation::PlayFlip:
        // The direction comes from the controller's present state and not from a count of events:
        // while it reports playing, the event rewinds it and uses rewindCompleteEvent, otherwise
        // it plays and uses playCompleteEvent.
        if (controller->isPlay()) {
            controller->ReWind(Sending(item.rewindCompleteEvent), -1.0f);
        } else {
            controller->Play(Sending(item.playCompleteEvent), 0.0f, false, false);
        }
        break;
    }
}

// Uses the same fixed key list as the animation component, so a key shared by several items is
// registered once.
void BindEventsToPlayUISFX::OnBind(BindableObject& data) {
    TakeKeys(m_Items, m_EventKeys, m_KeysTaken);
    for (const std::string& key : m_EventKeys) {
        data.AddEventListener(key, {this, &BindEventsToPlayUISFX::OnEvent});
    }
}

void BindEventsToPlayUISFX::OnUnbind(BindableObject& data) {
    for (const std::string& key : m_EventKeys) {
        data.RemoveEventListener(key, {this, &BindEventsToPlayUISFX::OnEvent});
    }
}

void BindEventsToPlayUISFX::OnEvent(BindEventData data) {
    std::vector<Item> items = m_Items; // A sound may end up editing the list.
    for (const Item& item : items) {
        if (item.valid() && item.eventKey == data.key) {
            // Looked up for each sound; without an audio manager the item is passed over silently.
            if (AudioPlayManager* audio = AudioPlayManager::Instance()) {
                audio->DoPlay(AudioPlayType::UI_SFX, item.sfxName);
            }
        }
    }
}

// With autoAuto off, binding changes nothing and the values wait for a call to Apply.
void SetBindableValueBehaviour::OnBind(BindableObject& data) {
    if (autoAuto) {
        Apply(&data);
    }
}

// Accepts null because scripts can call it directly with a data object of their choice.
void SetBindableValueBehaviour::Apply(BindableObject* data) {
    if (data == nullptr) {
        return;
    }
    if (profileAsset) {
        profileAsset->Apply(*data);
    }
    // Applied after the asset, so where both set the same key the override is the value that
    // stays.
    overrideProfile.Apply(*data);
}

// Records the starting state and writes it at once, so the keys are right before anything changes.
// Update compares against curActive, which must be set here first.
void TriggerBoolValuesOnGameObjectActive::Start() {
    for (Item& item : m_Items) {
        if (item.valid()) {
            item.curActive = item.gameObject->activeSelf();
            Write(item);
        }
    }
}

void TriggerBoolValuesOnGameObjectActive::Update() {
    // Goes by index and reads the size afresh on each pass, because a listener called from Write
    // may add or remove items.
    for (size_t i = 0; i < m_Items.size(); ++i) {
        Item& item = m_Items[i];
        if (item.valid() && item.gameObject->activeSelf() != item.curActive) {
            // The two bools are known to differ, so flipping gives the new state. It is stored
            // before the write, so the item is up to date when listeners run.
            item.curActive = !item.curActive;
            Write(Item(item)); // A listener may change the list.
        }
    }
}

void TriggerBoolValuesOnGameObjectActive::Write(const Item& item) {
    if (BindableObject* data = curData()) {
        // The inequality flips the state when isInvert is set: active with isInvert false writes
        // true, active with isInvert true writes false, and inactive with isInvert true writes
        // true.
        data->SetBool(item.key, item.curActive != item.isInvert);
    }
}

// Listens from Awake to OnDestroy, independent of binding; changes while no data is bound are
// dropped in OnValueChanged. Without a Toggle on the same object the component stays idle.
void TriggerEventOnToggleValueChange::Awake() {
    if (auto* toggle = gameObject()->GetComponent<Toggle>()) {
        m_Toggle = toggle;
        toggle->onValueChanged.Add({this, &TriggerEventOnToggleValueChange::OnValueChanged});
    }
}

void TriggerEventOnToggleValueChange::OnDestroy() {
    // The handle is weak, so a toggle that was destroyed earlier is simply skipped.
    if (Toggle* toggle = m_Toggle.TryGet()) {
        toggle->onValueChanged.Remove({this, &TriggerEventOnToggleValueChange::OnValueChanged});
    }
}

void TriggerEventOnToggleValueChange::OnValueChanged(bool isOn) {
    const std::string& eventKey = isOn ? trueEventKey : falseEventKey;
    // An empty key turns off that side, so a component can report only switching on or only
    // switching off.
    if (BindableObject* data = curData(); data && !eventKey.empty()) {
        data->TriggerEvent(eventKey);
    }
}

// Here the listeners live with the binding, as the toggles are named by the items and matter only
// while there is data to write to. Nothing is written until a toggle changes.
void TriggerIntValuesOnToggleOn::OnBind(BindableObject&) {
    for (const Item& item : m_Items) {
        if (item.valid()) {
            item.toggle->onValueChanged.Add({this, &TriggerIntValuesOnToggleOn::OnToggleChanged});
        }
    }
}

void TriggerIntValuesOnToggleOn::OnUnbind(BindableObject&) {
    for (const Item& item : m_Items) {
        if (item.valid()) {
            item.toggle->onValueChanged.Remove(
                {this, &TriggerIntValuesOnToggleOn::OnToggleChanged});
        }
    }
}

// The callback says that some toggle changed, but not which one, so the item is found by asking
// the toggles. Switching off is ignored: when a choice moves from one toggle to another, only the
// one turned on leads to a write.
void TriggerIntValuesOnToggleOn::OnToggleChanged(bool isOn) {
    BindableObject* data = curData();
    if (!isOn || data == nullptr) {
        return;
    }
    for (const Item& item : m_Items) {
        // The first item in list order whose toggle is on wins. With values 1 and 2, and only the
        // second toggle on, the key becomes 2.
        if (item.valid() && item.toggle->isOn()) {
            data->SetInt(key, item.value);
            return;
        }
    }
}

// m_Instance is registered without Stored because it is the root made at run time, not a setting.
// valid is computed, so it is a property and not a field.
void BindEventsToInstantiate::Item::Describe(TypeBuilder<Item>& type) {
    type.Constructor<>()
        .Field("desc", &Item::desc, Stored | Script)
        .Field("eventKey", &Item::eventKey, Stored | Script)
        .Field("prefabPath", &Item::prefabPath, Stored | Script)
        .Field("localPosition", &Item::localPosition, Stored | Script)
        .Field("m_Instance", &Item::m_Instance, Script)
        .Property("valid", &Item::valid, Script);
}

void BindEventsToInstantiate::Describe(TypeBuilder<BindEventsToInstantiate>& type) {
    type.Base<BindBaseListener>().Field("m_Items", &BindEventsToInstantiate::m_Items,
                                        Stored | Script);
}

void Describe(TypeBuilder<BindEventsToControlCustomAnims::Operation>& type) {
    using Operation = BindEventsToControlCustomAnims::Operation;
    type.Value("Play", Operation::Play)
        .Value("Stop", Operation::Stop)
        .Value("Pause", Operation::Pause)
        .Value("Resume", Operation::Resume)
        .Value("Reset", Operation::Reset)
        .Value("PlayFlip", Operation::PlayFlip);
}

void BindEventsToControlCustomAnims::Item::Describe(TypeBuilder<Item>& type) {
    type.Constructor<>()
        .Field("desc", &Item::desc, Stored | Script)
        .Field("eventKey", &Item::eventKey, Stored | Script)
        .Field("controller", &Item::controller, Stored | Script)
        .Field("operation", &Item::operation, Stored | Script)
        .Field("playCompleteEvent", &Item::playCompleteEvent, Stored | Script)
        .Field("rewindCompleteEvent", &Item::rewindCompleteEvent, Stored | Script)
        .Property("valid", &Item::valid, Script);
}

// Only the items are registered; the key list taken from them is internal and is built at the
// first bind.
void BindEventsToControlCustomAnims::Describe(TypeBuilder<BindEventsToControlCustomAnims>& type) {
    type.Base<BindBaseListener>().Field("m_Items", &BindEventsToControlCustomAnims::m_Items,
                                        Stored | Script);
}

void BindEventsToPlayUISFX::Item::Describe(TypeBuilder<Item>& type) {
    type.Constructor<>()
        .Field("desc", &Item::desc, Stored | Script)
        .Field("eventKey", &Item::eventKey, Stored | Script)
        .Field("sfxName", &Item::sfxName, Stored | Script)
        .Property("valid", &Item::valid, Script);
}

void BindEventsToPlayUISFX::Describe(TypeBuilder<BindEventsToPlayUISFX>& type) {
    type.Base<BindBaseListener>().Field("m_Items", &BindEventsToPlayUISFX::m_Items,
                                        Stored | Script);
}

// Apply has two overloads under one name, so each needs a cast to tell the compiler which member
// function is meant.
void SetBindableValueBehaviour::Describe(TypeBuilder<SetBindableValueBehaviour>& type) {
    type.Base<BindBaseListener>()
        .Field("profileAsset", &SetBindableValueBehaviour::profileAsset, Stored | Script)
        .Field("autoAuto", &SetBindableValueBehaviour::autoAuto, Stored | Script)
        .Field("overrideProfile", &SetBindableValueBehaviour::overrideProfile, Stored | Script)
        .Method("Apply",
                static_cast<void (SetBindableValueBehaviour::*)(BindableObject*)>(
                    &SetBindableValueBehaviour::Apply),
                Script)
        .Method(
            "Apply",
            static_cast<void (SetBindableValueBehaviour::*)()>(&SetBindableValueBehaviour::Apply),
            Script);
}

// curActive is left out of the stored fields, since Start reads it from the game object.
void TriggerBoolValuesOnGameObjectActive::Item::Describe(TypeBuilder<Item>& type) {
    type.Constructor<>()
        .Field("desc", &Item::desc, Stored | Script)
        .Field("key", &Item::key, Stored | Script)
        .Field("isInvert", &Item::isInvert, Stored | Script)
        .Field("gameObject", &Item::gameObject, Stored | Script)
        .Field("curActive", &Item::curActive, Script)
        .Property("valid", &Item::valid, Script);
}

void TriggerBoolValuesOnGameObjectActive::Describe(
    TypeBuilder<TriggerBoolValuesOnGameObjectActive>& type) {
    type.Base<BindBaseListener>().Field("m_Items", &TriggerBoolValuesOnGameObjectActive::m_Items,
                                        Stored | Script);
}

void TriggerEventOnToggleValueChange::Describe(TypeBuilder<TriggerEventOnToggleValueChange>& type) {
    type.Base<BindBaseListener>()
        .Field("trueEventKey", &TriggerEventOnToggleValueChange::trueEventKey, Stored | Script)
        .Field("falseEventKey", &TriggerEventOnToggleValueChange::falseEventKey, Stored | Script);
}

void TriggerIntValuesOnToggleOn::Item::Describe(TypeBuilder<Item>& type) {
    type.Constructor<>()
        .Field("desc", &Item::desc, Stored | Script)
        .Field("toggle", &Item::toggle, Stored | Script)
        .Field("value", &Item::value, Stored | Script)
        .Property("valid", &Item::valid, Script);
}

void TriggerIntValuesOnToggleOn::Describe(TypeBuilder<TriggerIntValuesOnToggleOn>& type) {
    type.Base<BindBaseListener>()
        .Field("key", &TriggerIntValuesOnToggleOn::key, Stored | Script)
        .Field("m_Items", &TriggerIntValuesOnToggleOn::m_Items, Stored | Script);
}

} // namespace Vantor
