#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "binding/data/BindableObject.h"
#include "dialogue/dialogue/DialogueDatabase.h"
#include "dialogue/dialogue/DialoguePlayableBehaviour.h"
#include "dialogue/dialogue/DialogueUIHandlers.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Vector3.h"
#include "engine/reflect/Callback.h"
#include "engine/reflect/Handle.h"
#include "engine/scene/GameObject.h"
#include "stage/SingletonDontDestroy.h"

namespace Vantor {
class Camera;
class PlayableDirector;
class Transform;
} // namespace Vantor

namespace Vantor::DovuDurizuvizu {

/// Turns the dialogue clips of a playing timeline into dialogue interfaces. The dialogue track's
/// mixer tells it which clip became active and when it stops being active; the manager asks the
/// profile for the clip's template and handler, lets the handler make the instance, copies the
/// clip into the instance's data object and refreshes the handler each frame until the clip
/// ends. Around that it holds, loops and moves the director, follows the answer of a question to
/// its span, closes interfaces now or at a later step, keeps the role objects and the role
/// render texture, sets sort orders and calls the scripts' hooks. Its statics act on `current`.
class DialogueUIManager final : public SingletonDontDestroy<DialogueUIManager> {
public:
    static void Describe(TypeBuilder<DialogueUIManager>& type);

    using UIType = DialoguePlayableBehaviour::UIType;
    using EnterAction = Callback<void(std::string, int32_t, int32_t, BindableObject*)>;
    using RefreshAction =
        Callback<void(std::string, int32_t, int32_t, BindableObject*, int32_t, int32_t)>;
    using ZOrderFunc = Callback<int32_t()>;
    using OptionCondAction =
        Callback<void(std::string, int32_t, std::string, std::string, BindableObject*)>;
    using OptionSelectAction = Callback<void(std::string, int32_t, int32_t, std::string)>;

    /// The running interface: its handler and its data object.
    class PlayInstance final : public Object {
    public:
        static void Describe(TypeBuilder<PlayInstance>& type);
        Ref<DialogueBaseUIHandler> handler;
        Ref<BindableObject> data;
        bool isNull() const noexcept { return !data || !Vantor::IsAlive(handler.Get()); }
        void Clear() {
            handler.Reset();
            data.Reset();
        }
    };

    /// An interface waiting for a later step to close it.
    struct DelayToCloseInstance {
        static void Describe(TypeBuilder<DelayToCloseInstance>& type);
        int32_t waitCloseStep = 0;
        Ref<BindableObject> data;
        Ref<DialogueBaseUIHandler> handler;
        bool operator==(const DelayToCloseInstance&) const = default;
    };

    static constexpr float kOneFrameTime = 1.0f / 30.0f;

    DialogueUIManager();

    // Hooks of the scripts, and the role settings.
    static inline EnterAction customEnterAction;
    static inline RefreshAction customRefreshAction;
    static inline EnterAction customExitAction;
    static inline ZOrderFunc customZOrderFunc;
    static inline OptionCondAction customOptionCondAction;
    static inline OptionSelectAction customOptionSelectAction;
    static inline std::string roleName = "_角色名字_";
    static inline std::string roleID = "female";
    static inline Vector3 roleRTPosition{0.0f, 1000.0f, 0.0f};

    // Binding and loading.
    static void Clear();
    static void Load(const std::string& group, const std::string& id);
    static void Bind(PlayableDirector* director);
    bool hasStarted() const noexcept;
    PlayableDirector* playDirector() const noexcept;
    /// Whether the bound play was paused at the last frame's refresh.
    bool playDirectorPaused() const noexcept { return m_PlayDirectorPaused; }

    // Time control.
    static void BeginWait();
    static void EndWait();
    static void EnterTimeControl(BindableObject* data);
    static void UpdateTimeControl(BindableObject* data);
    static void ExitTimeControl(BindableObject* data);
    static void ExitTimeControlNotFin(BindableObject* data);
    static void SetDirectorTime(double time);
    void DoSetDirectorTime(double time);

    // Clips.
    static void EnterClip(DialoguePlayableBehaviour* clip);
    static void ExitClip(DialoguePlayableBehaviour* clip);
    static void SimulateCurrent(float weight);
    void DoEnterClip(DialoguePlayableBehaviour* clip);
    void DoExitClip(DialoguePlayableBehaviour* clip);
    void DoSimulateCurrent(float weight) { (void)weight; }

    // Select options.
    static void EnterSelectOption(BindableObject* data, int32_t optionIndex,
                                  const std::string& optionKey);
    static void UpdateSelectOptionTimeControl();
    static bool CheckCustomSelectOptionCond(const std::string& id, int32_t step,
                                            const std::string& cond, const std::string& text,
                                            std::string& condShowText);
    static void InvokeCustomSelectOption(const std::string& id, int32_t step, int32_t index,
                                         const std::string& optionKey);
    void DoEnterSelectOption(BindableObject* data, int32_t optionIndex,
                             const std::string& optionKey);
    void DoExitSelectOption() { m_CurSelectOption.Reset(); }
    void ClearSelectOptions();
    void AddSelectOption(const std::string& key, DialogueSelectOptionBehaviour* option);
    DialogueSelectOptionBehaviour* GetSelectOption(const std::string& key) const;
    void DoUpdateSelectOptionTimeControl();
    /// The current option's rule on a frame of the bound director at `time`: at or past the
    /// option's end and before its goto time, the option is done and true is returned with the
    /// goto time to jump to.
    bool TakeSelectOptionJump(double time, double& gotoTime);
    DialogueSelectOptionBehaviour* curSelectOption() const noexcept {
        return m_CurSelectOption.Get();
    }

