#pragma once

namespace Vantor {

/// Describes the virtual camera library's types: virtual and mixing cameras, the brain, blends,
/// target groups, paths and the camera tween shortcuts.
void RegisterCameraTypes();

} // namespace Vantor
