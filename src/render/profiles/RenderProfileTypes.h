#pragma once

namespace Vantor {

/// Describes the profiles and the pipeline's globals to the registry, and defines the tag that
/// marks a scene's main light.
void RegisterRenderProfileTypes();

} // namespace Vantor
