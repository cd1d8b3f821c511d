#pragma once

namespace Vantor {

/// Describes the rendering tools to the registry.
void RegisterRenderToolsTypes();

} // namespace Vantor
