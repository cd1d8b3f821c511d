#pragma once

#include <vector>

#include "engine/core/Matrix4x4.h"
#include "engine/gfx/PropertySheet.h"
#include "engine/reflect/Handle.h"

namespace Vantor {

class Camera;
class CommandBuffer;
class Material;
class MaterialPropertyBlock;
class Mesh;
class RenderTexture;
class Texture;

/// Drawing outside renderers: blits, meshes drawn for one frame or at once, command buffers, and
/// the frame's drawing stages.
class Graphics {
public:
    /// Adds the frame handlers: the frame renders in the render stage, and end-of-frame work
    /// (screenshots, the temporary pool) runs after it. Harmless to call twice.
    static void Install();

    /// Copies a texture into a render texture (null: the screen) through a material's pass (-1:
    /// every pass), with the source as "_MainTex".
    static void Blit(Texture* source, RenderTexture* dest, Material* material = nullptr,
                     int pass = -1);
    /// Draws a mesh in this frame's cameras (or only `camera`), as if a renderer held it.
    static void DrawMesh(Mesh* mesh, const Matrix4x4& matrix, Material* material, int layer,
                         Camera* camera = nullptr, int submesh = 0,
                         MaterialPropertyBlock* properties = nullptr);
    /// Draws a mesh into the active target now, with one pass of a material.
    static void DrawMeshNow(Mesh* mesh, const Matrix4x4& matrix, Material* material, int pass = 0,
                            int submesh = 0);
    /// Draws many copies of a mesh now, in one instanced draw.
    static void DrawMeshInstanced(Mesh* mesh, int submesh, Material* material,
                                  const std::vector<Matrix4x4>& matrices,
                                  MaterialPropertyBlock* properties = nullptr);
    static void ExecuteCommandBuffer(CommandBuffer* commands);
    /// Binds a render texture (null: the screen) as the target of the draws that follow.
    static void SetRenderTarget(RenderTexture* target);
    /// Draw calls in the last frame drawn (or so far in this one).
    static int drawCalls();

    struct QueuedDraw {
        Ref<Mesh> mesh;
        Ref<Material> material;
        Matrix4x4 matrix;
        int layer = 0;
        int submesh = 0;
        Handle<Camera> camera;
        PropertySheet block;
    };
    static const std::vector<QueuedDraw>& QueuedDraws();
    static void ClearQueuedDraws();
};

} // namespace Vantor
