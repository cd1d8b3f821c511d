/*
 * Registers the marker and notification types for reflection, and lets a marker's time be set only
 * to a finite number, telling TimelineClip about each accepted change.
 */
#include "engine/timeline/Marker.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/timeline/TimelineClip.h"
#include "engine/timeline/TrackAsset.h"

namespace Vantor {

void Marker::Describe(TypeBuilder<Marker>& type) {
    type.Base<DataAsset>()
        .Property("time", &Marker::time, &Marker::SetTime, Stored | Script)
        .Property("parent", &Marker::parent, Script);
}

void INotification::Describe(TypeBuilder<INotification>& type) {
    type.Property("notificationFlags", &INotification::notificationFlags, Script);
}

void INotificationReceiver::Describe(TypeBuilder<INotificationReceiver>& type) {
    type.Method("OnNotify", &INotificationReceiver::OnNotify, Script);
}

void Marker::SetTime(double time) {
    if (!std::isfinite(time)) {
        throw ArgumentError(Format("a marker's time must be a finite number, got {}", time));
    }
    // Reached only with a finite value, so a refused one leaves the old time. Setting the same
    // time again still counts as an edit.
    m_Time = time;
    TimelineClip::NoteEdit();
}

} // namespace Vantor
