/*
 * Runs the on-screen interface of dialogue clips that play on a timeline director. Binding stores
 * the director and its role objects; entering a clip then picks a prefab path and a handler, gets
 * an interface instance, copies the clip's values into the instance's bindable data and hands that
 * data to the handler, which is refreshed on each update until a clip exit empties the play
 * instance. That data is the shared channel: time control, select options and progress are read
 * from and written to it by key. Many static entry points look up the current manager, do nothing
 * without one, and otherwise forward to a matching Do method. Interfaces can also be queued to
 * close at a later step, and clearing must run those closes before the instances are destroyed.
 */
#include "dialogue/dialogue/DialogueUIManager.h"

#include "binding/data/BindableObjectManager.h"
#include "dialogue/dialogue/DialogueProfile.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Text.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Renderer.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "engine/timeline/PlayableDirector.h"
#include "render/pipeline/QKCameraAdapters.h"
#include "stage/GameObjectManager.h"
#include "timeline/core/PlayableManager.h"

namespace Vantor::DovuDurizuvizu {

namespace {

void SetText(BindableObject* data, const std::string& key, std::string_view text) {
    data->SetString(key, SharedText(text));
}

using TimeControl = DialoguePlayableBehaviour::TimeControl;
using StopControl = DialoguePlayableBehaviour::StopControl;

// Replaces the first "{0}" of the pattern with the index, so "QTE_type_{0}" with 2 gives
// "QTE_type_2". The pattern must contain the placeholder: without it find returns npos and replace
// throws std::out_of_range.
std::string Indexed(std::string_view pattern, size_t index) {
    std::string key(pattern);
    key.replace(key.find("{0}"), 3, std::to_string(index));
    return key;
}

// The result can be negative when no layer has this name, so callers test for that before they set
// a layer or shift by it.
int UILayer() {
    return LayerMask::NameToLayer("UI");
}

} // namespace

// The play instance is made once and afterwards only emptied with Clear, never replaced in these
// methods. That is why they dereference it without a null check and ask isNull whether a clip is
// running.
DialogueUIManager::DialogueUIManager() : m_PlayInstance(MakeRef<PlayInstance>()) {}

// Binding and loading.

void DialogueUIManager::Clear() {
    if (DialogueUIManager* manager = current()) {
        manager->DoClear();
    }
}

// Takes the manager back to its unbound state. The order matters: the running interface is closed
// while the play instance still holds its handler and data, and the queued closes run before the
// interface objects they act on are destroyed.
void DialogueUIManager::DoClear() {
    if (!m_PlayInstance->isNull()) {
        // Calls the handler directly rather than this class's CloseUIInstance, so the custom exit
        // action that CloseUIInstance invokes is not invoked from here.
        m_PlayInstance->handler->CloseUIInstance(m_PlayInstance->data.Get());
    }
    m_PlayInstance->Clear();
    // Must come before ClearUIInstances, because closing a queued entry works on data that belongs
    // to an interface object which the next call destroys.
    ClearDelayToClose();
    ClearUIInstances();
    DeleteRoleRTInstance();
    ClearRoles();
    DialogueDatabase::Clear();
    m_PlayDirector.Reset();
    if (Transform* parent = m_AutoCreateDefaultHudParent.TryGet()) {
        // The handle holds the inner "DirectRoot" rect, not the canvas. Its parent is the canvas
        // root, and destroying that takes both objects away.
        if (Transform* canvas = parent->parent()) {
            Object::Destroy(canvas->gameObject());
        }
    }
    m_AutoCreateDefaultHudParent.Reset();
    if (Camera* camera = m_AutoCreateUICamera.TryGet()) {
        Object::Destroy(camera->gameObject());
    }
    m_AutoCreateUICamera.Reset();
    // Forgets the cached parent, which may have been the canvas destroyed above. The next
    // GetUIParent then resolves it afresh.
    m_ParentTransform.Reset();
    ClearSelectOptions();
    ClearDialogues();
    m_CurSelectOption.Reset();
}

void DialogueUIManager::Load(const std::string& group, const std::string& id) {
    DialogueDatabase::LoadDialogue(group, id);
}

// Ties the manager to one director and rebuilds the role table from the game objects in that
// director's bindable data. A dead director leaves the earlier binding untouched, but once a live
// one is accepted the old roles are gone, even if the new director has no data to refill them.
void DialogueUIManager::Bind(PlayableDirector* director) {
    DialogueUIManager* manager = current();
    if (!Vantor::IsAlive(director) || manager == nullptr) {
        return;
    }
    manager->m_PlayDirector = director;
    manager->m_Roles.Clear();
    BindableObject* data = BindableObjectManager::GetData(director->gameObject());
    if (data == nullptr) {
        return;
    }
    for (const std::string& key : data->GetGameObjectKeys()) {
        // Keys whose object no longer exists are left out, so a later lookup of them gives null
        // just as an unknown key does.
        if (GameObject* go = data->GetGameObject(key).TryGet()) {
            manager->m_Roles.Set(key, go);
        }
    }
}

// Tells whether a director has been bound since the last clear, not whether it is playing.
bool DialogueUIManager::hasStarted() const noexcept {
    return static_cast<bool>(m_PlayDirector);
}

PlayableDirector* DialogueUIManager::playDirector() const noexcept {
    return m_PlayDirector.TryGet();
}

// Time control.

void DialogueUIManager::BeginWait() {
    DialogueUIManager* manager = current();
    if (auto* instance =
            manager ? PlayableManager::GetInstanceFromDirector(manager->m_PlayDirector.TryGet())
                    : nullptr) {
        // A wait holds the play through this sub-pause until EndWait resumes it. ExitTimeControl
        // ends the wait for whatever control mode the clip had, so the pause does not outlast the
        // clip's exit.
        instance->SubPause();
    }
}

// ExitTimeControl also calls this for clips that never began a wait, so SubResume can be reached
// without an earlier SubPause.
void DialogueUIManager::EndWait() {
    DialogueUIManager* manager = current();
    if (auto* instance =
            manager ? PlayableManager::GetInstanceFromDirector(manager->m_PlayDirector.TryGet())
                    : nullptr) {
        instance->SubResume();
    }
}

// Only the Wait mode acts on entry. The Loop mode does its work in UpdateTimeControl, and other
// values leave the play running.
void DialogueUIManager::EnterTimeControl(BindableObject* data) {
    if (data && data->GetInt("TimeControl") == static_cast<int32_t>(TimeControl::Wait)) {
        BeginWait();
    }
}

// Repeats a Loop clip by sending the director back to the clip's start once its end is reached.
// With Start 2 and End 5, a time of 5.1 is set to 2, and the 0.1 of overshoot is dropped. This has
// to be called repeatedly while the clip runs, since one call makes at most one jump.
void DialogueUIManager::UpdateTimeControl(BindableObject* data) {
    DialogueUIManager* manager = current();
    if (!data || !manager ||
        data->GetInt("TimeControl") != static_cast<int32_t>(TimeControl::Loop)) {
        return;
    }
    if (PlayableDirector* director = manager->m_PlayDirector.TryGet()) {
        if (director->time() >= static_cast<double>(data->GetFloat("End"))) {
            SetDirectorTime(data->GetFloat("Start"));
        }
    }
}

// Applies the clip's stop mode by moving the director, then ends a possible wait. The jump comes
// before EndWait so that a play held by the wait goes on from the new time and not from where it
// stood.
void DialogueUIManager::ExitTimeControl(BindableObject* data) {
    if (!data) {
        return;
    }
    switch (static_cast<StopControl>(data->GetInt("StopControl"))) {
    case StopControl::JumpToCustomEnd: {
        float customEnd = 0.0f;
        // CustomEnd is written by DoEnterSelectOption when a chosen option is found. If the data
        // holds no such value, the jump goes to the clip's own end.
        SetDirectorTime(data->GetFloat("CustomEnd", customEnd) ? customEnd : data->GetFloat("End"));
        break;
    }
    case StopControl::JumpFrame:
        SetDirectorTime(data->GetFloat("StopGotoTime"));
        break;
    case StopControl::JumpEnd:
        SetDirectorTime(data->GetFloat("End"));
        break;
    // Other stop modes leave the time alone, but the wait below is still ended.
    default:
        break;
    }
    EndWait();
}

// A reduced form of ExitTimeControl: it honours only JumpFrame, does so only while the play is not
// paused, and does not end a wait. Without a live director the pause test is false and the jump
// that follows has nothing to move.
void DialogueUIManager::ExitTimeControlNotFin(BindableObject* data) {
    DialogueUIManager* manager = current();
    if (!data || !manager) {
        return;
    }
    PlayableDirector* director = manager->m_PlayDirector.TryGet();
    bool paused =
        director && PlayableManager::IsPaused(PlayableManager::GetIDFromDirector(director));
    if (!paused && data->GetInt("StopControl") == static_cast<int32_t>(StopControl::JumpFrame)) {
        SetDirectorTime(data->GetFloat("StopGotoTime"));
    }
}

void DialogueUIManager::SetDirectorTime(double time) {
    if (DialogueUIManager* manager = current()) {
        manager->DoSetDirectorTime(time);
    }
}

void DialogueUIManager::DoSetDirectorTime(double time) {
    if (PlayableDirector* director = m_PlayDirector.TryGet()) {
        director->SetTime(time);
    }
}

// Clips.

void DialogueUIManager::EnterClip(DialoguePlayableBehaviour* clip) {
    if (DialogueUIManager* manager = current()) {
        manager->DoEnterClip(clip);
    }
}

void DialogueUIManager::ExitClip(DialoguePlayableBehaviour* clip) {
    if (DialogueUIManager* manager = current()) {
        manager->DoExitClip(clip);
    }
}

void DialogueUIManager::SimulateCurrent(float weight) {
    if (DialogueUIManager* manager = current()) {
        manager->DoSimulateCurrent(weight);
    }
}

// Starts an interface for the clip in a fixed sequence: path and handler, instance data, clip
// values, play instance, handler entry, custom action. If no handler or no data comes back, the
// play instance stays empty, so a later clip can still be entered.
void DialogueUIManager::DoEnterClip(DialoguePlayableBehaviour* clip) {
    if (clip == nullptr || !m_PlayInstance->isNull()) {
        return; // The first entered clip keeps the interface until it is exited.
    }
    // A hook may change the clip: the values of the entry are the ones read now.
    Ref<DialoguePlayableBehaviour> keep(clip);
    std::string id = clip->id;
    int32_t step = clip->step;
    int32_t uiType = static_cast<int32_t>(clip->uiType);
    m_PlayInstance->Clear();
    auto [path, found] = GetPathAndHandler(clip->uiType, clip->uiKey);
    Ref<DialogueBaseUIHandler> handler(found);
    if (!handler) {
        return;
    }
    Ref<BindableObject> data(handler->CreateUIInstance(path));
    if (!data) {
        return;
    }
    // The handler's Enter receives only the data, not the clip, so every clip value it may need
    // has to be copied in beforehand.
    SetDataFromClip(data.Get(), *clip);
    // Filled before Enter and the custom action run, so that GetCurrentData and SetCurrentOver
    // already work from inside them. The local references keep the handler and data alive if one
    // of those calls empties the play instance.
    m_PlayInstance->handler = handler;
    m_PlayInstance->data = data;
    handler->Enter(data.Get());
    InvokeCustomEnter(id, step, uiType, data.Get());
}

// Ends the running interface. The clip supplies only the step number; handler and data are those
// stored on entry. With nothing running the call does nothing.
void DialogueUIManager::DoExitClip(DialoguePlayableBehaviour* clip) {
    if (m_PlayInstance->isNull() || clip == nullptr) {
        return;
    }
    // Copied out so that both stay alive during Exit, while the play instance is cleared only
    // afterwards. Code called from Exit can therefore still reach the current data.
    Ref<DialogueBaseUIHandler> handler = m_PlayInstance->handler;
    Ref<BindableObject> data = m_PlayInstance->data;
    if (Vantor::IsAlive(handler.Get())) {
        handler->Exit(data.Get(), clip->step);
    }
    m_PlayInstance->Clear();
}

// Chooses a handler by precedence: a custom one registered for the interface type wins, then the
// profile's, then the default. The path is the profile's in all three cases, so a custom handler
// gets the same prefab path as the one it displaces.
std::pair<std::string, DialogueBaseUIHandler*>
DialogueUIManager::GetPathAndHandler(UIType uiType, const std::string& uiKey) {
    auto [path, handler] = DialogueDatabase::Profile()->GetPathAndHandler(uiType, uiKey);
    if (handler == nullptr) {
        handler = defaultUIHandler();
    }
    DialogueBaseUIHandler* custom = nullptr;
    if (GetCustomUIHandler(static_cast<int32_t>(uiType), custom)) {
        handler = custom;
    }
    return {path, handler};
}

// Flattens the clip into keyed values that handlers, scripts and the time-control methods read
// back. Enums are stored as integers, and the key strings must match those used by the readers,
// such as "Start" and "End" in UpdateTimeControl.
void DialogueUIManager::SetDataFromClip(BindableObject* data,
                                        const DialoguePlayableBehaviour& clip) {
    SetText(data, "ID", clip.id);
    data->SetInt("Step", clip.step);
    data->SetInt("UIType", static_cast<int32_t>(clip.uiType));
    SetText(data, "UIKey", clip.uiKey);
    data->SetInt("TimeControl", static_cast<int32_t>(clip.timeControl));
    data->SetInt("StopControl", static_cast<int32_t>(clip.stopControl));
    data->SetInt("StopGotoFrame", clip.stopGotoFrame);
    // Converts a frame number to seconds at 30 frames per second, so frame 45 gives 1.5.
    // ExitTimeControl passes this value to the director, which works in seconds.
    data->SetFloat("StopGotoTime", static_cast<float>(clip.stopGotoFrame) / 30.0f);
    data->SetBool("AutoCloseUI", clip.autoCloseUI);
    data->SetInt("CloseUIOnStep", clip.closeUIOnStep);
    data->SetBool("EnableLipSyncPlay", clip.enableLipSyncPlay);
    SetText(data, "EnterEvent", clip.enterEvent);
    data->SetVector2("AnchorPosition", clip.anchorPosition);
    data->SetFloat("Duration", static_cast<float>(clip.end - clip.start));
    data->SetFloat("Start", static_cast<float>(clip.start));
    data->SetFloat("End", static_cast<float>(clip.end));
    // List entries are numbered from 0 and stored beside a count. An interface object can be
    // reused by a later clip, and keys beyond the new count are not removed here, so readers have
    // to go by the count and not by which keys exist.
    data->SetInt("SelectOptionCount", static_cast<int32_t>(clip.selectOptionClips.size()));
    for (size_t i = 0; i < clip.selectOptionClips.size(); ++i) {
        SetText(data, Indexed("SelectOption_{0}", i), clip.selectOptionClips[i]);
    }
    data->SetInt("QTECount", static_cast<int32_t>(clip.qteList.size()));
    for (size_t i = 0; i < clip.qteList.size(); ++i) {
        const DialoguePlayableBehaviour::QTE& qte = clip.qteList[i];
        data->SetVector2(Indexed("QTE_position_{0}", i), qte.position);
        data->SetInt(Indexed("QTE_type_{0}", i), static_cast<int32_t>(qte.type));
        SetText(data, Indexed("QTE_text_{0}", i), qte.text);
        SetText(data, Indexed("QTE_option_{0}", i), qte.option);
    }
    // The start values mark an interface that has shown nothing yet: LastProgress differs from
    // Progress, and Progress 0 is below Total 1, which is the state that SetCurrentOver recognises
    // as unfinished.
    data->SetInt("LastProgress", -1);
    data->SetInt("Total", 1);
    data->SetInt("Progress", 0);
}

void DialogueUIManager::Update() {
    PlayableDirector* director = m_PlayDirector.TryGet();
    // The play's own pause, not the sub-pause of a wait: a waiting interface keeps refreshing.
    m_PlayDirectorPaused =
        director && PlayableManager::IsPaused(PlayableManager::GetIDFromDirector(director));
    if (m_PlayDirectorPaused || m_PlayInstance->isNull()) {
        return;
    }
    // Local references hold the handler and data through Refresh, since that call may lead to a
    // clip exit that empties the play instance.
    Ref<DialogueBaseUIHandler> handler = m_PlayInstance->handler;
    Ref<BindableObject> data = m_PlayInstance->data;
    handler->Refresh(data.Get());
}

// Select options.

void DialogueUIManager::EnterSelectOption(BindableObject* data, int32_t optionIndex,
                                          const std::string& optionKey) {
    if (DialogueUIManager* manager = current()) {
        manager->DoEnterSelectOption(data, optionIndex, optionKey);
    }
}

// Records the chosen option so that DoUpdateSelectOptionTimeControl can jump when it ends, and
// stores the time from which the play continues. An empty key only drops the earlier choice; the
// custom action is not invoked for it.
void DialogueUIManager::DoEnterSelectOption(BindableObject* data, int32_t optionIndex,
                                            const std::string& optionKey) {
    m_CurSelectOption.Reset();
    if (optionKey.empty()) {
        return;
    }
    Ref<DialogueSelectOptionBehaviour> option(GetSelectOption(optionKey));
    if (!option) {
        // A key that is not registered is tried again by its second part: "talk_12" splits into
        // "talk" and "12", and "12" is looked up. A key with two underscores gives three parts and
        // gets no second try.
        std::vector<std::string> parts = Split(optionKey, U'_');
        if (parts.size() == 2) {
            option = GetSelectOption(parts[1]);
            DialoguePlayableBehaviour* clip = GetDialgue(parts[1]);
            if (option && clip) {
                // The option lies on the same stretch of the timeline as the dialogue clip
                // recorded under that key, so it takes over the clip's times. They are written to
                // the registered option itself and remain there after this choice is over.
                option->start = clip->start;
                option->end = clip->end;
            }
        }
    }
    if (option) {
        m_CurSelectOption = option;
        if (data) {
            // One frame past the option's start, so that the jump made by ExitTimeControl lands
            // after the option's first instant and not exactly on its edge.
            data->SetFloat("CustomEnd", static_cast<float>(option->start) + kOneFrameTime);
        }
    }
    // The custom action runs even if no option was found for the key. Without data it receives an
    // empty id and step 0.
    std::string id = data ? data->GetString("ID").String() : std::string();
    InvokeCustomSelectOption(id, data ? data->GetInt("Step") : 0, optionIndex, optionKey);
}

void DialogueUIManager::UpdateSelectOptionTimeControl() {
    if (DialogueUIManager* manager = current()) {
        manager->DoUpdateSelectOptionTimeControl();
    }
}

void DialogueUIManager::DoUpdateSelectOptionTimeControl() {
    PlayableDirector* director = m_PlayDirector.TryGet();
    if (!m_CurSelectOption || director == nullptr) {
        return;
    }
    // The test and the jump are split: TakeSelectOptionJump decides and consumes the choice, and
    // the time is set only when it agrees.
    double gotoTime = 0.0;
    if (TakeSelectOptionJump(director->time(), gotoTime)) {
        SetDirectorTime(gotoTime);
    }
}

// Agrees to a jump when the time is at or past the option's end but still before its target, and
// then forgets the option so that it jumps once. With end 6 and target 9, a time of 5.9 gives
// false, 6.0 gives true, and 9.5 gives false with the option kept. A target at or before the end
// leaves an empty window. The output is written whenever an option is set, so callers must look at
// the result first.
bool DialogueUIManager::TakeSelectOptionJump(double time, double& gotoTime) {
    if (!m_CurSelectOption) {
        return false;
    }
    gotoTime = m_CurSelectOption->gotoTime();
    if (time >= m_CurSelectOption->end && time < gotoTime) {
        m_CurSelectOption.Reset();
        return true;
    }
    return false;
}

// Asks the custom condition action whether an option is unlocked and which text to show. The
// action answers by writing "unlock" and "text" into a scratch data object. With no action
// installed the option counts as unlocked and the shown text is left empty.
bool DialogueUIManager::CheckCustomSelectOptionCond(const std::string& id, int32_t step,
                                                    const std::string& cond,
                                                    const std::string& text,
                                                    std::string& condShowText) {
    condShowText.clear();
    if (!m_SelectOptionCondData || !m_SelectOptionCondData->valid()) {
        m_SelectOptionCondData = BindableObject::New();
    }
    // The scratch object is reused between calls, so it is emptied first to keep an earlier answer
    // from leaking into this one. The local reference holds it even if the action causes the
    // shared one to be dropped.
    Ref<BindableObject> data = m_SelectOptionCondData;
    data->Clear();
    if (!customOptionCondAction) {
        return true;
    }
    customOptionCondAction(id, step, cond, text, data.Get());
    condShowText = data->GetString("text").String();
    return data->GetBool("unlock");
}

void DialogueUIManager::InvokeCustomSelectOption(const std::string& id, int32_t step, int32_t index,
                                                 const std::string& optionKey) {
    if (customOptionSelectAction) {
        customOptionSelectAction(id, step, index, optionKey);
    }
}

// The current choice goes too, because it came from the table being emptied and could otherwise
// still cause a jump.
void DialogueUIManager::ClearSelectOptions() {
    m_SelectOptions.Clear();
    m_CurSelectOption.Reset();
}

// The table holds a reference, which keeps the option alive until the options are cleared.
void DialogueUIManager::AddSelectOption(const std::string& key,
                                        DialogueSelectOptionBehaviour* option) {
    m_SelectOptions.Set(key, Ref<DialogueSelectOptionBehaviour>(option));
}

// Returns a borrowed pointer, or null for an unknown key. Callers that go on using the option take
// their own reference, as DoEnterSelectOption does.
DialogueSelectOptionBehaviour* DialogueUIManager::GetSelectOption(const std::string& key) const {
    const Ref<DialogueSelectOptionBehaviour>* found = m_SelectOptions.Find(key);
    return found ? found->Get() : nullptr;
}

// Dialogue clip records.

void DialogueUIManager::AddDialgue(const std::string& key, DialoguePlayableBehaviour* dialogue) {
    // Recorded clips serve DoEnterSelectOption, which looks one up by the second part of an option
    // key to take its start and end.
    m_Dialgoues.Set(key, Ref<DialoguePlayableBehaviour>(dialogue));
}

DialoguePlayableBehaviour* DialogueUIManager::GetDialgue(const std::string& key) const {
    const Ref<DialoguePlayableBehaviour>* found = m_Dialgoues.Find(key);
    return found ? found->Get() : nullptr;
}

// Steps.

std::string DialogueUIManager::GetStepAudioID(int32_t stepIndex) {
    // An unknown step gives an empty string, the same result as a step with no sound set.
    const DialogueDatabase::Step* step = DialogueDatabase::FindStep(stepIndex);
    return step ? step->effect_sound : std::string();
}

float DialogueUIManager::GetStepStayTime(int32_t stepIndex) {
    const DialogueDatabase::Step* step = DialogueDatabase::FindStep(stepIndex);
    return step ? step->stay_time : 0.0f;
}

Object* DialogueUIManager::GetStepSourceAudioClip(int32_t) {
    return nullptr;
}

// Scripts see this under the same name as the integer version above, as its string overload.
Object* DialogueUIManager::GetStepSourceAudioClipById(const std::string&) {
    return nullptr;
}

// The running interface.

void DialogueUIManager::InvokeCustomEnter(const std::string& id, int32_t step, int32_t uiType,
                                          BindableObject* data) {
    if (customEnterAction) {
        customEnterAction(id, step, uiType, data);
    }
}

void DialogueUIManager::InvokeCustomRefresh(const std::string& id, int32_t step, int32_t uiType,
                                            BindableObject* data, int32_t progress, int32_t total) {
    if (customRefreshAction) {
        customRefreshAction(id, step, uiType, data, progress, total);
    }
}

void DialogueUIManager::InvokeCustomExit(const std::string& id, int32_t step, int32_t uiType,
                                         BindableObject* data) {
    if (customExitAction) {
        customExitAction(id, step, uiType, data);
    }
}

// Null both without a current manager and when no clip is running, so callers need a single test.
// The pointer is borrowed from the play instance and should be held in a reference across calls
// that may end the clip.
BindableObject* DialogueUIManager::GetCurrentData() {
    DialogueUIManager* manager = current();
    return manager ? manager->DoGetCurrentData() : nullptr;
}

BindableObject* DialogueUIManager::DoGetCurrentData() const {
    return m_PlayInstance->data.Get();
}

// Finishes the running interface at once by raising Progress to Total: 3 of 10 becomes 10 of 10. A
// value already at or above Total is left alone, so repeated calls change nothing.
void DialogueUIManager::SetCurrentOver() {
    BindableObject* data = GetCurrentData();
    if (data && data->GetInt("Progress") < data->GetInt("Total")) {
        data->SetInt("Progress", data->GetInt("Total"));
    }
}

// The result separates having no function from a function that returns 0, since the output is 0 in
// both cases.
bool DialogueUIManager::QueryCustomZOrder(int32_t& zorder) {
    zorder = 0;
    if (!customZOrderFunc) {
        return false;
    }
    zorder = customZOrderFunc();
    return true;
}

void DialogueUIManager::SetCurrentZOrder(int32_t value) {
    DialogueUIManager* manager = current();
    BindableObject* data = GetCurrentData();
    if (manager && data) {
        manager->DoSetZOrder(value, BindableObjectManager::QueryGameObjectByData(data));
    }
}

void DialogueUIManager::SetZOrderToGameObject(int32_t value, GameObject* gameObject) {
    if (DialogueUIManager* manager = current()) {
        manager->DoSetZOrder(value, gameObject);
    }
}

// Gives the canvas found at or above the object the new sorting order, then shifts lower-ordered
// canvases and sorting groups beneath the object by the same amount, so that they keep their
// distance from it. Raising a canvas from 10 to 50 moves a nested 12 to 52, while a nested 60 is
// already above and stays.
void DialogueUIManager::DoSetZOrder(int32_t value, GameObject* gameObject) {
    if (!Vantor::IsAlive(gameObject)) {
        return;
    }
    auto* canvas = static_cast<Canvas*>(gameObject->GetComponentInParent(TypeOf<Canvas>(), true));
    if (canvas == nullptr) {
        return;
    }
    // Must be read before the order is overwritten, since the shift below is the difference
    // between the two.
    int32_t old = canvas->sortingOrder();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(value);
    int32_t delta = value - old;
    std::vector<Component*> found;
    gameObject->GetComponentsInChildren(TypeOf<Canvas>(), true, found);
    for (Component* component : found) {
        auto* nested = static_cast<Canvas*>(component);
        // The canvas itself is skipped because it already has its value; it can turn up in this
        // search when it sits on the object. Nested canvases that do not override sorting are left
        // alone, as they have no order of their own to shift.
        if (nested != canvas && nested->overrideSorting() && nested->sortingOrder() < value) {
            nested->SetSortingOrder(nested->sortingOrder() + delta);
        }
    }
    found.clear();
    gameObject->GetComponentsInChildren(TypeOf<SortingGroup>(), true, found);
    for (Component* component : found) {
        auto* group = static_cast<SortingGroup*>(component);
        if (group->sortingOrder < value) {
            group->sortingOrder += delta;
        }
    }
}

// Script handlers.

void DialogueUIManager::ResetClassState() {
    // These three are not reset by DoClear, so the default handler, the registered custom handlers
    // and the scratch condition data carry over from one dialogue to the next until this runs.
    m_DefaultUIHandler.Reset();
    m_CustomUIHandlers.Clear();
    m_SelectOptionCondData.Reset();
}

void DialogueUIManager::ClearCustomUIHandlers() {
    m_CustomUIHandlers.Clear();
}

// Wraps two script callbacks in a handler for one interface type. It is consulted when a clip is
// entered, so registering during a running clip does not affect that clip, whose handler is
// already stored in the play instance.
void DialogueUIManager::RegisterCustomUIHandle(int32_t uiType,
                                               DialogueUIHandlerCustomScript::EnterAction enter,
                                               DialogueUIHandlerCustomScript::ExitAction exit) {
    m_CustomUIHandlers.Set(
        uiType, DialogueUIHandlerCustomScript::Create(std::move(enter), std::move(exit)));
}

// The next clip of this type falls back to the profile's handler or the default one. A running
// clip keeps its reference and can still exit through the removed handler.
void DialogueUIManager::UnregisterCustomUIHandler(int32_t uiType) {
    m_CustomUIHandlers.Erase(uiType);
}

// The output is written in every case, null when nothing is registered, so it never keeps a value
// from before the call.
bool DialogueUIManager::GetCustomUIHandler(int32_t uiType, DialogueBaseUIHandler*& handler) {
    const Ref<DialogueBaseUIHandler>* found = m_CustomUIHandlers.Find(uiType);
    handler = found ? found->Get() : nullptr;
    return handler != nullptr;
}

// Made on first use and then shared by each clip for which neither the profile nor a script
// supplies a handler.
DialogueBaseUIHandler* DialogueUIManager::defaultUIHandler() {
    if (!m_DefaultUIHandler) {
        m_DefaultUIHandler = MakeRef<DialogueBaseUIHandler>();
        m_DefaultUIHandler->hideFlags = HideFlags::HideAndDontSave;
    }
    return m_DefaultUIHandler.Get();
}

// Roles.

void DialogueUIManager::ClearRoles() {
    if (DialogueUIManager* manager = current()) {
        manager->m_Roles.Clear();
    }
}

BindableObject* DialogueUIManager::GetRoleRTInstanceData() const {
    GameObject* instance = m_RoleRTInstance.TryGet();
    return instance ? BindableObjectManager::GetData(instance) : nullptr;
}

// The string starts empty and callers read empty as no animation, so the lookup's own result is
// not needed here.
std::string DialogueUIManager::GetExpressAnimation(int32_t id) const {
    std::string animation;
    DialogueDatabase::Profile()->GetExpressAnimation(id, animation);
    return animation;
}

// Shows the role's render instance with an expression. Animation 0 always goes into "state" and
// the requested one into "action", so a call with 3 combines animation 0 as the state with
// animation 3 as the action. A missing animation leaves that key's earlier value in place.
BindableObject* DialogueUIManager::PlayRoleRTExpress(int32_t expression) {
    Ref<BindableObject> data(CreateRoleRTInstance());
    if (!data) {
        return nullptr;
    }
    SetText(data.Get(), "RoleID", roleID);
    data->SetGameObject("Source", m_RoleInstance);
    std::string state = GetExpressAnimation(0);
    std::string action = GetExpressAnimation(expression);
    if (!state.empty()) {
        SetText(data.Get(), "state", state);
    }
    if (!action.empty()) {
        SetText(data.Get(), "action", action);
    }
    return data.Get();
}

// Returns the data of the one role instance, making the object only if none is alive. The prefab
// path is looked up from roleID only at creation, so changing roleID later updates the "RoleID"
// value but keeps the same object until DeleteRoleRTInstance runs.
BindableObject* DialogueUIManager::CreateRoleRTInstance() {
    GameObject* instance = m_RoleRTInstance.TryGet();
    if (instance == nullptr) {
        Ref<GameObject> prefab =
            LoadPrefab(DialogueDatabase::Profile()->GetRoleRTPrefabPath(roleID));
        if (!prefab) {
            return nullptr;
        }
        Ref<Object> made = Instantiate(prefab.Get(), roleRTPosition, Quaternion::identity);
        instance = dynamic_cast<GameObject*>(made.Get());
        m_RoleRTInstance = instance;
    } else {
        // CloseRoleRTInstance only deactivates the object, so one that is reused may be hidden and
        // has to be shown again.
        instance->SetActive(true);
    }
    BindableObject* data = GetRoleRTInstanceData();
    if (data) {
        SetText(data, "RoleID", roleID);
    }
    return data;
}

// Hides the instance for reuse by CreateRoleRTInstance. The action is emptied so that the next
// showing does not start with the old one, while "state" is kept.
void DialogueUIManager::CloseRoleRTInstance() {
    if (GameObject* instance = m_RoleRTInstance.TryGet()) {
        instance->SetActive(false);
        if (BindableObject* data = GetRoleRTInstanceData()) {
            SetText(data, "action", "");
        }
    }
}

void DialogueUIManager::DeleteRoleRTInstance() {
    if (GameObject* instance = m_RoleRTInstance.TryGet()) {
        Object::Destroy(instance);
    }
    m_RoleRTInstance.Reset();
}

// Adds or updates a role beside those that Bind collected. An empty key or a dead object is
// ignored, so passing null does not remove an entry.
void DialogueUIManager::SetRoleGameObject(const std::string& key, GameObject* go) {
    if (!key.empty() && Vantor::IsAlive(go)) {
        m_Roles.Set(key, go);
    }
}

// Null covers both an unknown key and a role whose object has since been destroyed.
GameObject* DialogueUIManager::GetRoleGameObject(const std::string& key) const {
    const Handle<GameObject>* found = m_Roles.Find(key);
    return found ? found->TryGet() : nullptr;
}

GameObject* DialogueUIManager::GetStepRoleGameObject(const DialogueDatabase::Step* step) const {
    return step ? GetRoleGameObject(step->roleID()) : nullptr;
}

void DialogueUIManager::SetRoleInstance(GameObject* value) {
    // Stored even when no render instance exists yet; PlayRoleRTExpress passes it on as "Source"
    // later.
    m_RoleInstance = value;
    if (BindableObject* data = GetRoleRTInstanceData()) {
        // "Source" goes through none so that its listeners hear the same object set again.
        data->SetGameObject("Source", nullptr);
        // The old animations are emptied while no source is set, so whoever hears the new "Source"
        // finds none left over from the earlier role.
        SetText(data, "state", "");
        SetText(data, "action", "");
        SetText(data, "RoleID", roleID);
        data->SetGameObject("Source", value);
    }
}

// Interface instances.

Ref<GameObject> DialogueUIManager::LoadPrefab(const std::string& path) {
    // An empty path means that no prefab is configured, and it is answered with null without
    // asking the database.
    if (path.empty()) {
        return nullptr;
    }
    return DialogueDatabase::LoadAsset<GameObject>(ToLower(path));
}

// Destroys the objects without going through handlers or exit actions. Code that needs those to
// run must close the interfaces first, as DoClear does.
void DialogueUIManager::ClearUIInstances() {
    for (auto& [path, instance] : m_UIInstances) {
        if (GameObject* go = instance.TryGet()) {
            Object::Destroy(go);
        }
    }
    m_UIInstances.Clear();
}

// A parent set here takes precedence over the profile's while it is alive, and null makes the next
// GetUIParent search again. Interfaces that already exist are not moved.
void DialogueUIManager::SetUIParent(Transform* value) {
    if (DialogueUIManager* manager = current()) {
        manager->m_ParentTransform = value;
    }
}

// Resolves the parent for new interfaces in order: the stored one if alive, the object registered
// under the profile's key, the object found by the profile's path, and last a canvas made here.
// The result is stored, so later profile changes have no effect until it is reset or destroyed.
Transform* DialogueUIManager::GetUIParent() {
    if (Transform* parent = m_ParentTransform.TryGet()) {
        return parent;
    }
    DialogueProfile* profile = DialogueDatabase::Profile();
    Transform* parent = nullptr;
    if (GameObject* keyed = GameObjectManager::Get(profile->parentRuntimeKey)) {
        parent = keyed->transform();
    } else if (GameObject* found = profile->parentRuntimePath.empty()
                                       ? nullptr
                                       : GameObject::Find(profile->parentRuntimePath)) {
        parent = found->transform();
    } else {
        parent = GetDefaultHudParent();
    }
    m_ParentTransform = parent;
    return parent;
}

// Builds a canvas with a stretched child and returns the child, which is where interfaces are
// attached. While that child lives, later calls return it and build nothing.
Transform* DialogueUIManager::GetDefaultHudParent() {
    if (Transform* made = m_AutoCreateDefaultHudParent.TryGet()) {
        return made;
    }
    int layer = UILayer();
    Ref<GameObject> root = GameObject::Create("Dialogue UI Canvas");
    if (layer >= 0) {
        root->SetLayer(layer);
    }
    root->AddComponent<RectTransform>(); // The canvas sizes it to the screen.
    auto* canvas = root->AddComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::ScreenSpaceOverlay);
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = Vector2(1080.0f, 1917.0f); // 1917, as the content is laid out.
    scaler->screenMatchMode = ScreenMatchMode::Expand;
    Ref<GameObject> child = GameObject::Create("DirectRoot");
    if (layer >= 0) {
        child->SetLayer(layer);
    }
    auto* rect = child->AddComponent<RectTransform>();
    rect->SetParent(root->transform(), false);
    // Anchors at the two opposite corners with zero offsets make the child fill the canvas at
    // whatever size the canvas takes.
    rect->SetAnchorMin(Vector2(0.0f, 0.0f));
    rect->SetAnchorMax(Vector2(1.0f, 1.0f));
    rect->SetOffsetMin(Vector2(0.0f, 0.0f));
    rect->SetOffsetMax(Vector2(0.0f, 0.0f));
    rect->SetAnchoredPosition(Vector2(0.0f, 0.0f));
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(uiCamera());
    // The distance has to lie between the camera's near and far planes, or the canvas is not
    // drawn.
    canvas->SetPlaneDistance(100.0f);
    // The child is remembered, not the canvas; DoClear reaches the canvas as its parent, so the
    // child must stay directly beneath it.
    m_AutoCreateDefaultHudParent = rect;
    return rect;
}

