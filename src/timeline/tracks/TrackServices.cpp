#include "timeline/tracks/TrackServices.h"

#include "engine/core/Error.h"

namespace Vantor {

namespace {

template <class T>
T& Require(T* service, const char* what) {
    if (service == nullptr) {
        throw InvalidOperationError(Format("[TrackServices] No {} is installed", what));
    }
    return *service;
}

} // namespace

void TrackServices::Install(ITrackEventBus* bus, ITrackPlays* plays, ITrackCameras* cameras) {
    m_Bus = bus;
    m_Plays = plays;
    m_Cameras = cameras;
}

ITrackEventBus& TrackServices::bus() {
    return Require(m_Bus, "event bus");
}

ITrackPlays& TrackServices::plays() {
    return Require(m_Plays, "playable manager");
}

ITrackCameras& TrackServices::cameras() {
    return Require(m_Cameras, "camera manager");
}

} // namespace Vantor
