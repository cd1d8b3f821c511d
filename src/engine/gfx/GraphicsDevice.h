#pragma once

#include <array>
#include <span>

#include "engine/core/Matrix4x4.h"
#include "engine/core/Vector4.h"

namespace Vantor {

class Material;
class Mesh;
class PropertySheet;
struct RenderStateBlock;
class Texture;

/// One draw of one submesh with one pass of a material.
/// The most additional lights that the lit shaders take.
inline constexpr int kMaxObjectLights = 8;

struct DrawRequest {
    Mesh* mesh = nullptr;
    int submesh = 0;
    Material* material = nullptr;
    int pass = 0;
    Matrix4x4 objectToWorld;
    /// Values over the material's, such as a renderer's property block.
    const PropertySheet* block = nullptr;
    /// State forced over the pass's own, such as a stencil override.
    const RenderStateBlock* stateOverride = nullptr;
    /// Model matrices of the instances, for an instanced draw of them all at once.
    std::span<const Matrix4x4> instances;
    /// Per-instance colours (linear), read by shaders as `InstanceColor()`.
    std::span<const Vector4> instanceColors;
    /// The additional lights that reach the object, by their index in the global light arrays,
    /// in order; a count below zero leaves every light on.
    int lightCount = -1;
    std::array<int, kMaxObjectLights> lights{};
    /// The cube texture of the reflection probe whose box holds the object, and its intensity;
    /// none leaves the shaders' probe reflection off.
    Texture* reflection = nullptr;
    float reflectionIntensity = 0.0f;
};

/// Sends draws to the GPU: chooses the program for the material's keywords, sends the values the
/// program reads (property block, then material, then global state, then the shader's defaults),
/// sets the pass's render state and issues the draw. Used by the render context and command
/// buffers; every call needs a current context and does nothing without one.
class GraphicsDevice {
public:
    /// False when nothing was drawn (no context, an empty mesh, a pass that does not exist).
    static bool Draw(const DrawRequest& request);
    /// Draws a triangle over the whole target with a pass of a material.
    static bool DrawFullscreen(Material& material, int pass, const PropertySheet* block = nullptr);
    /// A triangle whose positions are in clip space and cover the whole target, with texture
    /// coordinates 0..1 over the target.
    static Mesh& FullscreenTriangle();

    /// Flips the faces that count as front, for views that mirror the scene.
    static void SetInvertCulling(bool invert);
    static bool invertCulling();

    /// Whether the device reads textures compressed as ASTC with blocks of 6x6 texels. Makes the
    /// drawing context when there is none; false when none can be made.
    static bool SupportsAstc6x6();

    /// Draw calls issued since the last reset; an instanced draw counts once.
    static int drawCalls();
    static void ResetFrameStats();
};

} // namespace Vantor
