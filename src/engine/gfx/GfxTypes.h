#pragma once

namespace Vantor {

/// Describes the drawing core's types to the registry: textures, shaders, materials, meshes,
/// renderers, cameras, lights and the static drawing services.
void RegisterGfxTypes();

} // namespace Vantor
