#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Rect.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Texture.h"
#include "engine/reflect/Object.h"

namespace Vantor {

class Material;
class MaterialPropertyBlock;
class Mesh;
class Renderer;
class RenderContext;

enum class BuiltinRenderTextureType {
    None = 0,
    /// Whatever target is bound now.
    CurrentActive = 1,
    /// The camera's target texture, or the screen.
    CameraTarget = 2,
    Depth = 3,
};

enum class RenderBufferLoadAction { Load = 0, Clear = 1, DontCare = 2 };
enum class RenderBufferStoreAction { Store = 0, Resolve = 1, StoreAndResolve = 2, DontCare = 3 };

/// Names a target or a texture in command buffers and render passes: a built-in one, a named
/// temporary (by property id), or a texture given directly. Two identifiers compare equal when
/// they name the same thing.
struct RenderTargetIdentifier {
    BuiltinRenderTextureType type = BuiltinRenderTextureType::CameraTarget;
    int nameID = 0;
    Ref<Texture> texture;

    RenderTargetIdentifier() = default;
    RenderTargetIdentifier(BuiltinRenderTextureType builtin) : type(builtin) {}
    RenderTargetIdentifier(int propertyId)
        : type(BuiltinRenderTextureType::None)
        , nameID(propertyId) {}
    explicit RenderTargetIdentifier(std::string_view propertyName);
    RenderTargetIdentifier(Texture* target)
        : type(BuiltinRenderTextureType::None)
        , texture(target) {}

    static RenderTargetIdentifier CameraTarget() {
        return {BuiltinRenderTextureType::CameraTarget};
    }
    bool IsCameraTarget() const noexcept {
        return type == BuiltinRenderTextureType::CameraTarget && !texture && nameID == 0;
    }
    bool operator==(const RenderTargetIdentifier& other) const noexcept {
        return type == other.type && nameID == other.nameID && texture == other.texture;
    }
};

/// A list of drawing commands, recorded now and run when a render context executes it:
/// targets, clears, global shader values and keywords, named temporary targets, blits, mesh and
/// renderer draws, profiling scopes and the sRGB-write switch. Running it again runs the same
/// commands again.
class CommandBuffer final : public Object {
public:
    static void Describe(TypeBuilder<CommandBuffer>& type);
    CommandBuffer();

    void Clear();
    int commandCount() const noexcept { return static_cast<int>(m_Commands.size()); }

    void SetRenderTarget(const RenderTargetIdentifier& color);
    void SetRenderTarget(const RenderTargetIdentifier& color, const RenderTargetIdentifier& depth);
    void SetRenderTarget(const RenderTargetIdentifier& color, RenderBufferLoadAction colorLoad,
                         RenderBufferStoreAction colorStore, const RenderTargetIdentifier& depth,
                         RenderBufferLoadAction depthLoad, RenderBufferStoreAction depthStore);
    /// The colour is given as designers pick it (sRGB).
    void ClearRenderTarget(bool clearDepth, bool clearColor, Color backgroundColor,
                           float depth = 1.0f);
    void SetViewport(Rect pixelRect);
    void EnableScissorRect(Rect pixelRect);
    void DisableScissorRect();
    void SetViewProjectionMatrices(const Matrix4x4& view, const Matrix4x4& projection);
    void SetInvertCulling(bool invert);

    void SetGlobalFloat(int id, float value);
    void SetGlobalInt(int id, int value);
    void SetGlobalVector(int id, Vector4 value);
    void SetGlobalColor(int id, Color value);
    void SetGlobalMatrix(int id, const Matrix4x4& value);
    void SetGlobalTexture(int id, const RenderTargetIdentifier& texture);
    void SetGlobalFloatArray(int id, std::vector<float> values);
    void SetGlobalVectorArray(int id, std::vector<Vector4> values);
    void SetGlobalMatrixArray(int id, std::vector<Matrix4x4> values);
    void EnableShaderKeyword(const std::string& keyword);
    void DisableShaderKeyword(const std::string& keyword);

    /// A temporary target named by a property id, kept by the render context until released
    /// or until the frame ends, across cameras; it is also bound as that global texture.
    void GetTemporaryRT(int nameID, int width, int height, int depthBuffer = 0,
                        FilterMode filter = FilterMode::Point,
                        RenderTextureFormat format = RenderTextureFormat::Default,
                        RenderTextureReadWrite readWrite = RenderTextureReadWrite::Default,
                        int antiAliasing = 1);
    void GetTemporaryRT(int nameID, const RenderTextureDescriptor& descriptor,
                        FilterMode filter = FilterMode::Point);
    void ReleaseTemporaryRT(int nameID);

    /// Copies source into dest, through a pass of a material (-1: every pass) with the source as
    /// "_MainTex"; without a material, a plain copy.
    void Blit(const RenderTargetIdentifier& source, const RenderTargetIdentifier& dest,
              Material* material = nullptr, int pass = -1);
    void CopyTexture(const RenderTargetIdentifier& source, const RenderTargetIdentifier& dest);
    void DrawMesh(Mesh* mesh, const Matrix4x4& matrix, Material* material, int submesh = 0,
                  int pass = -1, MaterialPropertyBlock* properties = nullptr);
    void DrawMeshInstanced(Mesh* mesh, int submesh, Material* material, int pass,
                           std::vector<Matrix4x4> matrices,
                           MaterialPropertyBlock* properties = nullptr);
    void DrawRenderer(Renderer* renderer, Material* material, int submesh = 0, int pass = -1);

    void BeginSample(const std::string& name);
    void EndSample(const std::string& name);
    /// Keeps the current sRGB-write state under a property id, so that `RestoreSRGBWrite`
    /// brings it back after a `SetSRGBWrite`.
    void SaveSRGBWrite(int nameID);
    void SetSRGBWrite(bool enabled);
    void RestoreSRGBWrite(int nameID);

    /// Runs the commands; the render context calls it.
    void Execute(RenderContext& context) const;

private:
    void Add(std::string name, std::function<void(RenderContext&)> command);

    struct Command {
        std::string name;
        std::function<void(RenderContext&)> run;
    };
    std::vector<Command> m_Commands;
};

} // namespace Vantor
