/*
 * Bound strings become something on screen here: written text, an image resource, a playing
 * timeline or an instance of an object template. Each listener receives its string in OnUpdate;
 * the timeline and template listeners first end what the previous value started. The text listener
 * carries on in FixedUpdate, from WaitText through WaitTime to Stop, with m_TypeTime counting up
 * in the first state and down in the second. The template listener carries on in Update, which
 * polls the load that OnUpdate began. A source or parent object comes from the bound data first,
 * then from the component's field, then from the listener's own object.
 */
#include "binding/components/StringListeners.h"

#include <algorithm>

#include "binding/data/BindableObject.h"
#include "binding/data/BindableObjectManager.h"
#include "content/resources/LoadOperation.h"
#include "content/resources/ResourceManager.h"
#include "engine/canvas/Text.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "shell/text/Strings.h"
#include "timeline/core/PlayableManager.h"
#include "ui/UIImage.h"

namespace Vantor {

void Describe(TypeBuilder<TypeWriteState>& type) {
    type.Value("WaitText", TypeWriteState::WaitText)
        .Value("WaitTime", TypeWriteState::WaitTime)
        .Value("Stop", TypeWriteState::Stop);
}

void BindStringToText::Describe(TypeBuilder<BindStringToText>& type) {
    using Self = BindStringToText;
    // The state is registered for scripts without Stored, since it is run-time progress and not a
    // setting.
    type.Base<BindStringListener>()
        .Field("asStringKey", &Self::asStringKey, Stored | Script)
        .Field("typeWriter", &Self::typeWriter, Stored | Script)
        .Field("typeWriterSpeed", &Self::typeWriterSpeed, Stored | Script)
        .Field("typeWriterTimeProp", &Self::typeWriterTimeProp, Stored | Script)
        .Field("closeTypeWriterEvent", &Self::closeTypeWriterEvent, Stored | Script)
        .Field("typeWriterWaitTime", &Self::typeWriterWaitTime, Stored | Script)
        .Field("typeWriterOverEvent", &Self::typeWriterOverEvent, Stored | Script)
        .Property("typeWriteState", &Self::typeWriteState, Script)
        .Method("GetTypeString", &Self::GetTypeString, Script);
}

std::string BindStringToText::GetTypeString(int32_t count) const {
    // The first typewriter step asks for 0 units, so a line starts out empty.
    if (count <= 0) {
        return {};
    }
    // The offset of the code point that holds unit `count`: a pair cut in half is left out.
    return m_StringValue.substr(0, Utf16IndexToByteOffset(m_StringValue, count));
}

void BindStringToText::OnBind(BindableObject& data) {
    if (typeWriter) {
        data.AddEventListener(
            closeTypeWriterEvent,
            BindableObject::EventListener(this, &BindStringToText::OnCloseTypeWriter));
    }
    BindStringListener::OnBind(data);
}

void BindStringToText::OnUnbind(BindableObject& data) {
    // This does not depend on typeWriter, so clearing that flag after binding does not leave the
    // listener registered. The event name must still be the one used in OnBind.
    data.RemoveEventListener(closeTypeWriterEvent, BindableObject::EventListener(
                                                       this, &BindStringToText::OnCloseTypeWriter));
    BindStringListener::OnUnbind(data);
}

void BindStringToText::OnUpdate(std::string value, std::string) {
    Text* text = m_TextComp.Find(*this);
    if (!text) {
        return;
    }
    // The pace is copied only when the text has just been found; a later edit of typeWriterSpeed
    // does not change a running typewriter.
    if (m_TextComp.JustFound()) {
        m_TypeWriterSpeed = typeWriterSpeed;
    }
    // A new value drops the line in progress, whatever its state, and typeWriterOverEvent is not
    // raised for the dropped line.
    m_TypeWriteState = TypeWriteState::Stop;
    m_TypeTime = 0.0f;
    // An empty value blanks the text and stays in Stop, so no typewriter runs and no end of line
    // is reported.
    if (value.empty()) {
        m_StringValue.clear();
        text->SetText(m_StringValue);
        return;
    }
    if (asStringKey) {
        // Before the table has loaded, a key shows as itself, as it does when the table lacks it.
        Strings* strings = Strings::Instance();
        value = strings ? strings->Get(value) : value;
    }
    m_StringValue = std::move(value);
    if (typeWriter) {
        // The text stays blank until the next FixedUpdate begins to reveal the line.
        text->SetText("");
        m_TypeWriteState = TypeWriteState::WaitText;
    } else {
        text->SetText(m_StringValue);
    }
}

// Gives the seconds the full line still stays up. The data may name a total time for the line,
// from which the time already spent typing is taken, but typeWriterWaitTime is the least it
// returns. With a wait of 1, a total of 5 after 2 seconds of typing gives 3, while a total of 2
// after 1.8 seconds gives 1 and not 0.2.
float BindStringToText::WaitTime(float passTime) const {
    float wanted = 0.0f;
    BindableObject* data = curData();
    if (data && data->GetFloat(typeWriterTimeProp, wanted)) {
        return std::max(wanted - passTime, typeWriterWaitTime);
    }
    return typeWriterWaitTime;
}

void BindStringToText::EndLine() {
    // Stop is set before the event goes out, so that a handler which brings in a new value at once
    // keeps the WaitText state that OnUpdate sets.
    m_TypeWriteState = TypeWriteState::Stop;
    BindableObject* data = curData();
    if (data && !typeWriterOverEvent.empty()) {
        data->TriggerEvent(typeWriterOverEvent);
    }
}

void BindStringToText::FixedUpdate() {
    if (!typeWriter) {
        return;
    }
    float step = Time::fixedDeltaTime();
    if (m_TypeWriteState == TypeWriteState::WaitText) {
        Text* text = m_TextComp.Find(*this);
        int64_t length = Utf16Length(m_StringValue);
        // A speed of zero or less avoids the division and gives a count past the end, so the whole
        // line shows in a single step.
        int64_t count = m_TypeWriterSpeed <= 0.0f
                            ? length + 1
                            : Mathf::FloorToInt(m_TypeTime / m_TypeWriterSpeed);
        m_TypeTime += step;
        // The test is for more than the length, so the complete line stays in WaitText for one
        // more character's time. With 3 units at 0.03 seconds each, the third shows from 0.09
        // seconds and the wait starts once the count reaches 4, at about 0.12. The count is then
        // cut back to the length before the text is written.
        if (count > length) {
            m_TypeWriteState = TypeWriteState::WaitTime;
            m_TypeTime = WaitTime(m_TypeTime);
            count = length;
        }
        if (text) {
            text->SetText(GetTypeString(static_cast<int32_t>(count)));
        }
    } else if (m_TypeWriteState == TypeWriteState::WaitTime) {
        // The test comes before the subtraction, so the line ends on the step after the remaining
        // time has dropped below zero.
        if (m_TypeTime < 0.0f) {
            EndLine();
        }
        m_TypeTime -= step;
    }
}

// Hurries the line in two stages: during typing the event shows the whole line and starts the
// wait, and during the wait it ends the line at once. In Stop it does nothing.
void BindStringToText::OnCloseTypeWriter(BindEventData) {
    if (!isActiveAndEnabled() || !typeWriter) {
        return;
    }
    if (m_TypeWriteState == TypeWriteState::WaitText) {
        if (Text* text = m_TextComp.Find(*this)) {
            text->SetText(m_StringValue);
        }
        m_TypeWriteState = TypeWriteState::WaitTime;
        m_TypeTime = WaitTime(m_TypeTime);
    } else if (m_TypeWriteState == TypeWriteState::WaitTime) {
        EndLine();
    }
}

void BindStringToUIImageRes::Describe(TypeBuilder<BindStringToUIImageRes>& type) {
    using Self = BindStringToUIImageRes;
    type.Base<BindStringListener>()
        .Field("isAtlas", &Self::isAtlas, Stored | Script)
        .Field("isAsync", &Self::isAsync, Stored | Script)
        .Field("resetSize", &Self::resetSize, Stored | Script);
}

void BindStringToUIImageRes::OnUpdate(std::string value, std::string) {
    if (UIImage* image = m_Image.Find(*this)) {
        // An empty value is passed on as no id at all, which keeps it distinct from an id that is
        // an empty string.
        std::optional<std::string> id;
        if (!value.empty()) {
            id = std::move(value);
        }
        image->SetResID(id, isAtlas, isAsync, resetSize, {});
    }
}

void BindStringToPlayable::Describe(TypeBuilder<BindStringToPlayable>& type) {
    using Self = BindStringToPlayable;
    type.Base<BindStringListener>()
        .Field("source", &Self::source, Stored | Script)
        .Field("runtimeSourceProp", &Self::runtimeSourceProp, Stored | Script)
        .Field("loop", &Self::loop, Stored | Script)
        .Field("syncLoad", &Self::syncLoad, Stored | Script)
        .Field("stopTime", &Self::stopTime, Stored | Script)
        .Property("playId", &Self::playId, Script);
}

// Looked up again for each value, so a change of the object held by the data counts from the next
// value on. A property that holds no live object falls through to the field.
GameObject* BindStringToPlayable::Source() {
    if (BindableObject* data = curData(); data && !runtimeSourceProp.empty()) {
        if (GameObject* held = data->GetGameObject(runtimeSourceProp).TryGet()) {
            return held;
        }
    }
    if (GameObject* set = source.TryGet()) {
        return set;
    }
    return gameObject();
}

void BindStringToPlayable::OnUpdate(std::string path, std::string) {
    // Only a positive id counts as something playing; -1 marks none.
    if (m_ID > 0) {
        PlayableManager::Stop(m_ID, stopTime);
        m_ID = -1;
    }
    Handle<GameObject> from = Source();
    if (!syncLoad) {
        m_ID = PlayableManager::Play(path, loop);
        PlayableManager::SetSource(m_ID, from.TryGet());
        return;
    }
    // The callback uses the id it is given because m_ID is assigned only when PlaySync returns. It
    // captures a handle, not a pointer, so a source destroyed in the meantime is seen as null.
    m_ID = PlayableManager::PlaySync(
        path, loop, [from](int32_t id) { PlayableManager::SetSource(id, from.TryGet()); });
}

void BindStringToPlayable::OnDestroyObject() {
    // A failure to stop is logged here so that the base class still gets its own clean-up call
    // below.
    try {
        PlayableManager::Stop(m_ID, 0.0f);
    } catch (const std::exception& failure) {
        Log::WriteException(failure, this);
    }
    m_ID = -1;
    BindStringListener::OnDestroyObject();
}

void BindStringToPrefabInstance::Describe(TypeBuilder<BindStringToPrefabInstance>& type) {
    using Self = BindStringToPrefabInstance;
    type.Base<BindStringListener>()
        .Field("parentNode", &Self::parentNode, Stored | Script)
        .Field("parentPropName", &Self::parentPropName, Stored | Script)
        .Field("isCloneData", &Self::isCloneData, Stored | Script)
        .Field("asyncLoad", &Self::asyncLoad, Stored | Script)
        .Field("localPosition", &Self::localPosition, Stored | Script)
        .Field("localAngle", &Self::localAngle, Stored | Script)
        .Field("localScale", &Self::localScale, Stored | Script)
        .Method("Delete", &Self::Delete, Script)
        .Property("instance", &Self::instance, Script)
        .Property("isLoading", &Self::isLoading, Script);
}

void BindStringToPrefabInstance::Delete() {
    if (GameObject* present = m_GameObject.TryGet()) {
        Object::Destroy(present);
    }
    m_GameObject.Reset();
}

void BindStringToPrefabInstance::ReleaseLoad() {
    // The member is emptied before GiveBack runs, so each load is given back once and a repeated
    // call does nothing.
    if (Ref<LoadAssetOperation> load = std::move(m_LoadOperation)) {
        load->GiveBack();
    }
}

Transform* BindStringToPrefabInstance::Parent() {
    if (BindableObject* data = curData(); data && !parentPropName.empty()) {
        if (GameObject* held = data->GetGameObject(parentPropName).TryGet()) {
            return held->transform();
        }
    }
    if (Transform* set = parentNode.TryGet()) {
        return set;
    }
    return transform();
}

void BindStringToPrefabInstance::OnUpdate(std::string path, std::string) {
    // Both go before the path is looked at: an empty path thus leaves nothing behind, and with any
    // other path the old instance is gone while the new one loads.
    ReleaseLoad();
    Delete();
    if (path.empty()) {
        return;
    }
    asyncLoad = true;
    m_LoadOperation = ResourceManager::LoadAssetAsync(ToLower(path), &TypeOf<GameObject>());
}

void BindStringToPrefabInstance::Update() {
    if (!m_LoadOperation || !m_LoadOperation->IsAllDone()) {
        return;
    }
    // This second reference keeps the operation alive and identifies it later, since instantiating
    // or handing over data may bring in a new value that replaces m_LoadOperation.
    Ref<LoadAssetOperation> load = m_LoadOperation;
    Ref<GameObject> made;
    try {
        // An asset that is not a GameObject makes no instance, but its load is still given back
        // below.
        if (auto* prefab = dynamic_cast<GameObject*>(load->GetAsset())) {
            made = Instantiate(prefab, Parent(), false);
            Transform* placed = made->transform();
            placed->SetLocalPosition(localPosition);
            placed->SetLocalEulerAngles(localAngle);
            placed->SetLocalScale(localScale);
            m_GameObject = made;
            BindableObject* data = curData();
            // The instance gets this listener's data only if isCloneData is set and both sides
            // have a data object.
            if (BindableObject* own = BindableObjectManager::GetData(made.Get());
                own && isCloneData && data) {
                own->Set(data);
            }
        }
    } catch (...) {
        // The load goes back also when instantiating fails; the failure is logged by the hook.
        if (m_LoadOperation == load) {
            ReleaseLoad();
        }
        throw;
    }
    // If OnUpdate started another load in the meantime, it has already given this one back, and
    // the new load must be left running.
    if (m_LoadOperation == load) {
        ReleaseLoad();
    }
}

void BindStringToPrefabInstance::OnDestroyObject() {
    try {
        ReleaseLoad();
        Delete();
    } catch (const std::exception& failure) {
        Log::WriteException(failure, this);
    }
    BindStringListener::OnDestroyObject();
}

} // namespace Vantor
