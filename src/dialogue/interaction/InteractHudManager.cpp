/*
 * Runs the bubble channels: the static calls take a play id, find or create the channel through
 * `current()`, and let it show, close or pause. A show closes what the channel had, then asks the
 * manager for an instance, which comes from the style's pool at once or from a prefab through a
 * callback. Play id, awaited id and clear count decide on arrival whether the instance is still
 * wanted; if so its data object is filled and it is activated. `DoSimulate` then ticks each
 * channel, and closing hands the instance back to be pooled or destroyed. Channels hold the
 * manager by handle, so they can outlive it.
 */
#include "dialogue/interaction/InteractHudManager.h"

#include <algorithm>

#include "binding/data/BindableObjectManager.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "shell/core/DontDestroyOnLoadRoot.h"
#include "stage/GameObjectManager.h"

namespace Vantor {

namespace {

constexpr int kUILayer = 5;

/// The style an instance's data names: its int "Style", 0 without one, -1 without data.
int32_t StyleOf(GameObject* instance) {
    BindableObject* data = BindableObjectManager::GetData(instance);
    if (data == nullptr) {
        return -1;
    }
    int32_t style = 0;
    data->GetInt("Style", style);
    return style;
}

} // namespace

void Describe(TypeBuilder<InteractHudManager::State>& type) {
    using S = InteractHudManager::State;
    type.Value("Wait", S::Wait).Value("Show", S::Show);
}

void Describe(TypeBuilder<InteractHudManager::CloseType>& type) {
    using C = InteractHudManager::CloseType;
    type.Value("Manual", C::Manual)
        .Value("WaitTime", C::WaitTime)
        .Value("WaitOption", C::WaitOption);
}

void InteractHudManager::Channel::Describe(TypeBuilder<Channel>& type) {
    using C = Channel;
    // `manager` is bound to `owner()`, which resolves the handle on each read, so a script holding
    // a channel after its manager is gone reads null and not a dangling pointer.
    type.Field("channelId", &C::channelId, Script)
        .Property("manager", &C::owner, Script)
        .Property("playID", &C::playID, Script)
        .Property("style", &C::style, Script)
        .Property("state", &C::state, Script)
        .Property("paused", &C::paused, Script)
        .Property("instance", &C::instance, Script)
        .Property("data", &C::data, Script)
        .Property("awaitingInstance", &C::awaitingInstance, Script)
        .Method("IsPlaying", &C::IsPlaying, Script)
        .Method("Close", &C::Close, Script)
        .Method("SetVisible", &C::SetVisible, Script);
}

void InteractHudManager::Describe(TypeBuilder<InteractHudManager>& type) {
    using M = InteractHudManager;
    // `Close` is overloaded, so each registration needs a cast to pick the one-argument or the
    // two-argument form; a bare `&M::Close` would be ambiguous.
    type.Base<Behaviour>()
        .Property("current", &M::current, Script)
        .Method("ShowSequence", &M::ShowSequence, Script)
        .Method("ShowDirect", &M::ShowDirect, Script)
        .Method("ShowOption", &M::ShowOption, Script)
        .Method("IsPlaying", &M::IsPlaying, Script)
        .Method("Close", static_cast<void (*)(int32_t)>(&M::Close), Script)
        .Method("Close", static_cast<void (*)(int32_t, int32_t)>(&M::Close), Script)
        .Method("SetPause", &M::SetPause, Script)
        .Method("SetVisible", &M::SetVisible, Script)
        .Method("SetHudParent", &M::SetHudParent, Script)
        .Method("SetGetTargetFunc", &M::SetGetTargetFunc, Script)
        .Method("Clear", &M::Clear, Script)
        .Method("Simulate", &M::Simulate, Script)
        .Property("channels", &M::channels, Script)
        .Method("IsDefaultHudParent", &M::IsDefaultHudParent, Script)
        .Method("GetDefaultHudParent", &M::GetDefaultHudParent, Script)
        .Method("DoGetHudInstance", &M::DoGetHudInstance, Script)
        .Method("OnCloseHudInstance", &M::OnCloseHudInstance, Script)
        .Method("pooledCount", &M::pooledCount, Script)
        .Method("usedCount", &M::usedCount, Script);
}

void InteractHudBehaviour::Describe(TypeBuilder<InteractHudBehaviour>& type) {
    type.Base<Behaviour>()
        .Field("channel", &InteractHudBehaviour::channel, Stored | Script)
        .Field("id", &InteractHudBehaviour::id, Stored | Script)
        .Property("isPlaying", &InteractHudBehaviour::isPlaying, Script)
        .Method("Close", &InteractHudBehaviour::Close, Script);
}

// The manager.

InteractHudManager* InteractHudManager::current() {
    // Returns the live manager or builds one on its own object. The handle reads as null once that
    // manager is destroyed, so the next call simply makes a new one.
    if (InteractHudManager* live = m_Current.TryGet()) {
        return live;
    }
    Ref<GameObject> object = GameObject::Create("InteractHudManager");
    auto* manager = object->AddComponent<InteractHudManager>();
    // This is where a manager becomes the current one; `Awake` does not claim the place itself.
    m_Current = manager;
    DontDestroyOnLoadRoot::Add(object.Get());
    return manager;
}

void InteractHudManager::Awake() {
    InteractHudManager* live = m_Current.TryGet();
    // A second manager removes its whole object while another is current. During creation in
    // `current()` the handle may still be unset, which reads as null and lets the new manager
    // live; once it is set, `live == this` does the same.
    if (live != nullptr && live != this) {
        Object::DestroyImmediate(gameObject());
    }
}

void InteractHudManager::OnDestroy() {
    // Only the current manager clears up and gives up the place. A duplicate destroyed by `Awake`
    // must leave the handle of the live one alone.
    if (m_Current.TryGet() == this) {
        DoClear();
        m_Current = nullptr;
    }
}

// Creates the channel on first use, so even a question or a setting brings it into being. Pausing
// channel 3 before anything was shown there therefore works: the later show finds the same paused
// channel.
InteractHudManager::Channel* InteractHudManager::GetChannel(int32_t channel) {
    if (Ref<Channel>* found = m_Channels.Find(channel)) {
        return found->Get();
    }
    auto made = MakeRef<Channel>();
    made->channelId = channel;
    made->manager = this;
    m_Channels.Set(channel, made);
    return made.Get();
}

int32_t InteractHudManager::ShowSequence(int32_t channel, const std::string& id, int32_t group,
                                         GameObject* go, int32_t style, float playTime,
                                         bool /*enableLipSyncPlay*/, DataCallback callback) {
    // The id is taken before the channel decides anything, so a caller gets a fresh number even
    // when the show is refused. It then reads as not playing, because the channel did not take it
    // over or stays in `Wait`.
    int32_t playId = m_NextID++;
    // The reference keeps the channel alive through the call: closing a bubble or running the
    // caller's callback may clear the manager, which drops the channel from the map.
    Ref<Channel> keep(current()->GetChannel(channel));
    keep->ShowSequence(playId, id, group, go, style, playTime, callback);
    return playId;
}

int32_t InteractHudManager::ShowDirect(int32_t channel, const std::string& content, GameObject* go,
                                       int32_t style, const std::string& /*audio*/,
                                       bool /*enableLipSyncPlay*/, DataCallback callback) {
    int32_t playId = m_NextID++;
    Ref<Channel> keep(current()->GetChannel(channel));
    keep->ShowDirect(playId, content, go, style, callback);
    return playId;
}

int32_t InteractHudManager::ShowOption(int32_t channel, const std::string& content, GameObject* go,
                                       int32_t style, DataCallback callback) {
    int32_t playId = m_NextID++;
    Ref<Channel> keep(current()->GetChannel(channel));
    keep->ShowOption(playId, content, go, style, callback);
    return playId;
}

bool InteractHudManager::IsPlaying(int32_t channel, int32_t id) {
    return current()->GetChannel(channel)->IsPlaying(id);
}

void InteractHudManager::Close(int32_t channel) {
    Ref<Channel> keep(current()->GetChannel(channel));
    keep->Close();
}

void InteractHudManager::Close(int32_t channel, int32_t id) {
    Ref<Channel> keep(current()->GetChannel(channel));
    // Closes only if that show is still the channel's latest. With play id 8 on the channel, a
    // late close for 7 does nothing, so an old caller cannot take down a newer bubble.
    if (keep->m_PlayID == id) {
        keep->Close();
    }
}

void InteractHudManager::SetPause(int32_t channel, bool value) {
    current()->GetChannel(channel)->SetPause(value);
}

void InteractHudManager::SetVisible(int32_t channel, bool value) {
    current()->GetChannel(channel)->SetVisible(value);
}

void InteractHudManager::SetHudParent(int32_t channel, Transform* parent) {
    Ref<Channel> keep(current()->GetChannel(channel));
    keep->SetHudParent(parent);
}

void InteractHudManager::SetGetTargetFunc(int32_t channel, TargetFunc func) {
    current()->GetChannel(channel)->SetGetTargetFunc(std::move(func));
}

void InteractHudManager::Clear() {
    // Looks at the handle directly and not through `current()`, so clearing without a manager does
    // not create one.
    if (InteractHudManager* live = m_Current.TryGet()) {
        live->DoClear();
    }
}

void InteractHudManager::Simulate(float deltaTime) {
    // Advances the channels by a given time through the same path as the per-frame `Update`; while
    // the manager also gets its updates, the two add up.
    current()->DoSimulate(deltaTime);
}

void InteractHudManager::Update() {
    DoSimulate(Time::deltaTime());
}

void InteractHudManager::DoSimulate(float deltaTime) {
    // Holds the manager for the whole walk, since a closing bubble may lead to its destruction;
    // the check after each channel then ends the walk. If the channels were only cleared, the size
    // drops to 0 and the loop stops by itself.
    Ref<InteractHudManager> keep(this);
    // A bubble's close may show another or clear everything: walk by index, holding each.
    for (size_t i = 0; i < m_Channels.size(); ++i) {
        Ref<Channel> channel = m_Channels.EntryAt(i).second;
        channel->Update(deltaTime);
        if (IsDestroyed()) {
            return;
        }
    }
}

void InteractHudManager::DoClear() {
    // Raised first, so that a load still under way, which remembers the old count, finds itself
    // outdated when it arrives.
    ++m_ClearCount;
    // The channels are moved out before any is closed. A show started from within a close then
    // gets a new channel in the emptied map, and the list being walked stays unchanged.
    OrderedMap<int32_t, Ref<Channel>> channels = std::move(m_Channels);
    m_Channels.Clear();
    for (auto& [id, channel] : channels) {
        channel->Close();
    }
    // Must come after the channels are closed, because each close may push its instance into these
    // pools; taken earlier, those instances would be left behind. The explicit clear is needed
    // because a moved-from map has unspecified contents.
    auto pools = std::move(m_HudInstances);
    m_HudInstances.clear();
    for (auto& [style, queue] : pools) {
        for (const Handle<GameObject>& pooled : queue) {
            if (GameObject* object = pooled.TryGet()) {
                Object::Destroy(object);
            }
        }
    }
    // What is still listed here was made from a prefab but not given back by a channel's close.
    auto used = std::move(m_HudUsedInstances);
    m_HudUsedInstances.clear();
    for (auto& [style, list] : used) {
        for (const Handle<GameObject>& instance : list) {
            if (GameObject* object = instance.TryGet()) {
                Object::Destroy(object);
            }
        }
    }
    if (Transform* parent = m_AutoCreateDefaultHudParent.TryGet()) {
        // The canvas above it goes too: nothing else uses it.
        GameObject* canvas =
            parent->parent() ? parent->parent()->gameObject() : parent->gameObject();
        Object::DestroyImmediate(canvas);
    }
    m_AutoCreateDefaultHudParent = nullptr;
}

bool InteractHudManager::IsDefaultHudParent(Transform* parent) const {
    return parent != nullptr && m_AutoCreateDefaultHudParent.TryGet() == parent;
}

// Builds the fallback parent on first need: an overlay canvas with one child rectangle. The handle
// goes null when the canvas is destroyed, for instance by `DoClear`, and the next call builds it
// again.
Transform* InteractHudManager::GetDefaultHudParent() {
    if (Transform* cached = m_AutoCreateDefaultHudParent.TryGet()) {
        return cached;
    }
    Ref<GameObject> canvasObject = GameObject::Create("Interact Hud Canvas");
    canvasObject->SetLayer(kUILayer);
    canvasObject->AddComponent<RectTransform>();
    canvasObject->AddComponent<Canvas>()->SetRenderMode(RenderMode::ScreenSpaceOverlay);
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
    // Stored layouts were made against this height.
    scaler->referenceResolution = Vector2(1080.0f, 1917.0f);
    scaler->screenMatchMode = ScreenMatchMode::Expand;
    Ref<GameObject> root = GameObject::Create("DirectRoot");
    root->SetLayer(kUILayer);
    auto* rect = root->AddComponent<RectTransform>();
    rect->SetParent(canvasObject->transform(), false);
    // Anchors at the corners 0 and 1 with zero offsets stretch the root over the whole canvas,
    // whatever the screen size.
    rect->SetAnchorMin(Vector2(0.0f, 0.0f));
    rect->SetAnchorMax(Vector2(1.0f, 1.0f));
    rect->SetOffsetMin(Vector2(0.0f, 0.0f));
    rect->SetOffsetMax(Vector2(0.0f, 0.0f));
    rect->SetAnchoredPosition(Vector2(0.0f, 0.0f));
    m_AutoCreateDefaultHudParent = rect;
    return rect;
}

void InteractHudManager::DoGetHudInstance(int32_t style, Transform* parent,
                                          Callback<void(GameObject*)> callback) {
    // Takes the longest-waiting instance of the style. Handles whose object has been destroyed
    // meanwhile are dropped on the way: with a dead one in front of a live one, both are popped
    // and the live one is used. In this case the callback runs before the method returns.
    auto& queue = m_HudInstances[style];
    while (!queue.empty()) {
        Handle<GameObject> oldest = queue.front();
        queue.pop_front();
        if (GameObject* pooled = oldest.TryGet()) {
            pooled->transform()->SetParent(parent, false);
            if (callback) {
                callback(pooled);
            }
            return;
        }
    }
    // The prefab may arrive later, so manager and parent are captured as handles and resolved on
    // arrival. With no prefab or no manager the callback still runs, with null, so the requester
    // can stop waiting.
    Handle<InteractHudManager> self(this);
    Handle<Transform> under(parent);
    InteractHudDatabase::current()->GetHudPrefab(
        style, Callback<void(GameObject*)>([self, under, style, callback](GameObject* prefab) {
            InteractHudManager* manager = self.TryGet();
            if (prefab == nullptr || manager == nullptr) {
                if (callback) {
                    callback(nullptr);
                }
                return;
            }
            Ref<Object> made = Instantiate(prefab, under.TryGet(), false);
            auto* instance = dynamic_cast<GameObject*>(made.Get());
            if (instance == nullptr) {
                if (callback) {
                    callback(nullptr);
                }
                return;
            }
            instance->name = prefab->name;
            // Stays hidden until `ShowInstance` has filled its data, so the template's own content
            // does not appear on screen.
            instance->SetActive(false);
            // Listed before the callback runs, because the callback may close the instance at once
            // and `OnCloseHudInstance` must then find it here.
            manager->m_HudUsedInstances[style].emplace_back(instance);
            if (callback) {
                callback(instance);
            }
        }));
}

void InteractHudManager::OnCloseHudInstance(GameObject* instance) {
    if (instance == nullptr) {
        return;
    }
    // Read before `ClearValue` below, since the pool to return to is chosen by this value.
    int32_t style = StyleOf(instance);
    // It leaves whichever in-use list it joined, whatever its data says now.
    Handle<GameObject> handle(instance);
    // An instance that came out of the pool is not in these lists, so finding no entry is a normal
    // outcome.
    for (auto& [listStyle, list] : m_HudUsedInstances) {
        auto found = std::find(list.begin(), list.end(), handle);
        if (found != list.end()) {
            list.erase(found);
            break;
        }
    }
    BindableObject* data = BindableObjectManager::GetData(instance);
    // Only an instance whose data holds an int "Style" is pooled; without data or without that
    // value it is destroyed, as its pool would be unknown.
    if (data != nullptr && data->HasInt("Style")) {
        data->ClearValue();
        m_HudInstances[style].push_back(handle);
    } else {
        Object::Destroy(instance);
    }
}

size_t InteractHudManager::pooledCount(int32_t style) const {
    // Uses `find`, because `[]` would add an empty entry for a style that was merely asked about.
    // The count covers handles, so an object destroyed elsewhere is included until
    // `DoGetHudInstance` discards it.
    auto found = m_HudInstances.find(style);
    return found == m_HudInstances.end() ? 0 : found->second.size();
}

size_t InteractHudManager::usedCount(int32_t style) const {
    auto found = m_HudUsedInstances.find(style);
    return found == m_HudUsedInstances.end() ? 0 : found->second.size();
}

// A channel.

int32_t InteractHudManager::Channel::ShowSequence(int32_t id, const std::string& sequenceId,
                                                  int32_t group, GameObject* go, int32_t style,
                                                  float playTime, const DataCallback& callback) {
    // A paused channel refuses new shows but keeps its present bubble and play id, so the id
    // returned here reads as not playing.
    if (m_Pause) {
        Log::Info("InterctHudManager Channel " + sequenceId + " is Pause");
        return id;
    }
    Close();
    m_PlayID = id;
    InteractHudDatabase* database = InteractHudDatabase::current();
    // Steps are used up one per call and filled again when the id changes or none are left. With
    // three steps, calls one to three under the same id show one each, and the fourth call fills
    // the list anew.
    if (!m_SequenceID || *m_SequenceID != sequenceId) {
        m_SequenceID = sequenceId;
        database->FillTalkSequence(sequenceId, group, m_Sequences);
    } else if (m_Sequences.empty()) {
        database->FillTalkSequence(sequenceId, group, m_Sequences);
    }
    if (m_Sequences.empty()) {
        return id;
    }
    // Copied, not referenced, because the erase below would invalidate a reference to the front
    // element.
    InteractHudDatabase::Talk::Step step = m_Sequences.front();
    m_Sequences.erase(m_Sequences.begin());
    // A positive time from the caller wins; otherwise the step's own time counts. Passing 2.5
    // keeps 2.5, while 0 or a negative value takes `step.playtime`. The negated test also sends
    // NaN to the step's time.
    if (!(playTime > 0.0f)) {
        playTime = step.playtime;
    }
    GameObject* target = go;
    if (target == nullptr && m_GetTargetFunc) {
        target = m_GetTargetFunc(step.target);
    }
    // The step has already been removed, so an empty one is skipped for good: this call shows
    // nothing and the next moves on to the step after it.
    if (step.empty()) {
        Log::Warning("气泡文本内容为空");
        return id;
    }
    // A negative style means the step's own style; 0 is taken as a real style number.
    if (style < 0) {
        style = step.style;
    }
    m_Style = style;
    // Set before the request, since a pooled instance is delivered inside it. That delivery may
    // end in `Wait`, by a null instance or a close, and setting the state afterwards would
    // overwrite it.
    m_State = State::Show;
    Request(Way::Sequence, step.bubble, target, playTime, callback);
    return id;
}

void InteractHudManager::Channel::ShowDirect(int32_t id, const std::string& content, GameObject* go,
                                             int32_t style, const DataCallback& callback) {
    if (m_Pause) {
        Log::Warning("显示气泡选项 暂停");
        return;
    }
    Close();
    m_PlayID = id;
    m_Style = style;
    // The style turns the content into the final text before anything is loaded. If nothing comes
    // out, no instance is requested and the channel stays closed.
    std::string text = InteractHudDatabase::current()->GetContent(style, content);
    if (text.empty()) {
        Log::Warning("气泡文本内容为空");
        return;
    }
    m_State = State::Show;
    Request(Way::Direct, text, go, 0.0f, callback);
}

void InteractHudManager::Channel::ShowOption(int32_t id, const std::string& content, GameObject* go,
                                             int32_t style, const DataCallback& callback) {
    if (m_Pause) {
        Log::Warning("显示气泡选项 暂停");
        return;
    }
    Close();
    m_PlayID = id;
    m_Style = style;
    std::string text = InteractHudDatabase::current()->GetContent(style, content);
    // Unlike a direct text, options are shown even when their text is empty.
    m_State = State::Show;
    Request(Way::Option, text, go, 0.0f, callback);
}

void InteractHudManager::Channel::Request(Way way, const std::string& content, GameObject* target,
                                          float playTime, const DataCallback& callback) {
    InteractHudManager* owner = manager.TryGet();
    if (owner == nullptr) {
        return;
    }
    Transform* parent = ResolveHudParent();
    // Each load belongs to the show that asked for it: what arrives for an older show, or after
    // a close or a clear, goes back to the pool instead of onto the screen.
    int32_t playId = m_PlayID;
    int32_t style = m_Style;
    int32_t clears = owner->m_ClearCount;
    // Must be set before the instance is requested, because the callback compares against it and
    // may run within the call.
    m_AwaitedPlayID = playId;
    Ref<Channel> self(this);
    Handle<GameObject> forTarget(target);
    std::string text = content;
    owner->DoGetHudInstance(
        m_Style, parent,
        Callback<void(GameObject*)>([self, way, text, forTarget, playTime, callback, playId, style,
                                     clears](GameObject* instance) {
            InteractHudManager* owning = self->manager.TryGet();
            // Example: show 7 is loading when show 8 starts. Both ids on the channel are now 8, so
            // the instance for 7 is turned away and the one for 8 accepted. A close sets both to
            // -1 and turns away either.
            bool current = self->m_AwaitedPlayID == playId && self->m_PlayID == playId &&
                           owning != nullptr && owning->m_ClearCount == clears;
            if (!current) {
                if (instance != nullptr) {
                    if (owning != nullptr && owning->m_ClearCount == clears) {
                        // Pooled under the style it was made for, ready for the next show.
                        if (BindableObject* data = BindableObjectManager::GetData(instance)) {
                            // `OnCloseHudInstance` reads the style from the data, and this
                            // instance was not filled by `ShowInstance`; without the value it
                            // would be destroyed and not pooled.
                            data->SetInt("Style", style);
                        }
                        instance->SetActive(false);
                        owning->OnCloseHudInstance(instance);
                    } else {
                        Object::Destroy(instance);
                    }
                }
                return;
            }
            // The wait ends before the instance is shown, so that `IsPlaying` and `Update` look at
            // the new bubble from here on.
            self->m_AwaitedPlayID = -1;
            self->m_Instance = instance;
            if (instance == nullptr) {
                self->m_State = State::Wait;
                Log::Warning(Format("气泡界面为null {0}", self->m_Style));
                return;
            }
            std::string shown = text;
            // A sequence passes its raw bubble text and has it converted only now; the other two
            // ways converted theirs before the request.
            if (way == Way::Sequence) {
                shown = InteractHudDatabase::current()->GetContent(self->m_Style, text);
            }
            self->ShowInstance(way, instance, shown, forTarget.TryGet(), playTime, callback);
            if (way == Way::Option) {
                Log::Info(Format("显示气泡选项 {0}, {1}", shown, self->m_Style));
            }
        }));
}

void InteractHudManager::Channel::ShowInstance(Way way, GameObject* instance,
                                               const std::string& content, GameObject* target,
                                               float playTime, const DataCallback& callback) {
    m_Data = BindableObjectManager::GetData(instance);
    if (BindableObject* data = m_Data.Get()) {
        // Clears before the callback, so what the caller puts in survives. The values set after
        // it, such as "IsPlaying" and "content", override anything the caller wrote under the same
        // names.
        data->ClearValue();
        if (callback) {
            callback(data);
        }
        if (way != Way::Direct) {
            data->SetInt("Style", m_Style);
        }
        data->SetBool("IsPlaying", true);
        data->SetString("content", SharedText(content));
        data->SetGameObject("Source", target);
        InteractHudManager* owner = manager.TryGet();
        // False only under the manager's own fallback canvas, which is a screen overlay and draws
        // without a camera.
        data->SetBool("useUICamera",
                      !(owner && owner->IsDefaultHudParent(instance->transform()->parent())));
        if (way != Way::Direct) {
            data->TriggerEvent("OnStart");
        }
    }
    if (!Vantor::IsAlive(instance) || m_Instance.TryGet() != instance) {
        return; // The callback or an event listener closed or replaced it.
    }
    // Activated only after the data is complete and "OnStart" has been raised for the ways that
    // use it.
    instance->SetActive(true);
    m_InstanceTarget = target;
    m_State = State::Show;
    switch (way) {
    case Way::Sequence:
        m_CloseType = CloseType::WaitTime;
        m_WaitTime = playTime;
        break;
    case Way::Direct:
        m_CloseType = CloseType::Manual;
        break;
    case Way::Option:
        m_CloseType = CloseType::WaitOption;
        break;
    }
    // Gives the bubble's controls the id of this very show, so their `Close` has no effect once
    // the channel has moved on to another.
    if (auto* behaviour = instance->GetComponent<InteractHudBehaviour>()) {
        behaviour->channel = channelId;
        behaviour->id = m_PlayID;
    }
}

bool InteractHudManager::Channel::IsPlaying(int32_t id) const {
    if (m_State == State::Wait || id != m_PlayID) {
        return false;
    }
    // A bubble still on its way plays; the data object is still the last bubble's.
    if (awaitingInstance()) {
        return true;
    }
    // The bubble can report its own end by setting "IsPlaying" to false, even while the channel
    // still shows it. Without a data object or without that value it counts as playing until the
    // channel closes.
    bool playing = true;
    if (m_Data && m_Data->GetBool("IsPlaying", playing)) {
        return playing;
    }
    return true;
}

void InteractHudManager::Channel::Close() {
    Log::Info(Format("关闭气泡显示 {0}", m_Style));
    // Disowns a load still under way, whose instance will then be turned away on arrival.
    m_AwaitedPlayID = -1;
    if (GameObject* shown = m_Instance.TryGet()) {
        // Forgotten before it is hidden and handed back, so a second close set off by either step
        // finds no instance and does not return it twice.
        m_Instance = nullptr;
        shown->SetActive(false);
        if (InteractHudManager* owner = manager.TryGet()) {
            owner->OnCloseHudInstance(shown);
        }
    }
    m_Instance = nullptr;
    m_PlayID = -1;
    m_State = State::Wait;
}

void InteractHudManager::Channel::Update(float deltaTime) {
    // A bubble still on its way keeps the last one's close type and time: leave it be.
    if (m_Pause || m_State != State::Show || awaitingInstance()) {
        return;
    }
    switch (m_CloseType) {
    case CloseType::WaitOption: {
        int32_t option = 0;
        // The bubble reports a choice as a positive "Option"; 0 or no value means the user has not
        // chosen yet.
        if (m_Data && m_Data->GetInt("Option", option) && option > 0) {
            Close();
        }
        break;
    }
    case CloseType::WaitTime:
        // Counts down only while shown and not paused. A time of 2.0 with updates of 0.5 closes on
        // the fourth; a time of 0 closes on the first update after the bubble arrived.
        m_WaitTime -= deltaTime;
        if (m_WaitTime <= 0.0f) {
            Close();
        }
        break;
    case CloseType::Manual:
        break;
    }
}

void InteractHudManager::Channel::SetVisible(bool value) {
    // Only switches the object on or off: the state, play id and countdown go on, so a hidden
    // sequence bubble still closes on time. With no instance yet the call has no effect, and the
    // bubble appears visible when it arrives.
    if (GameObject* shown = m_Instance.TryGet()) {
        shown->SetActive(value);
    }
}

void InteractHudManager::Channel::SetHudParent(Transform* parent) {
    // The present bubble hangs under the old parent, so it is closed, and a pending load is
    // dropped with it. Passing null makes the next show look the parent up again.
    m_HudParent = parent;
    Close();
}

Transform* InteractHudManager::Channel::ResolveHudParent() {
    if (Transform* cached = m_HudParent.TryGet()) {
        return cached;
    }
    InteractHudDatabase* database = InteractHudDatabase::current();
    Transform* parent = nullptr;
    // Tries the registered object first, then the scene path, and builds the fallback canvas only
    // if both are missing. The result is cached for as long as it lives; once destroyed, for
    // instance the fallback by a clear, the next show searches again.
    if (GameObject* registered = GameObjectManager::Get(database->parentRuntimeKey)) {
        parent = registered->transform();
    } else if (GameObject* found = GameObject::Find(database->parentRuntimePath)) {
        parent = found->transform();
    } else if (InteractHudManager* owner = manager.TryGet()) {
        parent = owner->GetDefaultHudParent();
    }
    m_HudParent = parent;
    return parent;
}

} // namespace Vantor
