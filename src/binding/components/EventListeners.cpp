/*
 * Reacts to events raised on bindable data by creating a prefab instance, changing a camera blend
 * or priority, or writing bool and int keys. The instantiating and writing listeners take their
 * data from curData, which may be null. Instantiation continues after the event: the event makes
 * an empty root at once, and a ref-counted PendingInstance fills it when the prefab has loaded.
 * The value writers apply their single key first and then their list.
 */
#include "binding/components/EventListeners.h"

#include "binding/data/BindableObject.h"
#include "binding/data/BindableObjectManager.h"
#include "character/SkeletonBind.h"
#include "content/resources/LoadOperation.h"
#include "content/resources/ResourceManager.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Text.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "stage/cameras/CameraPriority.h"

namespace Vantor {

void BindEventToInstantiate::Describe(TypeBuilder<BindEventToInstantiate>& type) {
    using Self = BindEventToInstantiate;
    type.Base<BindEventListener>()
        .Field("prefabPath", &Self::prefabPath, Stored | Script)
        .Field("prefabPathRuntimePropName", &Self::prefabPathRuntimePropName, Stored | Script)
        .Field("parentNode", &Self::parentNode, Stored | Script)
        .Field("parentPropName", &Self::parentPropName, Stored | Script)
        .Field("pointName", &Self::pointName, Stored | Script)
        .Field("isCloneData", &Self::isCloneData, Stored | Script)
        .Field("lifeTime", &Self::lifeTime, Stored | Script)
        .Field("instancePropName", &Self::instancePropName, Stored | Script)
        .Property("curPrefabPath", &Self::curPrefabPath, Script);
}

Transform* BindEventToInstantiate::Parent(BindableObject* data) const {
    // parentNode is the default; a live object held in the data under parentPropName replaces it.
    Transform* parent = parentNode.TryGet();
    if (data && !parentPropName.empty()) {
        if (GameObject* held = data->GetGameObject(parentPropName).TryGet()) {
            parent = held->transform();
        }
    }
    if (!parent || pointName.empty()) {
        return parent;
    }
    Transform* point = nullptr;
    // With a bind helper only the helper is asked; the search by child name is for parents without
    // one.
    if (SkeletonBindHelper* helper = FindBindHelper(*parent)) {
        point = helper->FindBind(pointName);
    } else {
        point = parent->Find(pointName);
    }
    // An unknown point falls back to the parent itself, so the instance is still attached.
    return point ? point : parent;
}

namespace {

/// What a load needs when it completes, kept by its callback: the component may be gone by
/// then, and the callback must still give the load back.
struct PendingInstance final : RefCounted {
    Ref<LoadAssetOperation> load;
    Handle<GameObject> root;
    Ref<BindableObject> data; ///< Copied into the instance with `isCloneData`.
    int32_t dataId = -1;
    bool done = false;

