/*
 * Moves values from components into bindable data: fixed values, profiles, running time, curve
 * samples, scene objects and enabled states. Most classes look their data up through a
 * ProvidedData member at the moment of writing, and a failed lookup makes the write do nothing.
 * Some write by themselves in Start, Update or Awake, while others wait for a script to call Bind.
 * The Describe functions at the end give the names under which fields are stored and scripts reach
 * the methods.
 */
#include "binding/components/DataValueWriters.h"

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "stage/GameObjectManager.h"

namespace Vantor {

// Holds the lookup that the typed value components share; the typed part is left to Write, which
// runs only when data was found.
void BindableObjectValueBind::Bind() {
    if (BindableObject* data = m_Data.Find(dataProvider, *this)) {
        Write(*data);
    }
}

// With autoAuto off nothing is written until a script calls Apply.
void SetBindableObjectValue::Start() {
    if (autoAuto) {
        Apply();
    }
}

void SetBindableObjectValue::Apply() {
    BindableObject* data = m_Data.Find(target, *this);
    if (data == nullptr) {
        return;
    }
    // Writing a value can run listeners, and one of them may drop the last other reference to the
    // data. This reference keeps the object alive until both profiles are applied.
    Ref<BindableObject> keep(data);
    if (profileAsset) {
        profileAsset->Apply(*data);
    }
    // Comes second so that it wins on shared keys: if the asset sets a key to 10 and the override
    // sets it to 20, the data ends at 20.
    overrideProfile.Apply(*data);
}

void TimerBindableFloatBehaviour::Start() {
    // The result is dropped on purpose of nothing being written yet; Bind repeats the lookup for
    // each write.
    m_Data.Find(dataProvider, *this);
}

void TimerBindableFloatBehaviour::Update() {
    if (m_Playing) {
        // Time runs on without an upper bound: at speed 2 a frame of 0.5 s adds 1. While paused
        // the count stands still and nothing is written, though a script may still call Bind to
        // write the present value.
        m_Time += Time::deltaTime() * speed;
        Bind();
    }
}

void TimerBindableFloatBehaviour::Bind() {
    if (BindableObject* data = m_Data.Find(dataProvider, *this)) {
        data->SetFloat(key, m_Time);
    }
}

void BindableFloatAnimationPlayer::Start() {
    m_Data.Find(gameObject());
}

void BindableFloatAnimationPlayer::Update() {
    m_Time += Time::deltaTime() * speed;
    // The curve's key count stands for its length in seconds.
    auto end = static_cast<float>(animationCurve.length());
    // Time exactly at the end is still sampled. With 3 keys the end is 3, so a time of 3.2 becomes
    // 0 when looping, without carrying over the 0.2, and 3 when holding. A held player goes on
    // writing its end value at each update.
    if (m_Time > end) {
        m_Time = wrapMode == WrapMode::Loop ? 0.0f : end;
    }
    // The delay shifts the sample point: at time 1.5 with a delay of 1 the curve is read at 0.5,
    // and before the delay has passed it is read at a negative time. The clamp keeps overshooting
    // curves within the two limits.
    float curve = Mathf::Clamp(animationCurve.Evaluate(m_Time - delayTime), 0.0f, 1.0f);
    if (BindableObject* data = m_Data.Find(gameObject())) {
        // With limits 10 and 30, a curve value of 0.25 gives 15. A minValue above maxValue works
        // too and makes the output fall as the curve rises.
        data->SetFloat(propName, minValue + (maxValue - minValue) * curve);
    }
}

void AutoSetBindGameObject::Start() {
    // Falls back to the component's own object and keeps it in the field, so scripts see the
    // filled-in provider afterwards.
    if (!dataProvider) {
        dataProvider = gameObject();
    }
    // A local is enough, as the lookup happens just this once.
    ProvidedData data;
    if (BindableObject* found = data.Find(dataProvider.TryGet())) {
        found->SetGameObject(key, gameObject());
    }
}

void GameObjectToBindableGameObejct::Bind() {
    GameObject* go = GameObjectManager::Get(gameObjectKey);
    // An object that is not found leaves the old value in the data; it is not overwritten with
    // null.
    if (go == nullptr) {
        return;
    }
    if (BindableObject* data = m_Data.Find(dataProvider, *this)) {
        data->SetGameObject(dataKey, go);
    }
}

void BindChildsToGameObjectsComp::Awake() {
    Transform* self = transform();
    // The add event may change the children.
    for (int i = 0; i < self->childCount(); ++i) {
        // The reference keeps the child alive while the add event runs, and the count is read
        // again on each pass. Only direct children are added: prefix "ui_" and child "door" give
        // the key "ui_door".
        Ref<Transform> child(self->GetChild(i));
        GameObjectManager::Add(keyPrefix + child->gameObject()->name, child->gameObject());
    }
}

void BindEnabledToBindableObjectBoolValue::Write(bool enabled) {
    if (BindableObject* target = data()) {
        // The inequality flips the flag when invert is set: enabled with invert off writes true,
        // enabled with invert on writes false.
        target->SetBool(propName, enabled != invert);
    }
}

BindableObject* GameObjectChangeToBindableValue::Data() {
    // Unlike the writers that pass themselves to Find, this one has no fallback: an empty
    // dataProvider means no data.
    return dataProvider ? m_Data.Find(dataProvider.TryGet()) : nullptr;
}

void GameObjectChangeToBindableValue::Awake() {
    if (BindableObject* data = Data()) {
        // The key it follows names its own object in the data too.
        data->SetGameObject(key, gameObject());
    }
    // Runs after the write above, so the data already holds this component's own object when the
    // base class sets itself up.
    GameObjectChangeListener::Awake();
}

// Puts the arriving object under dataKey, while the component's own object sits under key; a later
// arrival replaces an earlier one.
void GameObjectChangeToBindableValue::OnAddGameObject(GameObject* go) {
    if (BindableObject* data = Data()) {
        data->SetGameObject(dataKey, go);
    }
}

void GameObjectChangeToBindableValue::OnRemoveGameObject(GameObject*) {
    if (BindableObject* data = Data()) {
        // The key is set to null, so listeners of the data can see that the object has gone.
        data->SetGameObject(dataKey, nullptr);
    }
}

void BindableObjectValueBind::Describe(TypeBuilder<BindableObjectValueBind>& type) {
    // The strings here are the stored names. Renaming a C++ member leaves existing data readable
    // only as long as its string stays the same.
    type.Base<Behaviour>()
        .Abstract()
        .Field("dataProvider", &BindableObjectValueBind::dataProvider, Stored | Script)
        .Field("key", &BindableObjectValueBind::key, Stored | Script)
        .Method("Bind", &BindableObjectValueBind::Bind, Script);
}

void BindableObjectBoolBind::Describe(TypeBuilder<BindableObjectBoolBind>& type) {
    type.Base<BindableObjectValueBind>().Field("value", &BindableObjectBoolBind::value,
                                               Stored | Script);
}

void BindableObjectIntBind::Describe(TypeBuilder<BindableObjectIntBind>& type) {
    type.Base<BindableObjectValueBind>().Field("value", &BindableObjectIntBind::value,
                                               Stored | Script);
}

void BindableObjectFloatBind::Describe(TypeBuilder<BindableObjectFloatBind>& type) {
    type.Base<BindableObjectValueBind>().Field("value", &BindableObjectFloatBind::value,
                                               Stored | Script);
}

void BindableObjectColorBind::Describe(TypeBuilder<BindableObjectColorBind>& type) {
    type.Base<BindableObjectValueBind>().Field("value", &BindableObjectColorBind::value,
                                               Stored | Script);
}

void BindableObjectVectorBind::Describe(TypeBuilder<BindableObjectVectorBind>& type) {
    type.Base<BindableObjectValueBind>().Field("value", &BindableObjectVectorBind::value,
                                               Stored | Script);
}

void SetBindableObjectValue::Describe(TypeBuilder<SetBindableObjectValue>& type) {
    using C = SetBindableObjectValue;
    type.Base<Behaviour>()
        .Field("target", &C::target, Stored | Script)
        .Field("profileAsset", &C::profileAsset, Stored | Script)
        .Field("autoAuto", &C::autoAuto, Stored | Script)
        .Field("overrideProfile", &C::overrideProfile, Stored | Script)
        .Method("Apply", &C::Apply, Script);
}

void TimerBindableFloatBehaviour::Describe(TypeBuilder<TimerBindableFloatBehaviour>& type) {
    using C = TimerBindableFloatBehaviour;
    // The elapsed time and the playing flag are not described, so they are not stored with the
    // component; speed is.
    type.Base<Behaviour>()
        .Field("dataProvider", &C::dataProvider, Stored | Script)
        .Field("key", &C::key, Stored | Script)
        .Field("speed", &C::speed, Stored | Script)
        .Method("Pause", &C::Pause, Script)
        .Method("Resume", &C::Resume, Script)
        .Method("Bind", &C::Bind, Script);
}

void Describe(TypeBuilder<BindableFloatAnimationPlayer::WrapMode>& type) {
    using WrapMode = BindableFloatAnimationPlayer::WrapMode;
    // A free function, since an enum cannot have a static Describe of its own.
    type.Value("Hold", WrapMode::Hold).Value("Loop", WrapMode::Loop);
}

void BindableFloatAnimationPlayer::Describe(TypeBuilder<BindableFloatAnimationPlayer>& type) {
    using C = BindableFloatAnimationPlayer;
    // All settings are stored, but time is open to scripts only, so the playback position is not
    // saved.
    type.Base<Behaviour>()
        .Field("propName", &C::propName, Stored | Script)
        .Field("minValue", &C::minValue, Stored | Script)
        .Field("maxValue", &C::maxValue, Stored | Script)
        .Field("animationCurve", &C::animationCurve, Stored | Script)
        .Field("delayTime", &C::delayTime, Stored | Script)
        .Field("speed", &C::speed, Stored | Script)
        .Field("wrapMode", &C::wrapMode, Stored | Script)
        .Property("time", &C::time, Script);
}

void AutoSetBindGameObject::Describe(TypeBuilder<AutoSetBindGameObject>& type) {
    type.Base<Behaviour>()
        .Field("dataProvider", &AutoSetBindGameObject::dataProvider, Stored | Script)
        .Field("key", &AutoSetBindGameObject::key, Stored | Script);
}

void GameObjectToBindableGameObejct::Describe(TypeBuilder<GameObjectToBindableGameObejct>& type) {
    using C = GameObjectToBindableGameObejct;
    type.Base<Behaviour>()
        .Field("dataProvider", &C::dataProvider, Stored | Script)
        .Field("gameObjectKey", &C::gameObjectKey, Stored | Script)
        .Field("dataKey", &C::dataKey, Stored | Script)
        .Method("Bind", &C::Bind, Script);
}

void BindChildsToGameObjectsComp::Describe(TypeBuilder<BindChildsToGameObjectsComp>& type) {
    type.Base<Behaviour>().Field("keyPrefix", &BindChildsToGameObjectsComp::keyPrefix,
                                 Stored | Script);
}

void BindEnabledToBindableObjectBoolValue::Describe(
    TypeBuilder<BindEnabledToBindableObjectBoolValue>& type) {
    // Only the two fields added here are named; whatever the base describes comes through Base.
    type.Base<BaseBindValueToBindableObject>()
        .Field("propName", &BindEnabledToBindableObjectBoolValue::propName, Stored | Script)
        .Field("invert", &BindEnabledToBindableObjectBoolValue::invert, Stored | Script);
}

void GameObjectChangeToBindableValue::Describe(TypeBuilder<GameObjectChangeToBindableValue>& type) {
    type.Base<GameObjectChangeListener>()
        .Field("dataProvider", &GameObjectChangeToBindableValue::dataProvider, Stored | Script)
        .Field("dataKey", &GameObjectChangeToBindableValue::dataKey, Stored | Script);
}

} // namespace Vantor
