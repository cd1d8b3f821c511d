/*
 * Turns signal markers passed by playback into calls on a component. A SignalEmitter names a
 * signal asset and says when it may fire; a SignalTrack asks to be bound to a SignalReceiver. The
 * receiver's OnNotify compares the signal with its list, invokes the matching reactions in order
 * and then raises received. The other receiver methods read and edit that same list.
 */
#include "engine/timeline/SignalTrack.h"

#include "engine/core/Format.h"
#include "engine/scene/GameObject.h"

namespace Vantor {

void SignalAsset::Describe(TypeBuilder<SignalAsset>& type) {
    type.Base<DataAsset>().Constructor<>();
}

void SignalEmitter::Describe(TypeBuilder<SignalEmitter>& type) {
    type.Base<Marker>()
        .Implements<INotification>()
        .Field("asset", &SignalEmitter::asset, Stored | Script)
        .Field("retroactive", &SignalEmitter::retroactive, Stored | Script)
        .Field("emitOnce", &SignalEmitter::emitOnce, Stored | Script);
}

void SignalReaction::Describe(TypeBuilder<SignalReaction>& type) {
    type.Field("signal", &SignalReaction::signal, Stored | Script)
        .Field("reaction", &SignalReaction::reaction, Stored | Script);
}

void SignalReceiver::Describe(TypeBuilder<SignalReceiver>& type) {
    using R = SignalReceiver;
    type.Base<Behaviour>()
        .Implements<INotificationReceiver>()
        .Field("events", &R::m_Events, Stored)
        .Field("received", &R::received, Script)
        .Method("Count", &R::Count, Script)
        .Method("GetSignalAssetAtIndex", &R::GetSignalAssetAtIndex, Script)
        .Method("GetReactionAtIndex", &R::GetReactionAtIndex, Script)
        .Method("GetReaction", &R::GetReaction, Script)
        .Method("AddReaction", &R::AddReaction, Script)
        .Method("ChangeReactionAtIndex", &R::ChangeReactionAtIndex, Script)
        .Method("Remove", &R::Remove, Script);
}

void SignalTrack::Describe(TypeBuilder<SignalTrack>& type) {
    type.Base<TrackAsset>();
}

// Builds the flags from the two stored switches: retroactive gives 1, emitOnce gives 2, both give
// 3 and neither gives None.
NotificationFlags SignalEmitter::notificationFlags() const {
    int32_t flags = 0;
    if (retroactive) {
        flags |= static_cast<int32_t>(NotificationFlags::Retroactive);
    }
    if (emitOnce) {
        flags |= static_cast<int32_t>(NotificationFlags::TriggerOnce);
    }
    return static_cast<NotificationFlags>(flags);
}

const TypeInfo* SignalTrack::BindingType() const {
    return &TypeOf<SignalReceiver>();
}

void SignalReceiver::OnNotify(const Playable&, Marker& notification, Object*) {
    auto* emitter = dynamic_cast<SignalEmitter*>(&notification);
    // Other kinds of marker, and emitters without an asset, are ignored altogether: not even
    // received is raised.
    if (emitter == nullptr || !emitter->asset) {
        return;
    }
    // A reaction may clear the emitter's asset or release this receiver, and both are still needed
    // until received has been raised.
    Ref<SignalAsset> signal = emitter->asset;
    Ref<SignalReceiver> keep(this);
    // By index, checking again after each call: a reaction may change the list.
    for (size_t i = 0; i < m_Events.size(); ++i) {
        if (m_Events[i].signal == signal.Get()) {
            // Invoked from a local value, because a reaction that edits m_Events could destroy the
            // entry it was called from. The loop goes on after a match, so two entries for one
            // signal both run.
            StoredEvent reaction = m_Events[i].reaction;
            reaction.Invoke();
        }
    }
    // Raised also when no reaction matched, so a listener hears of signals that have no entry.
    received(signal.Get());
}

void SignalReceiver::CheckIndex(int index) const {
    // With three entries, 2 passes and 3 throws; an empty list refuses every index.
    if (index < 0 || static_cast<size_t>(index) >= m_Events.size()) {
        throw IndexError(
            Format("reaction {} is outside the receiver's {}", index, m_Events.size()));
    }
}

SignalAsset* SignalReceiver::GetSignalAssetAtIndex(int index) const {
    CheckIndex(index);
    return m_Events[static_cast<size_t>(index)].signal.TryGet();
}

StoredEvent SignalReceiver::GetReactionAtIndex(int index) const {
    CheckIndex(index);
    return m_Events[static_cast<size_t>(index)].reaction;
}

StoredEvent SignalReceiver::GetReaction(SignalAsset* signal) const {
    for (const SignalReaction& entry : m_Events) {
        // Returns the first match. A null or unknown signal gives a default event instead of an
        // exception, unlike the lookup by index.
        if (signal && entry.signal == signal) {
            return entry.reaction;
        }
    }
    return StoredEvent();
}

void SignalReceiver::AddReaction(SignalAsset* signal, const StoredEvent& reaction) {
    if (signal == nullptr) {
        throw ArgumentNullError("a reaction needs a signal");
    }
    for (SignalReaction& entry : m_Events) {
        if (entry.signal == signal) {
            // Replacing in place keeps the entry's index and avoids a second entry that would make
            // OnNotify react twice.
            entry.reaction = reaction;
            return;
        }
    }
    m_Events.push_back({signal, reaction});
}

void SignalReceiver::ChangeReactionAtIndex(int index, const StoredEvent& reaction) {
    CheckIndex(index);
    // Only the reaction changes; the entry keeps its signal and its place.
    m_Events[static_cast<size_t>(index)].reaction = reaction;
}

void SignalReceiver::Remove(SignalAsset* signal) {
    // Removes each entry for the signal, and later entries move to lower indices. Null removes
    // nothing, so entries without a signal stay.
    std::erase_if(m_Events, [signal](const SignalReaction& entry) {
        return signal && entry.signal == signal;
    });
}

} // namespace Vantor
