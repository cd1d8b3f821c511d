/*
 * Records drawing calls as named closures and replays them, in recording order, against the render
 * context given to Execute. Recording draws nothing: arguments are copied into the closures, while
 * target identifiers are handed to the context and renderers are looked up only when the commands
 * run. Targets, viewport, scissor, temporaries and blits go through that context, whereas global
 * shader values, keywords, culling and mesh draws go to static Shader and GraphicsDevice calls.
 * Execute keeps the list and puts no state back at its end, so a buffer that changes global state
 * has to record the commands that undo it.
 */
#include "engine/gfx/CommandBuffer.h"

#include "engine/core/Format.h"
#include "engine/gfx/Display.h"
#include "engine/gfx/GLBackend.h"
#include "engine/gfx/GraphicsDevice.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/RenderContext.h"
#include "engine/gfx/Renderer.h"

namespace Vantor {

// Turns the name into its id at once, so this compares equal to an identifier built from the same
// property id. The type has to be set to None because the member's default is CameraTarget.
RenderTargetIdentifier::RenderTargetIdentifier(std::string_view propertyName)
    : type(BuiltinRenderTextureType::None)
    , nameID(Shader::PropertyToID(propertyName)) {}

CommandBuffer::CommandBuffer() {
    name = "Unnamed command buffer";
}

// The recording methods end here, which makes call order the execution order. The closure is
// stored in a std::function, so whatever it captures must be copyable.
void CommandBuffer::Add(std::string commandName, std::function<void(RenderContext&)> command) {
    m_Commands.push_back({std::move(commandName), std::move(command)});
}

// Destroys the closures and so releases the references they hold to meshes, materials and
// textures. The buffer's name stays.
void CommandBuffer::Clear() {
    m_Commands.clear();
}

// Iterates over the live list, so a command must not record into or clear this same buffer while
// it runs; changing the vector would invalidate the loop.
void CommandBuffer::Execute(RenderContext& context) const {
    for (const Command& command : m_Commands) {
        command.run(context);
    }
}

void CommandBuffer::SetRenderTarget(const RenderTargetIdentifier& color) {
    SetRenderTarget(color, color);
}

void CommandBuffer::SetRenderTarget(const RenderTargetIdentifier& color,
                                    const RenderTargetIdentifier& depth) {
    Add("SetRenderTarget",
        [color, depth](RenderContext& context) { context.SetRenderTarget(color, depth); });
}

void CommandBuffer::SetRenderTarget(const RenderTargetIdentifier& color,
                                    RenderBufferLoadAction colorLoad,
                                    RenderBufferStoreAction colorStore,
                                    const RenderTargetIdentifier& depth,
                                    RenderBufferLoadAction depthLoad,
                                    RenderBufferStoreAction depthStore) {
    // Store actions change nothing here: targets keep their contents until cleared.
    (void)colorStore;
    (void)depthStore;
    // The target is bound before the clear, because the clear carries no target of its own. With
    // colour Clear and depth Load, for example, only colour is cleared, to Color::clear; a cleared
    // depth becomes 1.
    Add("SetRenderTarget", [=](RenderContext& context) {
        context.SetRenderTarget(color, depth);
        // A "clear" load starts from a cleared target; "don't care" leaves whatever is there.
        bool clearColor = colorLoad == RenderBufferLoadAction::Clear;
        bool clearDepth = depthLoad == RenderBufferLoadAction::Clear;
        if (clearColor || clearDepth) {
            context.ClearRenderTarget(clearDepth, clearColor, Color::clear, 1.0f);
        }
    });
}

void CommandBuffer::ClearRenderTarget(bool clearDepth, bool clearColor, Color backgroundColor,
                                      float depth) {
    Add("ClearRenderTarget", [=](RenderContext& context) {
        context.ClearRenderTarget(clearDepth, clearColor, backgroundColor, depth);
    });
}

void CommandBuffer::SetViewport(Rect pixelRect) {
    Add("SetViewport", [pixelRect](RenderContext& context) { context.SetViewport(pixelRect); });
}

// The scissor set here lasts past this command, so draws that should not be clipped need
// DisableScissorRect recorded before them.
void CommandBuffer::EnableScissorRect(Rect pixelRect) {
    Add("EnableScissorRect",
        [pixelRect](RenderContext& context) { context.SetScissor(true, pixelRect); });
}

void CommandBuffer::DisableScissorRect() {
    Add("DisableScissorRect", [](RenderContext& context) { context.SetScissor(false); });
}

void CommandBuffer::SetViewProjectionMatrices(const Matrix4x4& view, const Matrix4x4& projection) {
    Add("SetViewProjectionMatrices", [view, projection](RenderContext& context) {
        context.SetViewProjection(view, projection);
    });
}

// Switches device state rather than context state, and Execute does not switch it back; record the
// opposite call after the draws that need it.
void CommandBuffer::SetInvertCulling(bool invert) {
    Add("SetInvertCulling", [invert](RenderContext&) { GraphicsDevice::SetInvertCulling(invert); });
}

// The value reaches the shader globals when the command runs, not now, so a draw sees it only if
// it is recorded after this one.
void CommandBuffer::SetGlobalFloat(int id, float value) {
    Add("SetGlobalFloat", [=](RenderContext&) { Shader::SetGlobalFloat(id, value); });
}

void CommandBuffer::SetGlobalInt(int id, int value) {
    Add("SetGlobalInt", [=](RenderContext&) { Shader::SetGlobalInt(id, value); });
}

void CommandBuffer::SetGlobalVector(int id, Vector4 value) {
    Add("SetGlobalVector", [=](RenderContext&) { Shader::SetGlobalVector(id, value); });
}

void CommandBuffer::SetGlobalColor(int id, Color value) {
    Add("SetGlobalColor", [=](RenderContext&) { Shader::SetGlobalColor(id, value); });
}

void CommandBuffer::SetGlobalMatrix(int id, const Matrix4x4& value) {
    Add("SetGlobalMatrix", [=](RenderContext&) { Shader::SetGlobalMatrix(id, value); });
}

// An identifier that carries a texture uses it directly. A named or built-in one is resolved as
// the command runs, so a temporary must be obtained by an earlier command and not yet released.
void CommandBuffer::SetGlobalTexture(int id, const RenderTargetIdentifier& texture) {
    Add("SetGlobalTexture", [id, texture](RenderContext& context) {
        Texture* resolved = texture.texture.Get();
        if (!resolved) {
            resolved = context.ResolveTexture(texture);
        }
        Shader::SetGlobalTexture(id, resolved);
    });
}

// Takes the values by value and moves them into the closure, so the caller's array may change
// after recording without affecting the replay.
void CommandBuffer::SetGlobalFloatArray(int id, std::vector<float> values) {
    Add("SetGlobalFloatArray", [id, values = std::move(values)](RenderContext&) {
        Shader::SetGlobalFloatArray(id, values);
    });
}

void CommandBuffer::SetGlobalVectorArray(int id, std::vector<Vector4> values) {
    Add("SetGlobalVectorArray", [id, values = std::move(values)](RenderContext&) {
        Shader::SetGlobalVectorArray(id, values);
    });
}

void CommandBuffer::SetGlobalMatrixArray(int id, std::vector<Matrix4x4> values) {
    Add("SetGlobalMatrixArray", [id, values = std::move(values)](RenderContext&) {
        Shader::SetGlobalMatrixArray(id, values);
    });
}

// Keywords are global: one enabled here stays on for later draws, in other buffers too, until
// something disables it.
void CommandBuffer::EnableShaderKeyword(const std::string& keyword) {
    Add("EnableShaderKeyword", [keyword](RenderContext&) { Shader::EnableKeyword(keyword); });
}

void CommandBuffer::DisableShaderKeyword(const std::string& keyword) {
    Add("DisableShaderKeyword", [keyword](RenderContext&) { Shader::DisableKeyword(keyword); });
}

void CommandBuffer::GetTemporaryRT(int nameID, int width, int height, int depthBuffer,
                                   FilterMode filter, RenderTextureFormat format,
                                   RenderTextureReadWrite readWrite, int antiAliasing) {
    RenderTextureDescriptor descriptor(width, height, format, depthBuffer);
    // Every mode except Linear, Default included, asks for an sRGB target.
    descriptor.sRGB = readWrite != RenderTextureReadWrite::Linear;
    descriptor.msaaSamples = antiAliasing;
    GetTemporaryRT(nameID, descriptor, filter);
}

void CommandBuffer::GetTemporaryRT(int nameID, const RenderTextureDescriptor& descriptor,
                                   FilterMode filter) {
    // Checked now, so that a wrong size fails where it was asked for.
    RenderTexture check(descriptor);
    Add("GetTemporaryRT",
        [=](RenderContext& context) { context.GetTemporaryRT(nameID, descriptor, filter); });
}

// Commands that use this name have to be recorded before the release.
void CommandBuffer::ReleaseTemporaryRT(int nameID) {
    Add("ReleaseTemporaryRT",
        [nameID](RenderContext& context) { context.ReleaseTemporaryRT(nameID); });
}

void CommandBuffer::Blit(const RenderTargetIdentifier& source, const RenderTargetIdentifier& dest,
                         Material* material, int pass) {
    // The reference keeps the material alive until the buffer is cleared or destroyed. A null
    // material stays null and selects the plain copy.
    Ref<Material> keep(material);
    Add("Blit", [source, dest, keep, pass](RenderContext& context) {
        context.Blit(source, dest, keep.Get(), pass);
    });
}

// Same path as Blit with no material, so the pass number 0 selects nothing.
void CommandBuffer::CopyTexture(const RenderTargetIdentifier& source,
                                const RenderTargetIdentifier& dest) {
    Add("CopyTexture",
        [source, dest](RenderContext& context) { context.Blit(source, dest, nullptr, 0); });
}

void CommandBuffer::DrawMesh(Mesh* mesh, const Matrix4x4& matrix, Material* material, int submesh,
                             int pass, MaterialPropertyBlock* properties) {
    Ref<Mesh> keepMesh(mesh);
    Ref<Material> keepMaterial(material);
    // The property values are merged into a sheet owned by the command, so the caller may reuse or
    // destroy its block after recording. The matrix is fixed at recording time as well.
    PropertySheet block;
    if (properties) {
        block.Merge(properties->Sheet());
    }
    Add("DrawMesh", [=](RenderContext&) {
        if (!keepMesh || !keepMaterial) {
            return;
        }
        DrawRequest request;
        request.mesh = keepMesh.Get();
        request.submesh = submesh;
        request.material = keepMaterial.Get();
        request.objectToWorld = matrix;
        // Points into the closure's own sheet, which outlives the Draw call; null stands for no
        // overrides.
        request.block = block.Empty() ? nullptr : &block;
        // A negative pass draws all passes in order. With three passes, -1 gives 0 to 2 and so
        // three draws, while pass 1 gives 1 to 1 and a single draw.
        int first = pass < 0 ? 0 : pass;
        int last = pass < 0 ? keepMaterial->passCount() - 1 : pass;
        for (int p = first; p <= last; ++p) {
            request.pass = p;
            GraphicsDevice::Draw(request);
        }
    });
}

// Makes one draw request for all the matrices. The mesh, material and properties are kept as in
// DrawMesh, and an empty matrix list draws nothing.
void CommandBuffer::DrawMeshInstanced(Mesh* mesh, int submesh, Material* material, int pass,
                                      std::vector<Matrix4x4> matrices,
                                      MaterialPropertyBlock* properties) {
    Ref<Mesh> keepMesh(mesh);
    Ref<Material> keepMaterial(material);
    PropertySheet block;
    if (properties) {
        block.Merge(properties->Sheet());
    }
    Add("DrawMeshInstanced", [=, matrices = std::move(matrices)](RenderContext&) {
        if (!keepMesh || !keepMaterial || matrices.empty()) {
            return;
        }
        DrawRequest request;
        request.mesh = keepMesh.Get();
        request.submesh = submesh;
        request.material = keepMaterial.Get();
        // Unlike DrawMesh, a negative pass means pass 0 alone here, not all passes.
        request.pass = pass < 0 ? 0 : pass;
        request.instances = matrices;
        request.block = block.Empty() ? nullptr : &block;
        GraphicsDevice::Draw(request);
    });
}

void CommandBuffer::DrawRenderer(Renderer* renderer, Material* material, int submesh, int pass) {
    // A handle is looked up again at each execution, so a renderer that is gone by then is skipped
    // instead of being reached through a stale pointer. The material is held by reference.
    Handle<Renderer> target(renderer);
    Ref<Material> keepMaterial(material);
    Add("DrawRenderer", [=](RenderContext& context) {
        Renderer* drawn = target.TryGet();
        if (!drawn || !keepMaterial) {
            return;
        }
        // The mesh, matrix and property block are read from the renderer as the command runs, so a
        // replay follows its current state, unlike DrawMesh, which fixes the matrix and properties
        // when recorded. The mesh is asked for with the context's camera and may be null, which
        // skips the draw.
        Mesh* mesh = drawn->MeshForDraw(context.camera());
        if (!mesh) {
            return;
        }
        DrawRequest request;
        request.mesh = mesh;
        request.submesh = submesh;
        request.material = keepMaterial.Get();
        request.objectToWorld = drawn->DrawMatrix();
        request.block = drawn->PropertyBlock();
        int first = pass < 0 ? 0 : pass;
        int last = pass < 0 ? keepMaterial->passCount() - 1 : pass;
        for (int p = first; p <= last; ++p) {
            request.pass = p;
            GraphicsDevice::Draw(request);
        }
    });
}

// Samples are matched by the recorder: pair each call with an EndSample of the same name.
void CommandBuffer::BeginSample(const std::string& sampleName) {
    Add("BeginSample", [sampleName](RenderContext& context) { context.BeginSample(sampleName); });
}

void CommandBuffer::EndSample(const std::string& sampleName) {
    Add("EndSample", [sampleName](RenderContext& context) { context.EndSample(sampleName); });
}

// The state is read when the command runs, so record this before the SetSRGBWrite it guards and
// restore with the same id.
void CommandBuffer::SaveSRGBWrite(int nameID) {
    Add("SaveSRGBWrite", [nameID](RenderContext& context) { context.SaveSRGBWrite(nameID); });
}

void CommandBuffer::SetSRGBWrite(bool enabled) {
    Add("SetSRGBWrite", [enabled](RenderContext&) {
        // This calls GL directly, so without a graphics context the command does nothing.
        if (Display::HasContext()) {
            GL::SetSRGBWrite(enabled);
        }
    });
}

void CommandBuffer::RestoreSRGBWrite(int nameID) {
    Add("RestoreSRGBWrite", [nameID](RenderContext& context) { context.RestoreSRGBWrite(nameID); });
}

} // namespace Vantor
