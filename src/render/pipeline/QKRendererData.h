#pragma once

#include "engine/gfx/RenderState.h"
#include "engine/gfx/Shader.h"
#include "engine/pipeline/ScriptableRenderer.h"

namespace Vantor {

/// A renderer's stencil override as designers set it: whether it is on, the reference, and the
/// compare function and operations.
struct StencilStateData {
    bool overrideStencilState = false;
    int stencilReference = 0;
    CompareFunction stencilCompareFunction = CompareFunction::Always;
    StencilOp passOperation = StencilOp::Keep;
    StencilOp failOperation = StencilOp::Keep;
    StencilOp zFailOperation = StencilOp::Keep;

    /// The render state it stands for: enabled when the override is on.
    StencilState State() const;
    bool operator==(const StencilStateData&) const = default;
};

void Describe(TypeBuilder<StencilStateData>& type);

/// The settings that the scene and interface renderers share: post-processing data, the
/// shaders of their copies, layer masks, the stencil override and whether transparent surfaces
/// receive shadows. Every setter marks the data dirty, so that the pipeline makes the renderer
/// again.
class QKRendererSettings : public ScriptableRendererData {
public:
    static void Describe(TypeBuilder<QKRendererSettings>& type);

    /// The pipeline's post-processing resources; carried for the pipeline.
    Ref<Object> postProcessData;

    int opaqueLayerMask() const noexcept { return m_OpaqueLayerMask; }
    void SetOpaqueLayerMask(int mask) {
        SetDirty();
        m_OpaqueLayerMask = mask;
    }
    int transparentLayerMask() const noexcept { return m_TransparentLayerMask; }
    void SetTransparentLayerMask(int mask) {
        SetDirty();
        m_TransparentLayerMask = mask;
    }
    const StencilStateData& defaultStencilState() const noexcept { return m_DefaultStencilState; }
    void SetDefaultStencilState(const StencilStateData& state) {
        SetDirty();
        m_DefaultStencilState = state;
    }
    bool shadowTransparentReceive() const noexcept { return m_ShadowTransparentReceive; }
    void SetShadowTransparentReceive(bool receive) {
        SetDirty();
        m_ShadowTransparentReceive = receive;
    }

    int m_OpaqueLayerMask = -1;
    int m_TransparentLayerMask = -1;
    StencilStateData m_DefaultStencilState;
    bool m_ShadowTransparentReceive = true;
};

/// The base of the two scene renderers' data; it makes nothing itself.
class QKCommonForwardRendererData : public QKRendererSettings {
public:
    /// The shaders of the copies, the error fallback and the blur.
    struct ShaderResources {
        Ref<Shader> blitPS;
        Ref<Shader> copyDepthPS;
        Ref<Shader> samplingPS;
        Ref<Shader> fallbackErrorPS;
        Ref<Shader> GuassBlurShader;
    };
    static void Describe(TypeBuilder<QKCommonForwardRendererData>& type);
    ShaderResources shaders;
};

/// Makes the renderer of on-screen scene cameras and their overlays.
class QKSceneForwardRendererData final : public QKCommonForwardRendererData {
public:
    static void Describe(TypeBuilder<QKSceneForwardRendererData>& type);
    std::unique_ptr<ScriptableRenderer> Create() override;
};

/// Makes the renderer of cameras that render into a texture.
class QKRTSceneForwardRendererData final : public QKCommonForwardRendererData {
public:
    static void Describe(TypeBuilder<QKRTSceneForwardRendererData>& type);
    std::unique_ptr<ScriptableRenderer> Create() override;
};

/// Makes the interface camera's renderer.
class QKUIForwardRendererData final : public QKRendererSettings {
public:
    struct ShaderResources {
        Ref<Shader> blitPS;
        Ref<Shader> copyDepthPS;
        Ref<Shader> samplingPS;
        Ref<Shader> fallbackErrorPS;
        Ref<Shader> GuassBlurShader;
    };
    static void Describe(TypeBuilder<QKUIForwardRendererData>& type);
    ShaderResources shaders;
    std::unique_ptr<ScriptableRenderer> Create() override;
};

/// Makes the renderer of mirror cameras: the layers they draw, the stencil override and whether
/// the mirror's own shader passes are drawn in place of the scene's.
class QKMirrorForwardRendererData final : public ScriptableRendererData {
public:
    struct ShaderResources {
        Ref<Shader> blitPS;
        Ref<Shader> samplingPS;
        Ref<Shader> fallbackErrorPS;
        Ref<Shader> GuassBlurShader;
    };
    static void Describe(TypeBuilder<QKMirrorForwardRendererData>& type);

    Ref<Object> postProcessData;
    ShaderResources shaders;

    int opaqueLayerMask() const noexcept { return m_OpaqueLayerMask; }
    void SetOpaqueLayerMask(int mask) {
        SetDirty();
        m_OpaqueLayerMask = mask;
    }
    int transparentLayerMask() const noexcept { return m_TransparentLayerMask; }
    void SetTransparentLayerMask(int mask) {
        SetDirty();
        m_TransparentLayerMask = mask;
    }
    const StencilStateData& defaultStencilState() const noexcept { return m_DefaultStencilState; }
    void SetDefaultStencilState(const StencilStateData& state) {
        SetDirty();
        m_DefaultStencilState = state;
    }
    bool useSRPMirrorShaderPass() const noexcept { return m_UseSRPMirrorShaderPass; }
    void SetUseSRPMirrorShaderPass(bool use) {
        SetDirty();
        m_UseSRPMirrorShaderPass = use;
    }

    int m_OpaqueLayerMask = -1;
    int m_TransparentLayerMask = -1;
    StencilStateData m_DefaultStencilState;
    bool m_UseSRPMirrorShaderPass = true;

    std::unique_ptr<ScriptableRenderer> Create() override;
};

/// Makes the renderer of planar reflection cameras, with the shaders its blit, sampling and
/// blur materials use.
class QKReflectionForwardRendererData final : public ScriptableRendererData {
public:
    struct ShaderResources {
        Ref<Shader> blitPS;
        Ref<Shader> samplingPS;
        Ref<Shader> fallbackErrorPS;
        Ref<Shader> GuassBlurShader;
    };
    static void Describe(TypeBuilder<QKReflectionForwardRendererData>& type);

    ShaderResources shaders;

    std::unique_ptr<ScriptableRenderer> Create() override;
};

void Describe(TypeBuilder<QKCommonForwardRendererData::ShaderResources>& type);
void Describe(TypeBuilder<QKReflectionForwardRendererData::ShaderResources>& type);
void Describe(TypeBuilder<QKUIForwardRendererData::ShaderResources>& type);
void Describe(TypeBuilder<QKMirrorForwardRendererData::ShaderResources>& type);

/// The built-in shader that stands in for one a renderer data leaves empty.
Shader* ShaderOrBuiltin(const Ref<Shader>& shader, std::string_view builtin);

} // namespace Vantor
