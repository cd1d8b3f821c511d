#pragma once

#include <vector>

#include "engine/reflect/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/StoredEvent.h"
#include "engine/timeline/Marker.h"
#include "engine/timeline/TrackAsset.h"

namespace Vantor {

/// A named signal: emitters send it, receivers react to it. Its identity is what counts.
class SignalAsset final : public DataAsset {
public:
    static void Describe(TypeBuilder<SignalAsset>& type);
};

/// A marker that sends its signal when playback passes it.
class SignalEmitter final : public Marker, public INotification {
public:
    static void Describe(TypeBuilder<SignalEmitter>& type);

    Ref<SignalAsset> asset;
    /// Also sent when playback starts, or jumps forward, past it.
    bool retroactive = false;
    /// Sent at most once per play.
    bool emitOnce = false;

    NotificationFlags notificationFlags() const override;
};

/// One signal and what it does.
struct SignalReaction {
    static void Describe(TypeBuilder<SignalReaction>& type);
    Handle<SignalAsset> signal;
    StoredEvent reaction;
    bool operator==(const SignalReaction&) const = default;
};

/// Reacts to signals sent to its object: each signal has stored calls (set by a designer,
/// re-aimed by instantiation), and `received` tells scripts about every signal.
class SignalReceiver final : public Behaviour, public INotificationReceiver {
public:
    static void Describe(TypeBuilder<SignalReceiver>& type);

    Event<void(SignalAsset*)> received;

    void OnNotify(const Playable& origin, Marker& notification, Object* context) override;

    int Count() const noexcept { return static_cast<int>(m_Events.size()); }
    SignalAsset* GetSignalAssetAtIndex(int index) const;
    StoredEvent GetReactionAtIndex(int index) const;
    /// The reaction to `signal`; an empty one when there is none.
    StoredEvent GetReaction(SignalAsset* signal) const;
    /// Sets the reaction to `signal`, adding the signal when it is new.
    void AddReaction(SignalAsset* signal, const StoredEvent& reaction);
    void ChangeReactionAtIndex(int index, const StoredEvent& reaction);
    void Remove(SignalAsset* signal);

private:
    void CheckIndex(int index) const;

    std::vector<SignalReaction> m_Events;
};

/// A track of signal emitters, bound to a receiver.
class SignalTrack final : public TrackAsset {
public:
    static void Describe(TypeBuilder<SignalTrack>& type);
    const TypeInfo* BindingType() const override;
};

} // namespace Vantor