// Prefers a camera that already carries QKUICamera over making one. The camera made here carries
// that component as well, and the stored handle keeps a second one from being made if the search
// does not list it.
Camera* DialogueUIManager::uiCamera() {
    for (Camera* camera : Camera::allCameras()) {
        if (camera->gameObject()->GetComponent<QKUICamera>() != nullptr) {
            return camera;
        }
    }
    if (Camera* made = m_AutoCreateUICamera.TryGet()) {
        return made;
    }
    Ref<GameObject> go = GameObject::Create("Dialogue UI Camera");
    auto* camera = go->AddComponent<Camera>();
    go->AddComponent<QKUICamera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5.0f);
    // The layer index becomes a mask with a single bit, so index 5 gives 32 and the camera draws
    // that layer alone.
    int layer = UILayer();
    // Without a layer named "UI" the interface is on the default layer: the camera sees all.
    camera->cullingMask = layer >= 0 ? (1 << layer) : -1;
    camera->depth = 2.0f;
    m_AutoCreateUICamera = camera;
    return camera;
}

// Queues an interface to close at a later step. The step is copied out now, so data rewritten by a
// later clip does not move this entry's closing time. The entry's references keep the data and
// handler alive until then.
void DialogueUIManager::AddDelayToCloseInstance(BindableObject* data,
                                                DialogueBaseUIHandler* handler) {
    if (!data) {
        return;
    }
    m_DelayToCloseInstances.push_back({data->GetInt("CloseUIOnStep"), Ref<BindableObject>(data),
                                       Ref<DialogueBaseUIHandler>(handler)});
}

