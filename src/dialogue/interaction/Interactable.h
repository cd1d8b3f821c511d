#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "binding/data/BindableObject.h"
#include "dialogue/interaction/InteractableCameras.h"
#include "dialogue/interaction/InteractableControllers.h"
#include "engine/core/Vector3.h"
#include "engine/reflect/Handle.h"
#include "engine/reflect/ValueType.h"
#include "engine/scene/Component.h"
#include "engine/scene/StoredEvent.h"

namespace Vantor {

class Button;
class Camera;
class CameraBrain;
class GameObject;
class InteractableButton;
class InteractableManager;
class PlayableDirector;
class RectTransform;
class Transform;

/// One explorable thing of an interactable scene: its own data object, cameras of which one is
/// shown while it plays, a main director and numbered ones, designer events, and screen buttons
/// over points of the scene. Taps on its colliders reach the manager's hit callbacks.
class Interactable final : public Behaviour, public IInteractableHitHandle {
public:
    static void Describe(TypeBuilder<Interactable>& type);

    /// A further director, chosen by its number.
    struct PlayableDefine {
        static void Describe(TypeBuilder<PlayableDefine>& type);
        std::string desc;
        int32_t value = 0;
        Handle<PlayableDirector> playableDirector;
        bool operator==(const PlayableDefine&) const = default;
    };

    static inline std::string kCameraPropName = "CurCameraIndex";

    int32_t startCamera = 0;
    Handle<PlayableDirector> playableDirector;
    std::vector<PlayableDefine> playableDefines;
    StoredEvent onPlayEvent;
    StoredEvent onStopEvent;
    std::string replayEventKey = "InteractReplayEvent";
    int32_t bubbleGroup = -1;

    // What it is and where.
    std::string bubbleID() const;
    Transform* interactPoint() const { return transform(); }
    BindableObject* data() const noexcept { return m_Data.Get(); }
    bool canInteract() const noexcept { return !isPlaying(); }
    bool isPlaying() const noexcept { return static_cast<bool>(m_PlayingDirector); }
    bool inputEnable() const;
    bool paused() const;
    bool isFocus() const;
    InteractableManager* manager() const noexcept { return m_Manager.TryGet(); }
    void SetManager(InteractableManager* value) { m_Manager = value; }
    GameObject* target() const;
    Vector3 targetPosition() const;
    Vector3 interactPosition() const;
    bool cameraEnabled() const;
    const std::vector<InterfaceRef<IInteractableCamera>>& cameras() const noexcept {
        return m_Cameras;
    }
    int32_t curCameraIndex() const noexcept { return m_CurCameraIndex; }

    // Cameras.
    CameraBrain* GetBrain();
    InterfaceRef<IInteractableCamera> GetCamera(int32_t index) const;
    void OnCurCameraChanged(int32_t value, int32_t old, const std::string& key);
    void RefreshCamera(int32_t index);
    void EnableCamera(int32_t index);
    void DisableCamera();
    void SetCameraWeight(float value);
    void AutoCameraWeightTo(float value);

    // Called by the manager.
    void OnStart(InteractableManager* manager);
    void OnUpdate();
    void OnShut();

    // Playing.
    void Play();
    void Stop();
    void Replay();
    void Pause();
    void Resume();
    void SetPlayID(int32_t value);
    PlayableDirector* GetPlayableDirector(int32_t value) const;
    void OnPlay(PlayableDirector* director);
    void OnReplayEventRaise(BindableObject* args);
    void OnInteractPlayed(Interactable* other);

    void OnRaycastHit(const std::string& key, const RaycastHit& hit, const Ray& ray) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Ref<BindableObject> m_Data;
    Handle<InteractableManager> m_Manager;
    Handle<PlayableDirector> m_PlayingDirector;
    Handle<CameraBrain> m_Brain;
    std::vector<InterfaceRef<IInteractableCamera>> m_Cameras;
    std::vector<Ref<InteractableButton>> m_Buttons;
    InterfaceRef<IInteractableCamera> m_CurEnableCamera;
    int32_t m_CurCameraIndex = -1;
    bool m_ReplayRegistered = false;
};

/// A screen button that floats over a world point while its interactable can be used, hides
/// beyond its range from the camera and turns its engine button's click into an operation.
class InteractableButton : public Behaviour {
public:
    static void Describe(TypeBuilder<InteractableButton>& type);

    Handle<Transform> m_Point;
    Vector3 m_Offset;
    float visibleRange = 0.0f; ///< 0 or less: no limit.

    Interactable* owner() const noexcept { return m_Owner.TryGet(); }
    float distanceToCamera() const noexcept { return m_DistanceToCamera; }
    virtual bool visible() const;
    virtual void OnInit() {}
    virtual void OnShut() {}
    virtual void OnClick() {}
    virtual void OnUpdate();

    void Init(Interactable* owner);
    void Shut() { OnShut(); }
    void SetVisible(bool value);
    void UpdateTransform();
    RectTransform* rectTransform() const;
    Camera* rectTransformCamera();
    Camera* UICamera();
    bool useUICamera() { return UICamera() != nullptr; }

protected:
    friend class Interactable;
    void Awake() override;
    void OnDestroy() override;

    Handle<Interactable> m_Owner;
    Handle<Button> m_Button;
    Handle<Camera> m_RectTransformCamera;
    Handle<Camera> m_UICamera;
    float m_DistanceToCamera = 0.0f;
};

/// Writes to bindable data on a click: triggers an event, loops through ints or toggles a bool.
class InteractableBindableButton final : public InteractableButton {
public:
    static void Describe(TypeBuilder<InteractableBindableButton>& type);

    enum class Operation : int32_t { TriggerEvent = 0, LoopSetIntValue = 1, ToggleBoolValue = 2 };

    std::string targetID;
    Operation operation = Operation::TriggerEvent;
    std::string m_PropName;
    std::string m_EventKey;
    std::vector<int32_t> m_LoopSetInts;
    bool m_ToggleBoolValue = false;
    int32_t m_LoopCurIndex = 0;

    BindableObject* GetData();
    void OnClick() override;

private:
    Ref<BindableObject> m_Data;
};

/// Switches or blends its interactable's cameras on a click.
class InteractableCameraButton final : public InteractableButton {
public:
    static void Describe(TypeBuilder<InteractableCameraButton>& type);

    enum class Operation : int32_t {
        EnableCamera = 0,
        LoopEnableCamera = 1,
        LoopAutoCameraWeight = 2
    };

    Operation operation = Operation::EnableCamera;
    int32_t visibleCameraIndex = -1;
    int32_t enableCameraIndex = 0;
    std::vector<int32_t> loopEnableCameras;
    std::vector<float> loopAutoSetWeights;
    int32_t m_LoopCurIndex = 0;

    bool visible() const override;
    void OnClick() override;
};

void Describe(TypeBuilder<InteractableBindableButton::Operation>& type);
void Describe(TypeBuilder<InteractableCameraButton::Operation>& type);

} // namespace Vantor
