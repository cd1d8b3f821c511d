/*
 * Runs an interactable object in the scene: its data object, cameras, timeline directors and the
 * buttons that float over it. Awake creates the data and collects cameras and buttons, OnStart
 * ties the object to its InteractableManager, and Play and Stop switch camera and director
 * together. Camera changes travel through the data object: EnableCamera writes a property and the
 * listener on it does the switch, so other writers of that property move the camera too. Buttons
 * are driven by their owner's OnUpdate, hide themselves when the owner is not ready for input, and
 * act on a click by changing the owner's camera or some bound data.
 */
#include "dialogue/interaction/Interactable.h"

#include "binding/data/BindableObjectManager.h"
#include "dialogue/interaction/InteractableManager.h"
#include "engine/camera/CameraBrain.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectTransformUtility.h"
#include "engine/gfx/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/timeline/PlayableDirector.h"
#include "render/pipeline/QKCameraAdapters.h"
#include "stage/GameObjectManager.h"
#include "stage/cameras/CameraManager.h"
#include "timeline/core/EventPlayManager.h"
#include "timeline/core/PlayableManager.h"

namespace Vantor {

namespace {

// The engine returns plain components, so each is cast to T, which may be an interface beside
// Component. Those that fail the cast are dropped, so the result holds no null.
template <class T>
std::vector<T*> ComponentsBelow(GameObject* root, bool includeInactive) {
    std::vector<Component*> found;
    root->GetComponentsInChildren(TypeOf<T>(), includeInactive, found);
    std::vector<T*> typed;
    typed.reserve(found.size());
    for (Component* component : found) {
        if (auto* cast = dynamic_cast<T*>(component)) {
            typed.push_back(cast);
        }
    }
    return typed;
}

/// Advances a loop index over `count` values, wrapping after the last.
int32_t NextLoopIndex(int32_t index, size_t count) {
    // With three values, index 1 gives 2 and index 2 gives 0. A count of zero gives 0, so callers
    // test for an empty list themselves before indexing.
    int32_t next = index + 1;
    return next >= static_cast<int32_t>(count) ? 0 : next;
}

} // namespace

void Interactable::PlayableDefine::Describe(TypeBuilder<PlayableDefine>& type) {
    type.Field("desc", &PlayableDefine::desc, Stored | Script)
        .Field("value", &PlayableDefine::value, Stored | Script)
        .Field("playableDirector", &PlayableDefine::playableDirector, Stored | Script)
        .Constructor<>();
}

void Interactable::Describe(TypeBuilder<Interactable>& type) {
    using I = Interactable;
    type.Base<Behaviour>()
        .Implements<IInteractableHitHandle>()
        .Field("startCamera", &I::startCamera, Stored | Script)
        .Field("playableDirector", &I::playableDirector, Stored | Script)
        .Field("playableDefines", &I::playableDefines, Stored | Script)
        .Field("onPlayEvent", &I::onPlayEvent, Stored | Script)
        .Field("onStopEvent", &I::onStopEvent, Stored | Script)
        .Field("replayEventKey", &I::replayEventKey, Stored | Script)
        .Field("bubbleGroup", &I::bubbleGroup, Stored | Script)
        .Field("kCameraPropName", &I::kCameraPropName, Script)
        .Property("bubbleID", &I::bubbleID, Script)
        .Property("interactPoint", &I::interactPoint, Script)
        .Property("data", &I::data, Script)
        .Property("canInteract", &I::canInteract, Script)
        .Property("isPlaying", &I::isPlaying, Script)
        .Property("inputEnable", &I::inputEnable, Script)
        .Property("paused", &I::paused, Script)
        .Property("manager", &I::manager, &I::SetManager, Script)
        .Property("target", &I::target, Script)
        .Property("targetPosition", &I::targetPosition, Script)
        .Property("interactPosition", &I::interactPosition, Script)
        .Property("isFocus", &I::isFocus, Script)
        .Property("cameraEnabled", &I::cameraEnabled, Script)
        .Property("cameras", &I::cameras, Script)
        .Property("curCameraIndex", &I::curCameraIndex, Script)
        .Method("GetBrain", &I::GetBrain, Script)
        .Method("GetCamera", &I::GetCamera, Script)
        .Method("OnCurCameraChanged", &I::OnCurCameraChanged, Script)
        .Method("RefreshCamera", &I::RefreshCamera, Script)
        .Method("EnableCamera", &I::EnableCamera, Script)
        .Method("DisableCamera", &I::DisableCamera, Script)
        .Method("SetCameraWeight", &I::SetCameraWeight, Script)
        .Method("AutoCameraWeightTo", &I::AutoCameraWeightTo, Script)
        .Method("OnStart", &I::OnStart, Script)
        .Method("OnUpdate", &I::OnUpdate, Script)
        .Method("OnShut", &I::OnShut, Script)
        .Method("Play", &I::Play, Script)
        .Method("Stop", &I::Stop, Script)
        .Method("Replay", &I::Replay, Script)
        .Method("Pause", &I::Pause, Script)
        .Method("Resume", &I::Resume, Script)
        .Method("SetPlayID", &I::SetPlayID, Script)
        .Method("GetPlayableDirector", &I::GetPlayableDirector, Script)
        .Method("OnPlay", &I::OnPlay, Script)
        .Method("OnReplayEventRaise", &I::OnReplayEventRaise, Script)
        .Method("OnInteractPlayed", &I::OnInteractPlayed, Script)
        .Method("OnRaycastHit", &I::OnRaycastHit, Script);
}

// The object's name doubles as its key with the manager: it selects the bubble group and is passed
// along before playing and on a hit. Renaming the object changes all three.
std::string Interactable::bubbleID() const {
    GameObject* object = gameObject();
    return object ? object->name : std::string();
}

// Without a manager the interactable counts as enabled, focused and not paused, so it can be used
// on its own. The two getters below follow the same rule.
bool Interactable::inputEnable() const {
    InteractableManager* owner = m_Manager.TryGet();
    return owner == nullptr || owner->inputEnable();
}

bool Interactable::paused() const {
    InteractableManager* owner = m_Manager.TryGet();
    return owner != nullptr && owner->paused();
}

bool Interactable::isFocus() const {
    InteractableManager* owner = m_Manager.TryGet();
    return owner == nullptr || owner->isFocus();
}

GameObject* Interactable::target() const {
    InteractableManager* owner = m_Manager.TryGet();
    return owner ? owner->target.TryGet() : nullptr;
}

// Without a manager or target this is a default Vector3, which a caller cannot tell from a real
// position; test target() where that matters.
Vector3 Interactable::targetPosition() const {
    GameObject* stage = target();
    return stage ? stage->transform()->position() : Vector3();
}

Vector3 Interactable::interactPosition() const {
    return transform()->position();
}

// Reads the cached brain and does not search for one, so the answer is false until GetBrain has
// found a brain. Awake makes that first call.
bool Interactable::cameraEnabled() const {
    CameraBrain* brain = m_Brain.TryGet();
    return brain != nullptr && brain->gameObject()->activeSelf();
}

void Interactable::Awake() {
    // The data comes first: the camera listener, the "Camera" entry and the Init hooks below can
    // all rely on it being there.
    m_Data = BindableObject::New();
    BindableObjectManager::BindDataToGameObject(gameObject(), m_Data.Get());
    m_Data->AddIntListener(kCameraPropName, {this, &Interactable::OnCurCameraChanged});
    if (CameraBrain* brain = GetBrain()) {
        m_Data->SetGameObject("Camera", brain->gameObject());
    }
    // Inactive children are not collected, so a camera or button that is inactive at this moment
    // stays unknown to the lists built here.
    for (IInteractableCamera* camera : ComponentsBelow<IInteractableCamera>(gameObject(), false)) {
        camera->Init(this);
        // Every camera found is initialised, but just the shared kind is stored. GetCamera
        // searches the stored list, so the others cannot be chosen by index.
        if (auto* shared = dynamic_cast<InteractableCameraShared*>(camera)) {
            m_Cameras.emplace_back(shared);
        }
    }
    std::vector<Ref<InteractableButton>> buttons;
    for (InteractableButton* button : ComponentsBelow<InteractableButton>(gameObject(), false)) {
        // The owner is set before OnInit and before visible(), which returns false for a button
        // without one.
        button->m_Owner = this;
        button->OnInit();
        button->SetVisible(button->visible());
        buttons.emplace_back(button);
    }
    m_Buttons.insert(m_Buttons.end(), buttons.begin(), buttons.end());
    // Directors are made to wait for OnPlay: they do not start on their own, they loop, and they
    // are stopped now in case they already run. A null entry in the list is skipped.
    auto quiet = [](PlayableDirector* director) {
        if (director != nullptr) {
            director->playOnAwake = false;
            director->extrapolationMode = DirectorWrapMode::Loop;
            director->Stop();
        }
    };
    quiet(playableDirector.TryGet());
    for (const PlayableDefine& define : playableDefines) {
        quiet(define.playableDirector.TryGet());
    }
}

void Interactable::OnDestroy() {
    // Moving the data out leaves m_Data empty before the unbinding starts, so code called from
    // here finds no data, and a second call does nothing. The listener is removed before the data
    // is deleted.
    if (Ref<BindableObject> data = std::move(m_Data)) {
        data->RemoveIntListener(kCameraPropName, {this, &Interactable::OnCurCameraChanged});
        BindableObjectManager::UnbindDataToGameObject(gameObject());
        data->Delete();
    }
}

// A brain among the children, inactive ones included, is preferred over the one the camera manager
// has enabled. A failed search leaves the cache empty, so the next call searches again.
CameraBrain* Interactable::GetBrain() {
    if (m_Brain) {
        return m_Brain.TryGet();
    }
    auto* brain = static_cast<CameraBrain*>(
        gameObject()->GetComponentInChildren(TypeOf<CameraBrain>(), true));
    if (brain == nullptr) {
        brain = CameraManager::enabledVcamBrain();
    }
    m_Brain = brain;
    return brain;
}

// The first living camera with the index wins, so indices should be unique within one
// interactable. Destroyed cameras are skipped, and an unknown index gives null.
InterfaceRef<IInteractableCamera> Interactable::GetCamera(int32_t index) const {
    for (const InterfaceRef<IInteractableCamera>& camera : m_Cameras) {
        if (camera && Vantor::IsAlive(camera.GetObject()) && camera->Index() == index) {
            return camera;
        }
    }
    return nullptr;
}

void Interactable::OnCurCameraChanged(int32_t value, int32_t /*old*/, const std::string& /*key*/) {
    RefreshCamera(value);
}

// Stops the old camera before the new one starts. The index is recorded even if no camera has it,
// in which case none is enabled. Play is told whether the previous index was -1, so it can treat a
// first switch differently from a change between cameras.
void Interactable::RefreshCamera(int32_t index) {
    DisableCamera();
    int32_t previous = m_CurCameraIndex;
    m_CurCameraIndex = index;
    if (InterfaceRef<IInteractableCamera> camera = GetCamera(index)) {
        m_CurEnableCamera = camera;
        camera->Play(previous == -1);
    }
}

void Interactable::EnableCamera(int32_t index) {
    // Stop disables the camera but leaves m_CurCameraIndex as it was, so playing again often asks
    // for the same index. That request goes straight to RefreshCamera and does not depend on the
    // data reporting an unchanged value.
    if (index == m_CurCameraIndex) {
        RefreshCamera(index);
        return;
    }
    // The switch itself happens in OnCurCameraChanged, which hears this write. Without data,
    // before Awake or after OnDestroy, the request is dropped.
    if (m_Data) {
        m_Data->SetInt(kCameraPropName, index);
    }
}

void Interactable::DisableCamera() {
    // The member is emptied before Stop is called, so a nested DisableCamera does not stop the
    // same camera twice.
    InterfaceRef<IInteractableCamera> camera = std::move(m_CurEnableCamera);
    m_CurEnableCamera = nullptr;
    if (camera && Vantor::IsAlive(camera.GetObject())) {
        camera->Stop();
    }
}

void Interactable::SetCameraWeight(float value) {
    // The local copy keeps the reference for the length of the call, even if the call changes the
    // enabled camera. Without an enabled camera the weight is dropped and not remembered.
    if (InterfaceRef<IInteractableCamera> camera = m_CurEnableCamera) {
        camera->SetWeight(value);
    }
}

void Interactable::AutoCameraWeightTo(float value) {
    if (InterfaceRef<IInteractableCamera> camera = m_CurEnableCamera) {
        camera->AutoWeightTo(value);
    }
}

// A null owner just clears the manager; no listener is added.
void Interactable::OnStart(InteractableManager* owner) {
    m_Manager = owner;
    if (owner == nullptr) {
        return;
    }
    owner->onInteractableToPlay.Add({this, &Interactable::OnInteractPlayed});
    // The stored bubbleGroup is replaced only when the manager knows a group for this name;
    // otherwise the value set on the component stays.
    int32_t group = 0;
    if (InteractableManager::GetInteractableBubbleGroup(bubbleID(), group)) {
        bubbleGroup = group;
    }
    // The flag keeps the replay event registered once even if OnStart runs again, and tells OnShut
    // whether there is something to unregister.
    if (!m_ReplayRegistered) {
        EventPlayManager::Register(replayEventKey, {this, &Interactable::OnReplayEventRaise});
        m_ReplayRegistered = true;
    }
}

void Interactable::OnShut() {
    // Stop runs while the manager is still attached, so listeners of onStopEvent can still use
    // target() and the other getters that go through it.
    Stop();
    if (InteractableManager* owner = m_Manager.TryGet()) {
        owner->onInteractableToPlay.Remove({this, &Interactable::OnInteractPlayed});
    }
    // The key must be the same as at registration. Changing replayEventKey between OnStart and
    // OnShut would leave the old registration behind.
    if (m_ReplayRegistered) {
        EventPlayManager::Unregister(replayEventKey, {this, &Interactable::OnReplayEventRaise});
        m_ReplayRegistered = false;
    }
    // A button's hook may change the list: walk a copy, each button held.
    std::vector<Ref<InteractableButton>> buttons = m_Buttons;
    for (const Ref<InteractableButton>& button : buttons) {
        if (Vantor::IsAlive(button.Get())) {
            button->OnShut();
        }
    }
}

void Interactable::OnUpdate() {
    // The size is read again on each pass and the button is held by a Ref, so a hook may add or
    // remove buttons while the loop runs.
    for (size_t i = 0; i < m_Buttons.size(); ++i) {
        Ref<InteractableButton> button = m_Buttons[i];
        if (Vantor::IsAlive(button.Get())) {
            button->OnUpdate();
        }
    }
}

void Interactable::Play() {
    // The manager and the event listeners may drop the last reference to this object, so it is
    // held until the end of the method.
    Ref<Interactable> keep(this);
    // The camera is switched before the director starts, and onPlayEvent fires last, when camera,
    // director, manager and target have been dealt with.
    EnableCamera(startCamera);
    if (PlayableDirector* director = playableDirector.TryGet()) {
        OnPlay(director);
    }
    if (InteractableManager* owner = m_Manager.TryGet()) {
        owner->SetInteractPlay(this);
    }
    if (GameObject* stage = target()) {
        stage->SetActive(true);
    }
    onPlayEvent.Invoke();
}

void Interactable::OnPlay(PlayableDirector* director) {
    // Asking for the director that is already playing changes nothing, so it does not restart.
    // Replay gets round this by calling Stop first, which clears m_PlayingDirector.
    if (director == nullptr || m_PlayingDirector.TryGet() == director) {
        return;
    }
    if (PlayableDirector* playing = m_PlayingDirector.TryGet()) {
        playing->Stop();
    }
    m_PlayingDirector = nullptr;
    // The new director is stopped as well, so that it is bound while at rest and starts from Play
    // below.
    director->Stop();
    m_PlayingDirector = director;
    // The data is put on the director's own object, which is where the speech bubble mixer looks
    // for it on its first frame.
    BindableObjectManager::BindDataToGameObject(director->gameObject(), m_Data.Get());
    if (m_Data) {
        // "placerole" and whatever InteractablePrePlay adds must be in the data before
        // BindPlayable, which hands that data to the tracks.
        m_Data->SetGameObject("placerole", target());
    }
    if (InteractableManager* owner = m_Manager.TryGet()) {
        owner->InteractablePrePlay(bubbleID(), m_Data.Get());
    }
    // InteractablePrePlay runs the manager's code, which may destroy the director, so it is tested
    // again before being bound and played.
    if (!Vantor::IsAlive(director)) {
        return;
    }
    // Tracks take their contents and lengths from the data during this bind, so it has to precede
    // Play.
    PlayableManager::BindPlayable(director, m_Data.Get(), target());
    director->Play();
}

// Can be called with nothing playing, as OnInteractPlayed and OnShut do. onStopEvent fires in that
// case too, so its listeners must not assume that something was running.
void Interactable::Stop() {
    DisableCamera();
    if (PlayableDirector* playing = m_PlayingDirector.TryGet()) {
        playing->Stop();
        BindableObjectManager::UnbindDataToGameObject(playing->gameObject());
    }
    m_PlayingDirector = nullptr;
    onStopEvent.Invoke();
}

// Does nothing unless the interactable is playing, so a replay event cannot start one that is
// idle. The restart goes through the full Stop and Play, both events included.
void Interactable::Replay() {
    if (isPlaying()) {
        Stop();
        Play();
    }
}

void Interactable::OnReplayEventRaise(BindableObject* /*args*/) {
    if (!paused()) {
        Replay();
    }
}

// Keeps a single interactable playing per manager: when another is announced, this one stops. The
// test on itself is needed because the one being played listens to the same event.
void Interactable::OnInteractPlayed(Interactable* other) {
    if (other != this) {
        Stop();
    }
}

// Switches the director without touching the camera or firing the play event. With values 1, 2 and
// 2 in the list, asking for 2 takes the first of the pair. An unknown value, or an entry without a
// director, leaves the current one running.
void Interactable::SetPlayID(int32_t value) {
    for (const PlayableDefine& define : playableDefines) {
        if (define.value == value) {
            if (PlayableDirector* director = define.playableDirector.TryGet()) {
                OnPlay(director);
            }
            return;
        }
    }
}

PlayableDirector* Interactable::GetPlayableDirector(int32_t value) const {
    for (const PlayableDefine& define : playableDefines) {
        if (define.value == value) {
            return define.playableDirector.TryGet();
        }
    }
    return nullptr;
}

// Acts on the director alone; the camera, the bound data and the paused() state of the manager are
// left as they are.
void Interactable::Pause() {
    if (PlayableDirector* playing = m_PlayingDirector.TryGet()) {
        playing->Pause();
    }
}

void Interactable::Resume() {
    if (PlayableDirector* playing = m_PlayingDirector.TryGet()) {
        playing->Resume();
    }
}

void Interactable::OnRaycastHit(const std::string& key, const RaycastHit& hit, const Ray& /*ray*/) {
    // The manager gets names, not objects: the key of the ray, this interactable's bubbleID and
    // the name of the object hit. Without a collider or a manager the hit is dropped.
    Collider* collider = hit.collider();
    InteractableManager* owner = m_Manager.TryGet();
    if (collider != nullptr && owner != nullptr) {
        owner->HitInteractable(key, bubbleID(), collider->gameObject()->name);
    }
}

// Buttons.

void InteractableButton::Describe(TypeBuilder<InteractableButton>& type) {
    using B = InteractableButton;
    type.Base<Behaviour>()
        .Field("m_Point", &B::m_Point, Stored | Script)
        .Field("m_Offset", &B::m_Offset, Stored | Script)
        .Field("visibleRange", &B::visibleRange, Stored | Script)
        .Property("visible", &B::visible, Script)
        .Property("owner", &B::owner, Script)
        .Property("distanceToCamera", &B::distanceToCamera, Script)
        .Property("rectTransform", &B::rectTransform, Script)
        .Property("rectTransformCamera", &B::rectTransformCamera, Script)
        .Property("UICamera", &B::UICamera, Script)
        .Property("useUICamera", &B::useUICamera, Script)
        .Method("Init", &B::Init, Script)
        .Method("Shut", &B::Shut, Script)
        .Method("SetVisible", &B::SetVisible, Script)
        .Method("UpdateTransform", &B::UpdateTransform, Script)
        .Method("OnInit", &B::OnInit, Script)
        .Method("OnShut", &B::OnShut, Script)
        .Method("OnClick", &B::OnClick, Script)
        .Method("OnUpdate", &B::OnUpdate, Script);
}

void InteractableButton::Awake() {
    if (auto* button = gameObject()->GetComponent<Button>()) {
        // Kept so that OnDestroy can detach the same listener. An object without a Button stays
        // usable as a marker that follows its point but gets no clicks from here.
        m_Button = button;
        button->onClick.Add({this, &InteractableButton::OnClick});
    }
}

void InteractableButton::OnDestroy() {
    if (Button* button = m_Button.TryGet()) {
        button->onClick.Remove({this, &InteractableButton::OnClick});
    }
}

// A button needs an owner that is playing, focused, not paused and accepting input, with its
// camera on, and a point to follow. The owner's null test comes first, as the others call through
// it.
bool InteractableButton::visible() const {
    Interactable* owner = m_Owner.TryGet();
    if (owner == nullptr || owner->paused() || !owner->isFocus() || !owner->isPlaying() ||
        !owner->cameraEnabled() || !owner->inputEnable() || !m_Point) {
        return false;
    }
    // A visibleRange of zero or less means no limit. With a range of 5, a distance of 5 still
    // shows the button and 5.1 hides it.
    return !(visibleRange > 0.0f && m_DistanceToCamera > visibleRange);
}

// For a button attached after the owner's Awake; the steps and their order are the same as there.
void InteractableButton::Init(Interactable* owner) {
    m_Owner = owner;
    OnInit();
    SetVisible(visible());
}

void InteractableButton::SetVisible(bool value) {
    // SetActive is called just on a real change, since this runs on each update.
    if (gameObject()->activeSelf() != value) {
        gameObject()->SetActive(value);
    }
}

void InteractableButton::OnUpdate() {
    // Visibility uses the distance measured by the previous UpdateTransform. The transform is
    // updated even while the button is hidden; otherwise the distance would stay frozen and the
    // button could not return once back in range.
    SetVisible(visible());
    UpdateTransform();
}

RectTransform* InteractableButton::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

Camera* InteractableButton::rectTransformCamera() {
    // The main camera is cached and looked up again when the handle no longer holds one.
    if (!m_RectTransformCamera) {
        m_RectTransformCamera = Camera::main();
    }
    return m_RectTransformCamera.TryGet();
}

Camera* InteractableButton::UICamera() {
    if (!m_UICamera) {
        // The first camera whose object carries a QKUICamera is taken. While there is none, the
        // whole list is searched on each call and null is returned.
        for (Camera* camera : Camera::allCameras()) {
            if (camera->gameObject()->GetComponent<QKUICamera>() != nullptr) {
                m_UICamera = camera;
                break;
            }
        }
    }
    return m_UICamera.TryGet();
}

// Follows a point in the world: the offset in the point's local space becomes a world position,
// then a screen position, then a position inside the parent rectangle.
void InteractableButton::UpdateTransform() {
    Transform* point = m_Point.TryGet();
    if (point == nullptr) {
        return;
    }
    Vector3 world = point->TransformPoint(m_Offset);
    Camera* camera = rectTransformCamera();
    if (camera == nullptr) {
        return;
    }
    Vector3 screen = camera->WorldToScreenPoint(world);
    // Stored before the parent and rectangle are tested, so the range check in visible() works
    // even for a button that cannot be placed. Without a camera the last distance stays.
    m_DistanceToCamera = (world - camera->transform()->position()).magnitude();
    auto* parent = dynamic_cast<RectTransform*>(transform()->parent());
    RectTransform* self = rectTransform();
    if (parent == nullptr || self == nullptr) {
        return;
    }
    Vector2 local;
    // The position is applied only if the conversion succeeds; otherwise the button stays where it
    // was.
    if (RectTransformUtility::ScreenPointToLocalPointInRectangle(
            parent, Vector2(screen.x, screen.y), UICamera(), local)) {
        self->SetAnchoredPosition(local);
    }
}

void InteractableBindableButton::Describe(TypeBuilder<InteractableBindableButton>& type) {
    using B = InteractableBindableButton;
    type.Base<InteractableButton>()
        .Field("targetID", &B::targetID, Stored | Script)
        .Field("operation", &B::operation, Stored | Script)
        .Field("m_PropName", &B::m_PropName, Stored | Script)
        .Field("m_EventKey", &B::m_EventKey, Stored | Script)
        .Field("m_LoopSetInts", &B::m_LoopSetInts, Stored | Script)
        .Field("m_ToggleBoolValue", &B::m_ToggleBoolValue, Stored | Script)
        .Field("m_LoopCurIndex", &B::m_LoopCurIndex, Script)
        .Method("GetData", &B::GetData, Script);
}

void Describe(TypeBuilder<InteractableBindableButton::Operation>& type) {
    using O = InteractableBindableButton::Operation;
    type.Value("TriggerEvent", O::TriggerEvent)
        .Value("LoopSetIntValue", O::LoopSetIntValue)
        .Value("ToggleBoolValue", O::ToggleBoolValue);
}

BindableObject* InteractableBindableButton::GetData() {
    // The cached data is reused until its id reads -1; then it is looked up again. A failed search
    // stores null, so the next click tries once more.
    if (m_Data && m_Data->id != -1) {
        return m_Data.Get();
    }
    BindableObject* found = nullptr;
    // An empty targetID means the data of the owning interactable; otherwise the id names an
    // object whose bound data is used.
    if (targetID.empty()) {
        Interactable* owning = owner();
        found = owning ? owning->data() : nullptr;
    } else if (GameObject* object = GameObjectManager::Get(targetID)) {
        found = BindableObjectManager::GetData(object);
    }
    m_Data = found;
    return found;
}

void InteractableBindableButton::OnClick() {
    BindableObject* data = GetData();
    if (data == nullptr) {
        return;
    }
    // Listeners run by the calls below may drop the data, so it is held until the click is done.
    Ref<BindableObject> keep(data);
    switch (operation) {
    case Operation::TriggerEvent:
        data->TriggerEvent(m_EventKey);
        break;
    case Operation::LoopSetIntValue: {
        // An empty loop has nothing to write.
        if (m_LoopSetInts.empty()) {
            return;
        }
        // Brings an index that no longer fits back to the start, for instance after the list
        // became shorter.
        if (m_LoopCurIndex < 0 || m_LoopCurIndex >= static_cast<int32_t>(m_LoopSetInts.size())) {
            m_LoopCurIndex = 0;
        }
        int32_t value = m_LoopSetInts[static_cast<size_t>(m_LoopCurIndex)];
        // The index moves on before the write, so a listener that reacts to SetInt already sees
        // the next position. With the values 4 and 9, clicks write 4, 9, 4 and so on.
        m_LoopCurIndex = NextLoopIndex(m_LoopCurIndex, m_LoopSetInts.size());
        data->SetInt(m_PropName, value);
        break;
    }
    case Operation::ToggleBoolValue:
        // The toggle follows the button's own flag and not the value in the data. Starting from
        // false, the first click writes true and the second false, whatever others wrote in
        // between.
        data->SetBool(m_PropName, !m_ToggleBoolValue);
        m_ToggleBoolValue = !m_ToggleBoolValue;
        break;
    }
}

void InteractableCameraButton::Describe(TypeBuilder<InteractableCameraButton>& type) {
    using B = InteractableCameraButton;
    type.Base<InteractableButton>()
        .Field("operation", &B::operation, Stored | Script)
        .Field("visibleCameraIndex", &B::visibleCameraIndex, Stored | Script)
        .Field("enableCameraIndex", &B::enableCameraIndex, Stored | Script)
        .Field("loopEnableCameras", &B::loopEnableCameras, Stored | Script)
        .Field("loopAutoSetWeights", &B::loopAutoSetWeights, Stored | Script)
        .Field("m_LoopCurIndex", &B::m_LoopCurIndex, Script);
}

void Describe(TypeBuilder<InteractableCameraButton::Operation>& type) {
    using O = InteractableCameraButton::Operation;
    type.Value("EnableCamera", O::EnableCamera)
        .Value("LoopEnableCamera", O::LoopEnableCamera)
        .Value("LoopAutoCameraWeight", O::LoopAutoCameraWeight);
}

bool InteractableCameraButton::visible() const {
    if (!InteractableButton::visible()) {
        return false;
    }
    Interactable* owning = owner();
    // A negative visibleCameraIndex shows the button for every camera. The owner needs no null
    // test here, as the base check has already failed without one.
    return visibleCameraIndex < 0 || visibleCameraIndex == owning->curCameraIndex();
}

void InteractableCameraButton::OnClick() {
    Interactable* owning = owner();
    if (owning == nullptr) {
        return;
    }
    // Switching cameras runs listeners on the owner's data, so the owner is held through the
    // click.
    Ref<Interactable> keep(owning);
    // The loops share one index; an empty loop has nothing to switch to.
    auto loop = [this](const auto& values) -> const auto* {
        if (values.empty()) {
            // The cast gives this return the same pointer type as the one below, which the deduced
            // return type requires.
            return static_cast<decltype(values.data())>(nullptr);
        }
        if (m_LoopCurIndex < 0 || m_LoopCurIndex >= static_cast<int32_t>(values.size())) {
            m_LoopCurIndex = 0;
        }
        // Points into the button's own list, so the result must be used before that list changes.
        // Both callers read it at once and pass the value on.
        const auto* value = &values[static_cast<size_t>(m_LoopCurIndex)];
        m_LoopCurIndex = NextLoopIndex(m_LoopCurIndex, values.size());
        return value;
    };
    switch (operation) {
    case Operation::EnableCamera:
        // Choosing the camera that is already current restarts it through RefreshCamera.
        owning->EnableCamera(enableCameraIndex);
        break;
    case Operation::LoopEnableCamera:
        if (const int32_t* index = loop(loopEnableCameras)) {
            owning->EnableCamera(*index);
        }
        break;
    case Operation::LoopAutoCameraWeight:
        // Moves the weight of the camera enabled at that moment. Without one the click has no
        // visible effect, yet the loop index has still advanced.
        if (const float* weight = loop(loopAutoSetWeights)) {
            owning->AutoCameraWeightTo(*weight);
        }
        break;
    }
}

} // namespace Vantor
