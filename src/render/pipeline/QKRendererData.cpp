/*
 * Turns renderer settings into renderers and registers the settings' fields with the reflection
 * system. Each Create builds a renderer from its own data object, whose constructor reads shaders,
 * masks and stencil values from it. The Describe functions mirror the class hierarchy: shared
 * fields are registered on abstract bases, and the concrete types add what is their own. Where a
 * setting has a getter and a setter, its raw field is registered as Stored alone and scripts reach
 * it through a property.
 */
#include "render/pipeline/QKRendererData.h"

#include "engine/reflect/Registry.h"
#include "render/pipeline/QKMirrorForwardRenderer.h"
#include "render/pipeline/QKReflectionForwardRenderer.h"
#include "render/pipeline/QKSceneForwardRenderer.h"
#include "render/pipeline/QKUIForwardRenderer.h"

namespace Vantor {

// The stencil reference is not part of the returned state. Callers must pass it separately, as the
// mirror renderer does with stencilReference.
StencilState StencilStateData::State() const {
    StencilState state;
    // The override switch becomes the enabled flag. When it is off the other values are still
    // copied, but the state is disabled.
    state.enabled = overrideStencilState;
    state.compareFunction = stencilCompareFunction;
    state.passOperation = passOperation;
    state.failOperation = failOperation;
    state.zFailOperation = zFailOperation;
    return state;
}

// An assigned shader wins, and the lookup by name runs only when there is none. The result is a
// plain pointer without ownership and can be null, which the MakeMaterial helpers test for.
Shader* ShaderOrBuiltin(const Ref<Shader>& shader, std::string_view builtin) {
    return shader ? shader.Get() : Shader::Find(builtin);
}

// Each call makes a new renderer that the caller owns; nothing is cached here.
std::unique_ptr<ScriptableRenderer> QKSceneForwardRendererData::Create() {
    return std::make_unique<QKSceneForwardRenderer>(*this);
}

std::unique_ptr<ScriptableRenderer> QKRTSceneForwardRendererData::Create() {
    return std::make_unique<QKRTSceneForwardRenderer>(*this);
}

std::unique_ptr<ScriptableRenderer> QKUIForwardRendererData::Create() {
    return std::make_unique<QKUIForwardRenderer>(*this);
}

// The mirror renderer passes masks, stencil state and tags to its passes by value while it is
// constructed. Changing those settings later does not by itself alter a renderer that already
// exists; Create has to run again.
std::unique_ptr<ScriptableRenderer> QKMirrorForwardRendererData::Create() {
    return std::make_unique<QKMirrorForwardRenderer>(*this);
}

// The renderer's constructor takes its three materials from the shaders held here, and there is no
// layer mask to pass on.
std::unique_ptr<ScriptableRenderer> QKReflectionForwardRendererData::Create() {
    return std::make_unique<QKReflectionForwardRenderer>(*this);
}

// Lists its fields itself instead of using DescribeShaders, because that template also registers
// copyDepthPS, which this set does not have in its list.
void Describe(TypeBuilder<QKReflectionForwardRendererData::ShaderResources>& type) {
    using S = QKReflectionForwardRendererData::ShaderResources;
    // The flags are bits, combined so that one field is both stored and visible to scripts.
    const uint32_t f = Stored | Script;
    type.Field("blitPS", &S::blitPS, f)
        .Field("samplingPS", &S::samplingPS, f)
        .Field("fallbackErrorPS", &S::fallbackErrorPS, f)
        .Field("GuassBlurShader", &S::GuassBlurShader, f)
        .Constructor<>();
}

// Builds directly on ScriptableRendererData, so the layer masks and stencil settings registered
// for QKRendererSettings do not appear on this type.
void QKReflectionForwardRendererData::Describe(TypeBuilder<QKReflectionForwardRendererData>& type) {
    type.Base<ScriptableRendererData>().Field("shaders", &QKReflectionForwardRendererData::shaders,
                                              Stored | Script);
}

// Registers the five values that State() combines, plus the reference that travels beside them. A
// new stencil setting has to be added both here and in State() to take effect.
void Describe(TypeBuilder<StencilStateData>& type) {
    const uint32_t f = Stored | Script;
    type.Field("overrideStencilState", &StencilStateData::overrideStencilState, f)
        .Field("stencilReference", &StencilStateData::stencilReference, f)
        .Field("stencilCompareFunction", &StencilStateData::stencilCompareFunction, f)
        .Field("passOperation", &StencilStateData::passOperation, f)
        .Field("failOperation", &StencilStateData::failOperation, f)
        .Field("zFailOperation", &StencilStateData::zFailOperation, f)
        .Constructor<>();
}

namespace {

// Works for any resource struct that has these five members; one that lacks a name fails to
// compile. The word "template" before Constructor is required because the type of the chain
// depends on S, and without it the "<" would be read as a comparison.
template <class S>
void DescribeShaders(TypeBuilder<S>& type) {
    const uint32_t f = Stored | Script;
    type.Field("blitPS", &S::blitPS, f)
        .Field("copyDepthPS", &S::copyDepthPS, f)
        .Field("samplingPS", &S::samplingPS, f)
        .Field("fallbackErrorPS", &S::fallbackErrorPS, f)
        .Field("GuassBlurShader", &S::GuassBlurShader, f)
        .template Constructor<>();
}

} // namespace

void Describe(TypeBuilder<QKCommonForwardRendererData::ShaderResources>& type) {
    DescribeShaders(type);
}

void Describe(TypeBuilder<QKUIForwardRendererData::ShaderResources>& type) {
    DescribeShaders(type);
}

// Leaves out copyDepthPS, so the shared template does not fit here either. A shader added to the
// template must be added here by hand if mirrors need it.
void Describe(TypeBuilder<QKMirrorForwardRendererData::ShaderResources>& type) {
    using S = QKMirrorForwardRendererData::ShaderResources;
    const uint32_t f = Stored | Script;
    type.Field("blitPS", &S::blitPS, f)
        .Field("samplingPS", &S::samplingPS, f)
        .Field("fallbackErrorPS", &S::fallbackErrorPS, f)
        .Field("GuassBlurShader", &S::GuassBlurShader, f)
        .Constructor<>();
}

// Abstract, so it serves as a base for the scene and UI settings and is not created itself. The
// four m_ fields carry Stored without Script; the properties of the same settings carry Script
// without Stored, so a script's write goes through the setter.
void QKRendererSettings::Describe(TypeBuilder<QKRendererSettings>& type) {
    const uint32_t f = Stored | Script;
    type.Base<ScriptableRendererData>()
        .Abstract()
        .Field("postProcessData", &QKRendererSettings::postProcessData, f)
        .Field("m_OpaqueLayerMask", &QKRendererSettings::m_OpaqueLayerMask, Stored)
        .Field("m_TransparentLayerMask", &QKRendererSettings::m_TransparentLayerMask, Stored)
        .Field("m_DefaultStencilState", &QKRendererSettings::m_DefaultStencilState, Stored)
        .Field("m_ShadowTransparentReceive", &QKRendererSettings::m_ShadowTransparentReceive,
               Stored)
        .Property("opaqueLayerMask", &QKRendererSettings::opaqueLayerMask,
                  &QKRendererSettings::SetOpaqueLayerMask, Script)
        .Property("transparentLayerMask", &QKRendererSettings::transparentLayerMask,
                  &QKRendererSettings::SetTransparentLayerMask, Script)
        .Property("defaultStencilState", &QKRendererSettings::defaultStencilState,
                  &QKRendererSettings::SetDefaultStencilState, Script)
        .Property("shadowTransparentReceive", &QKRendererSettings::shadowTransparentReceive,
                  &QKRendererSettings::SetShadowTransparentReceive, Script);
}

// Adds the shader set that the two scene renderers have in common; like its base, it is abstract.
void QKCommonForwardRendererData::Describe(TypeBuilder<QKCommonForwardRendererData>& type) {
    type.Base<QKRendererSettings>().Abstract().Field(
        "shaders", &QKCommonForwardRendererData::shaders, Stored | Script);
}

// Registers nothing of its own: masks, stencil and shaders come through the two bases. This type
// and the next differ in the renderer that Create builds.
void QKSceneForwardRendererData::Describe(TypeBuilder<QKSceneForwardRendererData>& type) {
    type.Base<QKCommonForwardRendererData>();
}

void QKRTSceneForwardRendererData::Describe(TypeBuilder<QKRTSceneForwardRendererData>& type) {
    type.Base<QKCommonForwardRendererData>();
}

// Skips the common scene base and goes straight to QKRendererSettings, so it has to register its
// own shaders, which are of a separate type.
void QKUIForwardRendererData::Describe(TypeBuilder<QKUIForwardRendererData>& type) {
    type.Base<QKRendererSettings>().Field("shaders", &QKUIForwardRendererData::shaders,
                                          Stored | Script);
}

// Does not build on QKRendererSettings, so masks, stencil and post-process data are registered
// again here. A setting added to that base does not reach mirrors by itself.
void QKMirrorForwardRendererData::Describe(TypeBuilder<QKMirrorForwardRendererData>& type) {
    using D = QKMirrorForwardRendererData;
    const uint32_t f = Stored | Script;
    // Of these settings, useSRPMirrorShaderPass decides which tag list MirrorTags returns for both
    // scene passes of the mirror renderer.
    type.Base<ScriptableRendererData>()
        .Field("postProcessData", &D::postProcessData, f)
        .Field("shaders", &D::shaders, f)
        .Field("m_OpaqueLayerMask", &D::m_OpaqueLayerMask, Stored)
        .Field("m_TransparentLayerMask", &D::m_TransparentLayerMask, Stored)
        .Field("m_DefaultStencilState", &D::m_DefaultStencilState, Stored)
        .Field("m_UseSRPMirrorShaderPass", &D::m_UseSRPMirrorShaderPass, Stored)
        .Property("opaqueLayerMask", &D::opaqueLayerMask, &D::SetOpaqueLayerMask, Script)
        .Property("transparentLayerMask", &D::transparentLayerMask, &D::SetTransparentLayerMask,
                  Script)
        .Property("defaultStencilState", &D::defaultStencilState, &D::SetDefaultStencilState,
                  Script)
        .Property("useSRPMirrorShaderPass", &D::useSRPMirrorShaderPass,
                  &D::SetUseSRPMirrorShaderPass, Script);
}

} // namespace Vantor