    // Dialogue clip records.
    void ClearDialogues() { m_Dialgoues.Clear(); }
    void AddDialgue(const std::string& key, DialoguePlayableBehaviour* dialogue);
    DialoguePlayableBehaviour* GetDialgue(const std::string& key) const;

    // Steps.
    static std::string GetStepAudioID(int32_t stepIndex);
    static float GetStepStayTime(int32_t stepIndex);
    /// Sound clips of steps are not served: always none.
    static Object* GetStepSourceAudioClip(int32_t stepIndex);
    static Object* GetStepSourceAudioClipById(const std::string& audioID);

    // Audio and lip sync are served elsewhere: these do nothing.
    void StopAllAkAudioPlays() {}
    void StopLipSync(GameObject* go) { (void)go; }
    void PlayAkAudio(GameObject* go, const std::string& key) { (void)go, (void)key; }
    void PlayLipSync(GameObject* go, const std::string& key) { (void)go, (void)key; }

    // The running interface.
    static void InvokeCustomEnter(const std::string& id, int32_t step, int32_t uiType,
                                  BindableObject* data);
    static void InvokeCustomRefresh(const std::string& id, int32_t step, int32_t uiType,
                                    BindableObject* data, int32_t progress, int32_t total);
    static void InvokeCustomExit(const std::string& id, int32_t step, int32_t uiType,
                                 BindableObject* data);
    static BindableObject* GetCurrentData();
    BindableObject* DoGetCurrentData() const;
    static void SetCurrentOver();
    static bool QueryCustomZOrder(int32_t& zorder);
    static void SetCurrentZOrder(int32_t value);
    static void SetZOrderToGameObject(int32_t value, GameObject* gameObject);
    void DoSetZOrder(int32_t value, GameObject* gameObject);
    PlayInstance* playInstance() const noexcept { return m_PlayInstance.Get(); }

    // Script handlers.
    static void ClearCustomUIHandlers();
    /// Puts the shared handlers and option data back as they are at program start.
    static void ResetClassState();
    static void RegisterCustomUIHandle(int32_t uiType,
                                       DialogueUIHandlerCustomScript::EnterAction enter,
                                       DialogueUIHandlerCustomScript::ExitAction exit);
    static void UnregisterCustomUIHandler(int32_t uiType);
    static bool GetCustomUIHandler(int32_t uiType, DialogueBaseUIHandler*& handler);
    static DialogueBaseUIHandler* defaultUIHandler();

    // Roles.
    static void ClearRoles();
    BindableObject* GetRoleRTInstanceData() const;
    std::string GetExpressAnimation(int32_t id) const;
    BindableObject* PlayRoleRTExpress(int32_t expression);
    BindableObject* CreateRoleRTInstance();
    void CloseRoleRTInstance();
    void DeleteRoleRTInstance();
    void SetRoleGameObject(const std::string& key, GameObject* go);
    GameObject* GetRoleGameObject(const std::string& key) const;
    GameObject* GetStepRoleGameObject(const DialogueDatabase::Step* step) const;
    GameObject* roleInstance() const noexcept { return m_RoleInstance.TryGet(); }
    void SetRoleInstance(GameObject* value);
    GameObject* roleRTInstance() const noexcept { return m_RoleRTInstance.TryGet(); }

    // Interface instances.
    void ClearUIInstances();
    static void SetUIParent(Transform* value);
    Transform* GetUIParent();
    void AddDelayToCloseInstance(BindableObject* data, DialogueBaseUIHandler* handler);
    void ClearDelayToClose();
    void CloseUIInstance(BindableObject* data, DialogueBaseUIHandler* handler);
    void RefreshDelayToCloseOnEnter(int32_t step);
    static GameObject* GetUIInstance(const std::string& path);
    GameObject* DoGetUIInstance(const std::string& path);
    Ref<GameObject> GetUIPrefab(const std::string& path) const;
    Camera* uiCamera();
    const std::vector<DelayToCloseInstance>& delayToCloseInstances() const noexcept {
        return m_DelayToCloseInstances;
    }

    std::pair<std::string, DialogueBaseUIHandler*> GetPathAndHandler(UIType uiType,
                                                                     const std::string& uiKey);
    void SetDataFromClip(BindableObject* data, const DialoguePlayableBehaviour& clip);

protected:
    void Update() override;

private:
    void DoClear();
    Transform* GetDefaultHudParent();
    /// Closes the deferred entry of the instance bound to `data`, if any, before it is reused.
    void CloseDelayedEntryOf(BindableObject* data);
    static Ref<GameObject> LoadPrefab(const std::string& path);

    OrderedMap<std::string, Handle<GameObject>> m_UIInstances;
    Handle<PlayableDirector> m_PlayDirector;
    Ref<PlayInstance> m_PlayInstance;
    Handle<GameObject> m_RoleInstance;
    Handle<GameObject> m_RoleRTInstance;
    OrderedMap<std::string, Handle<GameObject>> m_Roles;
    OrderedMap<std::string, Ref<DialoguePlayableBehaviour>> m_Dialgoues;
    Ref<DialogueSelectOptionBehaviour> m_CurSelectOption;
    OrderedMap<std::string, Ref<DialogueSelectOptionBehaviour>> m_SelectOptions;
    std::vector<DelayToCloseInstance> m_DelayToCloseInstances;
    Handle<Transform> m_ParentTransform;
    Handle<Transform> m_AutoCreateDefaultHudParent;
    Handle<Camera> m_AutoCreateUICamera;
    bool m_PlayDirectorPaused = false;

    static inline Ref<DialogueBaseUIHandler> m_DefaultUIHandler;
    static inline OrderedMap<int32_t, Ref<DialogueBaseUIHandler>> m_CustomUIHandlers;
    static inline Ref<BindableObject> m_SelectOptionCondData;
};

} // namespace Vantor::DovuDurizuvizu