// Lets the handler close the interface and then reports the exit to the custom action. The action
// runs even if the handler no longer exists. It reads its arguments from the data, so the
// reference above must last until the end.
void DialogueUIManager::CloseUIInstance(BindableObject* data, DialogueBaseUIHandler* handler) {
    if (!data) {
        return;
    }
    Ref<BindableObject> keep(data);
    if (Vantor::IsAlive(handler)) {
        handler->CloseUIInstance(data);
    }
    InvokeCustomExit(data->GetString("ID").String(), data->GetInt("Step"), data->GetInt("UIType"),
                     data);
}

void DialogueUIManager::RefreshDelayToCloseOnEnter(int32_t step) {
    // Walks from the last entry, so that later-added instances close first; a close may add or
    // remove entries, so the bounds are checked again after each.
    for (size_t i = m_DelayToCloseInstances.size(); i-- > 0;) {
        if (i >= m_DelayToCloseInstances.size()) {
            continue;
        }
        // An entry closes at its step or any later one, so skipped steps do not strand it. With
        // entries waiting for 3, 7 and 2, step 3 closes the last and then the first, and the one
        // for 7 stays.
        if (m_DelayToCloseInstances[i].waitCloseStep <= step) {
            // Copied out and erased before closing, so that a nested call made during the close
            // cannot find the same entry and close it twice. The copy also keeps the data and
            // handler alive.
            DelayToCloseInstance entry = m_DelayToCloseInstances[i];
            m_DelayToCloseInstances.erase(m_DelayToCloseInstances.begin() +
                                          static_cast<std::ptrdiff_t>(i));
            CloseUIInstance(entry.data.Get(), entry.handler.Get());
        }
    }
}

