#pragma once

#include <cstdint>
#include <string>

#include "binding/components/ProvidedData.h"
#include "binding/data/BindableProfile.h"
#include "binding/listeners/BaseBindValueToBindableObject.h"
#include "binding/listeners/GameObjectChangeListener.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/Color.h"
#include "engine/core/Vector4.h"
#include "engine/scene/Component.h"

namespace Vantor {

/// Writes one constant under a key of its provider's data every frame, so that a value written
/// there by anyone else lasts one frame.
class BindableObjectValueBind : public Behaviour {
public:
    static void Describe(TypeBuilder<BindableObjectValueBind>& type);

    Handle<GameObject> dataProvider; ///< Unset: its own object.
    std::string key;

    /// Writes the value once, when the data is found.
    void Bind();

protected:
    void Update() override { Bind(); }
    virtual void Write(BindableObject& data) = 0;

private:
    ProvidedData m_Data;
};

class BindableObjectBoolBind final : public BindableObjectValueBind {
public:
    static void Describe(TypeBuilder<BindableObjectBoolBind>& type);
    bool value = false;

protected:
    void Write(BindableObject& data) override { data.SetBool(key, value); }
};

class BindableObjectIntBind final : public BindableObjectValueBind {
public:
    static void Describe(TypeBuilder<BindableObjectIntBind>& type);
    int32_t value = 0;

protected:
    void Write(BindableObject& data) override { data.SetInt(key, value); }
};

class BindableObjectFloatBind final : public BindableObjectValueBind {
public:
    static void Describe(TypeBuilder<BindableObjectFloatBind>& type);
    float value = 0.0f;

protected:
    void Write(BindableObject& data) override { data.SetFloat(key, value); }
};

class BindableObjectColorBind final : public BindableObjectValueBind {
public:
    static void Describe(TypeBuilder<BindableObjectColorBind>& type);
    Color value;

protected:
    void Write(BindableObject& data) override { data.SetColor(key, value); }
};

class BindableObjectVectorBind final : public BindableObjectValueBind {
public:
    static void Describe(TypeBuilder<BindableObjectVectorBind>& type);
    Vector4 value;

protected:
    void Write(BindableObject& data) override { data.SetVector(key, value); }
};

/// Applies a profile asset and its own profile to the data of a target before its first frame.
class SetBindableObjectValue final : public Behaviour {
public:
    static void Describe(TypeBuilder<SetBindableObjectValue>& type);

    Handle<GameObject> target; ///< Unset: its own object.
    Ref<BindableProfileAsset> profileAsset;
    bool autoAuto = true; ///< Applies before the first frame; stored templates use this name.
    BindableProfile overrideProfile;

    /// The asset's profile first, then the override, so that the override wins.
    void Apply();

protected:
    void Start() override;

private:
    ProvidedData m_Data;
};

/// Counts time into a float key of its provider's data while it plays.
class TimerBindableFloatBehaviour final : public Behaviour {
public:
    static void Describe(TypeBuilder<TimerBindableFloatBehaviour>& type);

    Handle<GameObject> dataProvider;
    std::string key;
    float speed = 1.0f;

    void Pause() { m_Playing = false; }
    void Resume() { m_Playing = true; }
    /// Writes the present time now.
    void Bind();

protected:
    void Start() override;
    void Update() override;

private:
    float m_Time = 0.0f;
    bool m_Playing = true;
    ProvidedData m_Data;
};

/// Plays a float key of its own object's data along a curve between two values.
class BindableFloatAnimationPlayer final : public Behaviour {
public:
    static void Describe(TypeBuilder<BindableFloatAnimationPlayer>& type);

    enum class WrapMode : int32_t { Hold = 0, Loop = 1 };

    std::string propName;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    AnimationCurve animationCurve = AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    float delayTime = 0.0f;
    float speed = 1.0f;
    WrapMode wrapMode = WrapMode::Hold;

    float time() const noexcept { return m_Time; }

protected:
    void Start() override;
    void Update() override;

private:
    float m_Time = 0.0f;
    ProvidedData m_Data;
};

void Describe(TypeBuilder<BindableFloatAnimationPlayer::WrapMode>& type);

/// Writes its own object under a key of its provider's data before its first frame.
class AutoSetBindGameObject final : public Behaviour {
public:
    static void Describe(TypeBuilder<AutoSetBindGameObject>& type);

    Handle<GameObject> dataProvider;
    std::string key;

protected:
    void Start() override;
};

/// Writes the scene object registered under a key of the scene-object manager into the data.
class GameObjectToBindableGameObejct final : public Behaviour {
public:
    static void Describe(TypeBuilder<GameObjectToBindableGameObejct>& type);

    Handle<GameObject> dataProvider;
    std::string gameObjectKey;
    std::string dataKey;

    void Bind();

protected:
    void Start() override { Bind(); }

private:
    ProvidedData m_Data;
};

/// Registers each direct child in the scene-object manager under a prefix and its name.
class BindChildsToGameObjectsComp final : public Behaviour {
public:
    static void Describe(TypeBuilder<BindChildsToGameObjectsComp>& type);

    std::string keyPrefix;

protected:
    void Awake() override;
};

/// Writes whether it is enabled into a bool key of its target data.
class BindEnabledToBindableObjectBoolValue final : public BaseBindValueToBindableObject {
public:
    static void Describe(TypeBuilder<BindEnabledToBindableObjectBoolValue>& type);

    std::string propName;
    bool invert = false;

protected:
    void OnEnable() override { Write(true); }
    void OnDisable() override { Write(false); }

private:
    void Write(bool enabled);
};

/// Writes its own object into its provider's data under the key it follows, and the followed
/// object of the scene-object manager under `dataKey` while it is registered.
class GameObjectChangeToBindableValue final : public GameObjectChangeListener {
public:
    static void Describe(TypeBuilder<GameObjectChangeToBindableValue>& type);

    Handle<GameObject> dataProvider; ///< Unset: no data; there is no fallback to its own object.
    std::string dataKey;

protected:
    void Awake() override;
    void OnAddGameObject(GameObject* go) override;
    void OnRemoveGameObject(GameObject* go) override;

private:
    BindableObject* Data();

    ProvidedData m_Data;
};

} // namespace Vantor
