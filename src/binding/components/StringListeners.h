#pragma once

#include <cstdint>
#include <string>

#include "binding/components/BindTargets.h"
#include "binding/data/BindableEvent.h"
#include "binding/listeners/BindValueListener.h"
#include "content/resources/LoadOperation.h"
#include "engine/core/Vector3.h"

namespace Vantor {

class Text;
class UIImage;

/// Where the typewriter of `BindStringToText` is. The values are those of stored templates.
enum class TypeWriteState : int32_t {
    WaitText = 0, ///< Revealing characters.
    WaitTime = 1, ///< The whole line shows; waiting before the line is over.
    Stop = 2,
};

/// Writes the value, or its localised text, into the interface text of its scene object,
/// optionally revealed by a typewriter that the data can hurry (`closeTypeWriterEvent`) and that
/// reports the end of each line (`typeWriterOverEvent`). Lengths count UTF-16 units.
class BindStringToText : public BindStringListener {
public:
    static void Describe(TypeBuilder<BindStringToText>& type);

    bool asStringKey = false;
    bool typeWriter = false;
    float typeWriterSpeed = 0.03f; ///< Seconds per character.
    std::string typeWriterTimeProp = "TypeWriteTime";
    std::string closeTypeWriterEvent = "CloseTypeWriter";
    float typeWriterWaitTime = 1.0f;
    std::string typeWriterOverEvent;

    /// The first count UTF-16 units of the line (a surrogate pair is never cut in half); empty
    /// for a count of 0 or less.
    std::string GetTypeString(int32_t count) const;

    TypeWriteState typeWriteState() const noexcept { return m_TypeWriteState; }

protected:
    void OnBind(BindableObject& data) override;
    void OnUnbind(BindableObject& data) override;
    void OnUpdate(std::string value, std::string) override;
    void FixedUpdate() override;

private:
    void OnCloseTypeWriter(BindEventData eventData);
    float WaitTime(float passTime) const;
    void EndLine();

    std::string m_StringValue;
    float m_TypeWriterSpeed = 1.0f;
    float m_TypeTime = 0.0f;
    OwnComponent<Text> m_TextComp;
    TypeWriteState m_TypeWriteState = TypeWriteState::Stop;
};

/// Hands the value to the interface kit's image as its resource id.
class BindStringToUIImageRes : public BindStringListener {
public:
    static void Describe(TypeBuilder<BindStringToUIImageRes>& type);

    bool isAtlas = true;
    bool isAsync = true;
    bool resetSize = false;

protected:
    void OnUpdate(std::string value, std::string) override;

private:
    OwnComponent<UIImage> m_Image;
};

/// Plays the timeline template named by the value, with a source scene object; a new value
/// stops the one playing over `stopTime`, and destroying the component stops it at once.
class BindStringToPlayable : public BindStringListener {
public:
    static void Describe(TypeBuilder<BindStringToPlayable>& type);

    Handle<GameObject> source;
    std::string runtimeSourceProp;
    bool loop = false;
    bool syncLoad = false;
    float stopTime = 0.0f;

    int32_t playId() const noexcept { return m_ID; }

protected:
    void OnUpdate(std::string path, std::string) override;
    void OnDestroyObject() override;

private:
    GameObject* Source();

    int32_t m_ID = -1;
};

/// Loads the object template named by the value and instantiates it under a parent; each new
/// value replaces the instance and drops a load still running.
class BindStringToPrefabInstance : public BindStringListener {
public:
    static void Describe(TypeBuilder<BindStringToPrefabInstance>& type);

    Handle<Transform> parentNode;
    std::string parentPropName;
    bool isCloneData = false;
    bool asyncLoad = true; ///< Loading is always asynchronous; set whenever a load starts.
    Vector3 localPosition;
    Vector3 localAngle;
    Vector3 localScale{1.0f, 1.0f, 1.0f};

    /// Destroys the present instance.
    void Delete();
    GameObject* instance() const noexcept { return m_GameObject.TryGet(); }
    bool isLoading() const noexcept { return static_cast<bool>(m_LoadOperation); }

protected:
    void OnUpdate(std::string path, std::string) override;
    void Update() override;
    void OnDestroyObject() override;

private:
    void ReleaseLoad();
    Transform* Parent();

    Ref<LoadAssetOperation> m_LoadOperation;
    Handle<GameObject> m_GameObject;
};

void Describe(TypeBuilder<TypeWriteState>& type);

} // namespace Vantor
