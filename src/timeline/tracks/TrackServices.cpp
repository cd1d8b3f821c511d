/*
 * Keeps the installed track services in three static slots and hands them out by reference. Each
 * accessor checks its slot on every call.
 */
#include "timeline/tracks/TrackServices.h"

#include "engine/core/Error.h"

namespace Vantor {

ServiceSlot<ITrackEventBus*> TrackServices::m_Bus("TrackServices.bus");
ServiceSlot<ITrackPlays*> TrackServices::m_Plays("TrackServices.plays");
ServiceSlot<ITrackCameras*> TrackServices::m_Cameras("TrackServices.cameras");

namespace {

// Turns an empty slot into an error that names the service, so callers need no null test. For the
// bus it reads "[TrackServices] No event bus is installed".
template <class T>
T& Require(T* service, const char* what) {
    if (service == nullptr) {
        throw InvalidOperationError(Format("[TrackServices] No {} is installed", what));
    }
    return *service;
}

} // namespace

void TrackServices::Install(ITrackEventBus* bus, ITrackPlays* plays, ITrackCameras* cameras) {
    m_Bus.Install(bus);
    m_Plays.Install(plays);
    m_Cameras.Install(cameras);
}

ITrackEventBus& TrackServices::bus() {
    return Require(m_Bus.get(), "event bus");
}

ITrackPlays& TrackServices::plays() {
    return Require(m_Plays.get(), "playable manager");
}

ITrackCameras& TrackServices::cameras() {
    return Require(m_Cameras.get(), "camera manager");
}

} // namespace Vantor