// Closes every queued entry regardless of its step, from first to last. Swapping the list out
// first keeps the loop valid if a close queues something new; such an entry lands in the now empty
// member list and is not closed here.
void DialogueUIManager::ClearDelayToClose() {
    std::vector<DelayToCloseInstance> entries;
    entries.swap(m_DelayToCloseInstances);
    for (const DelayToCloseInstance& entry : entries) {
        CloseUIInstance(entry.data.Get(), entry.handler.Get());
    }
}

// Closes all queued entries that use this data, with the same copy, erase and bounds check as
// RefreshDelayToCloseOnEnter. Null matches nothing, because AddDelayToCloseInstance refuses null
// data.
void DialogueUIManager::CloseDelayedEntryOf(BindableObject* data) {
    for (size_t i = m_DelayToCloseInstances.size(); i-- > 0;) {
        if (i < m_DelayToCloseInstances.size() && m_DelayToCloseInstances[i].data.Get() == data) {
            DelayToCloseInstance entry = m_DelayToCloseInstances[i];
            m_DelayToCloseInstances.erase(m_DelayToCloseInstances.begin() +
                                          static_cast<std::ptrdiff_t>(i));
            CloseUIInstance(entry.data.Get(), entry.handler.Get());
        }
    }
}

GameObject* DialogueUIManager::GetUIInstance(const std::string& path) {
    DialogueUIManager* manager = current();
    return manager ? manager->DoGetUIInstance(path) : nullptr;
}

