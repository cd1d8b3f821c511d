#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "binding/data/BindableObject.h"
#include "dialogue/interaction/InteractHudDatabase.h"
#include "engine/core/OrderedMap.h"
#include "engine/reflect/Callback.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/Component.h"

namespace Vantor {

class GameObject;
class Transform;

/// Shows speech bubbles over scene objects in numbered channels, one bubble per channel at a
/// time: the next step of a talk sequence, closed after its time; a direct text, closed when
/// asked; or options, closed when the bubble reports a choice. Every show gets a play id by
/// which its caller asks whether it still plays or closes it. Bubbles are pooled per style.
class InteractHudManager final : public Behaviour {
public:
    static void Describe(TypeBuilder<InteractHudManager>& type);

    using DataCallback = Callback<void(BindableObject*)>;
    using TargetFunc = Callback<GameObject*(std::string)>;

    enum class State : int32_t { Wait = 0, Show = 1 };
    enum class CloseType : int32_t { Manual = 0, WaitTime = 1, WaitOption = 2 };

    /// One channel: what it shows, for how long, and under which parent.
    class Channel final : public Object {
    public:
        static void Describe(TypeBuilder<Channel>& type);

        int32_t channelId = 0;
        Handle<InteractHudManager> manager;

        InteractHudManager* owner() const noexcept { return manager.TryGet(); }
        int32_t playID() const noexcept { return m_PlayID; }
        int32_t style() const noexcept { return m_Style; }
        State state() const noexcept { return m_State; }
        bool paused() const noexcept { return m_Pause; }
        GameObject* instance() const noexcept { return m_Instance.TryGet(); }
        BindableObject* data() const noexcept { return m_Data.Get(); }
        /// Whether the channel has accepted a show whose bubble has not arrived yet.
        bool awaitingInstance() const noexcept { return m_AwaitedPlayID != -1; }

        int32_t ShowSequence(int32_t id, const std::string& sequenceId, int32_t group,
                             GameObject* go, int32_t style, float playTime,
                             const DataCallback& callback);
        void ShowDirect(int32_t id, const std::string& content, GameObject* go, int32_t style,
                        const DataCallback& callback);
        void ShowOption(int32_t id, const std::string& content, GameObject* go, int32_t style,
                        const DataCallback& callback);
        bool IsPlaying(int32_t id) const;
        void Close();
        void Update(float deltaTime);
        void SetPause(bool value) noexcept { m_Pause = value; }
        void SetVisible(bool value);
        void SetHudParent(Transform* parent);
        void SetGetTargetFunc(TargetFunc func) { m_GetTargetFunc = std::move(func); }
        /// Audio and lip movement have nothing to play here.
        void PlayAudio(const std::string&) {}
        void StopAudio() {}

    private:
        friend class InteractHudManager;
        enum class Way { Sequence, Direct, Option };

        Transform* ResolveHudParent();
        void Request(Way way, const std::string& content, GameObject* target, float playTime,
                     const DataCallback& callback);
        void ShowInstance(Way way, GameObject* instance, const std::string& content,
                          GameObject* target, float playTime, const DataCallback& callback);

        Handle<Transform> m_HudParent;
        std::vector<InteractHudDatabase::Talk::Step> m_Sequences;
        int32_t m_Style = -1;
        int32_t m_PlayID = -1;
        int32_t m_AwaitedPlayID = -1;
        Handle<GameObject> m_Instance;
        Handle<GameObject> m_InstanceTarget;
        State m_State = State::Wait;
        float m_WaitTime = 0.0f;
        bool m_Pause = false;
        std::optional<std::string> m_SequenceID;
        Ref<BindableObject> m_Data;
        CloseType m_CloseType = CloseType::WaitTime;
        TargetFunc m_GetTargetFunc;
    };

    static InteractHudManager* current();
    static int32_t ShowSequence(int32_t channel, const std::string& id, int32_t group,
                                GameObject* go, int32_t style, float playTime,
                                bool enableLipSyncPlay, DataCallback callback);
    static int32_t ShowDirect(int32_t channel, const std::string& content, GameObject* go,
                              int32_t style, const std::string& audio, bool enableLipSyncPlay,
                              DataCallback callback);
    static int32_t ShowOption(int32_t channel, const std::string& content, GameObject* go,
                              int32_t style, DataCallback callback);
    static bool IsPlaying(int32_t channel, int32_t id);
    static void Close(int32_t channel);
    static void Close(int32_t channel, int32_t id);
    static void SetPause(int32_t channel, bool value);
    static void SetVisible(int32_t channel, bool value);
    static void SetHudParent(int32_t channel, Transform* parent);
    static void SetGetTargetFunc(int32_t channel, TargetFunc func);
    static void Clear();
    static void Simulate(float deltaTime);
    /// Back to program start: the next play id is 1.
    static void ResetClassState() noexcept { m_NextID = 1; }

    OrderedMap<int32_t, Ref<Channel>>& channels() noexcept { return m_Channels; }
    Channel* GetChannel(int32_t channel);
    bool IsDefaultHudParent(Transform* parent) const;
    Transform* GetDefaultHudParent();
    void DoGetHudInstance(int32_t style, Transform* parent, Callback<void(GameObject*)> callback);
    void OnCloseHudInstance(GameObject* instance);
    void DoClear();
    void DoSimulate(float deltaTime);
    /// How many instances of the style wait in the pool.
    size_t pooledCount(int32_t style) const;
    /// How many instances of the style were made from its template and not yet closed.
    size_t usedCount(int32_t style) const;

    void Update() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline Handle<InteractHudManager> m_Current;
    static inline int32_t m_NextID = 1;

    OrderedMap<int32_t, Ref<Channel>> m_Channels;
    std::map<int32_t, std::deque<Handle<GameObject>>> m_HudInstances;
    std::map<int32_t, std::vector<Handle<GameObject>>> m_HudUsedInstances;
    Handle<Transform> m_AutoCreateDefaultHudParent;
    /// Raised by `DoClear`: loads that were asked for before it destroy what they bring.
    int32_t m_ClearCount = 0;
};

/// On a bubble's template: the channel and play id it shows, so that its own controls can ask
/// whether it plays and close it.
class InteractHudBehaviour final : public Behaviour {
public:
    static void Describe(TypeBuilder<InteractHudBehaviour>& type);

    int32_t channel = 0;
    int32_t id = 0;

    bool isPlaying() const { return InteractHudManager::IsPlaying(channel, id); }
    void Close() { InteractHudManager::Close(channel, id); }
};

void Describe(TypeBuilder<InteractHudManager::State>& type);
void Describe(TypeBuilder<InteractHudManager::CloseType>& type);

} // namespace Vantor
