#pragma once

namespace Vantor {

/// Describes the system's renderers, their data and the camera adapters to the registry.
void RegisterRenderPipelineTypes();

} // namespace Vantor
