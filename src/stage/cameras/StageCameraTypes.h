#pragma once

namespace Vantor {

/// Describes the camera manager and the camera and scene components to the registry.
void RegisterStageCameraTypes();

} // namespace Vantor