    void Complete(Object* asset) {
        // Tells OnEventRaised, in case this runs inside LoadAssetAsync, that it must give the load
        // back itself.
        done = true;
        // Moved out so that the pending state no longer holds the load; a load taken here is given
        // back even when Instantiate or Set throws. It is null when the completion came inside
        // LoadAssetAsync.
        Ref<LoadAssetOperation> taken = std::move(load);
        try {
            GameObject* at = root.TryGet();
            auto* prefab = dynamic_cast<GameObject*>(asset);
            // A destroyed root, or an asset that is null or not a GameObject, makes no instance,
            // but the load is still given back below.
            if (at && prefab) {
                Ref<GameObject> made = Instantiate(prefab, at->transform(), false);
                made->transform()->SetLocalPosition(Vector3(0.0f, 0.0f, 0.0f));
                BindableObject* own = BindableObjectManager::GetData(made.Get());
                // Data deleted and handed out again meanwhile is someone else's now.
                if (own && data && data->id == dataId) {
                    own->Set(data.Get());
                }
            }
        } catch (...) {
            if (taken) {
                taken->GiveBack();
            }
            throw;
        }
        if (taken) {
            taken->GiveBack();
        }
    }
};

} // namespace

void BindEventToInstantiate::OnEventRaised(const BindEventData&) {
    // With an instancePropName, events are ignored while m_Instance tests true. With an empty name
    // each event makes another root.
    if (!instancePropName.empty() && m_Instance) {
        return;
    }
    BindableObject* data = curData();
    std::string path = prefabPath;
    if (data && !prefabPathRuntimePropName.empty()) {
        SharedText held;
        if (data->GetString(prefabPathRuntimePropName, held)) {
            path = held.String();
        }
    }
    // Lower-cased for both the load and curPrefabPath: "FX/Hit" is loaded and reported as
    // "fx/hit".
    path = ToLower(path);
    m_CurPrafabPath = path;

    // The root exists before the prefab arrives, so its parent, data key and lifetime can be
    // settled within the event.
    Ref<GameObject> root = GameObject::Create("BindInsRoot");
    if (Transform* parent = Parent(data)) {
        root->transform()->SetParent(parent, false);
    }
    if (!instancePropName.empty()) {
        m_Instance = root;
        if (data) {
            data->SetGameObject(instancePropName, root.Get());
        }
    }
    if (lifeTime > 0.0f) {
        // The lifetime counts from the event, not from the end of the load, so a slow load can
        // find its root already gone. Zero or less sets no limit.
        Object::Destroy(root.Get(), lifeTime);
    }

    auto pending = MakeRef<PendingInstance>();
    pending->root = root;
    if (isCloneData && data) {
        pending->data = data;
        pending->dataId = data->id;
    }
    Ref<LoadAssetOperation> load = ResourceManager::LoadAssetAsync(
        path, &TypeOf<GameObject>(), [pending](Object* asset) { pending->Complete(asset); });
    // The callback may run before LoadAssetAsync returns. Complete then had no load to give back,
    // so it is done here; otherwise the load is handed over for Complete to give back later.
    if (!pending->done) {
        pending->load = std::move(load);
    } else if (load) {
        load->GiveBack();
    }
}

void BindEventToLensorVirtualCameraBlend::Describe(
    TypeBuilder<BindEventToLensorVirtualCameraBlend>& type) {
    using Self = BindEventToLensorVirtualCameraBlend;
    type.Base<BindEventListener>()
        .Field("targetBrain", &Self::targetBrain, Stored | Script)
        .Field("blend", &Self::blend, Stored | Script);
}

void BindEventToLensorVirtualCameraBlend::OnEventRaised(const BindEventData&) {
    // A brain once found is kept for later events; a lookup that found none is repeated at the
    // next event.
    if (!m_Brain) {
        m_Brain = FindBrain(*this, targetBrain.TryGet());
    }
    if (CameraBrain* brain = m_Brain.TryGet()) {
        brain->defaultBlend = blend;
    }
}

void BindEventToLensorVirtualCameraPriority::Describe(
    TypeBuilder<BindEventToLensorVirtualCameraPriority>& type) {
    type.Base<BindEventListener>();
}

void BindEventToLensorVirtualCameraPriority::OnEventRaised(const BindEventData&) {
    if (VirtualCameraBase* camera = m_Camera.Find(*this)) {
        CameraPriorityDatabase::SetNextPriority(camera);
    }
}

void Describe(TypeBuilder<BindEventToSetBoolValue::Operation>& type) {
    using Operation = BindEventToSetBoolValue::Operation;
    type.Value("SetTrue", Operation::SetTrue)
        .Value("SetFalse", Operation::SetFalse)
        .Value("FlipFlop", Operation::FlipFlop);
}

void BindEventToSetBoolValue::Item::Describe(TypeBuilder<Item>& type) {
    type.Field("propName", &Item::propName, Stored | Script)
        .Field("operate", &Item::operate, Stored | Script);
}

void BindEventToSetBoolValue::Describe(TypeBuilder<BindEventToSetBoolValue>& type) {
    using Self = BindEventToSetBoolValue;
    type.Base<BindEventListener>()
        .Field("propName", &Self::propName, Stored | Script)
        .Field("operate", &Self::operate, Stored | Script)
        .Field("m_Items", &Self::m_Items, Stored | Script);
}

namespace {

void ApplyBool(BindableObject& data, const std::string& name,
               BindEventToSetBoolValue::Operation operate) {
    using Operation = BindEventToSetBoolValue::Operation;
    if (name.empty()) {
        return;
    }
    switch (operate) {
    case Operation::SetTrue:
        data.SetBool(name, true);
        break;
    case Operation::SetFalse:
        data.SetBool(name, false);
        break;
    case Operation::FlipFlop:
        // Two items that flip the same key cancel out, since each reads what the one before wrote.
        data.SetBool(name, !data.GetBool(name));
        break;
    }
}

void ApplyInt(BindableObject& data, const std::string& name,
              BindEventToSetIntValue::Operation operate, int32_t value) {
    if (name.empty()) {
        return;
    }
    // Set writes value as it is; Add reads the key first. The sum is taken unsigned, where
    // overflow is defined: 2147483647 plus 1 gives -2147483648, and 5 plus -2 gives 3.
    if (operate == BindEventToSetIntValue::Operation::Set) {
        data.SetInt(name, value);
    } else {
        // Wraps like every integer sum here.
        data.SetInt(name, static_cast<int32_t>(static_cast<uint32_t>(data.GetInt(name)) +
                                               static_cast<uint32_t>(value)));
    }
}

} // namespace

void BindEventToSetBoolValue::OnEventRaised(const BindEventData&) {
    // Held by reference for the whole run, since a listener set off by a write may let go of the
    // data.
    Ref<BindableObject> data(curData());
    if (!data) {
        return;
    }
    ApplyBool(*data, propName, operate);
    // By index: a write may run listeners that edit the list.
    for (size_t i = 0; i < m_Items.size(); ++i) {
        // Copied, because a listener that edits m_Items during ApplyBool could invalidate a
        // reference into it.
        Item item = m_Items[i];
        ApplyBool(*data, item.propName, item.operate);
    }
}

void Describe(TypeBuilder<BindEventToSetIntValue::Operation>& type) {
    using Operation = BindEventToSetIntValue::Operation;
    type.Value("Add", Operation::Add).Value("Set", Operation::Set);
}

void BindEventToSetIntValue::Item::Describe(TypeBuilder<Item>& type) {
    type.Field("propName", &Item::propName, Stored | Script)
        .Field("operate", &Item::operate, Stored | Script)
        .Field("value", &Item::value, Stored | Script);
}

void BindEventToSetIntValue::Describe(TypeBuilder<BindEventToSetIntValue>& type) {
    using Self = BindEventToSetIntValue;
    type.Base<BindEventListener>()
        .Field("propName", &Self::propName, Stored | Script)
        .Field("operate", &Self::operate, Stored | Script)
        .Field("value", &Self::value, Stored | Script)
        .Field("m_Items", &Self::m_Items, Stored | Script);
}

void BindEventToSetIntValue::OnEventRaised(const BindEventData&) {
    Ref<BindableObject> data(curData());
    if (!data) {
        return;
    }
    // Each write works on the result of the one before: with a key at 10, Set 0 here followed by
    // an item that adds 5 leaves 5.
    ApplyInt(*data, propName, operate, value);
    for (size_t i = 0; i < m_Items.size(); ++i) {
        // The size is read again each round and the item copied, because a write can run listeners
        // that change the list.
        Item item = m_Items[i];
        ApplyInt(*data, item.propName, item.operate, item.value);
    }
}

void BindEventToEngineEvent::Describe(TypeBuilder<BindEventToEngineEvent>& type) {
    type.Base<BindEventListener>().Field("onEvent", &BindEventToEngineEvent::onEvent,
                                         Stored | Script);
}

} // namespace Vantor