// Returns one shared instance per path. A live one is reused; if it was destroyed in the meantime,
// a new one is made and stored under the same path. Null means an empty path, a prefab that did
// not load or a failed instantiation.
GameObject* DialogueUIManager::DoGetUIInstance(const std::string& path) {
    if (path.empty()) {
        return nullptr;
    }
    if (const Handle<GameObject>* cached = m_UIInstances.Find(path)) {
        if (GameObject* live = cached->TryGet()) {
            // A step that reuses the instance while its earlier use waits for a deferred close
            // closes that use now, so the later step's close cannot hide what it has just shown.
            CloseDelayedEntryOf(BindableObjectManager::GetData(live));
            return live;
        }
    }
    Ref<GameObject> prefab = GetUIPrefab(path);
    if (!prefab) {
        return nullptr;
    }
    Ref<Object> made = Instantiate(prefab.Get(), GetUIParent(), false);
    auto* instance = dynamic_cast<GameObject*>(made.Get());
    if (instance == nullptr) {
        return nullptr;
    }
    instance->name = prefab->name;
    // Stored under the path as passed in, not the lower-case form used for loading, so callers
    // should spell a path the same way each time to share its instance.
    m_UIInstances.Set(path, instance);
    return instance;
}

Ref<GameObject> DialogueUIManager::GetUIPrefab(const std::string& path) const {
    return LoadPrefab(ToLower(path));
}

