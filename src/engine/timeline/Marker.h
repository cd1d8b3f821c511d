#pragma once

#include <cstdint>

#include "engine/playable/Playable.h"
#include "engine/scene/DataAsset.h"

namespace Vantor {

class TrackAsset;
class TimelineAsset;

/// When a notification is sent. The values are bits of stored content.
enum class NotificationFlags : int32_t {
    None = 0,
    Retroactive = 1, ///< Also when playback starts, or jumps forward, past it.
    TriggerOnce = 2, ///< At most once per graph.
};

constexpr bool HasFlag(NotificationFlags flags, NotificationFlags flag) noexcept {
    return (static_cast<int32_t>(flags) & static_cast<int32_t>(flag)) != 0;
}

/// A point in time on a track or on the timeline itself.
class Marker : public DataAsset {
public:
    static void Describe(TypeBuilder<Marker>& type);

    double time() const noexcept { return m_Time; }
    void SetTime(double time);
    /// The track that holds it; null for a marker of the timeline itself.
    TrackAsset* parent() const noexcept { return m_Parent.TryGet(); }

private:
    friend class TrackAsset;
    friend class TimelineAsset;

    double m_Time = 0.0;
    Handle<TrackAsset> m_Parent;
};

/// A marker that is sent to receivers when playback passes it: those on the object bound to its
/// track, or on the director's own object for a marker of the timeline.
class INotification {
public:
    static void Describe(TypeBuilder<INotification>& type);
    virtual ~INotification() = default;
    virtual NotificationFlags notificationFlags() const = 0;
};

/// A component that hears notifications. `context` is the director that played them.
class INotificationReceiver {
public:
    static void Describe(TypeBuilder<INotificationReceiver>& type);
    virtual ~INotificationReceiver() = default;
    virtual void OnNotify(const Playable& origin, Marker& notification, Object* context) = 0;
};

} // namespace Vantor
