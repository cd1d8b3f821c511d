/*
 * Holds a track's clips, markers and child tracks, and turns them into a mixer with one input per
 * clip slot. Changes to the lists or to the mute state end in TimelineClip::NoteEdit, a static
 * call that tells of an edit without saying which track it was on. The lists own their entries,
 * while the links back to the track and timeline are set on creation or restored by Adopt after
 * loading. A slot in a list can be empty, so the loops check each entry before using it.
 */
#include "engine/timeline/TrackAsset.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/playable/PlayableGraph.h"
#include "engine/scene/GameObject.h"
#include "engine/timeline/TimelineAsset.h"

namespace Vantor {

void TrackAsset::Describe(TypeBuilder<TrackAsset>& type) {
    using T = TrackAsset;
    // The three lists are stored, but the parent track and the timeline are only readable
    // properties: those links are rebuilt by Adopt rather than saved.
    type.Base<PlayableAsset>()
        .Property("muted", &T::muted, &T::SetMuted, Stored | Script)
        .Field("clips", &T::m_Clips, Stored)
        .Field("markers", &T::m_Markers, Stored)
        .Field("children", &T::m_Children, Stored)
        .Method("GetClips", &T::GetClips, Script)
        .Property("hasClips", &T::hasClips, Script)
        .Method("CreateClip", &T::CreateClip, Script)
        .Method("DeleteClip", &T::DeleteClip, Script)
        .Method("GetMarkers", &T::GetMarkers, Script)
        .Method("CreateMarker", &T::CreateMarker, Script)
        .Method("DeleteMarker", &T::DeleteMarker, Script)
        .Method("GetChildTracks", &T::GetChildTracks, Script)
        .Property("parentTrack", &T::parentTrack, Script)
        .Property("timelineAsset", &T::timelineAsset, Script)
        .Property("end", &T::end, Script)
        .Property("outputTargetType", &T::BindingType, Script);
}

void GroupTrack::Describe(TypeBuilder<GroupTrack>& type) {
    type.Base<TrackAsset>();
}

TimelineAsset* TrackAsset::timelineAsset() const noexcept {
    return m_Timeline.TryGet();
}

void TrackAsset::SetMuted(bool muted) {
    m_Muted = muted;
    TimelineClip::NoteEdit();
}

// Leaves out empty slots, so an index into the result need not be a mixer input. With slots A,
// empty, B the result is A, B: B is at index 1 here but at input 2 of the mixer.
std::vector<TimelineClip*> TrackAsset::GetClips() const {
    std::vector<TimelineClip*> clips;
    clips.reserve(m_Clips.size());
    for (const Ref<TimelineClip>& clip : m_Clips) {
        if (clip) {
            clips.push_back(clip.Get());
        }
    }
    return clips;
}

// The track's list keeps the clip alive; the caller gets a plain pointer that does not. With no
// asset the display name is empty and CreateClipPlayable later yields the null playable.
TimelineClip* TrackAsset::CreateClip(PlayableAsset* clipAsset, double start, double duration) {
    auto clip = MakeRef<TimelineClip>();
    clip->SetStart(start);
    clip->SetDuration(duration);
    clip->asset = clipAsset;
    clip->displayName = clipAsset ? clipAsset->name : std::string();
    clip->m_Track = this;
    m_Clips.push_back(clip);
    TimelineClip::NoteEdit();
    return clip.Get();
}

bool TrackAsset::DeleteClip(TimelineClip* clip) {
    auto found = std::find(m_Clips.begin(), m_Clips.end(), clip);
    // The null test matters even after the search, because a null argument would match an empty
    // slot and the code below would then call through it.
    if (clip == nullptr || found == m_Clips.end()) {
        return false;
    }
    // The link is cleared before the erase, since the list may hold the last reference and the
    // clip would be gone afterwards.
    clip->m_Track.Reset();
    m_Clips.erase(found);
    TimelineClip::NoteEdit();
    return true;
}

std::vector<Marker*> TrackAsset::GetMarkers() const {
    std::vector<Marker*> markers;
    markers.reserve(m_Markers.size());
    for (const Ref<Marker>& marker : m_Markers) {
        if (marker) {
            markers.push_back(marker.Get());
        }
    }
    return markers;
}

Marker* TrackAsset::CreateMarker(const TypeInfo* type, double time) {
    // Rejects a null type, a type outside the Marker family and one that cannot be instantiated,
    // before anything is added to the track.
    if (type == nullptr || !type->IsA<Marker>() || !type->CanCreate()) {
        throw ArgumentError(Format("{} is not a kind of marker that can be made",
                                   type ? type->ScriptName() : std::string("nil")));
    }
    // The cast is unchecked; the IsA test above is what makes it valid.
    Ref<Marker> marker = StaticRefCast<Marker>(type->Create());
    marker->SetTime(time);
    marker->m_Parent = this;
    m_Markers.push_back(marker);
    TimelineClip::NoteEdit();
    return marker.Get();
}

bool TrackAsset::DeleteMarker(Marker* marker) {
    auto found = std::find(m_Markers.begin(), m_Markers.end(), marker);
    if (marker == nullptr || found == m_Markers.end()) {
        return false;
    }
    // As in DeleteClip, the marker is touched before the erase that may free it.
    marker->m_Parent.Reset();
    m_Markers.erase(found);
    TimelineClip::NoteEdit();
    return true;
}

std::vector<TrackAsset*> TrackAsset::GetChildTracks() const {
    std::vector<TrackAsset*> children;
    children.reserve(m_Children.size());
    for (const Ref<TrackAsset>& child : m_Children) {
        if (child) {
            children.push_back(child.Get());
        }
    }
    return children;
}

// Starts from 0, so an empty track ends at 0. Clips ending at 4 and 6 with a marker at 7.5 give
// 7.5. Child tracks are not counted, so a group with only children reports 0.
double TrackAsset::end() const {
    double last = 0.0;
    for (const Ref<TimelineClip>& clip : m_Clips) {
        if (clip) {
            last = std::max(last, clip->end());
        }
    }
    for (const Ref<Marker>& marker : m_Markers) {
        if (marker) {
            last = std::max(last, marker->time());
        }
    }
    return last;
}

Object* TrackAsset::ResolveBinding(Object* binding) const {
    const TypeInfo* wanted = BindingType();
    // A dead or null binding resolves to null, and a track with no wanted class takes a live
    // binding as it is.
    if (!Vantor::IsAlive(binding) || wanted == nullptr) {
        return Vantor::IsAlive(binding) ? binding : nullptr;
    }
    if (ObjectIsA(binding, *wanted)) {
        return binding;
    }
    // The binding is not of the wanted class itself, so the search moves to its scene object: the
    // binding, or the object its component sits on. Anything else does not fit.
    GameObject* object = dynamic_cast<GameObject*>(binding);
    if (object == nullptr) {
        if (auto* component = dynamic_cast<Component*>(binding)) {
            object = component->gameObject();
        }
    }
    if (object == nullptr) {
        return nullptr;
    }
    if (wanted->IsA<GameObject>()) {
        return object;
    }
    // Lets a track that wants a component accept the object or any sibling component: a camera
    // track bound to another component on the brain's object still finds the brain.
    return object->GetComponent(*wanted);
}

Playable TrackAsset::CreateTrackMixer(PlayableGraph& graph, GameObject*, int inputCount) {
    return Playable::Create(graph, inputCount);
}

Playable TrackAsset::CreateClipPlayable(PlayableGraph& graph, GameObject* owner,
                                        TimelineClip& clip) {
    return clip.asset ? clip.asset->CreatePlayable(graph, owner) : Playable();
}

// The mixer is sized by slots, empty ones included, so that input i stays clip i. A clip that
// gives no valid playable leaves its input unconnected instead of shifting the later ones.
Playable TrackAsset::CreatePlayable(PlayableGraph& graph, GameObject* owner) {
    Playable mixer = CreateTrackMixer(graph, owner, static_cast<int>(m_Clips.size()));
    for (size_t i = 0; i < m_Clips.size(); ++i) {
        if (!m_Clips[i]) {
            continue;
        }
        Playable clip = CreateClipPlayable(graph, owner, *m_Clips[i]);
        if (clip.IsValid()) {
            // Inputs join with weight 0, so a clip has no influence until its weight is set.
            graph.Connect(clip, 0, mixer, static_cast<int>(i), 0.0f);
        }
    }
    return mixer;
}

std::vector<PlayableBinding> TrackAsset::outputs() const {
    return {PlayableBinding{name, const_cast<TrackAsset*>(this), BindingType()}};
}

// Relinks with the timeline the track already has, which may be null; TimelineAsset, as a friend,
// can call Adopt itself to supply one.
void TrackAsset::OnAfterDeserialize() {
    TimelineClip::NoteEdit();
    Adopt(m_Timeline.TryGet());
}

// Walks the whole subtree, so one call on a top track gives the timeline to its nested children
// too. It only overwrites links, so calling it again is harmless, and it notes no edit.
void TrackAsset::Adopt(TimelineAsset* timeline) {
    m_Timeline = timeline;
    for (const Ref<TimelineClip>& clip : m_Clips) {
        if (clip) {
            clip->m_Track = this;
        }
    }
    for (const Ref<Marker>& marker : m_Markers) {
        if (marker) {
            marker->m_Parent = this;
        }
    }
    for (const Ref<TrackAsset>& child : m_Children) {
        if (child) {
            child->m_ParentTrack = this;
            child->Adopt(timeline);
        }
    }
}

} // namespace Vantor