// Script surface.

void DialogueUIManager::PlayInstance::Describe(TypeBuilder<PlayInstance>& type) {
    type.Base<Object>()
        .Field("handler", &PlayInstance::handler, Script)
        .Field("data", &PlayInstance::data, Script)
        .Property("isNull", &PlayInstance::isNull, Script)
        .Method("Clear", &PlayInstance::Clear, Script);
}

void DialogueUIManager::DelayToCloseInstance::Describe(TypeBuilder<DelayToCloseInstance>& type) {
    // A plain value with no Object base, unlike PlayInstance; the queue copies entries in and out.
    type.Field("waitCloseStep", &DelayToCloseInstance::waitCloseStep, Script)
        .Field("data", &DelayToCloseInstance::data, Script)
        .Field("handler", &DelayToCloseInstance::handler, Script);
}

// Registers the members that scripts can reach. The strings are the names scripts use, spellings
// such as "AddDialgue" included, so changing one breaks the scripts that call it even though the
// C++ still compiles.
void DialogueUIManager::Describe(TypeBuilder<DialogueUIManager>& type) {
    using M = DialogueUIManager;
    type.Base<Behaviour>()
        .Property("current", &M::current, Script)
        .Property(
            "kOneFrameTime", +[] { return kOneFrameTime; }, Script)
        .Field("customEnterAction", &M::customEnterAction, Script)
        .Field("customRefreshAction", &M::customRefreshAction, Script)
        .Field("customExitAction", &M::customExitAction, Script)
        .Field("customZOrderFunc", &M::customZOrderFunc, Script)
        .Field("customOptionCondAction", &M::customOptionCondAction, Script)
        .Field("customOptionSelectAction", &M::customOptionSelectAction, Script)
        .Field("roleName", &M::roleName, Script)
        .Field("roleID", &M::roleID, Script)
        .Field("roleRTPosition", &M::roleRTPosition, Script)
        .Property("defaultUIHandler", &M::defaultUIHandler, Script)
        .Property("hasStarted", &M::hasStarted, Script)
        .Property("m_PlayDirectorPaused", &M::playDirectorPaused, Script)
        .Property("playDirector", &M::playDirector, Script)
        .Property("playInstance", &M::playInstance, Script)
        .Property("curSelectOption", &M::curSelectOption, Script)
        .Property("delayToCloseInstances", &M::delayToCloseInstances, Script)
        .Property("roleInstance", &M::roleInstance, &M::SetRoleInstance, Script)
        .Property("roleRTInstance", &M::roleRTInstance, Script)
        .Method("Clear", &M::Clear, Script)
        .Method("Load", &M::Load, Script)
        .Method("Bind", &M::Bind, Script)
        .Method("BeginWait", &M::BeginWait, Script)
        .Method("EndWait", &M::EndWait, Script)
        .Method("EnterTimeControl", &M::EnterTimeControl, Script)
        .Method("UpdateTimeControl", &M::UpdateTimeControl, Script)
        .Method("ExitTimeControl", &M::ExitTimeControl, Script)
        .Method("ExitTimeControlNotFin", &M::ExitTimeControlNotFin, Script)
        .Method("SetDirectorTime", &M::SetDirectorTime, Script)
        .Method("DoSetDirectorTime", &M::DoSetDirectorTime, Script)
        .Method("EnterClip", &M::EnterClip, Script)
        .Method("ExitClip", &M::ExitClip, Script)
        .Method("SimulateCurrent", &M::SimulateCurrent, Script)
        .Method("EnterSelectOption", &M::EnterSelectOption, Script)
        .Method("UpdateSelectOptionTimeControl", &M::UpdateSelectOptionTimeControl, Script)
        .Method("CheckCustomSelectOptionCond", &M::CheckCustomSelectOptionCond, Script)
        .Method("InvokeCustomSelectOption", &M::InvokeCustomSelectOption, Script)
        .Method("DoEnterSelectOption", &M::DoEnterSelectOption, Script)
        .Method("DoExitSelectOption", &M::DoExitSelectOption, Script)
        .Method("ClearSelectOptions", &M::ClearSelectOptions, Script)
        .Method("AddSelectOption", &M::AddSelectOption, Script)
        .Method("GetSelectOption", &M::GetSelectOption, Script)
        .Method("DoUpdateSelectOptionTimeControl", &M::DoUpdateSelectOptionTimeControl, Script)
        .Method("ClearDialogues", &M::ClearDialogues, Script)
        .Method("AddDialgue", &M::AddDialgue, Script)
        .Method("GetDialgue", &M::GetDialgue, Script)
        .Method("GetStepAudioID", &M::GetStepAudioID, Script)
        .Method("GetStepStayTime", &M::GetStepStayTime, Script)
        .Method("GetStepSourceAudioClip", &M::GetStepSourceAudioClip, Script)
        .Method("GetStepSourceAudioClip", &M::GetStepSourceAudioClipById, Script)
        .Method("StopAllAkAudioPlays", &M::StopAllAkAudioPlays, Script)
        .Method("StopLipSync", &M::StopLipSync, Script)
        .Method("PlayAkAudio", &M::PlayAkAudio, Script)
        .Method("PlayLipSync", &M::PlayLipSync, Script)
        .Method("InvokeCustomRefresh", &M::InvokeCustomRefresh, Script)
        .Method("GetCurrentData", &M::GetCurrentData, Script)
        .Method("DoGetCurrentData", &M::DoGetCurrentData, Script)
        .Method("SetCurrentOver", &M::SetCurrentOver, Script)
        .Method("QueryCustomZOrder", &M::QueryCustomZOrder, Script)
        .Method("SetCurrentZOrder", &M::SetCurrentZOrder, Script)
        .Method("SetZOrderToGameObject", &M::SetZOrderToGameObject, Script)
        .Method("ClearCustomUIHandlers", &M::ClearCustomUIHandlers, Script)
        .Method("RegisterCustomUIHandle", &M::RegisterCustomUIHandle, Script)
        .Method("UnregisterCustomUIHandler", &M::UnregisterCustomUIHandler, Script)
        .Method("ClearRoles", &M::ClearRoles, Script)
        .Method("GetRoleRTInstanceData", &M::GetRoleRTInstanceData, Script)
        .Method("GetExpressAnimation", &M::GetExpressAnimation, Script)
        .Method("PlayRoleRTExpress", &M::PlayRoleRTExpress, Script)
        .Method("CreateRoleRTInstance", &M::CreateRoleRTInstance, Script)
        .Method("CloseRoleRTInstance", &M::CloseRoleRTInstance, Script)
        .Method("DeleteRoleRTInstance", &M::DeleteRoleRTInstance, Script)
        .Method("SetRoleGameObject", &M::SetRoleGameObject, Script)
        .Method("GetRoleGameObject", &M::GetRoleGameObject, Script)
        .Method(
            "GetStepRoleGameObject",
            +[](const M* self, const std::optional<DialogueDatabase::Step>& step) {
                // Scripts pass an optional step by value, which becomes a pointer that is valid
                // only for this call. No step gives null, and so does a step whose role is
                // unknown.
                return self->GetStepRoleGameObject(step ? &*step : nullptr);
            },
            Script | Extension)
        // Scripts reach these on the current manager.
        .Method(
            "ClearUIInstances",
            +[] {
                if (M* manager = current()) {
                    manager->ClearUIInstances();
                }
            },
            Script)
        .Method("SetUIParent", &M::SetUIParent, Script)
        .Method(
            "AddDelayToCloseInstance",
            +[](BindableObject* data, DialogueBaseUIHandler* handler) {
                if (M* manager = current()) {
                    manager->AddDelayToCloseInstance(data, handler);
                }
            },
            Script)
        .Method(
            "ClearDelayToClose",
            +[] {
                if (M* manager = current()) {
                    manager->ClearDelayToClose();
                }
            },
            Script)
        .Method(
            "CloseUIInstance",
            +[](BindableObject* data, DialogueBaseUIHandler* handler) {
                if (M* manager = current()) {
                    manager->CloseUIInstance(data, handler);
                }
            },
            Script)
        .Method(
            "RefreshDelayToCloseOnEnter",
            +[](int32_t step) {
                if (M* manager = current()) {
                    manager->RefreshDelayToCloseOnEnter(step);
                }
            },
            Script)
        .Method("GetUIInstance", &M::GetUIInstance, Script)
        .Method("DoGetUIInstance", &M::DoGetUIInstance, Script)
        .Method("GetUIPrefab", &M::GetUIPrefab, Script);
}

} // namespace Vantor::DovuDurizuvizu
