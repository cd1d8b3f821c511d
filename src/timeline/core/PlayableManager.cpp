#include "timeline/core/PlayableManager.h"

#include <algorithm>

#include "binding/data/BindableObject.h"
#include "engine/scene/GameObject.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/timeline/TimelineClip.h"
#include "engine/timeline/TrackAsset.h"
#include "stage/GameObjectManager.h"

namespace Vantor {

void PlayableManager::RegisterCustomBind(const TypeInfo* type, BindPlayableDelegate delegate) {
    if (type == nullptr || (!delegate && delegate.GetScriptFunction() == nullptr)) {
        return;
    }
    BindEvent* entry = m_CustomBindActions.Find(type);
    if (!entry) {
        entry = &m_CustomBindActions.Set(type, BindEvent());
    }
    entry->Add(std::move(delegate));
}

void PlayableManager::UnregisterCustomBind(const TypeInfo* type,
                                           const BindPlayableDelegate& delegate) {
    BindEvent* entry = type ? m_CustomBindActions.Find(type) : nullptr;
    if (!entry) {
        return;
    }
    entry->Remove(delegate);
    if (entry->Empty()) {
        m_CustomBindActions.Erase(type);
    }
}

PlayableManager::BindPlayableDelegate PlayableManager::GetCustomBind(Object* object) {
    if (!Vantor::IsAlive(object)) {
        return {};
    }
    const TypeInfo* type = &object->GetType();
    if (!m_CustomBindActions.Contains(type)) {
        return {};
    }
    // The entry as it stands when called: registrations made meanwhile count.
    return [type](Object* bindSourceObject, PlayableDirector* director, BindableObject* data,
                  GameObject* source) {
        if (const BindEvent* entry = m_CustomBindActions.Find(type)) {
            BindEvent delegates = *entry;
            delegates.RaiseUnguarded(bindSourceObject, director, data, source);
        }
    };
}

void PlayableManager::BindPlayable(PlayableDirector* director, BindableObject* data,
                                   GameObject* source) {
    if (!Vantor::IsAlive(director)) {
        return;
    }
    auto* timeline = dynamic_cast<TimelineAsset*>(director->playableAsset());
    if (timeline == nullptr) {
        return;
    }
    for (const PlayableBinding& output : timeline->outputs()) {
        Object* track = output.sourceObject.TryGet();
        if (!Vantor::IsAlive(track)) {
            continue;
        }
        if (BindPlayableDelegate bind = GetCustomBind(track)) {
            bind(track, director, data, source);
        }
    }
}

void PlayableManager::BindAllPlayables(PlayableDirector* director, BindableObject* data,
                                       GameObject* source) {
    if (!Vantor::IsAlive(director) || !Vantor::IsAlive(director->gameObject())) {
        return;
    }
    std::vector<Component*> directors;
    director->gameObject()->GetComponentsInChildren(TypeOf<PlayableDirector>(), false, directors);
    std::vector<Handle<PlayableDirector>> found;
    for (Component* each : directors) {
        found.emplace_back(static_cast<PlayableDirector*>(each));
    }
    for (const Handle<PlayableDirector>& each : found) {
        if (PlayableDirector* live = each.TryGet()) {
            BindPlayable(live, data, source);
        }
    }
}

BindableObject* PlayableManager::NewData() const {
    BindableObject* data = BindableObject::New();
    for (const std::string& key : GameObjectManager::GetKeys()) {
        GameObject* go = GameObjectManager::Get(key);
        if (Vantor::IsAlive(go)) {
            data->SetGameObject(key, Handle<GameObject>(go));
        }
    }
    return data;
}

std::vector<TimelineClip*> TimelineExtension::GetSortedClips(TrackAsset* track) {
    if (!Vantor::IsAlive(track)) {
        return {};
    }
    std::vector<TimelineClip*> clips = track->GetClips();
    std::stable_sort(clips.begin(), clips.end(), [](const TimelineClip* a, const TimelineClip* b) {
        return a->start() < b->start();
    });
    return clips;
}

void TimelineExtension::RefreshBlendDuration(TrackAsset* track) {
    std::vector<TimelineClip*> clips = GetSortedClips(track);
    for (size_t i = 1; i < clips.size(); ++i) {
        TimelineClip* earlier = clips[i - 1];
        TimelineClip* later = clips[i];
        double overlap = earlier->start() + earlier->duration() - later->start();
        if (overlap > 0.0) {
            earlier->SetBlendOutDuration(overlap);
            later->SetBlendInDuration(overlap);
        }
    }
}

int32_t TimelineExtension::GetBlendClipCount(TrackAsset* track, double timeStart, double timeEnd) {
    if (!Vantor::IsAlive(track)) {
        return 0;
    }
    int32_t count = 0;
    for (const TimelineClip* clip : track->GetClips()) {
        if (clip->start() < timeEnd && timeStart < clip->start() + clip->duration()) {
            ++count;
        }
    }
    return count;
}

void TimelineExtension::SetReferenceValue(PlayableDirector*, Object*, const std::string&, Object*) {
}

void PlayableManager::Describe(TypeBuilder<PlayableManager>& type) {
    using M = PlayableManager;
    type.Base<Behaviour>()
        .Property("current", &M::current, Script)
        .Method("RegisterCustomBind", &M::RegisterCustomBind, Script)
        .Method("UnregisterCustomBind", &M::UnregisterCustomBind, Script)
        .Method("GetCustomBind", &M::GetCustomBind, Script)
        .Method("BindPlayable", &M::BindPlayable, Script)
        .Method("BindAllPlayables", &M::BindAllPlayables, Script);
}

void TimelineExtension::Describe(TypeBuilder<TimelineExtension>& type) {
    using T = TimelineExtension;
    type.Method("GetSortedClips", &T::GetSortedClips, Script)
        .Method("RefreshBlendDuration", &T::RefreshBlendDuration, Script)
        .Method("GetBlendClipCount", &T::GetBlendClipCount, Script)
        .Method("SetReferenceValue", &T::SetReferenceValue, Script);
}

} // namespace Vantor
