#pragma once

namespace Vantor {

/// Describes the scene library's types: objects, components, transforms, scenes.
void RegisterSceneTypes();

} // namespace Vantor
